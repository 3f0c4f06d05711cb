#include "engine/base/Json.h"

#include "engine/base/Strings.h"

#include <boost/json/monotonic_resource.hpp>
#include <boost/json/parse.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace orvale {
namespace {

constexpr int Compact = -1;
constexpr size_t MaxDepth = 64;

std::string TypeName(Json::Type type) {
    constexpr const char* Names[] = {"null",   "a boolean", "a whole number", "a number",
                                     "a text", "an array",  "an object"};
    return Names[static_cast<int>(type)];
}

Json Convert(const boost::json::value& value) {
    using boost::json::kind;
    switch (value.kind()) {
        case kind::bool_: return value.get_bool();
        case kind::int64: return value.get_int64();
        case kind::uint64: return static_cast<double>(value.get_uint64());
        case kind::double_: return value.get_double();
        case kind::string: return std::string(value.get_string().data(), value.get_string().size());
        case kind::array: {
            Json array = Json::Array();
            for (const auto& item : value.get_array()) {
                array.Push(Convert(item));
            }
            return array;
        }
        case kind::object: {
            Json object = Json::Object();
            for (const auto& member : value.get_object()) {
                object.Append(std::string(member.key()), Convert(member.value()));
            }
            return object;
        }
        default: return {};
    }
}

template <class T>
std::string Shortest(T number) {
    char buffer[32];
    return {buffer, std::to_chars(buffer, std::end(buffer), number).ptr};
}

void WriteReal(std::string& out, double number) {
    const std::string text = std::isfinite(number) ? Shortest(number) : "null";
    out += text;
    if (text.find_first_not_of("-0123456789") == std::string::npos) {
        out += ".0";
    }
}

void WriteEscaped(std::string& out, std::string_view text) {
    constexpr std::string_view special = "\"\\\b\f\n\r\t";
    constexpr std::string_view escapes = "\"\\bfnrt";
    constexpr std::string_view hex = "0123456789abcdef";
    // What needs no escape goes in whole runs: a save holds texts of many kilobytes.
    size_t plain = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= ' ' && c != '"' && c != '\\') continue;
        out.append(text.substr(plain, at - plain));
        plain = at + 1;
        if (const size_t which = special.find(c); which != std::string_view::npos) {
            out += {'\\', escapes[which]};
        } else {
            out += {'\\', 'u', '0', '0', hex[byte >> 4], hex[byte & 0xF]};
        }
    }
    out.append(text.substr(plain));
}

void WriteString(std::string& out, std::string_view text) {
    out += '"';
    if (std::ranges::all_of(text, [](unsigned char c) { return c < 0x80; })) {
        WriteEscaped(out, text);
    } else {
        // One malformed character would make the whole document unreadable.
        WriteEscaped(out, Strings::FromCodePoints(Strings::ToCodePoints(text)));
    }
    out += '"';
}

void BreakLine(std::string& out, int depth) {
    if (depth != Compact) {
        out.append("\n").append(2 * static_cast<size_t>(depth), ' ');
    }
}

}  // namespace

Json::Json() = default;
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json::Json(Type type, int64_t integer) : _type(type), _integer(integer) {}
Json::Json(double number) : _type(Type::Real), _real(number) {}
// Through its text, so that 0.1f is written as 0.1.
Json::Json(float number) : Json(Strings::TryParseDouble(Shortest(number)).value_or(number)) {}
Json::Json(std::string text) : _type(Type::String), _text(std::move(text)) {}
Json::Json(std::string_view text) : Json(std::string(text)) {}
Json::Json(const char* text) : Json(std::string(text)) {}

Json Json::Array(std::initializer_list<Json> items) {
    Json array(Type::Array, 0);
    array._items = items;
    return array;
}

Json Json::Object() { return {Type::Object, 0}; }

Json Json::Object(std::initializer_list<Member> members) {
    Json object = Object();
    object._members = members;
    return object;
}

Json Json::Parse(std::string_view text) {
    boost::json::monotonic_resource memory;
    boost::json::error_code error;
    boost::json::parse_options options;
    options.max_depth = MaxDepth;
    const auto value = boost::json::parse({text.data(), text.size()}, error, &memory, options);
    if (error) {
        throw JsonError("not JSON: " + error.message());
    }
    return Convert(value);
}

std::optional<Json> Json::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

std::string Json::Dump(bool pretty) const {
    std::string out;
    Write(out, pretty ? 0 : Compact);
    return out;
}

void Json::Write(std::string& out, int depth) const {
    switch (_type) {
        case Type::Null: out += "null"; return;
        case Type::Bool: out += _integer ? "true" : "false"; return;
        case Type::Integer: out += std::to_string(_integer); return;
        case Type::Real: WriteReal(out, _real); return;
        case Type::String: WriteString(out, _text); return;
        default: break;
    }
    const int inner = depth == Compact ? Compact : depth + 1;
    const size_t count = IsArray() ? _items.size() : _members.size();
    out += IsArray() ? '[' : '{';
    for (size_t i = 0; i < count; ++i) {
        out += i > 0 ? "," : "";
        BreakLine(out, inner);
        if (IsObject()) {
            WriteString(out, _members[i].name);
            out += depth == Compact ? ":" : ": ";
        }
        (IsArray() ? _items[i] : _members[i].value).Write(out, inner);
    }
    BreakLine(out, count > 0 ? depth : Compact);
    out += IsArray() ? ']' : '}';
}

void Json::Expect(Type type) const {
    if (_type != type) {
        throw JsonError("expected " + TypeName(type) + ", found " + TypeName(_type));
    }
}

void Json::Become(Type type) {
    if (IsNull()) {
        _type = type;
    }
    Expect(type);
}

bool Json::AsBool() const {
    if (_type != Type::Integer) {
        Expect(Type::Bool);
    }
    return _integer != 0;
}

int Json::AsInt() const {
    const int64_t value = AsLong();
    if (!std::in_range<int>(value)) {
        throw JsonError(std::to_string(value) + " is out of range");
    }
    return static_cast<int>(value);
}

int64_t Json::AsLong() const {
    constexpr double LargestExact = 9007199254740992.0;
    if (_type == Type::Real && _real == std::trunc(_real) && std::abs(_real) <= LargestExact) {
        return static_cast<int64_t>(_real);
    }
    if (const auto number = IsString() ? Strings::TryParseLong(_text) : std::nullopt) {
        return *number;
    }
    Expect(Type::Integer);
    return _integer;
}

double Json::AsDouble() const {
    if (_type == Type::Integer) {
        return static_cast<double>(_integer);
    }
    if (const auto number = IsString() ? Strings::TryParseDouble(_text) : std::nullopt) {
        return *number;
    }
    Expect(Type::Real);
    return _real;
}

const std::string& Json::AsString() const {
    Expect(Type::String);
    return _text;
}

std::string Json::StringOr(std::string_view fallback) const { return IsNull() ? std::string(fallback) : AsString(); }

const std::vector<Json>& Json::Items() const {
    Expect(Type::Array);
    return _items;
}

const std::vector<Json::Member>& Json::Members() const {
    Expect(Type::Object);
    return _members;
}

const Json* Json::Find(std::string_view name) const {
    const auto found = std::ranges::find(_members, name, &Member::name);
    return found != _members.end() ? &found->value : nullptr;
}

const Json& Json::operator[](std::string_view name) const {
    static const Json null;
    const Json* value = Find(name);
    return value ? *value : null;
}

Json& Json::Set(std::string_view name, Json value) {
    if (const auto found = std::ranges::find(_members, name, &Member::name); found != _members.end()) {
        found->value = std::move(value);
    } else {
        Append(std::string(name), std::move(value));
    }
    return *this;
}

void Json::Append(std::string name, Json value) {
    Become(Type::Object);
    _members.push_back({std::move(name), std::move(value)});
}

bool Json::Remove(std::string_view name) {
    return std::erase_if(_members, [&](const Member& member) { return member.name == name; }) > 0;
}

void Json::Push(Json item) {
    Become(Type::Array);
    _items.push_back(std::move(item));
}

bool Json::operator==(const Json& other) const = default;

}  // namespace orvale
