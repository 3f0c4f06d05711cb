#pragma once

#include "engine/core/Reactive.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace orvale {

class PiggyBankController;
class UserData;

/// How full a piggy bank is: a bar that fills when shown, the amount of the cap, and a banner by fill stage.
class PiggyBankSliderView final : public Component {
public:
    void Construct(UserData& userData, PiggyBankController& piggyBankManager);

    void SetKey(const std::string& key) { _targetKey = key; }
    void SetData();
    void SetRatio(int value, int max);
    /// Stage 0 when empty, then 1 to 1200 points, 2 below 3400, and 3 from 3400 on.
    void OnSetBannerListState(int value);
    static int BannerStage(int value);

    float TargetGauge() const { return _targetGauge; }

private:
    void Bind(Refs& refs) override;
    void OnEnable() override;

    UserData* _userData = nullptr;
    Ref<Slider> _slider;
    Ref<Label> _textValue, _textMax;
    std::vector<Ref<Node>> _bannerList;
    ReactiveProperty<std::string> _targetKey;
    float _targetGauge = 0, _beforeGauge = 0;
};

}  // namespace orvale
