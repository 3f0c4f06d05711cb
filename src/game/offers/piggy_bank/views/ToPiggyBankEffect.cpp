#include "game/offers/piggy_bank/views/ToPiggyBankEffect.h"

#include "engine/anim/Tweens.h"
#include "engine/scene/ComponentType.h"
#include "game/app/GameSoundController.h"
#include "game/offers/piggy_bank/PiggyBankController.h"
#include "game/offers/piggy_bank/views/PiggyBankButton.h"

namespace orvale {
namespace {

constexpr double CountSeconds = 0.5, TurnSeconds = 0.06, FlightStart = 1.0;
constexpr double SwellPause = 0.1, SwellSeconds = 0.15, FlightSeconds = 0.5;
constexpr float Swell = 1.15f, Arrived = 0.5f;
/// The effect lingers after landing so that its particles can fade; then it goes back to the pool.
constexpr double Linger = 2;
/// The jar swells by a fifth as the points land, there and back twice in 0.15 s each.
constexpr float PunchStrength = 0.2f, PunchSeconds = 0.3f;
constexpr int PunchSwings = 2;

std::string Plus(int value) { return "+" + std::to_string(value); }

}  // namespace

Task<> ToPiggyBankEffect::SetEffect(PiggyBankEffectData data, Ref<Node> target) {
    GetNode()->SetScale(1);
    _textAmount->SetText(Plus(data.fromValue));
    co_await Delay(CountSeconds);
    GameSoundController::PlaySfx(SFX::xu_huoli_zhi_zhenzhu);
    co_await Delay(TurnSeconds);
    _textAmount->SetText(Plus(data.toValue));
    co_await Delay(FlightStart - TurnSeconds - CountSeconds);
    co_await StartEffect(target, data.isSuccess);
}

Task<> ToPiggyBankEffect::StartEffect(Ref<Node> target, bool isSuccess) {
    co_await Delay(SwellPause);
    co_await Tweens::Scale(GetNode(), Swell, SwellSeconds);
    co_await Delay(SwellPause);
    if (target) {
        const Tween move = Tweens::Move(GetNode(), target->Position(), FlightSeconds).SetEase(Ease::InOutSine);
        const Tween shrink = Tweens::Scale(GetNode(), Arrived, FlightSeconds).SetEase(Ease::InBack);
        co_await WhenAll({move.AsTask(), shrink.AsTask()});
    }
    // The jar it lands on takes the points in, or shows that it is full.
    if (const Ref<PiggyBankButton> jar = target ? target->GetComponent<PiggyBankButton>() : nullptr) {
        if (isSuccess) {
            jar->TriggerPutAnimate();
            Tweens::PunchScale(target, PunchStrength, PunchSeconds, PunchSwings).OnComplete([target] {
                if (target) target->SetScale(1);
            });
        } else {
            jar->TriggerFullAnimate();
        }
    }
    co_await Delay(Linger);
    GetNode()->SetActive(false);
}

ORVALE_COMPONENT(ToPiggyBankEffect)

}  // namespace orvale
