/*
 * Recounts the claimable rewards on enabling, on each change of the collection and when it is
 * given other chains, and turns a click into the first claimable item at that moment.
 */
#include "game/inventory/views/FindRewardButton.h"

#include "engine/scene/ComponentType.h"
#include "engine/scene/Refs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/inventory/Handbook.h"
#include "game/inventory/ItemCollectionController.h"

namespace orvale {

ORVALE_COMPONENT(FindRewardButton)

void FindRewardButton::Bind(Refs& refs) {
    refs("findReward", _button);
    refs("rewardCount", _count);
}

void FindRewardButton::OnEnable() {
    _collection->Changed().StartWith().Subscribe(WhileEnabled(), [this] { Refresh(); });
}

void FindRewardButton::CountIn(const Handbook::Chains& chains) {
    // Only the address is kept, so the chains must outlive their use here.
    _chains = &chains;
    // While inactive nothing is recounted; OnEnable catches up, since StartWith makes it refresh
    // at once.
    if (ActiveInHierarchy()) Refresh();
}

void FindRewardButton::Refresh() {
    const int count = Handbook::RedCount(_chains ? *_chains : Handbook::AllChains());
    _button->SetActive(count > 0);
    _count->SetText(count);
}

Stream<ItemType> FindRewardButton::OnFound() const {
    return ReactiveAssistant::OnClickSoundAsObservable(_button).Select(
        [this] { return Handbook::FirstClaimable(_chains ? *_chains : Handbook::AllChains()); });
}

}  // namespace orvale
