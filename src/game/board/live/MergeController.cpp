/*
 * Checks a dropped pair and turns it into its result. Merge settles which of the three cases
 * holds, removes the dropped item, uncovers the target's neighbours, awards the event point and
 * then lets one method finish the case. A popped bubble, a completed mixer or an equal pair has
 * its target replaced in the same cell, and an equal pair can also scatter extra items, a bubble
 * and event items over free cells nearby. Live items are made and removed through the board's
 * ItemContentManager, which refuses a taken cell, so a target is removed before its successor is
 * made.
 */
#include "game/board/live/MergeController.h"

#include "engine/core/MessageBus.h"
#include "game/app/GameSoundController.h"
#include "game/app/Sounds.h"
#include "game/board/BoardAnalytics.h"
#include "game/board/BoardMessages.h"
#include "game/board/BoardServices.h"
#include "game/board/BoardView.h"
#include "game/board/IItemContent.h"
#include "game/board/ItemFeatures.h"
#include "game/board/ItemStackController.h"
#include "game/board/MergeBoardContent.h"
#include "game/board/design/DataItem.h"
#include "game/board/design/ItemDesign.h"
#include "game/board/features/ItemBubble.h"
#include "game/board/live/MergeItemContentController.h"
#include "game/board/records/MergeItemLocal.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/lobby_event/LobbyEventController.h"
#include "game/tutorial/GuideController.h"

#include <limits>
#include <optional>

namespace orvale {
namespace {

constexpr int FirstLevelWithBubbles = 3;

/// The dearest bubble that a pin opens.
int PopLimit(ItemType pin) {
    // The price must not exceed the limit: a bubble of 50 jewels resists the first pin (30) and
    // opens for the second (100). An item that is no pin gets -1, which is below any price from 0
    // up.
    switch (pin) {
        case ItemType::qipao_liuxingyinyue_01: return 30;
        case ItemType::qipao_liuxingyinyue_02: return 100;
        case ItemType::qipao_liuxingyinyue_03: return std::numeric_limits<int>::max();
        default: return -1;
    }
}

bool IsExperience(ItemType type) {
    const ItemCategory category = DataItem::GetCategory(type);
    return category == ItemCategory::XP || category == ItemCategory::shijian_jingyanzhi;
}

}  // namespace

bool MergeController::PossibleMerge(const IItemContent& from, const IItemContent& to, bool isWarehouseMerge) const {
    // The target needs a cell because Merge reads it with value(), which throws when there is
    // none.
    if (&from == &to || to.ItemLocal()->IsDisable || !to.Coord()) {
        return false;
    }
    // These cases come before the comparison of types, since a pin or an ingredient may differ in
    // type from its target.
    if (PossibleMergeBubblePop(from, to) || PossibleMergeMixer(from, to)) {
        return true;
    }
    // A warehouse merge waives only the dropped item's own check; the target must still allow the
    // merge.
    return from.ItemType() == to.ItemType() && to.PossibleMerge() && (isWarehouseMerge || from.PossibleMerge());
}

bool MergeController::PossibleMergeBubblePop(const IItemContent& from, const IItemContent& to) {
    const IItemBubble* bubble = to.Bubble();
    return bubble && !to.ItemLocal()->Lock && from.ItemLocal()->IsUsable() &&
           bubble->Jewel() <= PopLimit(from.ItemType());
}

bool MergeController::PossibleMergeMixer(const IItemContent& from, const IItemContent& to) {
    const IItemMixer* mixer = to.ItemMixer();
    const MergeItemLocal& target = *to.ItemLocal();
    return mixer && !target.InsideBubble && !target.IsHidden() && from.ItemLocal()->IsUsable() &&
           mixer->PossibleMixer(from.ItemType());
}

void MergeController::Merge(IItemContent& from, IItemContent& to) {
    // The cell and the case are settled while both items are still live, because the steps below
    // dispose of them.
    const Coord cell = to.Coord().value();
    const bool popsBubble = PossibleMergeBubblePop(from, to);
    const bool feedsMixer = PossibleMergeMixer(from, to);

    // Positions are read before the removal as well. The effect plays only if both items have one.
    const auto fromPosition = from.ViewPosition();
    const auto toPosition = to.ViewPosition();
    if (auto* effects = _board.Services().Effects(); effects && fromPosition && toPosition) {
        effects->MergeOutEffect(from.ItemType(), *fromPosition, *toPosition);
    }
    // The dropped item goes in all three cases, even if a mixer is not complete yet. Its reference
    // stays readable below, because Release holds a removed item until the end of the frame.
    _board.ItemContentManager().Remove(from.ItemLocal());
    _board.ItemContentManager().Unhidden(cell);
    EarnMergePoint(from, to, toPosition);

    // A pair that fits more than one case is treated as a bubble first, then as a mixer, and only
    // then as an equal pair.
    const ItemType result = popsBubble   ? PopBubble(to, cell)
                            : feedsMixer ? FeedMixer(from, to, cell)
                                         : MergePair(from, to, cell);
    // None comes from a mixer that still waits for more, so nobody is told of a merge then.
    if (result != ItemType::None) {
        MessageBus::Publish(ItemMerge{from.ItemType(), to.ItemType(), result});
    }
}

// Unlike types, such as a pin and the bubble it opens, earn nothing. A target without a view
// position passes on a default Vec2.
void MergeController::EarnMergePoint(const IItemContent& from, const IItemContent& to, std::optional<Vec2> at) {
    // Coins and experience merge for nothing: they are collected.
    const ItemCategory category = DataItem::GetCategory(to.ItemType());
    if (from.ItemType() != to.ItemType() || category == ItemCategory::Gold || category == ItemCategory::XP) return;
    if (LobbyEventController::Instance) {
        LobbyEventController::Instance->AddCurrentEventPoint(1, 0, at.value_or(Vec2{}),
                                                             EventPointEarnedCategory::Merge_Item);
    }
}

// The type stays the same: a fresh record, made without asking for a bubble, takes the place of
// the old one.
ItemType MergeController::PopBubble(IItemContent& bubble, Coord cell) {
    _board.ItemContentManager().Remove(cell);
    _board.ItemContentManager().CreateByBubble(bubble.ItemType(), cell, true);
    return bubble.ItemType();
}

ItemType MergeController::FeedMixer(IItemContent& from, IItemContent& mixer, Coord cell) {
    // Until the mixer is complete it stays in its cell and keeps its record; only the ingredient
    // is gone.
    if (!mixer.ItemMixer()->TryMixer(from.ItemType()).Complete) {
        return ItemType::None;
    }
    // The result is read before ReplaceByResult disposes of the mixer.
    const ItemType result = mixer.ItemMixer()->MergeItemType();
    ReplaceByResult(from, mixer, cell, result);
    return result;
}

ItemType MergeController::MergePair(IItemContent& from, IItemContent& to, Coord cell) {
    const ItemType result = DataItem::GetItemType(to.Data().Merge);
    ReplaceByResult(from, to, cell, result);
    // Extras come first, then the bubble, then event items, so the earlier ones get first choice
    // of the free cells around the result.
    for (const ItemDesign* extra : to.Data().GetAllMergeSpawnData()) {
        MergeSpawnItem(extra->ItemType(), cell);
    }
    MergeSpawnBubbleItem(result, MergeItemLocalAssistant::RandomSeedMerge(*from.ItemLocal(), *to.ItemLocal()), cell);
    _board.ItemContentManager().TryCreateEventItems(cell, EventItemCreateType::Merge, ItemType::None, result);
    BoardAnalytics::Merged(_board.BoardIdent(), to.ItemType(), result, from.ItemLocal()->Lock || to.ItemLocal()->Lock);
    return result;
}

// The old records travel along as From and To, so the new item's features can still read them when
// they are initialized.
void MergeController::ReplaceByResult(IItemContent& from, IItemContent& to, Coord cell, ItemType result) {
    _board.ItemContentManager().Remove(to.ItemLocal());
    _board.ItemContentManager().CreateByMerge(MergeItemLocalFactory::CreateDefault(result), cell, from.ItemLocal(),
                                              to.ItemLocal());
}

void MergeController::MergeSpawnItem(ItemType type, Coord from) {
    const auto record = MergeItemLocalFactory::CreateDefault(type);
    const auto cell = _board.SlotManager().GetEmptyAnyCoord(from);
    // An extra item is not lost on a full board: it waits on the reward stack, without the
    // experience sound.
    if (!cell) {
        _board.Services().Stack->Push(record);
        return;
    }
    _board.ItemContentManager().CreateFromCoord(record, *cell, from);
    if (IsExperience(type)) {
        GameSoundController::PlaySfx(SFX::xu_jingyan_chanluan);
    }
}

void MergeController::MergeSpawnBubbleItem(ItemType type, int seed, Coord from) {
    const BoardServices& services = _board.Services();
    if (services.Save.Level.Value() < FirstLevelWithBubbles || !services.Guide->PossibleBubble() ||
        !BubbleCalculator::SpawnBubble(type, seed)) {
        return;
    }
    // Unlike an extra item, a bubble that finds no free cell is simply not made.
    if (const auto cell = _board.SlotManager().GetEmptyAnyCoord(from)) {
        const auto record =
            MergeItemLocalFactory::Create({.Type = type, .Bubble = true, .SpeedAd = DrawBubbleAdOffer(type)});
        _board.ItemContentManager().CreateFromCoord(record, *cell, from);
    }
}

bool MergeController::DrawBubbleAdOffer(ItemType type) const {
    // Equal bubbles side by side must not differ in what they offer.
    std::optional<bool> sibling;
    // The loop does not stop at the first match, so the bubble created last decides.
    for (const auto& item : _board.ItemContentManager().ItemContents()) {
        if (item->ItemType() == type && item->ItemLocal()->InsideBubble) {
            sibling = item->ItemLocal()->IsSpeedAd;
        }
    }
    // Without a sibling the table value is a chance out of 100: a value of 30 passes for draws
    // from 1 to 30, 0 never passes and 100 always does.
    return sibling ? *sibling : DataItem::Require(type).BubbleSpeedUpAd >= AppUtils::RandomRange(1, 100);
}

}  // namespace orvale
