#pragma once

#include <span>

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace orvale {

/// Text that is not JSON, or JSON of the wrong shape.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON value. Objects keep their member order and whole numbers stay exact.
class Json {
public:
    enum class Type { Null, Bool, Integer, Real, String, Array, Object };
    struct Member;

    Json();
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    Json(double number);
    Json(float number);
    Json(std::string text);
    Json(std::string_view text);
    Json(const char* text);
    template <std::integral T>
    Json(T value) : Json(std::same_as<T, bool> ? Type::Bool : Type::Integer, static_cast<int64_t>(value)) {}

    static Json Array(std::initializer_list<Json> items = {});
    static Json Object();
    static Json Object(std::initializer_list<Member> members);

    /// Throws JsonError.
    static Json Parse(std::string_view text);
    static std::optional<Json> TryParse(std::string_view text);
    std::string Dump(bool pretty = false) const;
    /// Dump's compact text, added to `out`.
    void DumpTo(std::string& out) const;

    Type GetType() const { return _type; }
    bool IsNull() const { return _type == Type::Null; }
    bool IsBool() const { return _type == Type::Bool; }
    bool IsNumber() const { return _type == Type::Integer || _type == Type::Real; }
    bool IsString() const { return _type == Type::String; }
    bool IsArray() const { return _type == Type::Array; }
    bool IsObject() const { return _type == Type::Object; }

    /// These throw JsonError for a value of another type. Numbers may also be given as text.
    bool AsBool() const;
    int AsInt() const;
    int64_t AsLong() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const std::vector<Json>& Items() const;
    const std::vector<Member>& Members() const;

    /// These give the fallback for null, and so for an absent member.
    bool BoolOr(bool fallback = false) const { return IsNull() ? fallback : AsBool(); }
    int IntOr(int fallback = 0) const { return IsNull() ? fallback : AsInt(); }
    int64_t LongOr(int64_t fallback = 0) const { return IsNull() ? fallback : AsLong(); }
    double DoubleOr(double fallback = 0) const { return IsNull() ? fallback : AsDouble(); }
    std::string StringOr(std::string_view fallback = {}) const;

    /// The member, or null when it is absent or this is no object.
    const Json& operator[](std::string_view name) const;
    const Json* Find(std::string_view name) const;

    /// Replaces or appends a member. A null value becomes an object, or for Push an array.
    Json& Set(std::string_view name, Json value);
    /// Appends a member that is known to be new.
    void Append(std::string name, Json value);
    bool Remove(std::string_view name);
    void Push(Json item);

    bool operator==(const Json& other) const;

private:
    Json(Type type, int64_t integer);

    void Expect(Type type) const;
    void Become(Type type);
    void Write(std::string& out, int depth) const;

    Type _type = Type::Null;
    int64_t _integer = 0;
    double _real = 0;
    std::string _text;
    std::vector<Json> _items;
    std::vector<Member> _members;
};

struct Json::Member {
    std::string name;
    Json value;

    bool operator==(const Member&) const = default;
};

/// Writes compact JSON as it goes: the text that Json::Dump gives for the same values, without building them first.
/// Each value goes either at the top, as an item of an array, or after the Name of a member of an object.
class JsonWriter {
public:
    JsonWriter() = default;
    /// A writer of text that is about `expected` long, as the last one of the same record was.
    explicit JsonWriter(size_t expected) { _out.reserve(expected); }
    /// A writer of a fingerprint in place of text, to tell cheaply whether anything changed: the same values in the
    /// same order give the same bytes, and values that would give another text give other bytes. A number or text
    /// that comes after the Name of one of `unheeded` counts as any other there. Nothing is taken back, nulls
    /// included. It is no JSON, and the only use of what it gives is to compare it with another fingerprint.
    /// `expected` is about how long it will be, as the last one of the same record was.
    static JsonWriter Fingerprint(std::span<const std::string_view> unheeded = {}, size_t expected = 0);
    bool Fingerprinting() const { return _fingerprint; }
    /// In a fingerprint, a value given as bytes that differ wherever its text would.
    void Opaque(const void* bytes, size_t size);

    void Null();
    void Bool(bool value);
    void Integer(int64_t value);
    void Real(double value);
    /// As Json(float) holds it: 0.1f is written as 0.1.
    void Real(float value);
    void String(std::string_view text);
    void Value(const Json& value);
    void BeginArray();
    void EndArray();
    void BeginObject();
    void EndObject();
    void Name(std::string_view name);
    /// The name of a record's member, which comes before its value as a Name does. A fingerprint leaves it out, since
    /// a record's members come in the same order for all its values, and notes only whether it is unheeded.
    void Member(std::string_view name);
    /// In a fingerprint, the place of a member that the text leaves out unwritten (OmitEmpty): without it, the next
    /// member's value would stand where this one's stood.
    void Omitted();

    /// Where the writing stands, to go back there: a member whose value came out null is left out.
    struct Mark {
        size_t size;
        bool empty;
    };
    Mark Here() const { return {_out.size(), _empty.empty() || _empty.back()}; }
    void Rewind(Mark mark);
    /// Whether all that was written since `size` is one null.
    bool OnlyNullSince(size_t size) const { return !_fingerprint && _nullAt == size && _out.size() == size + 4; }
    size_t Size() const { return _out.size(); }

    std::string Take() { return std::move(_out); }

private:
    void BeforeValue();
    /// In a fingerprint, whether the value that begins is one of the unheeded, which writes a mark in its place.
    bool Unheeded();
    void Raw(char kind, const void* bytes, size_t size);
    void Open(char bracket);
    void Close(char bracket);

    std::string _out;
    bool _fingerprint = false;
    std::span<const std::string_view> _unheeded;
    bool _unheededNext = false;
    /// For each open array or object, whether nothing is in it yet.
    std::vector<bool> _empty;
    bool _afterName = false;
    size_t _nullAt = std::string::npos;
};

}  // namespace orvale
