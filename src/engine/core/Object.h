#pragma once

#include <concepts>
#include <cstddef>
#include <string_view>

#include "engine/core/Lifetime.h"

namespace orvale {

/// Base of everything that others point at or that owns running work: controllers, nodes, components.
class Object {
public:
    Object() = default;
    virtual ~Object() = default;

    /// Ends when the object is gone. From then on every Ref to it tests false.
    Lifetime& Scope() const { return _scope; }

private:
    mutable Lifetime _scope;
};

namespace detail {

[[noreturn]] void ThrowEmptyRef(std::string_view type);

/// The name of a type, which may be incomplete.
template <class T>
std::string_view TypeName() {
    const std::string_view signature = __PRETTY_FUNCTION__;
    const size_t start = signature.find("T = ") + 4;
    return signature.substr(start, signature.rfind(']') - start);
}

}  // namespace detail

/// A weak handle to an Object. It tests false once the object is gone, and using it then throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _object(object), _life(object ? object->Scope().Life() : nullptr) {}
    /// For an interface that is not itself an Object: lives as long as `owner`.
    Ref(T* part, Owner owner) : _object(part), _life(owner.Life()) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : _object(other.Get()), _life(other._life) {}

    T* Get() const { return _life && !_life->Ended() ? _object : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const {
        if (T* object = Get()) return object;
        detail::ThrowEmptyRef(detail::TypeName<T>());
    }
    T& operator*() const { return *operator->(); }

    /// The same object as a U, or an empty handle when it is not one.
    template <class U>
    Ref<U> As() const {
        Ref<U> cast;
        cast._object = dynamic_cast<U*>(Get());
        cast._life = _life;
        return cast;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    template <class>
    friend class Ref;

    T* _object = nullptr;
    detail::LifePtr _life;
};

}  // namespace orvale
