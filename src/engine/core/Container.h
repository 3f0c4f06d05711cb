#pragma once

#include <map>
#include <string>

#include "engine/core/Clock.h"

namespace orvale {

class Container;

namespace detail {

/// Stands for any constructor argument, and becomes whatever the parameter asks for.
struct Injector {
    Container& container;
};

}  // namespace detail

/// A dependency that is resolved on first use, for classes that need each other. Take it by value.
template <class T>
class Lazy {
public:
    Lazy(const detail::Injector& injector) : _container(&injector.container) {}
    T& operator*() const;
    T* operator->() const { return &**this; }

private:
    Container* _container;
};

/// Builds and owns single instances. A class lists its dependencies once, as the reference parameters
/// of its constructor. It takes part in a hook by having the public method: `Initialize()`,
/// `FixedTick()` or `Dispose()`. What a container lacks it asks of its parent.
class Container : public Object {
public:
    class Binding {
    public:
        /// Created by CreateEager even if nothing asks for it.
        Binding& Eager() {
            _eager = true;
            return *this;
        }
        /// Lower orders initialise first; equal ones in binding order.
        Binding& InitOrder(int order) {
            _order = order;
            return *this;
        }

    private:
        friend class Container;
        using Hook = void (*)(void*);

        std::string_view _name;
        std::function<std::shared_ptr<void>(Container&)> _create;
        std::shared_ptr<void> _instance;
        Hook _initialize = nullptr, _fixedTick = nullptr, _dispose = nullptr, _retire = nullptr;
        int _order = 0;
        bool _eager = false, _creating = false;
    };

    explicit Container(Container* parent = nullptr);
    /// Runs the dispose hooks, ends every instance's scope, then destroys them, newest first.
    ~Container() override;

    /// One instance of T, made when first asked for, which also answers for `Interfaces`.
    template <class T, class... Interfaces>
    Binding& Bind() {
        Binding& binding = Add<T, Interfaces...>([](Container& container) { return container.Create<T>(); });
        if constexpr (requires(T& t) { t.Initialize(); }) binding._initialize = [](void* t) { As<T>(t).Initialize(); };
        if constexpr (requires(T& t) { t.FixedTick(); }) binding._fixedTick = [](void* t) { As<T>(t).FixedTick(); };
        if constexpr (requires(T& t) { t.Dispose(); }) binding._dispose = [](void* t) { As<T>(t).Dispose(); };
        if constexpr (std::derived_from<T, Object>) binding._retire = [](void* t) { As<T>(t).Scope().Dispose(); };
        return binding;
    }
    /// An existing instance, which gets no hooks.
    template <class T, class... Interfaces>
    void BindInstance(std::shared_ptr<T> instance) {
        Add<T, Interfaces...>([instance](Container&) { return instance; });
    }
    /// An instance that someone else owns and keeps for as long as the container lives.
    template <class T, class... Interfaces>
    void BindReference(T& instance) {
        BindInstance<T, Interfaces...>(std::shared_ptr<T>(std::shared_ptr<void>(), &instance));
    }

    /// Null when nothing is bound.
    template <class T>
    T* TryResolve() {
        return static_cast<T*>(Find(detail::TypeName<std::remove_const_t<T>>()));
    }
    template <class T>
    T& Resolve() {
        if (T* instance = TryResolve<T>()) return *instance;
        ThrowUnbound(detail::TypeName<T>());
    }

    /// A new T with its constructor's parameters injected. The caller owns it.
    template <class T, class... Args>
    std::shared_ptr<T> Create() {
        constexpr size_t MostDependencies = 24;
        static_assert(sizeof...(Args) <= MostDependencies, "Constructor parameters must be references or Lazy");
        if constexpr (std::is_constructible_v<T, Args...>) return std::shared_ptr<T>(new T(Args{{*this}}...));
        else if constexpr (sizeof...(Args) <= MostDependencies) return Create<T, Args..., Argument<T>>();
    }
    /// Calls a method with its parameters injected.
    template <class T, class Class, class... Params>
    void Call(T& object, void (Class::*method)(Params...)) {
        (object.*method)(Supply<Params>()...);
    }

    void CreateEager();
    /// Creates the eager instances and those with hooks, runs the initialise hooks and starts the fixed ticks.
    void Initialize();

private:
    template <class T>
    struct IsLazy : std::false_type {};
    template <class T>
    struct IsLazy<Lazy<T>> : std::true_type {};

    template <class Constructed>
    struct Argument : detail::Injector {
        template <class T>
            requires(!std::same_as<std::remove_const_t<T>, Constructed> && !IsLazy<std::remove_const_t<T>>::value)
        operator T&() const {
            return container.Resolve<T>();
        }
    };

    struct Entry {
        Binding* binding;
        void* (*cast)(void*);
    };

    template <class T>
    static T& As(void* instance) {
        return *static_cast<T*>(instance);
    }

    template <class Param>
    Param Supply() {
        if constexpr (IsLazy<Param>::value) return detail::Injector{*this};
        else return Resolve<std::remove_reference_t<Param>>();
    }

    template <class T, class... Interfaces>
    Binding& Add(std::function<std::shared_ptr<void>(Container&)> create) {
        Binding& binding = _bindings.emplace_back();
        binding._name = detail::TypeName<T>();
        binding._create = std::move(create);
        _entries[binding._name] = {&binding, [](void* t) { return t; }};
        (Alias<T, Interfaces>(binding), ...);
        return binding;
    }

    template <class T, class Interface>
    void Alias(Binding& binding) {
        _entries[detail::TypeName<Interface>()] = {
            &binding, [](void* t) -> void* { return static_cast<Interface*>(static_cast<T*>(t)); }};
    }

    void* Find(std::string_view type);
    void* InstanceOf(Binding& binding);
    [[noreturn]] static void ThrowUnbound(std::string_view type);

    Ref<Container> _parent;
    std::list<Binding> _bindings;
    std::map<std::string_view, Entry> _entries;
    std::vector<Binding*> _created;
};

template <class T>
T& Lazy<T>::operator*() const {
    return _container->Resolve<T>();
}

}  // namespace orvale
