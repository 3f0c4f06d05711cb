/*
 * Fills the popup from an area key, plays the matching animation, and reports the claim to the
 * quest controller once. Show sets the data before anything else, and whether the reward panel is
 * active then decides the animation, the button's label and whether claiming plays an effect. The
 * button and the back action both end in Claim, and a popup that goes away unclaimed asks the
 * controller to show the area again.
 */
#include "engine/anim/Animator.h"
#include "engine/base/Design.h"
#include "game/city/map/MapAreaDesign.h"
#include "game/data/AtlasConfig.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/profile_mail/ProfileImageDesign.h"
#include "game/quests/AreaRewards.h"
#include "game/quests/QuestController.h"
#include "game/quests/views/QuestRewardView.h"
#include "game/ui/BasePopup.h"
#include "game/ui/UIViewController.h"

namespace orvale {

/// Celebrates a restored area, given by its key, and shows the rewards that its last quest has already granted.
class CompleteAreaPopup final : public BasePopup {
public:
    void Construct(QuestController& quests) { _questManager = &quests; }

    // Without a key in the arguments, the area and claim state of the last showing are kept. The
    // data comes first because the animation is picked by the panel that SetReward switches on or
    // off.
    void Show(bool instantAction = false, const ViewArgs& args = {}) override {
        if (const auto areaKey = ArgAt<std::string>(args)) SetData(Design::Get<MapAreaDesign>(*areaKey));
        BasePopup::Show(instantAction, args);
        GetComponent<Animator>()->Play(_goPanelReward->ActiveSelf() ? "FX_View - CompArea_reward"
                                                                    : "FX_View - CompArea_zidozu");
        GameSoundController::PlaySfx(SFX::xu_wanquande_quyu_pop);
    }

private:
    static constexpr double TapInterval = 0.25;

    void Bind(Refs& refs) override {
        refs("textTitle", _textTitle);
        refs("textDescCompleteArea", _textDescCompleteArea);
        refs("banner", _banner);
        refs("defualtBannerSprite", _defualtBannerSprite);
        refs("goPanelReward", _goPanelReward);
        refs("uiItemCompleteAreas", _uiItemCompleteAreas);
        refs("uiItemProfileReward", _uiItemProfileReward);
        refs("profileImage", _profileImage);
        refs("profileName", _profileName);
        refs("btnHide", _btnHide);
        refs("textHide", _textHide);
    }

    void Awake() override {
        ReactiveAssistant::OnClickSoundAsObservable(_btnHide, TapInterval).Subscribe(this, [this] {
            // Claim goes before Hide, so that _claimed is already true when OnFinishedHide looks
            // at it; otherwise the area would be put up again.
            Claim();
            Hide();
        });
    }

    // The back action claims under the same conditions that let it close the popup, so leaving
    // this way does not count as unclaimed.
    bool MoveToBack() override {
        if (UseBackButton() && CanHide()) Claim();
        return false;
    }

    // Put away by anything but the player, as by a scene that begins, it comes again at the next rest; one that is
    // only covered by another stays in the stack, to be shown again when that one goes.
    void OnFinishedHide() override {
        if (!_claimed && !ViewManager().Contains(GetView())) _questManager->ShowUnclaimedArea();
    }

    // The counters only change when the rewards land.
    void Claim() {
        // The shown test comes first, so a call while the popup is not shown leaves _claimed as it
        // was. The exchange lets a second call, such as a tap followed by back, do nothing.
        if (!IsShown() || std::exchange(_claimed, true)) return;
        if (_goPanelReward->ActiveSelf()) {
            QuestRewardView::EffectReward(_uiItemCompleteAreas);
            GameSoundController::PlaySfx(SFX::xu_wanquande_quyu_wupin);
        }
        // Reached without rewards too: an area with an empty panel must still be marked, or it
        // would return.
        _questManager->ClaimedArea(_areaKey);
    }

    void SetData(const MapAreaDesign& area) {
        _areaKey = area.MapKey;
        _claimed = false;
        _textTitle->SetTerm(area.NameKey);
        _textDescCompleteArea->SetTerm(area.CompleteDescKey);
        const std::string emblem = AtlasConfig::GetQuestIcon(area.MapKey);
        _banner->SetSprite(emblem.empty() ? _defualtBannerSprite : emblem);
        SetReward(area);
    }

    void SetReward(const MapAreaDesign& area) {
        const std::vector<RewardData> rewards = AreaRewards::Of(area.MapKey);
        const ProfileImageDesign* picture = _questManager->GetEarnedProfileImage(area.MapKey);
        QuestRewardView::ShowAll(_uiItemCompleteAreas, rewards);
        _uiItemProfileReward->SetActive(picture);
        if (picture) {
            _profileImage->SetSprite(AtlasConfig::GetProfileIcon(picture->Index));
            _profileName->SetTerm(picture->NameKey);
        }

        // A picture alone is enough: with no other rewards the panel still shows and the button
        // claims. With neither, the button reads as a plain close.
        const bool withReward = picture || !rewards.empty();
        _goPanelReward->SetActive(withReward);
        _textHide->SetTerm(withReward ? "SeasonPassPopup_btn_claim" : "Text_Close");
    }

    QuestController* _questManager = nullptr;
    std::string _areaKey;
    bool _claimed = false;
    Ref<Label> _textTitle, _textDescCompleteArea, _textHide, _profileName;
    Ref<Sprite> _banner, _profileImage;
    std::string _defualtBannerSprite;
    Ref<Node> _goPanelReward, _uiItemProfileReward;
    QuestRewardView::List _uiItemCompleteAreas;
    Ref<Button> _btnHide;
};

ORVALE_COMPONENT(CompleteAreaPopup)

}  // namespace orvale
