#include "game/foundation/ToastUtils.h"

#include "engine/anim/Tweens.h"
#include "engine/qt/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Label.h"

namespace orvale {

void ToastUtils::Show(std::string_view toastText) {
    constexpr float ShowTime = 2;
    constexpr float FadeTime = 0.3f;
    if (!Application::Exists()) return;
    if (const Ref<Node> earlier = Scenes::Overlay()->Find("SystemToast")) earlier->Destroy();

    const Ref<Node> toast = Instantiate("SystemToast", Scenes::Overlay());
    if (!toast) return;
    toast->GetComponentInChildren<Label>()->SetPlainText(toastText);
    Tweens::Fade(toast, 0, FadeTime).SetDelay(ShowTime).SetTimeKind(TimeKind::Real).OnComplete([toast] {
        toast->Destroy();
    });
}

}  // namespace orvale
