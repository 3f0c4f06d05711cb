#pragma once

#include "engine/core/Tween.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/economy/RewardData.h"
#include "game/season/pass_kit/PassSteps.h"

#include <optional>
#include <string>
#include <vector>

namespace orvale {

class RewardImage;

// The step views that the passes share. Each pass has its own components on them, which give them its steps.

/// One reward of a step in a pass's ladder, free or VIP: its icon and count, the claimed mark, the VIP lock and the
/// claim button. A tap elsewhere shakes it, and a locked VIP reward offers the pass.
class PassRewardView : public Component {
public:
    static constexpr float SizeIcon = 150, SizeLobby = 330, SizeGoldJewel = 300;

    void Init(PassStepList* list) { _list = list; }
    void SetData(PassStepsRef steps, int step, bool isVip);
    /// Flies the icon to the HUD and shows the reward claimed.
    void GetEffect();

protected:
    void Bind(Refs& refs) override;
    void Awake() override;

private:
    void SetData(const RewardData& reward);
    /// The claim button; a tap elsewhere on the reward shakes it.
    void OnClickAccept();
    void OnPointerClick();

    bool _fixed = false;
    float _sizeScale = 1;
    /// Shown by a side that has no reward; such a side is claimed like one with a reward.
    std::string _emptyIcon;
    Ref<Sprite> _imageIcon;
    Ref<Node> _parentIcon;
    std::vector<Ref<Node>> _goVip, _goFree;
    Ref<Node> _goLock, _goAlreadyReward;
    Ref<Button> _buttonAccept, _buttonTap;
    std::vector<Ref<Label>> _textCount;
    int _step = 0;
    bool _isVip = false;
    PassStepList* _list = nullptr;
    std::optional<RewardData> _data;
    PassStepsRef _steps;
};

/// One reward of a compact pass (a strip or a single row): a tap claims it, or shakes it and explains the pass or
/// offers the VIP one; the info button shows an item.
class PassCompactRewardView : public Component {
public:
    void Init(PassStepList* list) { _list = list; }
    /// Shows one side of one step of `steps`.
    virtual void Show(PassStepsRef steps, int step, bool isVip);
    void OnClicked();
    void OnClickedInfo();
    /// Flies the reward to the HUD.
    void GetEffect();

protected:
    void Bind(Refs& refs) override;
    /// The buttons are subscribed once they are bound.
    void Listen();
    void Shake();

    Ref<RewardImage> _uiImageIcon;
    std::vector<Ref<Node>> _goVip, _goFree;
    Ref<Node> _goLock, _goAlreadyReward, _goCanReceive;
    Ref<Button> _buttonAccept, _buttonItem;
    PassStepList* _list = nullptr;
    PassStepsRef _steps;
    bool _isVip = false;
    int _step = 0;
    std::optional<RewardData> _data;
    Tween _shake;
};

/// A step's number on its badge: the current step, a reached or a locked one; a star for step 0, past the last
/// the pass's "MAX".
class PassStepIconView : public Component {
public:
    void SetData(const PassSteps& steps, int step);

protected:
    void Bind(Refs& refs) override;

    Ref<Node> _goCurrentStep, _goAfterUnlock, _goLock;
    std::vector<Ref<Node>> _goZeros;
    std::vector<Ref<Label>> _textSteps;
};

/// A step row's background, reached or locked.
class PassStepBGView : public Component {
public:
    void SetData(const PassSteps& steps, int step);

protected:
    void Bind(Refs& refs) override;

private:
    Ref<Node> _goBGUnlocked, _goBGLocked;
};

}  // namespace orvale
