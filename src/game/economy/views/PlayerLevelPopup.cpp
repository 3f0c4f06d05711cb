#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/app/GameSoundController.h"
#include "game/city_objects/DialogueController.h"
#include "game/city_objects/views/FullDialogueView.h"
#include "game/economy/CurrenciesData.h"
#include "game/economy/EnergyController.h"
#include "game/economy/GetEffectController.h"
#include "game/economy/LevelController.h"
#include "game/economy/LevelData.h"
#include "game/foundation/LocText.h"
#include "game/inventory/views/ItemWidgets.h"
#include "game/tutorial/GuideController.h"
#include "game/tutorial/views/GuideHandClick.h"
#include "game/ui/BasePopup.h"

namespace orvale {

/// Shows the way to the next level and its rewards. Each press of its button takes one level.
class PlayerLevelPopup final : public BasePopup {
public:
    void Construct(LevelController& levels, EnergyController& energy) {
        _levels = &levels;
        _energy = &energy;
        _buttonLevelUp->OnClick().Subscribe(this, [this] { LevelUp(); });
    }

private:
    static constexpr int LastGuidedLevel = 2;

    void Bind(Refs& refs) override {
        refs("sliderExp", _sliderExp);
        refs("textLevel", _textLevel);
        refs("textExp", _textExp);
        refs("textDesc", _textDesc);
        refs("rewards", _slots);
        refs("nextRewards", _nextRewards);
        refs("buttonLevelUp", _buttonLevelUp);
        refs("badge", _badge);
        refs("confetti", _confetti);
    }

    void OnStartShow() override {
        BasePopup::OnStartShow();
        ShowNumbers();
        _sliderExp->SetValue(_levels->LevelUpPercent().Value());
        ShowRewards(1);
        ShowReadiness();
        if (_levels->Level().Value() <= LastGuidedLevel && _levels->TryReachLevel() && !GuideHandClick::IsShow()) {
            GuideHandClick::Spawn(_buttonLevelUp, {.Id = "PlayerLevelPopup", .Offset = {130, -20}});
        }
    }

    void OnStartHide() override {
        BasePopup::OnStartHide();
        _refilling.Clear();
    }

    void ShowNumbers() {
        _textLevel->SetText(_levels->Level().Value());
        _textExp->SetText(_levels->ProgressText());
    }

    void ShowRewards(float scale) {
        _shownItems.clear();
        if (!_levels->IsReachMaxLevel().Value()) {
            _shownItems = LevelData::GetDataNextLevel(_levels->Level().Value()).RewardItems();
        }
        for (size_t i = 0; i < _slots.size(); ++i) {
            _slots[i]->SetActive(i < _shownItems.size());
            if (i >= _shownItems.size()) continue;
            _slots[i]->SetData(_shownItems[i]);
            _slots[i]->GetNode()->SetScale(scale);
        }
        // "At the next level" over nothing says nothing true: at the last level the box goes, and while the gifts
        // just taken fly off it waits, unseen, for the next ones.
        _nextRewards->SetActive(!_levels->IsReachMaxLevel().Value());
        _nextRewards->SetAlpha(_shownItems.empty() ? 0.f : 1.f);
    }

    void ShowReadiness() {
        _buttonLevelUp->SetInteractable(_levels->PossibleLevelUp().Value());
        ShowLine();
    }

    void ShowLine() {
        if (_levels->IsReachMaxLevel().Value()) AppUtils::LocFormat(_textDesc, "UIPlayerLevel_ReachMaxLevel");
        // The energy is filled only while it is under its cap: over it, the line leaves the energy out.
        else if (_levels->PossibleLevelUp().Value())
            AppUtils::LocFormat(_textDesc, _energy->PossibleChargeEnergy().Value()
                                               ? "UIPlayerLevel_CanLevelUp"
                                               : "UIPlayerLevel_CanLevelUpEnergyFull");
        else AppUtils::LocFormat(_textDesc, "UIPlayerLevel_CanNotLevelUp");
    }

    void LevelUp() {
        if (!_levels->ReachLevel()) return;
        if (_energy->PossibleChargeEnergy().Value()) {
            _energy->FullCharge();
            GetEffectController::Get(CurrenciesData::GetEnergyIcon(), _buttonLevelUp->GetNode()->Position());
        }
        GameSoundController::PlayClick();
        GameSoundController::PlaySfx(SFX::xu_dengji_xiangshang);
        _confetti->Play();
        FlyRewards();
        Invalidate::Publish(Invalidate::TargetType::Exp);
        RefillAsync().CancelWith(_refilling);
        GuideHandClick::Despawn();
        ContinueStory();
        _levels->OnBeingLevelUp.OnNext();
    }

    /// The story waits at one line until the player has taken the first level.
    void ContinueStory() {
        if (!FullDialogueView::WaitsForLevelUp()) return;
        Hide();
        DialogueController::Instance->StartNextDialogue(DialogueController::LevelUpTutorialGroup,
                                                        DialogueController::LevelUpTutorialIndex + 1);
    }

    /// Rewards that had no slot fly from the last one.
    void FlyRewards() {
        for (size_t i = 0; i < _shownItems.size(); ++i) {
            GetEffectController::Get(_shownItems[i], _slots[std::min(i, _slots.size() - 1)]->GetNode()->Position());
        }
        for (const auto& slot : _slots) slot->SetActive(false);
        _nextRewards->SetAlpha(0);
    }

    Task<> RefillAsync() {
        _buttonLevelUp->SetInteractable(false);
        co_await Delay(1);
        // The line turns with the level that it speaks of; the button waits for the new rewards to come in.
        ShowNumbers();
        ShowLine();
        Tweens::PunchScale(_badge, 0.25f, 0.5f);
        co_await Tweens::Slide(_sliderExp, _levels->LevelUpPercent().Value(), 0.25f).KillWith(_refilling);
        ShowRewards(0);
        for (const auto& slot : _slots) {
            if (slot->ActiveSelf()) co_await Tweens::Scale(slot, 1.f, 0.2f).SetEase(Ease::OutBack);
        }
        ShowReadiness();
    }

    LevelController* _levels = nullptr;
    EnergyController* _energy = nullptr;
    Ref<Slider> _sliderExp;
    Ref<Label> _textLevel, _textExp, _textDesc;
    std::vector<Ref<ItemRewardView>> _slots;
    Ref<Button> _buttonLevelUp;
    Ref<Node> _badge, _nextRewards;
    Ref<ParticleSystem> _confetti;
    std::vector<ItemType> _shownItems;
    Lifetime _refilling{this};
};

/// Darkens the screen further behind the popup, for as long as levelling up is still being taught.
class PlayerLevelMask final : public Component {
public:
    void Construct(LevelController& levels, GuideController& guide) {
        levels.Level().Subscribe(this, [this, &guide](int level) {
            if (level > 1) SetActive(!guide.IsFinish(TutorialStep::LevelUp));
        });
    }
};

ORVALE_COMPONENT(PlayerLevelPopup)
ORVALE_COMPONENT(PlayerLevelMask)

}  // namespace orvale
