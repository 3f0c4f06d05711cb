/*
 * Carries values between the engine's Value and Qt's QVariant, walking nested lists and maps by
 * recursion: the list and object helpers hand their elements back to ToValue, and ToVariant calls
 * itself. ToValue goes by type id first, then by broader traits of the type. The Value members
 * that read a point, a colour or a keyed member are defined here too.
 */
#include "engine/qt/Convert.h"

#include <QJSValue>
#include <QQmlListReference>

#include "engine/qt/NodeState.h"

namespace orvale {
namespace {

// An object that is no QQuickItem reaches Find as null, since qobject_cast gives null for it.
Value NodeValue(QObject* object) { return NodeState::Find(qobject_cast<QQuickItem*>(object)); }

Value ListValue(const QVariantList& list) {
    std::vector<Value> items;
    for (const QVariant& item : list) items.push_back(ToValue(item));
    return items;
}

Value ListValue(const QQmlListReference& list) {
    std::vector<Value> items;
    for (qsizetype i = 0; i < list.count(); ++i) items.push_back(NodeValue(list.at(i)));
    return items;
}

Value ObjectValue(const QVariantMap& map) {
    // The two vectors grow together, because operator[] uses a key's place in one as the index
    // into the other.
    std::vector<std::string> keys;
    std::vector<Value> items;
    for (auto member = map.begin(); member != map.end(); ++member) {
        keys.push_back(member.key().toStdString());
        items.push_back(ToValue(member.value()));
    }
    return {std::move(keys), std::move(items)};
}

}  // namespace

QVariant ToVariant(const Value& value) {
    switch (value.GetKind()) {
        case Value::Kind::None: return {};
        case Value::Kind::Bool: return value.AsBool();
        case Value::Kind::Number: return value.AsDouble();
        case Value::Kind::Text: return ToQt(value.AsString());
        case Value::Kind::Point: return ToQt(value.AsVec2());
        case Value::Kind::Colour: return ToQt(value.AsColor());
        case Value::Kind::Node: return QVariant::fromValue(value.AsNode()->Item());
        case Value::Kind::List: {
            QVariantList list;
            for (const Value& item : value.Items()) list << ToVariant(item);
            return list;
        }
        case Value::Kind::Object: {
            // QVariantMap sorts by key, so members held as y, x come back from a round trip as x,
            // y.
            QVariantMap map;
            for (const std::string& key : value.Keys()) map[ToQt(key)] = ToVariant(value[key]);
            return map;
        }
    }
    return {};
}

Value ToValue(const QVariant& variant) {
    switch (variant.typeId()) {
        case QMetaType::UnknownType:
        case QMetaType::Nullptr: return {};
        case QMetaType::Bool: return variant.toBool();
        case QMetaType::QString: return variant.toString().toStdString();
        case QMetaType::QPoint:
        case QMetaType::QPointF: return ToVec2(variant.toPointF());
        case QMetaType::QSizeF: return ToVec2(variant.toSizeF());
        case QMetaType::QColor: return ToColor(variant.value<QColor>());
        case QMetaType::QVariantMap: return ObjectValue(variant.toMap());
        default: break;
    }
    const QMetaType type = variant.metaType();
    // A script value is unwrapped and sent through from the top, so a script array ends up in the
    // list branch below.
    if (type == QMetaType::fromType<QJSValue>()) return ToValue(variant.value<QJSValue>().toVariant());
    if (type.flags() & QMetaType::PointerToQObject) return NodeValue(variant.value<QObject*>());
    if (type.flags() & QMetaType::IsQmlList) return ListValue(QQmlListReference(variant));
    if (variant.canConvert<QVariantList>()) return ListValue(variant.value<QVariantList>());
    // Whatever is left counts as a number: an int 7 becomes 7.0, and what Qt cannot convert
    // becomes 0.
    return variant.toDouble();
}

Vec2 Value::AsVec2() const {
    // A list of 3 and 4 reads as the point (3, 4); one of another length falls through to the
    // stored point.
    if (_kind == Kind::List && _items.size() == 2) return {_items[0].AsFloat(), _items[1].AsFloat()};
    if (_kind == Kind::Object) return {(*this)["x"].AsFloat(), (*this)["y"].AsFloat()};
    return _point;
}

Color Value::AsColor() const { return _kind == Kind::Text ? ToColor(QColor(ToQt(_text))) : _colour; }

const Value& Value::operator[](std::string_view key) const {
    // A missing key gives a reference to this one shared empty value, so it stays valid after the
    // call.
    static const Value none;
    const auto found = std::find(_keys.begin(), _keys.end(), key);
    return found == _keys.end() ? none : _items[static_cast<size_t>(found - _keys.begin())];
}

}  // namespace orvale
