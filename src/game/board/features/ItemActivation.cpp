/*
 * Turns one tap on a collectable into its payout. Tap first runs every check that can refuse, then
 * grants currencies, skips board time, switches on a booster if the item has one, and grants event
 * points. The item's own ItemTap row decides which of these apply, since each step looks for an
 * amount above zero. An item without a booster is removed at the end, while a booster stays on its
 * cell and leaves later through ItemBooster. The waiting checks are shared by Tap and WouldAct.
 */
#include "game/board/features/ItemActivation.h"

#include "engine/base/TimeSpan.h"
#include "engine/core/MessageBus.h"
#include "game/analytics/AnalyticsTypes.h"
#include "game/app/GameSoundController.h"
#include "game/app/Sounds.h"
#include "game/board/BoardAnalytics.h"
#include "game/board/BoardMessages.h"
#include "game/board/BoardToast.h"
#include "game/board/IItemContent.h"
#include "game/board/design/ItemDesign.h"
#include "game/board/live/ItemContent.h"
#include "game/board/live/MergeItemContentController.h"
#include "game/economy/EnergyController.h"
#include "game/economy/FundController.h"
#include "game/economy/GetEffectController.h"
#include "game/economy/LevelController.h"
#include "game/economy/views/GetEffect.h"
#include "game/foundation/Coord.h"
#include "game/foundation/ItemType.h"
#include "game/lobby_event/LobbyEventController.h"
#include "game/local_event/LocalEventController.h"
#include "game/season/season_pass/SeasonPassController.h"

#include <algorithm>

namespace orvale {

void ItemActivation::Tap() {
    // The cell is copied up front because the message published further down still needs it. An
    // item without a cell is not on the board and cannot be tapped.
    const auto cell = _item.Coord();
    if (!cell || !_item.ProcessAble()) {
        return;
    }
    // A booster that is already on has paid out before; going on would grant its currencies and
    // points a second time.
    if (_record.Booster) {
        BoardToast::BoosterRunning();
        return;
    }
    // Time that nothing waits for would be thrown away: the hourglass, or the clock, stays for later.
    if (_tap.TimeSkip > 0 && !AnythingWaits()) {
        BoardToast::NothingWaits(_record.ItemType, std::ranges::any_of(Items().ItemContents(), CouldBeginOpening));
        return;
    }
    // NeighbourWaits and the toast below dereference the item's cell, so both depend on the cell
    // check at the top.
    if (_tap.TimeBooster > 0 && !NeighbourWaits()) {
        BoardToast::NothingBesideWaits(_record.ItemType,
                                       std::ranges::any_of(_item.Coord()->GetBoosterArea(), [this](Coord beside) {
                                           return CouldBeginOpening(Items().Get(beside));
                                       }));
        return;
    }
    // Nothing is granted before this point, so a refused tap leaves the balances and the item as
    // they were.
    GrantCurrencies();
    SkipTime();
    IItemBooster* booster = _item.Booster();
    if (booster) {
        booster->Active();
    }
    GrantEventPoints();
    GetEffect();
    // Sent for boosters and ordinary collectables alike, while the item still stands on its cell.
    MessageBus::Publish(EffectItemActivation{_record.ItemType, *cell});
    // A booster has to remain, since its neighbours get their time from its HandlerProcess. It is
    // also not reported as collected here.
    if (!booster) {
        Items().Remove(_item.ItemLocal());
        BoardAnalytics::Collected(_record.ItemType);
    }
}

// The amounts are independent: an item with XP 5 and Gold 10 passes through two branches and plays
// both sounds. Zero or less skips the branch together with its sound and analytics.
void ItemActivation::GrantCurrencies() {
    if (_tap.XP > 0) {
        _services.Levels->AddExp(_tap.XP);
        GameSoundController::PlaySfx(SFX::xu_qingqiao_jingyan);
        BoardAnalytics::ExperienceCollected(BoardIdent(), _record.ItemType, _tap.XP, 0);
    }
    if (_tap.Energy > 0) {
        _services.Energy->AddEnergy(_tap.Energy);
        GameSoundController::PlaySfx(SFX::xu_qingqiao_huoli);
        BoardAnalytics::EnergyCollected(BoardIdent(), _record.ItemType, _tap.Energy);
    }
    if (_tap.Gold > 0) {
        _services.Funds->AddGold(_tap.Gold, CoinEarnedBy::Missiongame_Board);
        GameSoundController::PlaySfx(SFX::xu_qingqiao_yingbi);
    }
    if (_tap.Jewel > 0) {
        _services.Funds->AddJewel(_tap.Jewel, JewelEarnedBy::Missiongame_Board, {BoardIdent()});
        GameSoundController::PlaySfx(SFX::xu_qingqiao_baoshi);
    }
}

void ItemActivation::SkipTime() {
    if (_tap.TimeSkip > 0) {
        // The design gives minutes while processing takes seconds, so a TimeSkip of 60 advances
        // the board by 3600.
        Items().ProcessAllItem(TimeSpan::FromMinutes(_tap.TimeSkip).TotalSeconds());
        GameSoundController::PlaySfx(SFX::xu_qingqiao_shiguangfeishi);
        BoardToast::TimeSkipped(_tap.TimeSkip);
    }
}

// Repeats the time conditions of Tap without showing a toast. With TimeSkip and TimeBooster both 0
// the result is true without a look at the board. A booster not yet running must be on a cell,
// because NeighbourWaits dereferences it.
bool ItemActivation::WouldAct() const {
    return (_tap.TimeSkip <= 0 || AnythingWaits()) && (_tap.TimeBooster <= 0 || _record.Booster || NeighbourWaits());
}

bool ItemActivation::AnythingWaits() const {
    return std::ranges::any_of(Items().ItemContents(), [this](const Ref<IItemContent>& other) {
        // The hourglass must not count itself as something that waits, and items without a cell
        // are not on the board.
        if (!other || other->ItemLocal() == _item.ItemLocal() || !other->Coord()) {
            return false;
        }
        const auto waits = other->ProductProgress();
        return std::ranges::any_of(waits, &IItemProductProgress::Charging) ||
               (other->ProcessAble() && other->TryResolve<IItemTimerChange>());
    });
}

// Such a chest is no reason to spend time, because ItemChest adds time only while it is Opening.
// The result therefore only picks the toast and plays no part in WouldAct.
bool ItemActivation::CouldBeginOpening(const Ref<IItemContent>& item) {
    // What its clock face says: a closed chest that a tap would start opening.
    const auto* chest = item && item->Coord() ? item->TryResolve<IItemChest>() : nullptr;
    return chest && !item->ItemLocal()->IsDisable && chest->ChestState().Value() == ChestState::NotOpen;
}

// Stricter than AnythingWaits: the neighbour must accept boosts and have a charging progress, and
// a pending timer change alone does not count.
bool ItemActivation::NeighbourWaits() const {
    return std::ranges::any_of(_item.Coord()->GetBoosterArea(), [this](Coord cell) {
        const auto other = Items().Get(cell);
        return other && other->TakesBoosts() &&
               std::ranges::any_of(other->ProductProgress(), &IItemProductProgress::Charging);
    });
}

void ItemActivation::GrantEventPoints() {
    if (_tap.Event_XP > 0) {
        if (LocalEventController::Instance) LocalEventController::Instance->AddEventXp(_tap.Event_XP);
        BoardAnalytics::ExperienceCollected(BoardIdent(), _record.ItemType, 0, _tap.Event_XP);
    }
    GrantLobbyEventPoints();
    // Points for a controller that has no instance are skipped, and the rest of the tap goes on.
    if (_tap.SeasonXP > 0 && SeasonPassController::Instance) SeasonPassController::Instance->AddExp(_tap.SeasonXP);
    // One sound covers all kinds of points: Event_XP 5 with SeasonXP 10 sums to 15 and plays it
    // once.
    if (_tap.Event_XP + _tap.HalloweenXP + _tap.Winter21XP + _tap.SeasonXP + _tap.LobbyEventXP > 0) {
        GameSoundController::PlaySfx(SFX::xu_qingqiao_jingyan);
    }
}

void ItemActivation::GrantLobbyEventPoints() {
    const auto events = LobbyEventController::Instance;
    if (!events) return;
    // Without a view the points are still granted, with the zero vector as their position.
    const Vec2 at = _item.ViewPosition().value_or(Vec2{});
    constexpr auto MissionGame = EventPointEarnedCategory::MissionGame;
    if (_tap.HalloweenXP > 0)
        events->AddCurrentEventPoint(_tap.HalloweenXP, std::string("Halloween_0"), at, MissionGame);
    if (_tap.Winter21XP > 0) events->AddCurrentEventPoint(_tap.Winter21XP, std::string("Christmas_0"), at, MissionGame);
    if (_tap.LobbyEventXP <= 0) return;
    // The branches differ in the second argument alone: an item without a key passes 0 there, the
    // other passes its own key.
    if (_tap.LobbyEventKey.empty()) {
        events->AddCurrentEventPoint(_tap.LobbyEventXP, 0, at, MissionGame);
    } else {
        events->AddCurrentEventPoint(_tap.LobbyEventXP, _tap.LobbyEventKey, at, MissionGame);
    }
}

// Purely visual. It needs a view position and one of the listed categories; otherwise nothing is
// shown and the payout is unaffected. Tap calls it before removing the item.
void ItemActivation::GetEffect() const {
    using enum ItemCategory;
    constexpr ItemCategory WithCounter[] = {Gold, XP, Jewel, huoli, jijie_muban_jingyanzhi, shijian_jingyanzhi};
    const auto position = _item.ViewPosition();
    if (position && std::ranges::count(WithCounter, _item.Data().Type) > 0) {
        GetEffectController::Get(_record.ItemType, *position, false);
    }
}

}  // namespace orvale
