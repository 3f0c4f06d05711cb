#pragma once

#include "engine/core/Container.h"

#include <string_view>

namespace orvale {

class Component;

/// How to make and inject one class of component.
struct ComponentType {
    std::string_view name;
    Component* (*create)();
    void (*inject)(Component&, Container&);
    bool (*matches)(const Component&);

    template <class T>
    static ComponentType Of(std::string_view name) {
        return {name, []() -> Component* { return new T; }, &Inject<T>,
                [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; }};
    }

    static bool Register(const ComponentType& type);
    /// Null when no class of that name is registered.
    static const ComponentType* Find(std::string_view name);

private:
    template <class T>
    static void Inject([[maybe_unused]] Component& component, [[maybe_unused]] Container& container) {
        if constexpr (requires { &T::ConstructBase; }) container.Call(static_cast<T&>(component), &T::ConstructBase);
        if constexpr (requires { &T::Construct; }) container.Call(static_cast<T&>(component), &T::Construct);
    }
};

}  // namespace orvale

/// Lets templates name the class in `script:`. Goes in the class's .cpp, inside the namespace.
#define ORVALE_COMPONENT(Name)                            \
    [[maybe_unused]] static const bool registered##Name = \
        ::orvale::ComponentType::Register(::orvale::ComponentType::Of<Name>(#Name));
