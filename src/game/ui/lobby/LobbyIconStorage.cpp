#include "game/ui/lobby/LobbyIconStorage.h"

#include "engine/core/MessageBus.h"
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

void LobbyIconStorage::Sort() {
    std::vector<IconInfo> opens = Opens();
    _toggle->SetActive(!opens.empty());
    std::stable_sort(opens.begin(), opens.end(), [](const IconInfo& a, const IconInfo& b) {
        return a.HasReceivedReward != b.HasReceivedReward ? a.HasReceivedReward : a.EndDay < b.EndDay;
    });
    for (int place = 0; const IconInfo& icon : opens) {
        if (icon.Object && icon.Object->SiblingIndex() != place) icon.Object->SetSiblingIndex(place);
        ++place;
    }
}

}  // namespace orvale
