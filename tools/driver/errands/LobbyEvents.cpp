// The town's six seasons, as a patient player meets them: the points come from playing the story, and between
// quests the player opens the season's pass to claim what it reached and its shop or calendar to spend the points
// on decorations and goods. Notices and end popups are answered as they come.
#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "driver/Autoplayer.h"
#include "driver/Targets.h"
#include "engine/base/Design.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/UIView.h"
#include "game/board/MergeBoardContent.h"
#include "game/board/MergeBoardController.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/GlobalVars.h"
#include "game/lobby_event/LobbyEventController.h"
#include "game/lobby_event/LobbyEventDesign.h"
#include "game/lobby_event/LobbyEventLocal.h"
#include "game/lobby_event/LobbyEventShopDesign.h"
#include "game/lobby_event/calendar/LobbyEventCalendarPopup.h"
#include "game/season/LobbyEventPassStepData.h"

namespace orvale {
namespace {

/// How a season's shop is laid out on the screen.
enum class Shop {
    None,
    /// Every offer in one list.
    List,
    /// A calendar of groups; an open group's tile opens the group's shop.
    Calendar,
    /// A calendar of groups whose tiles expand into their shops in place.
    Tiles,
};

struct Season {
    std::string_view key;
    /// The town's button and the popup of its pass, for the seasons that have one.
    std::string_view passButton, passView;
    /// The town's way to its shop, and what that opens.
    std::string_view shopButton, shopView;
    Shop shop;
    /// Where the Calendar's groups are sold.
    std::string_view groupShopView;
};

constexpr std::array Seasons{
    Season{"Spring_0", "springPassButton", "ViewEventPass_Spring_0", "springCalendarButton", "ViewSpringCalendar",
           Shop::Tiles, ""},
    Season{"Easter_0", "easterPassButton", "ViewEventPass_Easter_0", "", "", Shop::None, ""},
    Season{"Summer_0", "", "", "summerCalendarButton", "ViewSummerCalendar", Shop::Tiles, ""},
    Season{"Halloween_0", "", "", "halloweenShopButton", "ViewHalloweenShop", Shop::List, ""},
    Season{"Christmas_0", "", "", "christmasCalendarButton", "ViewChristmasCalendar", Shop::Calendar,
           "ViewChristmasShop"},
    Season{"Anniversary1st", "", "", "", "", Shop::None, ""},
};

constexpr std::string_view ChangeObject = "ViewLobbyEventChangeObject";
/// Touches within one visit to a pass or shop, after which the player closes it and goes on with the story.
constexpr int MostTouchesAVisit = 24;
constexpr int MostScrolls = 4;
/// A shop that sold nothing is not opened again for that long.
constexpr float RetryHours = 12;

std::string Path(std::string_view view, std::string_view target) { return Format("{0}/{1}", view, target); }

/// What a season went through in this run, for the report.
struct Tally {
    int earned = 0;
    int spent = 0;
    int lastBalance = 0;
    int bought = 0;
    int claimed = 0;
};

class LobbyEvents final : public Errand {
public:
    bool Attend(Autoplayer& player) override {
        if (Scenes::CurrentName() != SceneName::GameScene) return false;
        if (AnswerEnds(player)) return true;
        if (!_open) return false;
        Driver& game = player.Game();
        const Season& season = *_open;
        // What the game shows over the season's screens (the reward just paid, a dialogue, a lesson) is the story's
        // to answer; the season's screen is there again afterwards.
        if (!OursOnTop()) {
            if (UIView::VisibleViews().empty() && ++_absent > 3) _open = nullptr;
            return false;
        }
        _absent = 0;
        if (++_touches > MostTouchesAVisit) return Close(player);
        if (game.Shown(ChangeObject)) return Buy(player);
        if (_stage == Stage::Pass) return ClaimPass(player, season);
        return Shop(player, season);
    }

    bool Step(Autoplayer& player) override {
        if (Scenes::CurrentName() != SceneName::GameScene) return false;
        LobbyEventController& events = Events(player);
        for (const Season& season : Seasons) {
            const LobbyEventDesign* row = Row(player, season);
            if (!row || !events.HasStarted(*row)) continue;
            Count(player, season);
            if (events.CanEarnEventPoint(*row) || events.CanUseEventPoint(row->Key)) player.Met(Name(season));
            ReportEnd(player, season, *row);
        }
        // A season lasts a few days: the player leaves the board for it when there is something to do.
        if (player.IsOnBoard()) {
            const bool due = std::ranges::any_of(Seasons, [&](const Season& season) {
                return (!season.passButton.empty() && PassDue(player, season)) ||
                       (season.shop != Shop::None && Wanted(player, season));
            });
            return due && EnumAssistant::IsMainBoard(MergeBoardController::Instance->Board()->BoardIdent()) &&
                   player.Tap("exitButton", 2);
        }
        // Whether or not its button is there, what was due waits for a change, so that the player does not leave
        // the board for it again and again.
        for (const Season& season : Seasons) {
            if (!season.passButton.empty() && PassDue(player, season)) {
                _passLooked[season.key] = Reached(player, season);
                if (player.Tap(season.passButton)) return Begin(season, Stage::Pass);
            }
            if (season.shop != Shop::None && Wanted(player, season)) {
                _lastVisit[season.key] = AppUtils::GetGameTime();
                if (player.Tap(season.shopButton)) return Begin(season, Stage::Shop);
            }
        }
        return false;
    }

    /// A season that has begun for the player runs until its own end, which comes after the story for those of its
    /// last chapters; then its end is reported.
    bool UnderWay(Autoplayer& player) override {
        if (Scenes::CurrentName() != SceneName::GameScene) return false;
        return std::ranges::any_of(Seasons, [&](const Season& season) {
            const LobbyEventDesign* row = Row(player, season);
            return row && Events(player).HasStarted(*row) && !_ended.contains(season.key) &&
                   Events(player).TryGetEventEndTime(row->Key).IsSet();
        });
    }

private:
    enum class Stage { Pass, Shop };

    static LobbyEventController& Events(Autoplayer& player) { return player.Game().Get<LobbyEventController>(); }
    static std::string Name(const Season& season) { return std::string(season.key) + " event"; }
    static const LobbyEventDesign* Row(Autoplayer& player, const Season& season) {
        const auto& rows = Events(player).GetAllEventDatas();
        const auto row = std::ranges::find(rows, season.key, &LobbyEventDesign::Key);
        return row == rows.end() ? nullptr : *row;
    }

    static int Balance(Autoplayer& player, const Season& season) {
        const auto record = player.User().LobbyEventLocal->GetLobbyEventData(std::string(season.key));
        return record ? record->EventPoint.Value() : 0;
    }

    bool Begin(const Season& season, Stage stage) {
        _open = &season;
        _stage = stage;
        _touches = 0;
        _absent = 0;
        _tile = -1;
        _scrolls = 0;
        return true;
    }

    bool Close(Autoplayer& player) {
        _open = nullptr;
        player.Game().Back();
        player.Game().Pass(0.5f);
        return true;
    }

    /// The template of the front-most view, such as "ViewHalloweenShop"; empty when none is up.
    static std::string Top() {
        const auto views = UIView::VisibleViews();
        const auto top = std::ranges::find_if(views.rbegin(), views.rend(),
                                              [](const auto& view) { return view && !view->IsHiding(); });
        return top == views.rend() ? "" : "View" + (*top)->ViewName();
    }
    static bool OnTop(std::string_view view) { return Top() == view; }

    /// Whether the front-most view is one of the season's screens, or the decoration's preview.
    bool OursOnTop() const {
        const std::string name = Top();
        return !name.empty() && (name == _open->passView || name == _open->shopView || name == _open->groupShopView ||
                                 name == ChangeObject);
    }

    // The pass.

    static bool HasClaim(Autoplayer& player, const Season& season) {
        int step = 0;
        return Events(player).HaveUnreceivedRewardsWithoutVip(std::string(season.key), step);
    }

    /// The step that the points reach.
    static int Reached(Autoplayer& player, const Season& season) {
        const auto record = player.User().LobbyEventLocal->GetLobbyEventData(std::string(season.key));
        return record ? record->GetRewardPassStep() : 0;
    }

    /// A pass that showed nothing to claim is looked at again once the points reach another step.
    bool PassDue(Autoplayer& player, const Season& season) const {
        const auto looked = _passLooked.find(season.key);
        const bool fresh = looked == _passLooked.end() || looked->second != Reached(player, season);
        return fresh && HasClaim(player, season);
    }

    bool ClaimPass(Autoplayer& player, const Season& season) {
        if (!HasClaim(player, season)) return Close(player);
        const std::string key(season.key);
        const auto record = player.User().LobbyEventLocal->GetLobbyEventData(key);
        const int before = record ? record->GetRewardStep->Count() : 0;
        // The full pass has a claim on each reached step; the compact one takes them in turn.
        if (!player.Tap(Path(season.passView, "freeReward/claim"), 1) &&
            !player.Tap(Path(season.passView, "receiveNext"), 1)) {
            // The list holds only the rows around the current step: the earlier ones come into it as it scrolls.
            return ++_scrolls <= MostScrolls && Scroll(player, Path(season.passView, "passSteps")) ? true
                                                                                                   : Close(player);
        }
        if (record && record->GetRewardStep->Count() > before) {
            _tally[season.key].claimed += record->GetRewardStep->Count() - before;
            _passLooked.erase(season.key);
            player.Progressed();
        }
        return true;
    }

    /// Drags a list by half its height towards its start (the canvas counts up from the bottom).
    static bool Scroll(Autoplayer& player, const std::string& list) {
        const Ref<Node> node = Targets::Find(list);
        if (!node) return false;
        const Rect area = Targets::ScreenRect(*node);
        const float x = area.Center().x;
        player.Game().Drag(Canvas::ToWindow({x, area.min.y + area.Size().y * 0.75f}),
                           Canvas::ToWindow({x, area.min.y + area.Size().y * 0.25f}));
        player.Game().Pass(0.8f);
        return true;
    }

    // The shop.

    /// The offers that the player would buy now: open, not sold out, affordable; decorations first, then goods
    /// that are sold a few at a time. Goods without a limit would take every point, and flash offers wait for a
    /// player who looks in every day.
    static std::vector<const LobbyEventShopDesign*> Offers(Autoplayer& player, const Season& season) {
        LobbyEventController& events = Events(player);
        const std::string key(season.key);
        const int balance = Balance(player, season);
        const DateTime now = AppUtils::GetGameTime();
        std::vector<const LobbyEventShopDesign*> offers;
        for (const LobbyEventShopDesign& row : Design::All<LobbyEventShopDesign>()) {
            if (row.LobbyEvent != key || row.Index < 0 || row.PurchasableCount < 0) continue;
            if (season.shop != Shop::List && row.GroupKey.empty()) continue;
            if (!row.GroupKey.empty() &&
                events.GetProgressType(key, row.GroupKey) != LobbyEventController::ProgressType::Progress)
                continue;
            if (row.StartDate != 0 && now < row.GetStartDate()) continue;
            if (row.EndDate != 0 && now > row.GetEndDate()) continue;
            if (events.IsShopItemLocked(key, row.Key) || !events.IsShopItemPurchasable(key, row.Key)) continue;
            if (row.Cost > balance && !events.IsFreeTutorialShopItem(row.Key)) continue;
            offers.push_back(&row);
        }
        std::ranges::stable_sort(
            offers, {}, [](const LobbyEventShopDesign* row) { return std::pair{row->LobbyObject.empty(), row->Cost}; });
        return offers;
    }

    bool Wanted(Autoplayer& player, const Season& season) {
        if (!Events(player).CanUseEventPoint(std::string(season.key))) return false;
        if (Offers(player, season).empty()) return false;
        const auto last = _lastVisit.find(season.key);
        if (last == _lastVisit.end()) return true;
        return AppUtils::GetGameTime() - last->second > TimeSpan::FromHours(RetryHours);
    }

    bool Shop(Autoplayer& player, const Season& season) {
        Driver& game = player.Game();
        const auto offers = Offers(player, season);
        if (offers.empty()) return Close(player);
        std::string_view list = season.shopView;
        if (season.shop == Shop::Calendar) {
            if (game.Shown(season.groupShopView)) {
                list = season.groupShopView;
            } else {
                return OpenGroup(player, season, offers);
            }
        } else if (season.shop == Shop::Tiles && !game.Shown(Path(season.shopView, "rectDecoratShop"))) {
            return OpenGroup(player, season, offers);
        }
        for (const LobbyEventShopDesign* offer : offers) {
            const int before = Bought(player, season, *offer);
            if (!player.Tap(Path(list, offer->Key), 1)) continue;
            // A decoration is looked at in its slot first; goods are paid at once.
            if (Bought(player, season, *offer) > before) Paid(player, season);
            else _buying = offer;
            return true;
        }
        // The open group sells nothing the player wants: back to the calendar, or done.
        if (season.shop == Shop::Tiles && player.Tap(Path(season.shopView, "summerBack"), 0.8f)) {
            _tile = -1;
            return true;
        }
        return Close(player);
    }

    /// Taps the calendar tile of the first group that sells something wanted.
    bool OpenGroup(Autoplayer& player, const Season& season, const std::vector<const LobbyEventShopDesign*>& offers) {
        const std::vector<std::string> tiles = Tiles(player, season);
        for (const LobbyEventShopDesign* offer : offers) {
            const auto tile = std::ranges::find(tiles, offer->GroupKey);
            if (tile == tiles.end()) continue;
            const int index = static_cast<int>(tile - tiles.begin());
            // A tile that opened nothing is not tapped again in this visit.
            if (index == _tile) return Close(player);
            _tile = index;
            const std::string name = season.shop == Shop::Tiles ? Format("summerTile{0}/btnTouch", index)
                                                                : Format("tile{0}/btnTouch", index);
            if (!player.Tap(Path(season.shopView, name), 1)) return Close(player);
            return true;
        }
        return Close(player);
    }

    /// The groups' keys in the order of the calendar's tiles; empty for a fixed tile.
    static std::vector<std::string> Tiles(Autoplayer& player, const Season& season) {
        LobbyEventController& events = Events(player);
        const auto headers = events.GetShopGroupList(std::string(season.key));
        std::vector<std::string> tiles;
        if (season.shop == Shop::Tiles) {
            for (const LobbyEventShopDesign* header : headers) tiles.push_back(header->GroupKey);
            return tiles;
        }
        // Christmas lays out its groups by opening time around fixed tiles; whether the season pass has one shows
        // in how many tiles there are.
        int shown = 0;
        while (player.Game().Shown(Path(season.shopView, Format("tile{0}", shown)))) ++shown;
        for (const bool withSeasonPass : {true, false}) {
            const auto items = ChristmasCalendarItems(headers, *player.User().LobbyEventLocal, withSeasonPass);
            if (static_cast<int>(items.size()) != shown && withSeasonPass) continue;
            for (const LobbyEventCalendarItemData& item : items) {
                tiles.push_back(item.viewType == LobbyEventCalendarItemData::ViewType::Static ? "" : item.key);
            }
            break;
        }
        return tiles;
    }

    static int Bought(Autoplayer& player, const Season& season, const LobbyEventShopDesign& offer) {
        const auto record = player.User().LobbyEventLocal->GetLobbyEventData(std::string(season.key));
        return record && record->IsPurchased(offer.Key) ? record->GetPurchaseCount(offer.Key) : 0;
    }

    /// The decoration's preview: it stands in its slot, and OK buys it.
    bool Buy(Autoplayer& player) {
        const LobbyEventShopDesign* offer = std::exchange(_buying, nullptr);
        const int before = offer ? Bought(player, *_open, *offer) : 0;
        if (!offer || !player.Tap(Path(ChangeObject, "buy"), 1.5f)) {
            player.Game().Back();
            player.Game().Pass(1);
            return true;
        }
        if (Bought(player, *_open, *offer) > before) Paid(player, *_open);
        return true;
    }

    void Paid(Autoplayer& player, const Season& season) {
        ++_tally[season.key].bought;
        _lastVisit.erase(season.key);
        player.Progressed();
    }

    // The report.

    void Count(Autoplayer& player, const Season& season) {
        Tally& tally = _tally[season.key];
        const int balance = Balance(player, season);
        if (balance > tally.lastBalance) tally.earned += balance - tally.lastBalance;
        else tally.spent += tally.lastBalance - balance;
        tally.lastBalance = balance;
    }

    void ReportEnd(Autoplayer& player, const Season& season, const LobbyEventDesign& row) {
        const DateTime end = Events(player).TryGetEventEndTime(row.Key);
        if (!end.IsSet() || AppUtils::GetGameTime() <= end) return;
        const Tally& tally = _tally[season.key];
        // The anniversary is a celebration only, without points.
        std::vector<std::string> details;
        if (row.EventType != LobbyEventType::JustEvent) details.push_back(Format("points {0} earned", tally.earned));
        if (season.shop != Shop::None) details.push_back(Format("{0} bought", tally.bought));
        if (!season.passButton.empty()) {
            const auto record = player.User().LobbyEventLocal->GetLobbyEventData(row.Key);
            // Step 0 is where the pass starts, with nothing to claim.
            const int claimed = record ? static_cast<int>(std::ranges::count_if(record->GetRewardStep->Items(),
                                                                                [](int step) { return step > 0; }))
                                       : 0;
            details.push_back(Format("pass {0}/{1} claimed", claimed, LobbyEventPassStepData::GetMaxStep(row.Key)));
        }
        player.Finished(Name(season), Strings::Join(details, ", "));
        _ended.insert(season.key);
    }

    /// A season's end popup pays out what is left; its button collects it.
    bool AnswerEnds(Autoplayer& player) {
        for (const Season& season : Seasons) {
            const LobbyEventDesign* row = Row(player, season);
            if (!row || row->EndPopupName.empty()) continue;
            const std::string collect = Format("View{0}/collect", row->EndPopupName);
            // Only while it is in front: a tap lands on whatever covers it.
            if (OnTop("View" + row->EndPopupName) && player.Game().Shown(collect)) {
                player.Tap(collect, 1.5f);
                player.Met(Name(season));
                player.Progressed();
                return true;
            }
        }
        return false;
    }

    const Season* _open = nullptr;
    Stage _stage = Stage::Shop;
    int _touches = 0;
    int _absent = 0;
    int _tile = -1;
    int _scrolls = 0;
    const LobbyEventShopDesign* _buying = nullptr;
    /// When a shop was last opened; forgotten once something is bought there.
    std::map<std::string_view, DateTime> _lastVisit;
    std::map<std::string_view, Tally> _tally;
    std::map<std::string_view, int> _passLooked;
    /// The seasons whose end has been reported.
    std::set<std::string_view> _ended;
};

const bool enrolled = Errand::Enrol(20, [] { return std::make_unique<LobbyEvents>(); });

}  // namespace
}  // namespace orvale
