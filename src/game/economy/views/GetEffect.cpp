/*
 * Animates one reusable icon: a flight to a HUD target with small followers, or one of three short
 * effects that stay on the board. Each effect starts by dressing the icon through SetItem() and
 * ends with Release(), which switches it off. The flight also publishes its take-off and landing,
 * which HeldCounter uses to time the number on the HUD.
 */
#include "game/economy/views/GetEffect.h"

#include "engine/anim/Tweens.h"
#include "engine/ui/Sprite.h"
#include "game/data/AtlasConfig.h"
#include "game/economy/GetEffectController.h"
#include "game/foundation/AppUtils.h"

namespace orvale {
namespace {

constexpr float TravelSeconds = 0.5f;
constexpr float EscortRadius = 125;
/// For a target whose template names no `token` of its own.
constexpr const char* PlainEscort = "ui_star";

void Punch(Ref<Node> target) {
    // Icons often land close together: each bounce starts from rest, or the target would grow.
    Tween::KillAll(target, true);
    // Two yoyo loops go up and back in 0.3 seconds, and the callback then sets the scale to
    // exactly 1.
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
    refs("escort", _escort);
}

void GetEffect::SetItem(std::string_view sprite, Vec2 position) {
    _image->SetSprite(sprite);
    // White also restores the alpha that SetEffectPopFlowerInventory() fades to 0. The shine goes
    // off here, and only a flight switches it on again.
    _image->SetColor(Color::White());
    _shine->SetActive(false);
    GetNode()->SetPosition(position);
    GetNode()->SetScale(1);
}

Task<> GetEffect::PopUp() {
    // These steps take 0.35 seconds, longer than the 0.3 of ScatterEscort(), so the followers have
    // reached their places when Travel() reads them.
    co_await Tween::Sequence(this).AppendInterval(0.1f).Append(Tweens::Scale(this, 1.15f, 0.15f)).AppendInterval(0.1f);
}

void GetEffect::ScatterEscort(const std::string& sprite) {
    for (size_t i = 0; i < _escort.size(); ++i) {
        // Each follower gets an equal share of the circle plus up to 0.6 of a share at random.
        // With four, the second lies between 0.25 and 0.4 of a turn and the third starts at 0.5,
        // so neighbours never meet.
        const float turn =
            (static_cast<float>(i) + AppUtils::RandomRange(0.f, 0.6f)) / static_cast<float>(_escort.size());
        const Vec2 place = Vec2{std::cos(2 * Pi * turn), std::sin(2 * Pi * turn)} * EscortRadius;
        _escort[i]->SetSprite(sprite);
        _escort[i]->GetNode()->SetLocalPosition({});
        Tweens::LocalMove(_escort[i], place, 0.3f).SetEase(Ease::OutBack);
    }
}

Tween GetEffect::Travel(Vec2 to) {
    const Vec2 from = GetNode()->Position();
    std::vector<Vec2> starts;
    for (const auto& follower : _escort) starts.push_back(follower->GetNode()->Position());

    // At t = 0.5 the icon is halfway, the first follower at 0.5^1.45, about 0.37, and the second
    // at 0.5^1.9, about 0.27. At t = 1 every power is 1.
    const auto move = [=, this](float t) {
        GetNode()->SetPosition(Lerp(from, to, t));
        // Each sets off later than the one before it, yet all arrive together.
        float lag = 1;
        for (size_t i = 0; i < _escort.size(); ++i)
            _escort[i]->GetNode()->SetPosition(Lerp(starts[i], to, std::pow(t, lag += 0.45f)));
    };
    return Tween::Run(this, TravelSeconds, move).SetEase(Ease::InOutSine);
}

Task<> GetEffect::SetEffect(std::string sprite, Vec2 fromPos, Ref<Node> target, Invalidate::TargetType counter,
                            bool punch) {
    SetItem(sprite, fromPos);
    _shine->SetActive(true);
    ScatterEscort(target->Has("token") ? target->Get("token").AsString() : PlainEscort);
    // Published before the first wait, so the counter notes the balance at take-off. The landing
    // follows when the coroutine's locals are destroyed, in a full run after Release().
    Invalidate::DelayedPublish(counter, false);
    // Also when the flight is cut short, or the counter would wait for it for ever.
    const Finally landing([counter] { Invalidate::DelayedPublish(counter, true); });

    co_await PopUp();
    // Not awaited: the shrinking runs alongside Travel() and lasts just as long.
    Tweens::Scale(this, 0.5f, TravelSeconds).SetEase(Ease::InBack);
    if (target) co_await Travel(target->Position());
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
    // The move is shorter than the shrinking, so the icon arrives before it has vanished.
    Tweens::Move(this, toPos, 0.225f);
    co_await Tweens::Scale(this, 0.f, 0.3f);
    Release();
}

}  // namespace orvale
