/*
 * Keeps one canvas alive across the scene change and fades it out on request.
 */
#include "game/app/title/StartGameCanvas.h"

#include "engine/anim/Tweens.h"
#include "engine/scene/Scenes.h"

namespace orvale {

ORVALE_COMPONENT(StartGameCanvas)

void StartGameCanvas::OutliveScene() {
    // Must come before Instance is set, or it would fade this canvas instead of an earlier one.
    TryDestroy();
    Instance = this;
    GetNode()->SetParent(Scenes::Overlay(), false);
}

void StartGameCanvas::TryDestroy() {
    constexpr float FadeSeconds = 0.3f;
    if (!Instance) return;
    Node* node = std::exchange(Instance, nullptr)->GetNode();
    node->SetBlocksRaycasts(false);
    Tweens::Fade(node, 0, FadeSeconds).OnComplete([node] { node->Destroy(); });
}

}  // namespace orvale
