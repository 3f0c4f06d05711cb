#include "engine/scene/Refs.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <cstring>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/qt/NodeState.h"

namespace orvale {
namespace {

/// The id as written, and as QML can spell it: "_Price" is also `price`.
QStringList Spellings(std::string_view id) {
    QStringList names{ToQt(id)};
    QString plain = names[0].startsWith('_') ? names[0].mid(1) : names[0];
    if (!plain.isEmpty()) plain[0] = plain[0].toLower();
    if (plain != names[0]) names << plain;
    return names;
}

QObject* ObjectIn(const QVariant& variant) {
    if (variant.metaType() == QMetaType::fromType<QJSValue>()) return variant.value<QJSValue>().toQObject();
    return variant.metaType().flags() & QMetaType::PointerToQObject ? variant.value<QObject*>() : nullptr;
}

/// The index of a type's property of that name, or -1. A view's controllers ask for each of their parts by name,
/// often in two spellings, and a template's items share their type: asked of the type, the name would be compared
/// with each of its properties each time.
int PropertyIndex(const QMetaObject* type, const QString& name) {
    struct Known {
        int index;
        int properties;
    };
    struct Key {
        const QMetaObject* type;
        QString name;
        bool operator==(const Key&) const = default;
    };
    struct Hash {
        size_t operator()(const Key& key) const { return qHash(key.name, reinterpret_cast<size_t>(key.type)); }
    };
    static std::unordered_map<Key, Known, Hash> known;
    const Key key{type, name};
    const QByteArray spelled = name.toUtf8();
    if (const auto found = known.find(key); found != known.end()) {
        const Known& was = found->second;
        // A type that went and left its place to another is asked anew.
        if (was.properties == type->propertyCount() &&
            (was.index < 0 || std::strcmp(type->property(was.index).name(), spelled.constData()) == 0))
            return was.index;
    }
    const int index = type->indexOfProperty(spelled.constData());
    known.insert_or_assign(key, Known{index, type->propertyCount()});
    return index;
}

/// The item's property, unless it is one that every item has, such as `parent` or `children`.
QVariant OwnProperty(const QQuickItem& item, const QString& name) {
    const int index = PropertyIndex(item.metaObject(), name);
    if (index < NodeItem::staticMetaObject.propertyCount()) return {};
    return item.metaObject()->property(index).read(&item);
}

QObject* WithId(const QQmlContext* context, const QString& id) {
    QObject* object = context && context->isValid() ? context->objectForName(id) : nullptr;
    return object && context->nameForObject(object) == id ? object : nullptr;
}

bool IsInside(const QObject* object, const QObject* ancestor) {
    while (object && object != ancestor) object = object->parent();
    return object != nullptr;
}

/// Looks in the other files that make up the item: those of its base types, and the one that uses it; then in
/// the files of the parts it is built of, nearest first, so that a part may keep its ids to itself.
QObject* WithIdInside(const QQuickItem& item, const QString& id) {
    std::vector<const QQmlContext*> contexts{qmlContext(&item)};
    const auto add = [&contexts](const QObject* object) {
        if (std::find(contexts.begin(), contexts.end(), qmlContext(object)) == contexts.end())
            contexts.push_back(qmlContext(object));
    };
    for (const QObject* child : item.children()) add(child);
    for (const QQmlContext* context : contexts)
        if (QObject* object = WithId(context, id); IsInside(object, &item)) return object;
    // Most objects of a part share its file's context, which answers the same each time it is asked: each is asked
    // once, at the nearest object that has it.
    std::unordered_set<const QQmlContext*> asked(contexts.begin(), contexts.end());
    std::vector<const QObject*> level(item.children().begin(), item.children().end());
    while (!level.empty()) {
        std::vector<const QObject*> next;
        for (const QObject* object : level)
            for (const QObject* child : object->children()) {
                next.push_back(child);
                if (!asked.insert(qmlContext(child)).second) continue;
                if (QObject* found = WithId(qmlContext(child), id); IsInside(found, &item)) return found;
            }
        level = std::move(next);
    }
    return nullptr;
}

}  // namespace

QObject* Refs::FindObject(std::string_view id) const {
    for (const QString& name : Spellings(id)) {
        if (QObject* object = ObjectIn(OwnProperty(*_node.Item(), name))) return object;
        if (QObject* object = WithId(_context, name)) return object;
        if (QObject* object = WithIdInside(*_node.Item(), name)) return object;
    }
    return nullptr;
}

Node* Refs::FindNode(std::string_view id) const { return NodeState::Find(qobject_cast<QQuickItem*>(FindObject(id))); }

bool Refs::FindNodes(std::string_view id, std::vector<Node*>& nodes) const {
    if (const Value list = FindValue(id); list.GetKind() == Value::Kind::List) {
        for (const Value& item : list.Items()) nodes.push_back(item.AsNode());
        return true;
    }
    const Node* holder = FindNode(id);
    if (holder) nodes = holder->State().children;
    return holder != nullptr;
}

Value Refs::FindValue(std::string_view id) const {
    for (const QString& name : Spellings(id))
        if (const QVariant value = OwnProperty(*_node.Item(), name); value.isValid()) return ToValue(value);
    return {};
}

void Refs::Take(std::string_view id, Prefab& member, bool required) {
    if (auto* prototype = qobject_cast<QQmlComponent*>(FindObject(id))) member = Prefab(prototype, &_node);
    else if (const Value path = FindValue(id); !path.AsString().empty()) member = path.AsString();
    else if (required && !member) ReportMissing(id, false);
}

void Refs::ReportMissing(std::string_view id, bool wrongType) const {
    const std::string problem = wrongType ? "\" lacks the component that is asked for" : "\" is missing";
    Log::Error("Template " + FileOf(_context) + ": \"" + std::string(id) + problem + " (in " + _node.Path() + ")");
}

void Refs::ReportUnknownName(const std::string& name) {
    Log::Error("A template gives the name \"" + name + "\" to an enum that has no name table");
}

}  // namespace orvale
