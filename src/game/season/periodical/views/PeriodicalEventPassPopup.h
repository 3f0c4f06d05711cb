#pragma once

#include "game/city_objects/TextWriter.h"
#include "game/season/periodical/PeriodicalEventController.h"
#include "game/season/periodical/views/PeriodicalPassViews.h"
#include "game/ui/BasePopup.h"

#include <functional>
#include <optional>

namespace orvale {

class IMergeBoardController;
class PeriodicalEventPassPopup;
class Sprite;

/// The panel that explains a pass popup's mode (rewards owed from last week, a ticket just bought)
/// and collects everything with one button.
class PeriodicalEventPassGuideView final : public Component {
public:
    void Construct(PeriodicalEventController& eventManager, GetEffectController& getEffectManager);
    void SetObject(PeriodicalEventPassPopup* popup) { _uiViewEventPassTutorial = popup; }
    void SetView(SeasonStepGuideViewType type, std::optional<OwedRewards> unreceived,
                 std::function<void()> onRewardReceivedStep0, std::function<void()> onRewardReceivedStep1);
    void SetText(const std::string& key);
    void SetButton(bool onOff);
    Task<> OnReceiveAllButtonClicked();

private:
    void Bind(Refs& refs) override;

    Ref<Label> _textDesc;
    Ref<Button> _btnReceiveAll;
    PeriodicalEventPassPopup* _uiViewEventPassTutorial = nullptr;
    std::optional<TextWriter> _textWriter;
    SeasonStepGuideViewType _stepTutorialType = SeasonStepGuideViewType::None;
    std::function<void()> _onRewardReceivedStep0, _onRewardReceivedStep1;
    PeriodicalEventController* _eventManager = nullptr;
    GetEffectController* _getEffectManager = nullptr;
};

/// The weekly pass of the botanical garden: every step's free and gold reward, the pass's experience,
/// where the player stands in the season, and the ticket. Also settles what last week's pass still owes.
class PeriodicalEventPassPopup final : public BasePopup {
public:
    /// The ticket popup reads and clears it.
    static inline bool PassPurchaseAfterEvent = false;
    /// While false, rows cannot be claimed one by one and the book and board buttons do nothing.
    static inline bool RewardClaimable = true;

    void Construct(PeriodicalEventController& eventManager, UserData& userData, IMergeBoardController& boardManager,
                   SceneDisposable& disposable);
    void Show(bool instantAction = false, const ViewArgs& args = {}) override;
    bool CanHide() override { return _tutorialType != SeasonStepGuideViewType::AfterEvent; }

    void SetView();
    void OnSetNewPassTypeStateInfo(const std::string& eventKey);
    void SetUnreceivedRewards();
    Task<> StartReceiveAllRewardsFX();
    void PrepareClaimAllPassRewards();
    void ClaimAllPassRewards();
    const std::string& GetPassKey() const { return _passKey; }
    SeasonStepGuideViewType GuideType() const { return _tutorialType; }

    /// The description of where the player stands in the season, and the theme title it names.
    static std::string TitleKeyOf(const std::string& eventKey);
    static int BannerIndexOf(const std::string& eventKey);

private:
    void Bind(Refs& refs) override;
    void SetDescription(const PeriodicalEventDesign& row);
    Task<> ClaimAllAfterPause();

    Ref<PeriodicalEventPassStepScrollerViewController> _passStepScrollerController;
    Ref<PeriodicalEventPassGuideView> _eventPassTutorial;
    Ref<Button> _btnBook, _btnGoMissiongame, _payBtn;
    Ref<Node> _eventObjectFxPos, _goEventComplete, _goOffers, _goItemInventory, _goItemNormal, _goItemComplete;
    Ref<Label> _textDescription, _textButton;
    std::vector<Ref<Node>> _bannerList;
    std::vector<Ref<PeriodicalEventPassSliderView>> _sliderPasses;
    bool _setList = false;
    std::string _eventKey, _passKey;
    SeasonStepGuideViewType _tutorialType = SeasonStepGuideViewType::None;
    std::optional<OwedRewards> _getAllUnreceived;
    PeriodicalEventController* _eventManager = nullptr;
    PeriodicalEventLocal* _localData = nullptr;
    IMergeBoardController* _boardManager = nullptr;
    Lifetime _disposable{this};
    Ref<Node> _fxObject;
};

}  // namespace orvale
