#include <map>

#include "driver/errands/BoardHand.h"
#include "driver/errands/Touch.h"
#include "engine/base/Format.h"
#include "game/board/design/DataItem.h"
#include "game/board/records/MergeBoardLocal.h"
#include "game/board/records/MergeItemLocal.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/local_event/EventDataLocal.h"
#include "game/local_event/LocalEventController.h"
#include "game/local_event/LocalEventDesign.h"
#include "game/local_event/LocalEventDialogueQuestDesign.h"
#include "game/local_event/dialogue/EventCityBoardQuestController.h"
#include "game/local_event/dialogue/LocalEventDialogueController.h"
#include "game/local_event/lemon/EventQuestController.h"
#include "game/local_event/lemon/EventQuestData.h"
#include "game/quests/QuestData.h"
#include "game/quests/QuestDesign.h"
#include "game/quests/QuestLocal.h"

namespace orvale {
namespace {

/// What tells one local event from another.
struct Event {
    const char* key;
    /// For the report.
    const char* name;
    MergeBoardIdent board;
    /// The town's button to the event's board, which also brings its end popup.
    const char* entry;
    /// The popups that end a run, and the button of each that collects it.
    std::vector<std::pair<const char*, const char*>> ends;
    /// For a story whose requests ask for pieces that no generator makes: their chain, and the item that gives them.
    const char* pieceChain = nullptr;
    const char* pieceSource = nullptr;
};

const Event Lemon{
    "Lemon", "Lemon event", MergeBoardIdent::LemonTree, "lemonBoardButton", {{"ViewEventLevel", "buttonGet"}}};
const Event CityMan{"CityMan",
                    "CityMan event",
                    MergeBoardIdent::CityMan,
                    "cityManBoardButton",
                    {{"ViewEventCityManReward", "btnGetReward"},
                     {"ViewEventCityManFailReward", "btnGetReward"},
                     {"ViewEventCityManFailed", "btnHide"}}};
const Event Fortress{"Fortress",
                     "Fortress event",
                     MergeBoardIdent::Fortress,
                     "fortressBoardButton",
                     {{"ViewEventFortressReward", "btnGetReward"},
                      {"ViewEventFortressFailReward", "btnGetReward"},
                      {"ViewEventFortressFailed", "btnHide"}},
                     // The puzzle's pieces come out of the evidence as it is merged, and from its box at the top.
                     "baolei_zhenxiang",
                     "baolei_zhengju_08"};

/// Story rows of type 3 wait for the finished puzzle.
constexpr int PuzzleRow = 3;
constexpr int PuzzlePieces = 12;

/// A local event, as a patient player takes it: the quest that opens it is completed from the quest list when the
/// coins can be spared, its board is played now and then until the run ends, and its end popups are collected.
class LocalEventErrand : public Errand {
public:
    explicit LocalEventErrand(const Event& event) : _event(event) {}

    bool Attend(Autoplayer& player) override {
        Driver& game = player.Game();
        for (const auto& [view, button] : _event.ends) {
            if (!game.Shown(view)) continue;
            // Declining an offer to go on asks "Leave it?" over the popup: its first button lets the offer go.
            if (game.Shown("ViewRequest")) {
                if (!player.Tap("ViewRequest/buttonNO", 1)) return false;
                player.Progressed();
                return true;
            }
            // The collect buttons of the end popups are dead for a moment after they open.
            game.Pass(1);
            NoteDetail(player);
            if (!player.Tap(std::string(view) + "/" + button, 1.5f)) return false;
            if (game.Shown(view)) return true;
            if (std::string_view(button) == "btnGetReward" || std::string_view(button) == "buttonGet")
                Ended(player, view);
            player.Progressed();
            return true;
        }
        if (_opening) return Open(player);
        return OnStory(player);
    }

    bool Step(Autoplayer& player) override {
        const EventDataLocal& run = *player.User().EventDataLocal;
        if (!run.CheckEventKey(_event.key)) {
            _visiting = false;
            return !player.IsOnBoard() && BeginOpening(player);
        }
        player.Met(_event.name);
        if (_visiting && !BoardHand::IsOn(player, _event.board)) _visiting = false;
        if (!_visiting) return Visit(player, run);
        if (!run.IsProgress()) return Leave(player);
        constexpr int MovesAVisit = 80;
        if (Serve(player)) {
            _moves = 0;
            return true;
        }
        if (_moves < MovesAVisit && BoardHand::Move(player, Tasks(player), true, true)) {
            ++_moves;
            return true;
        }
        return Leave(player);
    }

protected:
    /// Hands over what the board holds for a customer or the story. True when it did something.
    virtual bool Serve(Autoplayer& player) = 0;
    /// What the customers or the story ask for, the first the most pressing.
    virtual std::vector<QuestNeeds> Tasks(Autoplayer& player) const = 0;
    /// Goes on with the story's popup, for the events that tell one.
    virtual bool OnStory(Autoplayer&) { return false; }
    /// The figures of the run, for the report.
    virtual std::string Detail(Autoplayer& player) const = 0;

    /// A customer or request is handed over once: its hand-over takes a moment, and a tap meanwhile does nothing.
    bool IsFirstHandOver(const std::string& what) {
        constexpr int Seconds = 10;
        const DateTime now = AppUtils::GetGameTime();
        const auto last = _handedOver.find(what);
        if (last != _handedOver.end() && now < last->second.AddSeconds(Seconds)) return false;
        _handedOver[what] = now;
        return true;
    }

    /// Taps the counter's button that hands over what a customer or the story asked for. The bar that pops up at the
    /// top as a pass's points grow lies over the counter for a couple of seconds after each tap that costs energy,
    /// and takes a tap meant for the counter: a player waits for it to go.
    bool HandOver(Autoplayer& player, const std::string& button, float seconds) {
        constexpr float Glance = 0.25f, MostWaiting = 4;
        for (float waited = 0; !Touch::IsUncovered(button) && waited < MostWaiting; waited += Glance)
            player.Game().Pass(Glance);
        return player.Tap(button, seconds);
    }

    const Event& _event;
    int _served = 0;
    std::map<std::string, DateTime> _handedOver;

private:
    /// The quest that would open the event, if the player should complete it now.
    const QuestDesign* Opener(Autoplayer& player) const {
        const UserData& user = player.User();
        if (!user.EventDataLocal->EventKey.Value().empty()) return nullptr;
        // The story's quests are paid first.
        int storyCoins = 0;
        const QuestDesign* opener = nullptr;
        // Only one event runs at a time: another run of one played before waits for an event never played yet.
        bool newcomerWaits = false;
        const auto played = [&user](const std::string& key) {
            return user.EventDataLocal->GetPastCompleteCount(key) > 0;
        };
        for (const int id : user.Quest->Opened) {
            const QuestDesign* quest = QuestData::GetData(id);
            if (!quest) continue;
            if (quest->Type == "Main") {
                for (const QuestItem& need : QuestData::GetNeedItem(id).Progress())
                    if (need.Currencies == Currencies::Coin) storyCoins += need.Goal;
            } else if (quest->Type == "EventOpen" && LocalEventController::IsOpenedEventOpenQuest(*quest)) {
                if (quest->LocalEvent.Key == _event.key) opener = quest;
                else newcomerWaits = newcomerWaits || !played(quest->LocalEvent.Key);
            }
        }
        if (!opener || AppUtils::GetGameTime() < _nextOpening) return nullptr;
        if (played(_event.key) && newcomerWaits) return nullptr;
        // An event rests for a while after each run.
        const LocalEventDesign& design = *opener->LocalEvent;
        if (user.EventDataLocal->GetLatestFinishedTime(design.Key).AddHours(design.Cooltime) > AppUtils::GetGameTime())
            return nullptr;
        int price = 0;
        for (const QuestItem& need : QuestData::GetNeedItem(opener->Id).Progress())
            if (need.Currencies == Currencies::Coin) price += need.Goal;
        return user.Gold.Value() >= price + storyCoins ? opener : nullptr;
    }

    bool BeginOpening(Autoplayer& player) {
        const QuestDesign* opener = Opener(player);
        if (!opener || !player.Tap("questButton", 1)) return false;
        _opening = opener->Id;
        _openingSince = AppUtils::GetGameTime();
        return true;
    }

    /// From the quest list to the quest's popup, and its completion.
    bool Open(Autoplayer& player) {
        Driver& game = player.Game();
        if (player.User().EventDataLocal->CheckEventKey(_event.key) ||
            AppUtils::GetGameTime() > _openingSince.AddSeconds(30)) {
            _opening = 0;
            _nextOpening = AppUtils::GetGameTime().AddHours(1);
            return false;
        }
        if (player.Tap("buttonComplete", 3)) return true;
        if (player.Tap(Format("eventQuest{0}/eventQuestGo", _opening), 1.5f)) return true;
        if (game.Shown("ViewQuest")) {
            // Not on the list: it is left for later.
            _opening = 0;
            _nextOpening = AppUtils::GetGameTime().AddHours(1);
            return false;
        }
        game.Pass(0.5f);
        return true;
    }

    bool Visit(Autoplayer& player, const EventDataLocal& run) {
        if (player.IsOnBoard() || !player.Game().Shown(_event.entry)) return false;
        // A run that is over is collected from the button at once; one that goes on, now and then.
        if (run.IsProgress() && AppUtils::GetGameTime() < _nextVisit) return false;
        if (!player.Tap(_event.entry, 2)) return false;
        _visiting = BoardHand::IsOn(player, _event.board);
        _moves = 0;
        _nextVisit = AppUtils::GetGameTime().AddHours(1);
        return true;
    }

    bool Leave(Autoplayer& player) {
        constexpr int HoursBetweenVisits = 2;
        _visiting = false;
        _nextVisit = AppUtils::GetGameTime().AddHours(HoursBetweenVisits);
        player.Tap("exitButton", 2);
        return true;
    }

    void Ended(Autoplayer& player, std::string_view view) {
        const bool won = !std::string_view(view).ends_with("FailReward");
        ++_runs;
        _won += won ? 1 : 0;
        if (won) player.Finished(_event.name, Format("{0}; runs {1}, won {2}", _detail, _runs, _won));
        else player.Met(_event.name);
        _served = 0;
    }

    int _opening = 0;
    /// Runs collected, and those among them that took the prize.
    int _runs = 0, _won = 0;
    DateTime _openingSince, _nextOpening;
    bool _visiting = false;
    int _moves = 0;
    DateTime _nextVisit;
    std::string _detail;

    friend class LemonErrand;
    friend class StoryErrand;

protected:
    void NoteDetail(Autoplayer& player) { _detail = Detail(player); }
};

/// The lemon grove: customers arrive with orders of the grove's items; the run ends with its time.
class LemonErrand final : public LocalEventErrand {
public:
    LemonErrand() : LocalEventErrand(Lemon) {}

private:
    bool Serve(Autoplayer& player) override {
        NoteDetail(player);
        const auto* orders = EventQuestController::Instance ? EventQuestController::Instance->QuestOpened() : nullptr;
        for (const int id : orders ? orders->Items() : std::vector<int>()) {
            if (!EventQuestController::Instance->IsQuestComplete(id)) continue;
            const std::string customer = Format("lemonCustomer_{0}/lemonCustomerButton", id);
            if (!player.Game().Shown(customer) || !IsFirstHandOver(customer)) continue;
            if (!HandOver(player, customer, 1.5f)) continue;
            ++_served;
            player.Progressed();
            return true;
        }
        return false;
    }

    std::string Detail(Autoplayer& player) const override {
        return Format("level {0}, {1} handed over", player.User().EventDataLocal->Level.Value(), _served);
    }

    std::vector<QuestNeeds> Tasks(Autoplayer& player) const override {
        std::vector<QuestNeeds> tasks;
        for (const int id : player.User().EventDataLocal->Quest->Opened)
            tasks.push_back(BoardHand::Needs(id, EventQuestData::GetNeedItem(MergeBoardIdent::LemonTree, id)));
        return tasks;
    }
};

/// The city man's and the fortress's stories: lines pass while the story is open, choices are answered, requests are
/// made on the board and handed over, and the fortress's puzzle is laid, up to the story's end and its prize.
class StoryErrand final : public LocalEventErrand {
public:
    explicit StoryErrand(const Event& event) : LocalEventErrand(event) {}

private:
    using Row = LocalEventDialogueQuestDesign;

    static LocalEventDialogueController* Chain() {
        return LocalEventDialogueController::Instance ? &*LocalEventDialogueController::Instance : nullptr;
    }

    bool Serve(Autoplayer& player) override {
        NoteDetail(player);
        LocalEventDialogueController* chain = Chain();
        if (!chain) return false;
        const Row* request = EventCityBoardQuestController::Instance
                                 ? EventCityBoardQuestController::Instance->Quest().Value()
                                 : nullptr;
        if (request && EventCityBoardQuestController::Instance->HasAllNeeds(*request) &&
            player.Game().Shown("dialogueCustomerButton") && IsFirstHandOver(request->Key) &&
            HandOver(player, "dialogueCustomerButton", 3)) {
            player.Progressed();
            return true;
        }
        // The story has something to tell, or waits for an answer or the puzzle: read it.
        const Row* place = chain->GetCurrentProgressData();
        const bool waitsForItems = place && place->IsQuest() && !chain->IsCompletableQuest(place);
        if (waitsForItems || AppUtils::GetGameTime() < _nextReading) return false;
        if (!player.Tap(Format("eventDialogueButton{0}", _event.key), 1.5f)) return false;
        // Should the story not open, the board is played meanwhile.
        _nextReading = AppUtils::GetGameTime().AddSeconds(30);
        _reading = true;
        _readFrom = player.User().EventDataLocal->DialogueQuestID.Value();
        _stillFor = 0;
        return true;
    }

    bool OnStory(Autoplayer& player) override {
        if (!_reading) return false;
        Driver& game = player.Game();
        const std::string view = Format("View{0}Dialogue", _event.key);
        if (!game.Shown(view) && !game.Shown("fortressPuzzle")) {
            _reading = false;
            return false;
        }
        const int place = player.User().EventDataLocal->DialogueQuestID.Value();
        if (place != _readFrom) {
            _readFrom = place;
            _stillFor = 0;
            player.Progressed();
        }
        if (Puzzle(player)) return true;
        // An answer or a hand-over that does not take is tried a few times, and then left to the board.
        constexpr int MostTries = 6;
        for (const char* answer : {"dialogueAnswer0", "dialogueCompleteButton"}) {
            if (_stillFor < MostTries && player.Tap(answer, 2)) {
                ++_stillFor;
                return true;
            }
        }
        // Lines pass one a second; a place that holds still for longer waits for the board.
        constexpr int StillTurns = 4;
        if (++_stillFor <= StillTurns) {
            game.Pass(1);
            return true;
        }
        const LocalEventDialogueController* chain = Chain();
        const Row* at = chain ? chain->GetCurrentProgressData() : nullptr;
        if (at && at->Type == PuzzleRow && player.Tap("fortressPuzzleButton", 2)) {
            _puzzleTurns = 0;
            return true;
        }
        _reading = false;
        _nextReading = AppUtils::GetGameTime().AddSeconds(30);
        game.Back();
        game.Pass(1);
        return true;
    }

    /// The pieces handed in fly into the picture by themselves; the last waits for a tap. Once the picture is
    /// whole, it is admired and closed.
    bool Puzzle(Autoplayer& player) {
        Driver& game = player.Game();
        if (!game.Shown("fortressPuzzle")) return false;
        if (player.Tap("fortressPuzzleDone", 1)) return true;
        // The pieces handed in have a moment to fly in first.
        constexpr int FlyingTurns = 2, LongestLook = 10;
        const bool landed = ++_puzzleTurns > FlyingTurns;
        const EventDataLocal& run = *player.User().EventDataLocal;
        bool whole = true;
        for (int number = 1; number <= PuzzlePieces; ++number) {
            const std::string piece = Format("baolei_zhenxiang_{0:D2}", number);
            whole = whole && run.CheckCustomKeyValue(piece, 1);
            if (landed && _puzzleTurns <= LongestLook && run.CheckCustomKeyValue(piece, 0) &&
                player.Tap("puzzlePiece_" + piece, 1.5f))
                return true;
        }
        if ((whole || _puzzleTurns > LongestLook) && player.Tap("fortressPuzzleClose", 2)) {
            _puzzleTurns = 0;
            return true;
        }
        game.Pass(1);
        return true;
    }

    std::vector<QuestNeeds> Tasks(Autoplayer& player) const override {
        const LocalEventDialogueController* chain = Chain();
        if (!chain) return {};
        std::vector<QuestNeeds> tasks;
        int id = 0;
        // The request at the place reached comes first: the rows ahead of it follow.
        std::vector<const Row*> ahead = chain->GetNextQuestDatas();
        if (const Row* place = chain->GetCurrentProgressData(); place && place->IsQuest())
            ahead.insert(ahead.begin(), place);
        for (const Row* row : ahead) {
            std::vector<std::pair<ItemType, int>> items;
            for (size_t index = 0; index < row->NeedItem.size() && index < row->NeedItemCount.size(); ++index) {
                // The wallet's needs are not made on the board.
                if (const ItemDesign* item = DataItem::FindByName(row->NeedItem[index]))
                    items.emplace_back(item->ItemType(), row->NeedItemCount[index]);
            }
            tasks.push_back(BoardHand::Needs(++id, items));
            // The next request is what the board works for; a little of the one after it does no harm.
            constexpr int Ahead = 2;
            if (tasks.size() >= Ahead) break;
        }
        if (NeedsPieceSource(player, ahead))
            tasks.push_back(BoardHand::Needs(++id, {{DataItem::FindByName(_event.pieceSource)->ItemType(), 1}}));
        return tasks;
    }

    /// Whether the story still asks for pieces and the board holds none of their source to empty: then the board
    /// works towards one, and the pieces come out of the merges on the way.
    bool NeedsPieceSource(Autoplayer& player, const std::vector<const Row*>& ahead) const {
        if (!_event.pieceChain || !DataItem::FindByName(_event.pieceSource)) return false;
        const bool asks = std::ranges::any_of(ahead, [this](const Row* row) {
            return std::ranges::any_of(row->NeedItem,
                                       [this](const std::string& need) { return need.starts_with(_event.pieceChain); });
        });
        if (!asks) return false;
        const auto board = player.User().FindBoard(_event.board);
        const ItemType source = DataItem::FindByName(_event.pieceSource)->ItemType();
        return !board || std::ranges::none_of(board->BoardItems, [source](const ItemLocalPtr& item) {
            return item && item->ItemType == source;
        });
    }

    std::string Detail(Autoplayer& player) const override {
        const LocalEventDialogueController* chain = Chain();
        const int place = player.User().EventDataLocal->DialogueQuestID.Value();
        const int end = chain ? chain->MaxDialogueID().Value() : 0;
        // The requests behind the place reached, on the path that the answers took.
        const auto path = chain ? chain->GetProgressDialogueQuests() : LocalEventDialogueController::Rows();
        const auto handedOver =
            std::ranges::count_if(path, [place](const Row* row) { return row->IsQuest() && row->Index < place; });
        return Format("level {0}, story at {1} of {2}, {3} requests handed over",
                      player.User().EventDataLocal->Level.Value(), place, end, handedOver);
    }

    bool _reading = false;
    int _readFrom = 0;
    int _stillFor = 0;
    int _puzzleTurns = 0;
    DateTime _nextReading;
};

constexpr int Rank = 30;
const bool enrolled = Errand::Enrol(Rank, [] { return std::make_unique<LemonErrand>(); }) &&
                      Errand::Enrol(Rank + 1, [] { return std::make_unique<StoryErrand>(CityMan); }) &&
                      Errand::Enrol(Rank + 2, [] { return std::make_unique<StoryErrand>(Fortress); });

}  // namespace
}  // namespace orvale
