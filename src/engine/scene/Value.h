#pragma once

#include "engine/core/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace orvale {

class Node;

/// A property of a template: a number, text, point, colour, node, list or JavaScript object.
/// Reading it as another kind gives that kind's default.
class Value {
public:
    enum class Kind { None, Bool, Number, Text, Point, Colour, Node, List, Object };

    Value() = default;
    Value(bool value) : _kind(Kind::Bool), _number(value) {}
    Value(int value) : _kind(Kind::Number), _number(value) {}
    Value(float value) : _kind(Kind::Number), _number(value) {}
    Value(double value) : _kind(Kind::Number), _number(value) {}
    Value(std::string value) : _kind(Kind::Text), _text(std::move(value)) {}
    Value(std::string_view value) : Value(std::string(value)) {}
    Value(const char* value) : Value(std::string(value)) {}
    Value(Vec2 value) : _kind(Kind::Point), _point(value) {}
    Value(Color value) : _kind(Kind::Colour), _colour(value) {}
    /// Only valid during the frame in which it was read.
    Value(Node* value) : _kind(value ? Kind::Node : Kind::None), _node(value) {}
    Value(std::vector<Value> items) : _kind(Kind::List), _items(std::move(items)) {}
    Value(std::vector<std::string> keys, std::vector<Value> items)
        : _kind(Kind::Object), _keys(std::move(keys)), _items(std::move(items)) {}

    Kind GetKind() const { return _kind; }
    bool IsNone() const { return _kind == Kind::None; }

    bool AsBool() const { return _number != 0; }
    int AsInt() const { return static_cast<int>(_number); }
    float AsFloat() const { return static_cast<float>(_number); }
    double AsDouble() const { return _number; }
    const std::string& AsString() const { return _text; }
    /// From `Qt.point(x, y)`, `[x, y]` or `{x: .., y: ..}`.
    Vec2 AsVec2() const;
    /// From a colour or its text ("#rrggbb").
    Color AsColor() const;
    Node* AsNode() const { return _node; }

    /// The elements of a list, or the member values of an object.
    const std::vector<Value>& Items() const { return _items; }
    const std::vector<std::string>& Keys() const { return _keys; }
    /// A member of an object; none when absent.
    const Value& operator[](std::string_view key) const;

private:
    Kind _kind = Kind::None;
    double _number = 0;
    std::string _text;
    Vec2 _point;
    Color _colour;
    Node* _node = nullptr;
    std::vector<std::string> _keys;
    std::vector<Value> _items;
};

}  // namespace orvale
