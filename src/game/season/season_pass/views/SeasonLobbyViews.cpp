// The season's small views in the city's HUD, on the season's board and inside the pass screens.
#include "engine/anim/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/analytics/AnalyticsController.h"
#include "game/board/MergeBoardController.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/foundation/TimeUtil.h"
#include "game/season/season_pass/SeasonPassController.h"
#include "game/season/season_pass/SeasonPassQuestController.h"
#include "game/season/season_pass/SeasonPassStepController.h"
#include "game/season/season_pass/SeasonPassStepData.h"
#include "game/season/season_pass/views/SeasonStepViews.h"
#include "game/ui/ScreenController.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"
#include "game/ui/lobby/LobbyFeatureButton.h"

namespace orvale {
namespace {

constexpr double ClickThrottle = 0.25;
constexpr float SliderSeconds = 0.5f;

}  // namespace

/// Opens the golden ticket's popup.
class SeasonPassPurchaseButton final : public Component {
    void Awake() override {
        GetComponent<Button>()->OnClick().Subscribe(this,
                                                    [] { UIViewController::ShowView(ViewDB::SeasonPassPurchase); });
    }
};
ORVALE_COMPONENT(SeasonPassPurchaseButton)

/// Opens the season's steps.
class StepSeasonButton final : public Component {
    void Awake() override {
        ReactiveAssistant::OnClickSoundAsObservable(GetComponent<Button>(), ClickThrottle).Subscribe(this, [] {
            if (const auto popup = SeasonStepPopup::Get()) popup->ShowReloaded(true);
        });
    }
};
ORVALE_COMPONENT(StepSeasonButton)

/// Keeps the city's season button while the season runs, or while its rewards wait to be claimed.
class SeasonPassLobbyIcon final : public LobbyFeatureButton {
public:
    void Construct(SeasonPassController& season) {
        _seasonPassManager = &season;
        season.IsShowLobbyIcon().Subscribe(this, [this] { TrySetObject(); });
    }
    bool CantEnable() override { return !_seasonPassManager->IsShowLobbyIcon().Value(); }

private:
    SeasonPassController* _seasonPassManager = nullptr;
};
ORVALE_COMPONENT(SeasonPassLobbyIcon)

/// Opens the season quests; it belongs to the city and to the season's board.
class QuestSeasonButton final : public Component {
public:
    void Construct(IMergeBoardController& boards) {
        boards.BoardIdent().Subscribe(this, [this](MergeBoardIdent board) {
            SetActive(board == MergeBoardIdent::Season || board == MergeBoardIdent::None);
        });
    }

private:
    void Awake() override {
        GetComponent<Button>()->OnClick().Subscribe(this, [] {
            if (ScreenController::Instance) {
                if (ScreenController::Instance->ScreenState().Value() == ScreenState::Lobby)
                    AnalyticsController::CountButton(LobbyHUDButtonCategory::Quest);
                else AnalyticsController::CountButton(MissiongameButtonCategory::Quest);
            }
            GameSoundController::PlaySfx(SFX::xu_changjiande_dianji);
            UIViewController::ShowView(ViewDB::SeasonQuest);
        });
    }
};
ORVALE_COMPONENT(QuestSeasonButton)

/// Parts of the board's screen that belong to the season's board alone.
class SeasonBoardView final : public Component {
public:
    void Construct(IMergeBoardController& boards) {
        boards.BoardIdent().Subscribe(this,
                                      [this](MergeBoardIdent board) { SetActive(board == MergeBoardIdent::Season); });
    }
};
ORVALE_COMPONENT(SeasonBoardView)

/// How many things the season's board can hand in now: the ready quests, and the next step.
class QuestSeasonNoticeCompleteCountView final : public Component {
public:
    void Construct(SeasonPassQuestController& quests, SeasonPassStepController& steps) {
        SetActive(false);
        AnyOf(quests.CompleteCount().AsUnit(), steps.UnlockStep().AsUnit(), steps.ObservableCheckQuest())
            .Subscribe(this, [this, &quests, &steps] {
                try {
                    const int next = steps.UnlockStep().Value() + 1;
                    const int value = quests.CompleteCount().Value() +
                                      (steps.GetStepState(next) == SeasonPassStepState::CurrentPossibleUnlock ? 1 : 0);
                    _text->SetText(value);
                    SetActive(value > 0);
                } catch (const std::exception& error) {
                    AppUtils::Error(error);
                }
            });
    }

private:
    void Bind(Refs& refs) override { refs("text", _text); }

    Ref<Label> _text;
};
ORVALE_COMPONENT(QuestSeasonNoticeCompleteCountView)

/// The season's experience toward its next step.
class SeasonExpSliderView final : public Component {
public:
    void Construct(SeasonPassController& season, SeasonPassStepController& steps) {
        _seasonPassManager = &season;
        _seasonPassStepManager = &steps;
    }

private:
    // The step icon below is constructed after this view, so nothing is shown before both are awake.
    void Awake() override {
        _slider->SetInteractable(false);
        _slider->SetValue(0);
        if (_stepIcon)
            _seasonPassStepManager->RewardStep().Subscribe(this, [this](int step) { _stepIcon->SetData(step + 1); });
        if (_textExp) _seasonPassManager->CurrentExp().Subscribe(this, [this](int exp) { Show(exp); });
    }

    void Bind(Refs& refs) override {
        refs("slider", _slider);
        refs.Optional("textExp", _textExp);
        refs.Optional("stepIcon", _stepIcon);
    }

    void Show(int exp) {
        const SeasonPassStepDesign& current = SeasonPassStepData::GetDataByExp(exp);
        const SeasonPassStepDesign* next = SeasonPassStepData::GetData(current.Step + 1);
        Tween::KillAll(_slider->GetNode());
        if (!next) {
            _slider->SetValue(_slider->MaxValue());
            _textExp->SetText("");
            return;
        }
        const int span = next->NeedXP - current.NeedXP;
        Tweens::Slide(_slider, span > 0 ? static_cast<float>(exp - current.NeedXP) / static_cast<float>(span) : 1,
                      SliderSeconds);
        _textExp->SetText(Format("{0} / {1}", exp - current.NeedXP, span));
    }

    Ref<Slider> _slider;
    Ref<Label> _textExp;
    Ref<SeasonStepLevelIconView> _stepIcon;
    SeasonPassController* _seasonPassManager = nullptr;
    SeasonPassStepController* _seasonPassStepManager = nullptr;
};
ORVALE_COMPONENT(SeasonExpSliderView)

/// The time left in the player's season.
class SeasonTimerView final : public Component {
public:
    void Construct(SeasonPassController& season) { _seasonPassManager = &season; }

private:
    void Bind(Refs& refs) override {
        refs("text", _text);
        refs("goRunning", _goRunning);
        refs("goOver", _goOver);
    }

    void OnEnable() override {
        TimeUtil::IntervalRemainTime().Subscribe(WhileEnabled(), [this] {
            const TimeSpan left = _seasonPassManager->GetRemainTime();
            _goRunning->SetActive(left > TimeSpan::Zero());
            _goOver->SetActive(left <= TimeSpan::Zero());
            if (left > TimeSpan::Zero()) _text->SetText(TimeUtil::ToDayTimeString(left));
        });
    }

    Ref<Label> _text;
    Ref<Node> _goRunning, _goOver;
    SeasonPassController* _seasonPassManager = nullptr;
};
ORVALE_COMPONENT(SeasonTimerView)

/// A mark while something can be done in the step popup: a reward to claim, or the next step to unlock.
class SeasonStepRedBadget final : public Component {
public:
    void Construct(SeasonPassStepController& steps) { _seasonPassStepManager = &steps; }

private:
    void Bind(Refs& refs) override { refs("target", _target); }

    void OnEnable() override {
        AnyOf(_seasonPassStepManager->RewardAvailable().AsUnit(), _seasonPassStepManager->UnlockStep().AsUnit(),
              _seasonPassStepManager->ObservableCheckQuest())
            .StartWith()
            .Subscribe(WhileEnabled(), [this] {
                const int next = _seasonPassStepManager->UnlockStep().Value() + 1;
                _target->SetActive(_seasonPassStepManager->GetStepState(next) ==
                                       SeasonPassStepState::CurrentPossibleUnlock ||
                                   _seasonPassStepManager->RewardAvailable().Value());
            });
    }

    Ref<Node> _target;
    SeasonPassStepController* _seasonPassStepManager = nullptr;
};
ORVALE_COMPONENT(SeasonStepRedBadget)

/// The season's row of the quest list: its time left, and the way to its board.
class OpenSeasonScrollerCellItemView final : public Component {
public:
    void Construct(ScreenController& screens, IMergeBoardController& boards, SeasonPassController&) {
        ReactiveAssistant::OnClickSoundAsObservable(_buttonSeason, ClickThrottle).Subscribe(this, [&screens, &boards] {
            UIViewController::Instance->HideAll();
            screens.Transition(ScreenState::MissionGame, [&boards] { boards.Init(MergeBoardIdent::Season); });
        });
    }

private:
    void Bind(Refs& refs) override { refs("buttonSeason", _buttonSeason); }

    Ref<Button> _buttonSeason;
};
ORVALE_COMPONENT(OpenSeasonScrollerCellItemView)

/// How the season pass works. It has no behaviour of its own beyond a popup's.
class TutorialSeasonPassPopup final : public BasePopup {};
ORVALE_COMPONENT(TutorialSeasonPassPopup)

}  // namespace orvale
