#pragma once

#include <string_view>
#include <vector>

/// Lists a record's stored members once, in order. The list reads and writes JSON (JsonMapping.h)
/// and reads design tables (Design.h); it costs nothing until one of them is used.
///
///     struct ChestLocal : ItemLocal {
///         int Uses = 3;
///         DateTime OpenedAt;
///         LootLocal Loot;
///         ORVALE_FIELDS(Inherited<ItemLocal>(this), Uses, Renamed("At", OpenedAt), EmptyRead(Loot))
///
///         void OnLoaded(); // optional: runs after the members were read
///         void OnSaving(); // optional: runs before they are written
///     };
///
/// A member that is absent or null keeps its initial value. An empty optional or pointer is not
/// written.
#define ORVALE_FIELDS(...)                                                                    \
    template <class Visitor>                                                                  \
    void VisitFields(Visitor& fieldVisitor) {                                                 \
        static const auto fieldNames = ::orvale::SplitFieldNames(#__VA_ARGS__);               \
        ::orvale::VisitEachField(fieldVisitor, fieldNames.data() __VA_OPT__(, ) __VA_ARGS__); \
    }                                                                                         \
    using HasFieldList = void;

namespace orvale {

template <class T>
concept Record = requires { typename T::HasFieldList; };

/// A member that is stored under another name.
template <class T>
struct Renamed {
    Renamed(std::string_view storedName, T& value) : name(storedName), member(value) {}
    std::string_view name;
    T& member;
};

/// A sub-record that is read from "{}" when absent, so that its OnLoaded always runs.
template <class T>
struct EmptyRead {
    explicit EmptyRead(T& value) : member(value) {}
    T& member;
};

/// A text, list or map that is not written while it is empty.
template <class T>
struct OmitEmpty {
    explicit OmitEmpty(T& value) : member(value) {}
    T& member;
};

/// The members of a base record.
template <class T>
struct Inherited {
    explicit Inherited(T* record) : base(*record) {}
    T& base;
};

/// The last identifier of each entry of a member list.
std::vector<std::string_view> SplitFieldNames(std::string_view list);

template <class Visitor, class T>
void VisitField(Visitor& visitor, std::string_view name, T& member) {
    visitor(name, member);
}

template <class Visitor, class T>
void VisitField(Visitor& visitor, std::string_view, Renamed<T>& field) {
    visitor(field.name, field.member);
}

template <class Visitor, class T>
void VisitField(Visitor& visitor, std::string_view, Inherited<T>& field) {
    field.base.VisitFields(visitor);
}

template <class Visitor, class T>
void VisitField(Visitor& visitor, std::string_view name, EmptyRead<T>& field) {
    if constexpr (requires { visitor.ReadOrEmpty(name, field.member); }) {
        visitor.ReadOrEmpty(name, field.member);
    } else {
        visitor(name, field.member);
    }
}

template <class Visitor, class T>
void VisitField(Visitor& visitor, std::string_view name, OmitEmpty<T>& field) {
    constexpr bool writing = requires { typename Visitor::Writes; };
    if (!writing || !field.member.empty()) {
        visitor(name, field.member);
    } else if constexpr (requires { visitor.Omitted(); }) {
        visitor.Omitted();
    }
}

template <class Visitor, class... Members>
void VisitEachField([[maybe_unused]] Visitor& visitor, [[maybe_unused]] const std::string_view* names,
                    Members&&... members) {
    (VisitField(visitor, *names++, members), ...);
}

}  // namespace orvale
