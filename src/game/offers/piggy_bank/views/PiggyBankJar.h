#pragma once

#include "engine/anim/Animator.h"
#include "engine/ui/Sprite.h"

namespace orvale {

/// One picture of the jar that changes with the piggy bank's level.
class LevelPiggyBankView final : public Component {
public:
    /// An index beyond the list keeps the picture shown.
    void SetView(int index);

private:
    void Bind(Refs& refs) override;

    std::vector<std::string> _sprites;
    Ref<Sprite> _image;
};

/// The pearl jar of a piggy bank: its glass by level, and its pearls by how full it is. It animates when shown with a
/// level or fill stage other than the one it showed last.
class PiggyBankFX final : public Component {
public:
    void SetLevel(int level);
    void SetPointRate(float ratio);

    /// 0 when empty, then 1 to 4 by thirds, 0.9 and more (or a negative ratio) being 4.
    static int GetTrigger(float ratio);
    /// The animator's trigger for a fill stage; empty for none.
    static std::string GetTrigger(int level);
    static std::string GetFrontClip(int level);
    static std::string GetBackClip(int level);
    static void PlaySound(int level);

    int Level() const { return _level; }
    int TriggerIndex() const { return _triggerIndex; }

private:
    void Bind(Refs& refs) override;
    void OnEnable() override;
    Task<> AnimateChange();
    void ApplyAnim(const Ref<Animator>& anim, int level, bool isFront);

    Ref<Animator> _animation1, _animation2, _animationGauage, _animator;
    std::vector<Ref<LevelPiggyBankView>> _uiLevelPiggyBanks;
    int _triggerIndex = -1;
    int _level = 0;
    bool _isChanged = false;
    float _beforeGauge = 0;
    float _ratio = 0;
};

/// Marks how full a piggy bank is with one of three point markers.
class PiggyBankImage final : public Component {
public:
    void SetActive(bool onOff) { GetNode()->SetActive(onOff); }
    void SetPointRate(float ratio);

private:
    void Bind(Refs& refs) override;

    std::vector<Ref<Node>> _goPointList;
    Ref<Node> _parentPoint;
};

}  // namespace orvale
