/*
 * Turns a piggy bank's saved amount into a bar, two labels and a banner. A new key and a
 * PiggyBankUpdate for the current key both lead to SetData. Labels and banner change at once,
 * while the bar only gets a new target and moves to it in OnEnable.
 */
#include "game/offers/piggy_bank/views/PiggyBankSliderView.h"

#include "engine/anim/Tweens.h"
#include "engine/base/Design.h"
#include "engine/core/MessageBus.h"
#include "engine/scene/ComponentType.h"
#include "game/data/UserData.h"
#include "game/offers/PiggyBankDataLocal.h"
#include "game/offers/piggy_bank/PiggyBankController.h"
#include "game/offers/piggy_bank/Shop_PiggyBankDesign.h"

namespace orvale {
namespace {

constexpr float FillSeconds = 0.5f;
constexpr int FirstStageTop = 1200, FullStage = 3400;

}  // namespace

void PiggyBankSliderView::Bind(Refs& refs) {
    refs("slider", _slider);
    refs.Optional("textValue", _textValue);
    refs.Optional("textMax", _textMax);
    refs.Optional("bannerList", _bannerList);
}

void PiggyBankSliderView::Construct(UserData& userData, PiggyBankController&) {
    _userData = &userData;
    // The key is empty until SetKey is called, and an empty one has nothing to draw.
    const Stream<std::string> keySet = _targetKey.Where([](const std::string& key) { return !key.empty(); });
    const Stream<std::string> updated =
        MessageBus::Receive<PiggyBankUpdate>()
            .Where([this](const PiggyBankUpdate& update) {
                return !_targetKey.Value().empty() && update.PiggyBankKey == _targetKey.Value();
            })
            .Select([](const PiggyBankUpdate& update) { return update.PiggyBankKey; });
    Merge(keySet, updated).Subscribe(this, [this] { SetData(); });
}

void PiggyBankSliderView::SetData() {
    const std::string& key = _targetKey.Value();
    if (key.empty()) return;
    const auto* design = Design::Find<Shop_PiggyBankDesign>(key);
    // An unknown key is drawn as 0 of 1, an empty bar.
    if (!design) return SetRatio(0, 1);
    const auto saved = _userData->PiggyBankData->GetData(key);
    SetRatio(saved ? saved->CurrentAmount : 0, design->MaxPoint);
}

void PiggyBankSliderView::SetRatio(int value, int max) {
    // A cap of 0 gives an empty bar instead of a division by zero. 1700 of 3400 gives 0.5.
    _targetGauge = max != 0 ? static_cast<float>(value) / static_cast<float>(max) : 0.f;
    if (_textValue) _textValue->SetText(std::to_string(value));
    if (_textMax) _textMax->SetText(std::to_string(max));
    OnSetBannerListState(value);
}

int PiggyBankSliderView::BannerStage(int value) {
    // Stages go by points, not by share of the cap: 1200 is stage 1, 1201 and 3399 are stage 2,
    // 3400 is stage 3.
    if (value <= 0) return 0;
    if (value <= FirstStageTop) return 1;
    return value < FullStage ? 2 : 3;
}

void PiggyBankSliderView::OnSetBannerListState(int value) {
    const int stage = BannerStage(value);
    // The index in the list is the stage, so a missing banner keeps its slot and its stage simply
    // shows none.
    for (size_t i = 0; i < _bannerList.size(); ++i)
        if (_bannerList[i]) _bannerList[i]->SetActive(static_cast<int>(i) == stage);
}

void PiggyBankSliderView::OnEnable() {
    // The bar starts from where it last ended: 0.2 before and 0.5 now slides from 0.2 to 0.5.
    // Shown again with no change, it stays still.
    _slider->SetValue(_beforeGauge);
    Tweens::Slide(_slider, _targetGauge, FillSeconds);
    _beforeGauge = _targetGauge;
}

ORVALE_COMPONENT(PiggyBankSliderView)

}  // namespace orvale
