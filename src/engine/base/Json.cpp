#include "engine/base/Json.h"

#include "engine/base/Strings.h"

#include <boost/json/monotonic_resource.hpp>
#include <boost/json/parse.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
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

void WriteInteger(std::string& out, int64_t number) {
    char buffer[24];
    out.append(buffer, std::to_chars(buffer, std::end(buffer), number).ptr);
}

void WriteReal(std::string& out, double number) {
    const std::string text = std::isfinite(number) ? Shortest(number) : "null";
    out += text;
    if (text.find_first_not_of("-0123456789") == std::string::npos) {
        out += ".0";
    }
}

/// For each byte, the letter after the backslash that stands for it, 'u' for \u00XX, or 0 when it goes as it is.
constexpr std::array<char, 256> Escapes = [] {
    std::array<char, 256> escapes{};
    for (int byte = 0; byte < ' '; ++byte) escapes[byte] = 'u';
    escapes['"'] = '"';
    escapes['\\'] = '\\';
    escapes['\b'] = 'b';
    escapes['\f'] = 'f';
    escapes['\n'] = 'n';
    escapes['\r'] = 'r';
    escapes['\t'] = 't';
    return escapes;
}();

/// A save holds texts of many kilobytes, the store's entry the whole save: what they need is counted first, and
/// then written in place.
void WriteEscaped(std::string& out, std::string_view text, size_t extra) {
    if (extra == 0) {
        out.append(text);
        return;
    }
    constexpr std::string_view hex = "0123456789abcdef";
    const size_t start = out.size();
    out.resize(start + text.size() + extra);
    char* to = out.data() + start;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const char escape = Escapes[byte];
        if (escape == 0) {
            *to++ = c;
            continue;
        }
        *to++ = '\\';
        *to++ = escape;
        if (escape == 'u') {
            *to++ = '0';
            *to++ = '0';
            *to++ = hex[byte >> 4];
            *to++ = hex[byte & 0xF];
        }
    }
}

/// What escaping adds to the text, and whether any of it lies outside ASCII.
std::pair<size_t, bool> Survey(std::string_view text) {
    size_t extra = 0;
    unsigned char seen = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        seen |= byte;
        const char escape = Escapes[byte];
        extra += escape == 0 ? 0 : escape == 'u' ? 5 : 1;
    }
    return {extra, (seen & 0x80) != 0};
}

void WriteString(std::string& out, std::string_view text) {
    out += '"';
    if (const auto [extra, wide] = Survey(text); !wide) {
        WriteEscaped(out, text, extra);
    } else {
        // One malformed character would make the whole document unreadable.
        const std::string valid = Strings::FromCodePoints(Strings::ToCodePoints(text));
        WriteEscaped(out, valid, Survey(valid).first);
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

void Json::DumpTo(std::string& out) const { Write(out, Compact); }

void Json::Write(std::string& out, int depth) const {
    switch (_type) {
        case Type::Null: out += "null"; return;
        case Type::Bool: out += _integer ? "true" : "false"; return;
        case Type::Integer: WriteInteger(out, _integer); return;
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

JsonWriter JsonWriter::Fingerprint(std::span<const std::string_view> unheeded, size_t expected) {
    JsonWriter out;
    out._fingerprint = true;
    out._unheeded = unheeded;
    out._out.reserve(expected);
    return out;
}

void JsonWriter::Opaque(const void* bytes, size_t size) {
    BeforeValue();
    if (!Unheeded()) Raw('o', bytes, size);
}

void JsonWriter::BeforeValue() {
    if (std::exchange(_afterName, false) || _empty.empty()) return;
    if (!_empty.back()) _out += ',';
    _empty.back() = false;
}

bool JsonWriter::Unheeded() {
    if (!std::exchange(_unheededNext, false)) return false;
    _out += '_';
    return true;
}

void JsonWriter::Raw(char kind, const void* bytes, size_t size) {
    // One append: a fingerprint is mostly these, and each append checks the room left.
    char buffer[1 + 16];
    if (size < sizeof buffer) {
        buffer[0] = kind;
        std::memcpy(buffer + 1, bytes, size);
        _out.append(buffer, size + 1);
        return;
    }
    _out += kind;
    _out.append(static_cast<const char*>(bytes), size);
}

void JsonWriter::Null() {
    BeforeValue();
    // Not unheeded: a member that comes out null is no member in the text.
    _unheededNext = false;
    _nullAt = _out.size();
    _out += "null";
}

void JsonWriter::Bool(bool value) {
    BeforeValue();
    if (_fingerprint && Unheeded()) return;
    _out += value ? "true" : "false";
}

void JsonWriter::Integer(int64_t value) {
    BeforeValue();
    if (!_fingerprint) return WriteInteger(_out, value);
    if (!Unheeded()) Raw('i', &value, sizeof value);
}

void JsonWriter::Real(double value) {
    BeforeValue();
    if (!_fingerprint) return WriteReal(_out, value);
    if (!Unheeded()) Raw('d', &value, sizeof value);
}

void JsonWriter::Real(float value) {
    if (!_fingerprint) return Real(Strings::TryParseDouble(Shortest(value)).value_or(value));
    BeforeValue();
    if (!Unheeded()) Raw('f', &value, sizeof value);
}

void JsonWriter::String(std::string_view text) {
    BeforeValue();
    if (!_fingerprint) return WriteString(_out, text);
    if (Unheeded()) return;
    const size_t size = text.size();
    Raw('s', &size, sizeof size);
    _out.append(text);
}

void JsonWriter::Value(const Json& value) {
    if (value.IsNull()) return Null();
    BeforeValue();
    if (_fingerprint) _unheededNext = false;
    value.DumpTo(_out);
}

void JsonWriter::Open(char bracket) {
    BeforeValue();
    _unheededNext = false;
    _out += bracket;
    _empty.push_back(true);
}

void JsonWriter::Close(char bracket) {
    _out += bracket;
    _empty.pop_back();
}

void JsonWriter::BeginArray() { Open('['); }
void JsonWriter::EndArray() { Close(']'); }
void JsonWriter::BeginObject() { Open('{'); }
void JsonWriter::EndObject() { Close('}'); }

void JsonWriter::Name(std::string_view name) {
    BeforeValue();
    if (!_fingerprint) {
        WriteString(_out, name);
        _out += ':';
    } else {
        const size_t size = name.size();
        Raw('k', &size, sizeof size);
        _out.append(name);
        _unheededNext = std::ranges::find(_unheeded, name) != _unheeded.end();
    }
    _afterName = true;
}

void JsonWriter::Member(std::string_view name) {
    if (!_fingerprint) return Name(name);
    BeforeValue();
    _unheededNext = std::ranges::find(_unheeded, name) != _unheeded.end();
    _afterName = true;
}

void JsonWriter::Omitted() {
    if (!_fingerprint) return;
    // Where a value stands: no value that can be left out begins so.
    BeforeValue();
    _out += '-';
}

void JsonWriter::Rewind(Mark mark) {
    _out.resize(mark.size);
    if (!_empty.empty()) _empty.back() = mark.empty;
    _afterName = false;
}

}  // namespace orvale
