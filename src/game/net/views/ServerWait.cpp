#include "game/net/views/ServerWait.h"

#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"

namespace orvale {
namespace {

constexpr std::string_view Marker = "serverWait";

Ref<Node> SpinnerOf(Node* button) { return button ? button->Find(Marker) : Ref<Node>(); }

}  // namespace

bool ServerWait::Waits(NodeArg button) { return static_cast<bool>(SpinnerOf(button.Get())); }

void ServerWait::Show(NodeArg button, bool waiting) {
    Node* node = button.Get();
    if (!node || Waits(node) == waiting) return;
    const Ref<Selectable> selectable = node->GetComponent<Selectable>();
    if (waiting) {
        if (const Ref<Node> spinner = Instantiate(Prefab("ServerWaitSpinner"), node))
            spinner->SetName(std::string(Marker));
        if (selectable) selectable->SetInteractable(false);
        return;
    }
    if (const Ref<Node> spinner = SpinnerOf(node)) spinner->Destroy();
    if (selectable) selectable->SetInteractable(true);
}

std::optional<Finally> ServerWait::Hold(NodeArg button) {
    Node* node = button.Get();
    if (!node) return Finally();
    if (Waits(node)) return std::nullopt;
    const Ref<Selectable> selectable = node->GetComponent<Selectable>();
    const bool interactable = !selectable || selectable->Interactable();
    Show(node, true);
    return Finally([button = Ref<Node>(node), interactable] {
        if (!button) return;
        if (const Ref<Node> spinner = SpinnerOf(button.Get())) spinner->Destroy();
        if (const Ref<Selectable> selectable = button->GetComponent<Selectable>())
            selectable->SetInteractable(interactable);
    });
}

}  // namespace orvale
