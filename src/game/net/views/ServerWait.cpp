#include "game/net/views/ServerWait.h"

#include <algorithm>
#include <array>

#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/tutorial/views/HintPlacement.h"

namespace orvale {
namespace {

constexpr std::string_view Marker = "serverWait";

Ref<Node> SpinnerOf(Node* button) { return button ? button->Find(Marker) : Ref<Node>(); }

/// The words written on the button or on what it is laid over, as drawn: a row of a list is often one button under
/// its name and numbers.
std::vector<Rect> WordsOn(const Node& button) {
    const Rect face = button.WorldRect();
    const Node& card = button.Parent() ? *button.Parent() : button;
    std::vector<Rect> words;
    for (const Ref<Label>& label : card.GetComponentsInChildren<Label>(false)) {
        if (!label->GetNode()->ActiveInHierarchy() || label->Text().empty()) continue;
        if (const Rect text = HintPlacement::TextOf(*label); HintPlacement::OverlapArea(text, face) > 0)
            words.push_back(text);
    }
    return words;
}

/// The busy sign stands in the middle of the button where that hides no words, else at its right end, else at its
/// left, as far from the end as from the top and bottom; where none is clear, in the middle, on the button alone.
void StandClearOfWords(const Node& button, Node& spinner) {
    const std::vector<Rect> words = WordsOn(button);
    const Rect face = button.WorldRect(), sign = spinner.WorldRect();
    const float inset = std::max(0.f, (face.Size().y - sign.Size().y) / 2);
    const std::array shifts{0.f, face.max.x - inset - sign.max.x, face.min.x + inset - sign.min.x};
    const auto clear = [&](float shift) {
        const Rect moved{sign.min + Vec2{shift, 0}, sign.max + Vec2{shift, 0}};
        return std::ranges::none_of(words,
                                    [&](const Rect& text) { return HintPlacement::OverlapArea(text, moved) > 0; });
    };
    const auto found = std::ranges::find_if(shifts, clear);
    if (found == shifts.end() || *found == 0) return;
    const float scale = button.WorldScale().x;
    spinner.SetAnchoredPosition(spinner.AnchoredPosition() + Vec2{*found / (scale > 0 ? scale : 1), 0});
}

}  // namespace

bool ServerWait::Waits(NodeArg button) { return static_cast<bool>(SpinnerOf(button.Get())); }

void ServerWait::Show(NodeArg button, bool waiting) {
    Node* node = button.Get();
    if (!node || Waits(node) == waiting) return;
    const Ref<Selectable> selectable = node->GetComponent<Selectable>();
    if (waiting) {
        if (const Ref<Node> spinner = Instantiate(Prefab("ServerWaitSpinner"), node)) {
            spinner->SetName(std::string(Marker));
            StandClearOfWords(*node, *spinner);
        }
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
