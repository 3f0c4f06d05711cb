#include "game/ui/lobby/LobbyIconStorage.h"

#include "engine/core/MessageBus.h"
#include "engine/core/Rest.h"
#include "engine/scene/Input.h"
#include "game/foundation/CollectionUtils.h"
#include "game/foundation/TimeUtil.h"

namespace orvale {

ORVALE_COMPONENT(LobbyIconStorage)

void LobbyIconStorage::Bind(Refs& refs) {
    Instance = this;
    refs("icons", _icons);
    refs("toggle", _toggle);
    refs("bgObjects", _bgObjects);
    refs("showBgCount", _showBgCount);
}

void LobbyIconStorage::Start() {
    for (const Ref<Component>& component : GetComponentsInChildren<Component>())
        if (const Ref<IIconInfo> info = component.As<IIconInfo>()) AppCommonUtils::TryAdd(_infos, info);
    _toggle->OnClick().Subscribe(this, [this] { OnClick_Toggle(); });
    SetToggleImage();

    MessageBus::Receive<OnLobbyIconChanged>().StartWith().Subscribe(this, [this] { UpdateStorage(); });
    // The HUD also switches icons when it comes back, and says nothing.
    TimeUtil::IntervalRemainTime().DebounceFrame(1).Subscribe(this, [this] { UpdateStorage(); });
}

void LobbyIconStorage::Update() {
    const bool held = Held();
    if (held == _held) return;
    _held = held;
    GetNode()->Set("held", held);
    // What waited for the pointer to leave comes now.
    if (!held) Sort();
}

void LobbyIconStorage::Add(Ref<IIconInfo> info) {
    AppCommonUtils::TryAdd(_infos, info);
    Sort();
}

void LobbyIconStorage::OnClick_Toggle() {
    _isOpen = !_isOpen;
    SetToggleImage();
}

void LobbyIconStorage::SetToggleImage() { GetNode()->Set("isOpen", _isOpen); }

std::vector<IconInfo> LobbyIconStorage::Opens() const {
    std::vector<IconInfo> opens;
    for (const Ref<IIconInfo>& icon : _infos)
        if (const IconInfo info = icon ? icon->Info() : IconInfo(); info.IsEnable) opens.push_back(info);
    return opens;
}

void LobbyIconStorage::UpdateStorage() {
    const bool enough = static_cast<int>(Opens().size()) >= _showBgCount;
    for (const Ref<Node>& background : _bgObjects) background->SetActive(enough);
    if (!enough) {
        _isOpen = false;
        SetToggleImage();
    }
    Sort();
}

bool LobbyIconStorage::Held() const {
    if (!GetNode()->ActiveInHierarchy()) return false;
    // The icons stand a little wider than the bar, their dots and tags wider still.
    constexpr float reach = 24;
    Rect area = GetNode()->WorldRect();
    area.min -= Vec2{reach, reach};
    area.max += Vec2{reach, reach};
    if (!area.Contains(Input::PointerPosition())) return false;
    return Input::PointerHeld() || Input::PointerHovers() || Rest::SinceTouch() < HoldSeconds;
}

void LobbyIconStorage::Sort() {
    std::vector<IconInfo> opens = Opens();
    _toggle->SetActive(!opens.empty());
    const auto shownAt = [this](const IconInfo& icon) {
        return static_cast<size_t>(std::ranges::find(_shown, icon.Object) - _shown.begin());
    };
    // What the player has not seen yet has no places to keep.
    if (!_shown.empty() && Held()) {
        // A reorder waits for the pointer to leave: the icon that the player presses or is about to press stays
        // where they saw it, and an icon that comes in now stands after those already there.
        std::stable_sort(opens.begin(), opens.end(),
                         [&](const IconInfo& a, const IconInfo& b) { return shownAt(a) < shownAt(b); });
    } else {
        std::stable_sort(opens.begin(), opens.end(), [](const IconInfo& a, const IconInfo& b) {
            return a.HasReceivedReward != b.HasReceivedReward ? a.HasReceivedReward : a.EndDay < b.EndDay;
        });
    }
    _shown.clear();
    for (int place = 0; const IconInfo& icon : opens) {
        if (icon.Object && icon.Object->SiblingIndex() != place) icon.Object->SetSiblingIndex(place);
        _shown.push_back(icon.Object);
        ++place;
    }
}

}  // namespace orvale
