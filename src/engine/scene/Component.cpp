/*
 * Registers component types by name and passes components' state changes to Lifecycle.
 */
#include "engine/scene/Component.h"

#include <map>

#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scenes.h"

namespace orvale {
namespace {

std::map<std::string_view, ComponentType>& Registry() {
    // Built on first use, so static initialisers elsewhere can register; the characters behind
    // each key must outlive it.
    static std::map<std::string_view, ComponentType> types;
    return types;
}

}  // namespace

// A duplicate name returns false and keeps the first type.
bool ComponentType::Register(const ComponentType& type) { return Registry().emplace(type.name, type).second; }

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : &found->second;
}

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    Lifecycle::Refresh(*this);
}

void Component::DestroyComponent() { Lifecycle::Destroy(*this); }

Container& Component::GetContainer() const {
    Container* container = _node->GetContainer();
    // A node without a container falls back to the current one from Scenes.
    return container ? *container : Scenes::CurrentContainer();
}

}  // namespace orvale
