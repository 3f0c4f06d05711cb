/*
 * Builds items, keeps their flags consistent, derives their random seeds and decides which of them
 * count as normal. The seed comes from saved fields alone, so it stays the same until a producer's
 * generation count changes.
 */
#include "game/board/records/MergeItemLocal.h"

namespace orvale {
namespace {

template <class Producer>
int Generations(const std::optional<Producer>& producer) {
    return producer ? producer->NumberGenerations : 0;
}

}  // namespace

int MergeItemLocal::RandomSeed() const {
    const int64_t ticks = CreateTimeTicks();
    // Folds the upper half of the ticks into the lower, then mixes in the counts; an absent
    // producer adds 0 and changes nothing.
    return static_cast<int>(ticks ^ (ticks >> 32)) ^ Generations(ReachingItemProduct) ^
           Generations(SelfReachingItemProduct) ^ Generations(DisposableItemProduct) ^ Generations(Chest);
}

void MergeItemLocal::OnLoaded() {
    // A hidden item is always locked, and the ad flag survives only inside a bubble.
    Lock = Lock || IsHidden();
    IsSpeedAd = IsSpeedAd && InsideBubble;
}

ItemLocalPtr MergeItemLocalFactory::Create(const ItemLocalInfo& info) {
    auto item = std::make_shared<MergeItemLocal>();
    item->ItemType = info.Type;
    item->CreateTime = info.CreateTime;
    item->Visibility = info.Visible;
    item->InsideBubble = info.Bubble;
    item->Lock = info.IsLock;
    item->IsDisable = info.IsDisable;
    item->IsSpeedAd = info.SpeedAd;
    // Has to follow the assignments, since it corrects the flags from Visibility and InsideBubble.
    item->OnLoaded();
    return item;
}

ItemLocalPtr MergeItemLocalFactory::CreateDefault(ItemType type) { return Create({.Type = type}); }

int MergeItemLocalAssistant::RandomSeedMerge(const MergeItemLocal& a, const MergeItemLocal& b) {
    // Exclusive or gives the same seed whichever item is dragged onto the other.
    return a.RandomSeed() ^ b.RandomSeed();
}

bool MergeItemLocalAssistant::IsNormal(const ItemLocalPtr& item, ItemType target) {
    return item && (target == ItemType::None || target == item->ItemType) && item->PossibleBoard && item->IsUsable();
}

}  // namespace orvale
