/*
 * Shows and hides the bars of the top strip from a stack of keyed layouts. Push and Pop change the
 * stack and hand a layout to SetView, which sets the placeholders at once and leaves the bars to
 * SwitchBars one frame later. SwitchBars compares the new layout with _currentUIType to know which
 * copies to fade. The static calls go through Instance, so they have no effect until Construct has
 * run.
 */
#include "game/economy/TopHudController.h"

#include "engine/ui/Sprite.h"
#include "game/economy/ShownBoard.h"
#include "game/economy/views/TopHudView.h"

#include <algorithm>

namespace orvale {
namespace {

constexpr float StripYOnMainBoard = -56;
constexpr float StripY = -81;

// All is 30, or 2 + 4 + 8 + 16, so it leaves out the shop (30 & 64 is 0); AllAndShop is 94, which
// adds the 64. Empty includes no flag.
bool Includes(TopUIType layout, TopUIType flag) { return (static_cast<int>(layout) & static_cast<int>(flag)) != 0; }

bool HasShopButton(MergeBoardIdent board) {
    using enum MergeBoardIdent;
    return board == Main || board == LemonTree || board == FlowerGarden || board == CityMan || board == Fortress ||
           board == Farm;
}

}  // namespace

ORVALE_COMPONENT(TopHudController)

void TopHudController::Slot::Read(const Value& value) {
    Refs::Read(value["flag"], flag);
    Refs::Read(value["bar"], bar);
    Refs::Read(value["copy"], copy);
    Refs::Read(value["placeholder"], placeholder);
}

void TopHudController::Bind(Refs& refs) {
    refs("slots", _slots);
    refs("strip", _strip);
}

void TopHudController::Construct() {
    Instance = this;
    _strip->SetAnchoredPosition({0, StripY});
}

void TopHudController::Push(const std::string& key, TopUIType layout) {
    if (!Instance) return;
    Instance->_uiStack.Add(key, layout);
    SetView(layout, true);
}

void TopHudController::Pop(const std::string& key) {
    if (!Instance) return;
    auto& stack = Instance->_uiStack;
    const bool wasOpen = stack.Remove(key);
    // After pushes of A and then B, popping A applies B's layout again, and popping B then empties
    // the stack. A key that was not open changes nothing while others are.
    if (stack.empty()) {
        SetView(TopUIType::All, true);
        // On a board with a shop button this replaces the request just made, which is still
        // waiting for its frame.
        OnSetShopState();
    } else if (wasOpen) {
        SetView(std::prev(stack.end())->second, false);
    }
}

void TopHudController::OnSetShopState() {
    if (HasShopButton(ShownBoard())) SetView(TopUIType::AllAndShop, true);
}

void TopHudController::OnSetBoardStateChange() {
    if (!Instance) return;
    Instance->_strip->SetAnchoredPosition({0, ShownBoard() == MergeBoardIdent::Main ? StripYOnMainBoard : StripY});
}

void TopHudController::SetView(TopUIType layout, bool hasDelay) {
    TopHudController* hud = Instance.Get();
    if (!hud) return;
    for (const Slot& slot : hud->_slots) {
        // Copies left from an earlier switch are hidden first. A slot may lack a copy, but it
        // needs its placeholder and bar.
        if (slot.copy) slot.copy->OnOff(false);
        slot.placeholder->OnOff(Includes(layout, slot.flag));
    }
    hud->_pendingSwitch.Clear();
    Clock::AfterFrames(hud->_pendingSwitch, 1, [=] { hud->SwitchBars(layout, hasDelay); });
}

void TopHudController::SwitchBars(TopUIType layout, bool hasDelay) {
    const bool toEmpty = layout == TopUIType::Empty;
    for (const Slot& slot : _slots) {
        // Here _currentUIType is still the old layout, so it must be set after the loop: going
        // from 30 to 94 fades copies of the first four bars, but none for the shop.
        if (!toEmpty && slot.copy && Includes(_currentUIType, slot.flag)) {
            slot.copy->OnOff(true);
            slot.copy->ShowY(false, false, false);
        }
        const bool shown = Includes(layout, slot.flag);
        slot.bar->ShowY(shown, !toEmpty, hasDelay && shown);
    }
    _currentUIType = layout;
}

std::vector<Rect> TopHudController::ShownCounters() {
    std::vector<Rect> counters;
    if (!Instance) return counters;
    for (const Slot& slot : Instance->_slots)
        if (slot.bar && slot.bar->GetNode()->ActiveInHierarchy()) counters.push_back(slot.bar->GetNode()->WorldRect());
    return counters;
}

std::optional<Rect> TopHudController::ShownBar() {
    if (!Instance || !Instance->_strip || !Instance->_strip->ActiveInHierarchy()) return std::nullopt;
    std::optional<Rect> bar;
    for (const Ref<Sprite>& picture : Instance->_strip->GetComponentsInChildren<Sprite>(false)) {
        const Node& node = *picture->GetNode();
        // A glow round a bar that has just grown is light, which what lies under it shows through.
        if (!node.ActiveInHierarchy() || node.Alpha() <= 0 || picture->SpriteName().empty() ||
            picture->SpriteName().starts_with("fx_"))
            continue;
        const Rect rect = node.WorldRect();
        // The first picture seeds the box; growing it from a zero Rect would always pull in the
        // origin.
        if (!bar) bar = rect;
        bar->min = {std::min(bar->min.x, rect.min.x), std::min(bar->min.y, rect.min.y)};
        bar->max = {std::max(bar->max.x, rect.max.x), std::max(bar->max.y, rect.max.y)};
    }
    return bar;
}

}  // namespace orvale
