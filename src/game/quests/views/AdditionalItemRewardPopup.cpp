/*
 * Shows the rewards of one extra gift and grants them when the button is pressed. `Show` settles
 * which gift it is, and the click handler later grants by that same stored id.
 */
#include "game/foundation/ReactiveAssistant.h"
#include "game/quests/AdditionalItemRewardController.h"
#include "game/quests/views/QuestRewardView.h"
#include "game/ui/BasePopup.h"

namespace orvale {

/// Offers the gift whose id it is shown with.
class AdditionalItemRewardPopup final : public BasePopup {
public:
    void Construct(AdditionalItemRewardController& gifts) { _gifts = &gifts; }

    void Show(bool instantAction = false, const ViewArgs& args = {}) override {
        // Without an id among the arguments the previous one stays, which is 0 before the first.
        _id = ArgAt<int>(args).value_or(_id);
        QuestRewardView::ShowAll(_itemRewards, AdditionalItemRewardController::GetReward(_id));
        BasePopup::Show(instantAction, args);
    }

private:
    void Bind(Refs& refs) override {
        refs("buttonReward", _buttonReward);
        refs("itemRewards", _itemRewards);
    }

    void Awake() override {
        ReactiveAssistant::OnClickSoundAsObservable(_buttonReward, 1).Subscribe(this, [this] { OnClickReward(); });
    }

    void OnClickReward() {
        // The gift is granted before the effects play, and the popup hides last, after the effect
        // has been started from its reward views.
        _gifts->Reward(_id);
        QuestRewardView::EffectReward(_itemRewards);
        GameSoundController::PlaySfx(SFX::xu_dengji_xiangshang);
        Hide();
    }

    // Not owned; `Construct` must have set it before a click.
    AdditionalItemRewardController* _gifts = nullptr;
    Ref<Button> _buttonReward;
    QuestRewardView::List _itemRewards;
    int _id = 0;
};

ORVALE_COMPONENT(AdditionalItemRewardPopup)

}  // namespace orvale
