/*
 * Draws the jar by level and fill stage. SetLevel and SetPointRate record the new state and mark a
 * change; the animations, sound and trigger wait for OnEnable. Callers therefore set level and
 * ratio before the node is enabled, since a change made while it is on plays only at the next
 * enable.
 */
#include "game/offers/piggy_bank/views/PiggyBankJar.h"

#include "engine/base/Format.h"
#include "engine/scene/ComponentType.h"
#include "game/app/GameSoundController.h"

namespace orvale {
namespace {

constexpr double ChangeDelay = 0.1;
constexpr float FirstThird = 0.33f, SecondThird = 0.66f, NearlyFull = 0.9f;

}  // namespace

void LevelPiggyBankView::Bind(Refs& refs) {
    refs("sprites", _sprites);
    refs("image", _image);
}

void LevelPiggyBankView::SetView(int index) {
    if (index >= 0 && index < std::ssize(_sprites)) _image->SetSprite(_sprites[static_cast<size_t>(index)]);
}

void PiggyBankFX::Bind(Refs& refs) {
    refs("animation1", _animation1);
    refs("animation2", _animation2);
    refs("animationGauage", _animationGauage);
    refs("animator", _animator);
    refs("uiLevelPiggyBanks", _uiLevelPiggyBanks);
    refs("beforeGauge", _beforeGauge);
}

void PiggyBankFX::SetLevel(int level) {
    // The level starts at 0, so a first call with 0 marks no change by itself.
    if (level != _level) _isChanged = true;
    _level = level;
    for (const auto& view : _uiLevelPiggyBanks) view->SetView(level);
}

void PiggyBankFX::SetPointRate(float ratio) {
    _ratio = ratio;
    const int trigger = GetTrigger(ratio);
    // Only a new stage counts as a change: going from 0.4 to 0.6 stays in stage 2 and replays
    // nothing. The stage starts at -1, which no ratio yields, so the first call marks a change.
    if (trigger != _triggerIndex) _isChanged = true;
    _triggerIndex = trigger;
}

int PiggyBankFX::GetTrigger(float ratio) {
    if (ratio == 0) return 0;
    if (ratio > 0 && ratio < FirstThird) return 1;
    if (ratio >= FirstThird && ratio < SecondThird) return 2;
    if (ratio >= SecondThird && ratio < NearlyFull) return 3;
    return 4;
}

std::string PiggyBankFX::GetTrigger(int level) {
    switch (level) {
        case 0: return "pearl0";
        case 1: return "pearl0_to_1";
        case 2: return "pearl1_to_2";
        case 3: return "pearl2_to_3";
        case 4: return "pearl3_to_4";
        default: return {};
    }
}

std::string PiggyBankFX::GetFrontClip(int level) { return Format("FX_jar_frontdeco_set{0}", level + 1); }
std::string PiggyBankFX::GetBackClip(int level) { return Format("FX_Bubble_backdeco_set{0}", level + 1); }

void PiggyBankFX::PlaySound(int level) {
    static constexpr SFX Sounds[] = {SFX::xu_zhenzhu_guan_1, SFX::xu_zhenzhu_guan_2, SFX::xu_zhenzhu_guan_3,
                                     SFX::xu_zhenzhu_guan_4};
    // Stage 0 is silent, and stages 1 to 4 map to entries 0 to 3.
    if (level >= 1 && level <= 4) GameSoundController::PlaySfx(Sounds[level - 1]);
}

void PiggyBankFX::OnEnable() {
    if (_isChanged) AnimateChange();
}

Task<> PiggyBankFX::AnimateChange() {
    // The level, ratio and stage are read after this wait, so values set during it are the ones
    // played.
    co_await Delay(ChangeDelay);
    if (_beforeGauge < _ratio) _animationGauage->Play("Fill");
    ApplyAnim(_animation1, _level, true);
    ApplyAnim(_animation2, _level, false);
    PlaySound(_triggerIndex);
    if (const std::string trigger = GetTrigger(_triggerIndex); !trigger.empty()) _animator->SetTrigger(trigger);
    _isChanged = false;
}

void PiggyBankFX::ApplyAnim(const Ref<Animator>& anim, int level, bool isFront) {
    const std::string clip = isFront ? GetFrontClip(level) : GetBackClip(level);
    // Clip names count from 1, so level 0 looks for set1. A level without a clip hides that layer
    // instead of leaving an old one in view.
    const bool exists = !clip.empty() && anim->HasClip(clip);
    anim->GetNode()->SetActive(exists);
    if (exists) anim->Play(clip);
}

void PiggyBankImage::Bind(Refs& refs) {
    refs("goPointList", _goPointList);
    refs("parentPoint", _parentPoint);
}

void PiggyBankImage::SetPointRate(float ratio) {
    // Clearing all markers first leaves none shown at ratio 0 or below. Above that, 0.5 shows
    // marker 1, and 0.95 still shows marker 2 because there is no separate step from 0.9 as in
    // PiggyBankFX.
    for (const auto& point : _goPointList) point->SetActive(false);
    int shown = -1;
    if (ratio > 0 && ratio < FirstThird) shown = 0;
    else if (ratio >= FirstThird && ratio < SecondThird) shown = 1;
    else if (ratio >= SecondThird) shown = 2;
    if (shown < 0 || shown >= std::ssize(_goPointList)) return;
    const Ref<Node>& point = _goPointList[static_cast<size_t>(shown)];
    point->SetActive(true);
    point->SetParent(_parentPoint);
}

ORVALE_COMPONENT(LevelPiggyBankView)
ORVALE_COMPONENT(PiggyBankFX)
ORVALE_COMPONENT(PiggyBankImage)

}  // namespace orvale
