#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/Value.h"

#include <type_traits>

class QObject;
class QQmlContext;

namespace orvale {

/// Something to make copies of: a template by name, or a `Component { ... }` written inside a template.
class Prefab {
public:
    Prefab() = default;
    /// "UI/View/View - Shop" and "ViewShop" both mean ViewShop.qml.
    Prefab(std::string path) : _path(std::move(path)) {}
    Prefab(std::string_view path) : _path(path) {}
    Prefab(const char* path) : _path(path) {}
    Prefab(QObject* prototype, Node* owner) : _prototype(prototype), _owner(owner) {}

    explicit operator bool() const { return !_path.empty() || _owner; }
    bool operator==(const Prefab& other) const { return _path == other._path && _prototype == other._prototype; }

    const std::string& Path() const { return _path; }
    QObject* Prototype() const { return _owner ? _prototype : nullptr; }

private:
    std::string _path;
    QObject* _prototype = nullptr;
    Ref<Node> _owner;
};

/// Takes each member from the reference of its own name: `ORVALE_REFS(refs, _price, _title);` reads `price` and
/// `title`. A long Bind names its members once this way.
#define ORVALE_REFS(refs, ...) (refs).Named(#__VA_ARGS__, __VA_ARGS__)
/// As above, but a missing reference stays empty.
#define ORVALE_OPTIONAL_REFS(refs, ...) (refs).NamedOptional(#__VA_ARGS__, __VA_ARGS__)

/// Hands a component what its template provides, one line each: `refs("price", _price);`
///
/// - `Ref<Node>`, `Ref<AnyComponent>`: the item's property of that name, else the QML id of that name.
///   "_Price" also finds `price`, as QML names start in lower case. Missing is an error.
/// - `std::vector<Ref<T>>`: a list property (`property var stars: [a, b]`), or the id of a node whose children they
/// are.
/// - `Prefab`: the id of a `Component { }`, or a property with one or with a template's name.
/// - Tuning values (bool, numbers, string, Vec2, Color, enums by name, `Value`, vectors of these, and structs with
///   `void Read(const Value&)`): the item's property. When there is none the member keeps its default.
class Refs {
public:
    Refs(Node& node, QQmlContext* context) : _node(node), _context(context) {}

    template <class T>
    void operator()(std::string_view id, T& member) {
        Take(id, member, true);
    }

    /// Numbered references in order, one member each: `refs.Numbered("btnReward", 1, _btnReward)` takes "btnReward1",
    /// "btnReward2" and so on, as many as the array holds.
    template <class Members>
    void Numbered(std::string_view stem, int first, Members& members) {
        int number = first;
        for (auto& member : members) Take(std::string(stem) + std::to_string(number++), member, true);
    }

    /// As above, but a missing reference stays empty.
    template <class T>
    void Optional(std::string_view id, T& member) {
        Take(id, member, false);
    }

    /// What ORVALE_REFS and ORVALE_OPTIONAL_REFS call: `names` is the members' list as written.
    template <class... T>
    void Named(std::string_view names, T&... members) {
        TakeNamed(names, true, members...);
    }
    template <class... T>
    void NamedOptional(std::string_view names, T&... members) {
        TakeNamed(names, false, members...);
    }

    /// Reads a tuning value or a node out of `value`; none leaves `out` as it is.
    template <class T>
    static void Read(const Value& value, T& out) {
        if (value.IsNone()) return;
        if constexpr (std::is_same_v<T, Value>) out = value;
        else if constexpr (std::is_same_v<T, bool>) out = value.AsBool();
        else if constexpr (std::is_arithmetic_v<T>) out = static_cast<T>(value.AsDouble());
        else if constexpr (std::is_enum_v<T>) ReadEnum(value, out);
        else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, Prefab>) out = value.AsString();
        else if constexpr (std::is_same_v<T, Vec2>) out = value.AsVec2();
        else if constexpr (std::is_same_v<T, Color>) out = value.AsColor();
        else out.Read(value);
    }

    template <class T>
    static void Read(const Value& value, Ref<T>& out) {
        out = On<T>(value.AsNode());
    }

    template <class T>
    static void Read(const Value& value, std::vector<T>& out) {
        if (value.IsNone()) return;
        out.clear();
        for (const Value& item : value.Items()) {
            T element{};
            Read(item, element);
            out.push_back(std::move(element));
        }
    }

private:
    template <class... T>
    void TakeNamed(std::string_view list, bool required, T&... members) {
        const std::vector<std::string_view> names = SplitFieldNames(list);
        size_t index = 0;
        (Take(names[index++], members, required), ...);
    }

    template <class T>
    static Ref<T> On(Node* node) {
        if constexpr (std::is_same_v<T, Node>) return node;
        else return node ? node->GetComponent<T>() : Ref<T>();
    }

    template <class T>
    static void ReadEnum(const Value& value, T& out) {
        if (value.GetKind() == Value::Kind::Number) out = static_cast<T>(value.AsInt());
        else if constexpr (NamedEnum<T>) out = static_cast<T>(EnumTable::Of<T>().Parse(value.AsString()));
        else ReportUnknownName(value.AsString());
    }

    template <class T>
    void Take(std::string_view id, T& member, bool) {
        Read(FindValue(id), member);
    }

    template <class T>
    void Take(std::string_view id, Ref<T>& member, bool required) {
        Node* node = FindNode(id);
        member = On<T>(node);
        if (!member && required) ReportMissing(id, node != nullptr);
    }

    template <class T>
    void Take(std::string_view id, std::vector<Ref<T>>& member, bool required) {
        std::vector<Node*> nodes;
        if (!FindNodes(id, nodes) && required) ReportMissing(id, false);
        member.clear();
        for (Node* node : nodes)
            if (Ref<T> found = On<T>(node)) member.push_back(found);
    }

    void Take(std::string_view id, Prefab& member, bool required);

    QObject* FindObject(std::string_view id) const;
    Node* FindNode(std::string_view id) const;
    bool FindNodes(std::string_view id, std::vector<Node*>& nodes) const;
    Value FindValue(std::string_view id) const;
    void ReportMissing(std::string_view id, bool wrongType) const;
    static void ReportUnknownName(const std::string& name);

    Node& _node;
    QQmlContext* _context;
};

}  // namespace orvale
