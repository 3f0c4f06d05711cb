#include "game/economy/views/GetEffect.h"

#include "engine/anim/Tweens.h"
#include "engine/ui/Sprite.h"
#include "game/data/AtlasConfig.h"
#include "game/economy/GetEffectController.h"

namespace orvale {
namespace {

constexpr float TravelSeconds = 0.5f;

void Punch(Ref<Node> target) {
    // Icons often land close together: each bounce starts from rest, or the target would grow.
    Tween::KillAll(target, true);
    Tweens::Scale(target, 1.2f, 0.15f).SetLoops(2, LoopType::Yoyo).OnComplete([target] { target->SetScale(1); });
    if (const auto sparkles = GetEffectController::SpawnDespawnEffect("RewardLanding")) {
        sparkles->SetPosition(target->Position());
    }
}

}  // namespace

ORVALE_COMPONENT(GetEffect)

void GetEffect::Bind(Refs& refs) {
    refs("image", _image);
    refs("shine", _shine);
}

void GetEffect::SetItem(std::string_view sprite, Vec2 position) {
    _image->SetSprite(sprite);
    _image->SetColor(Color::White());
    _shine->SetActive(false);
    GetNode()->SetPosition(position);
    GetNode()->SetScale(1);
}

Task<> GetEffect::PopUp() {
    co_await Tween::Sequence(this).AppendInterval(0.1f).Append(Tweens::Scale(this, 1.15f, 0.15f)).AppendInterval(0.1f);
}

Task<> GetEffect::SetEffect(std::string sprite, Vec2 fromPos, Ref<Node> target, Invalidate::TargetType counter,
                            bool punch) {
    SetItem(sprite, fromPos);
    _shine->SetActive(true);
    Invalidate::DelayedPublish(counter, false);
    // Also when the flight is cut short, or the counter would wait for it for ever.
    const Finally landing([counter] { Invalidate::DelayedPublish(counter, true); });

    co_await PopUp();
    Tweens::Scale(this, 0.5f, TravelSeconds).SetEase(Ease::InBack);
    if (target) co_await Tweens::Move(this, target->Position(), TravelSeconds).SetEase(Ease::InOutSine);
    if (target && punch) Punch(target);
    Release();
}

Task<> GetEffect::SetScaledEffect(ItemType type, Vec2 fromPos) {
    SetItem(AtlasConfig::GetItemIcon(type), fromPos);
    co_await Tweens::Scale(this, 1.05f, 0.05f);
    co_await Tweens::Scale(this, 0.f, 0.15f).SetDelay(0.1f);
    Release();
}

Task<> GetEffect::SetEffectPopFlowerInventory(ItemType type, Vec2 fromPos) {
    SetItem(AtlasConfig::GetItemIcon(type), fromPos);
    co_await PopUp();
    Tweens::MoveBy(this, {0, 100}, TravelSeconds).SetEase(Ease::OutSine);
    co_await Tweens::FadeColor(_image, 0, TravelSeconds).SetEase(Ease::OutSine);
    Release();
}

Task<> GetEffect::SetScaleMergeOutEffect(ItemType type, Vec2 fromPos, Vec2 toPos) {
    SetItem(AtlasConfig::GetItemIcon(type), fromPos);
    Tweens::Move(this, toPos, 0.225f);
    co_await Tweens::Scale(this, 0.f, 0.3f);
    Release();
}

}  // namespace orvale
