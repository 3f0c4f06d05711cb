/*
 * Keeps one tab of a row selected and makes the template's parts show it. Every selection goes
 * through OnPressTabButton, which refuses locked tabs, then updates the on and off objects and
 * each tab's UISelect_SwitchGroup, calls OnClickEvent and moves the marker last. Tab numbers start
 * at 1 while the lists start at 0, and a selected index of 0 means that nothing has been selected
 * yet. Locks are asked for through IsLocked each time and are not stored.
 */
#include "game/ui/widgets/SelectTeam.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace orvale {

ORVALE_COMPONENT(SelectTeam)
ORVALE_COMPONENT(UISelect_SwitchGroup)

namespace {

/// The value for the selected or the unselected tab; null when the template does not switch it.
const Value* Pick(const Value& pair, bool selected) {
    // Only a list of exactly two counts as a pair. For anything else the callers leave that
    // property of the widget as it is.
    return pair.Items().size() == 2 ? &pair.Items()[selected ? 0 : 1] : nullptr;
}

void SwitchImage(Sprite& image, const Value& looks, bool selected) {
    if (const Value* sprite = Pick(looks["sprite"], selected)) image.SetSprite(sprite->AsString());
    if (const Value* color = Pick(looks["color"], selected)) image.SetColor(color->AsColor());
    if (const Value* size = Pick(looks["size"], selected)) image.GetNode()->SetSize(size->AsVec2());
    if (const Value* position = Pick(looks["position"], selected))
        image.GetNode()->SetAnchoredPosition(position->AsVec2());
}

void SwitchText(Label& text, const Value& looks, bool selected) {
    if (const Value* color = Pick(looks["color"], selected)) text.SetColor(color->AsColor());
    if (const Value* outline = Pick(looks["outline"], selected)) text.SetOutlineColor(outline->AsColor());
    if (const Value* size = Pick(looks["size"], selected)) text.SetFontSize(size->AsFloat());
    if (const Value* position = Pick(looks["position"], selected))
        text.GetNode()->SetAnchoredPosition(position->AsVec2());
}

}  // namespace

void SelectTeam::Bind(Refs& refs) {
    refs("allTabRects", _allTabRects);
    refs.Optional("onObjects", _onObjects);
    refs.Optional("offObjects", _offObjects);
    refs.Optional("selectorRect", _selectorRect);
    for (int tab = 1; tab <= TabCount(); ++tab)
        if (const auto button = _allTabRects[tab - 1]->GetComponent<Button>())
            button->OnClick().Subscribe(this, [this, tab] { OnPressTabButton(tab); });
}

void SelectTeam::OnPressTabButton(int tabIndex) {
    // A locked tab changes nothing here: the selection stays, and BlockClickEvent stays set for
    // the next tab that is let through.
    if (Locked(tabIndex)) {
        if (OnLockedClickEvent) OnLockedClickEvent(tabIndex);
        return;
    }
    _selectedIndex = tabIndex;
    ShowSelection();
    // The flag is used up by this selection even when no OnClickEvent is set. Pressing the tab
    // that is already selected calls the event again.
    if (!std::exchange(BlockClickEvent, false) && OnClickEvent) OnClickEvent(tabIndex);
    MoveSelector();
}

void SelectTeam::ShowSelection() {
    if (_selectedIndex > 0) {
        // With tab 2 of 3 selected, this is 1: onObjects[1] is shown, and offObjects 0 and 2 are.
        const auto selected = static_cast<size_t>(_selectedIndex - 1);
        for (size_t i = 0; i < _onObjects.size(); ++i) _onObjects[i]->SetActive(i == selected);
        for (size_t i = 0; i < _offObjects.size(); ++i) _offObjects[i]->SetActive(i != selected);
    }
    for (int tab = 1; tab <= TabCount(); ++tab) {
        const auto group = _allTabRects[tab - 1]->GetComponent<UISelect_SwitchGroup>();
        // No value stands for locked, so a locked tab never looks selected, even if it is the
        // selected one.
        if (group && group->ActiveSelf())
            group->Execute(Locked(tab) ? std::nullopt : std::optional(tab == _selectedIndex));
    }
}

void SelectTeam::MoveSelector() {
    if (!_selectorRect || _selectedIndex < 1 || _selectedIndex > TabCount()) return;
    // Only x follows the tab; the marker keeps its own height.
    _selectorRect->SetPosition({_allTabRects[_selectedIndex - 1]->Position().x, _selectorRect->Position().y});
}

int SelectTeam::GetUnlockTabIndex() const {
    for (int tab = 1; tab <= TabCount(); ++tab)
        if (!Locked(tab)) return tab;
    return -1;
}

void SelectTeam::SwitchToUnlockTab(int index) {
    // The condition also replaces the index. With tabs 1 and 2 locked and 3 open, asking for 1
    // presses 3; with all locked, it gets -1 and returns with the selection unchanged.
    if (Locked(index) && (index = GetUnlockTabIndex()) < 1) return;
    OnPressTabButton(index);
}

void UISelect_SwitchGroup::Execute(std::optional<bool> isSelected) {
    if (_lockObject) _lockObject->SetActive(!isSelected);
    const Value images = GetNode()->Get("images");
    for (const Value& looks : images.Items()) {
        Node* node = looks["image"].AsNode();
        // A locked tab hides its listed images. Its texts are not hidden and keep the look they
        // last had.
        if (node) node->SetActive(isSelected.has_value());
        if (node && isSelected) SwitchImage(*node->GetComponent<Sprite>(), looks, *isSelected);
    }
    const Value texts = GetNode()->Get("texts");
    for (const Value& looks : texts.Items())
        if (Node* node = looks["text"].AsNode(); node && isSelected)
            SwitchText(*node->GetComponent<Label>(), looks, *isSelected);
}

}  // namespace orvale
