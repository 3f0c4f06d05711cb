/*
 * Converts values to JSON and back through JsonCodec, whose specialisation the compiler picks by
 * type; codecs of records, lists, maps and wrappers recurse into their parts through ToJson,
 * WriteJson and ReadJson. Writing has two routes, a Json tree or text sent straight to a
 * JsonWriter, and a codec with both must give the same result on each. Reading starts from a
 * parsed tree, and ReadJson passes over null before a codec is asked. A record hands a visitor
 * from detail to its VisitFields, so its one member list drives reading and both kinds of writing.
 */
#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Enum.h"
#include "engine/base/Fields.h"
#include "engine/base/FlagWhile.h"
#include "engine/base/Json.h"
#include "engine/base/Strings.h"

#include <charconv>
#include <memory>

// Converts records (Fields.h) and what they are made of to JSON and back. Include it only where a
// conversion happens: a record's own header needs just Fields.h.

namespace orvale {

// Declared only, so that this header does not pull in their definitions. The codec of a grid is a
// template, compiled where it is used, so whoever converts a grid must have its full definition by
// then.
template <class T>
class Grid;
struct Vec2;

/// Specialise for a type that has no member list: static Json Write(const T&) and
/// static void Read(const Json&, T&). A codec may also write straight to text, with
/// static void Write(JsonWriter&, const T&), which must give what Dump gives of the other.
template <class T>
struct JsonCodec;

// A type without a codec stops the build here, because the general JsonCodec has no body.
template <class T>
Json ToJson(const T& value) {
    return JsonCodec<T>::Write(value);
}

template <class T>
void WriteJson(JsonWriter& out, const T& value) {
    // A codec that offers only the tree form still works on the text route: its value is built as
    // a Json and handed to the writer whole.
    if constexpr (requires { JsonCodec<T>::Write(out, value); }) {
        JsonCodec<T>::Write(out, value);
    } else {
        out.Value(JsonCodec<T>::Write(value));
    }
}

/// Reads into an existing value; null leaves it as it is. Throws JsonError or FormatError.
template <class T>
void ReadJson(const Json& json, T& value) {
    // The test for null stands here and not in the codecs. Code that calls a codec's Read
    // directly, as ReadErased does, goes past it.
    if (!json.IsNull()) {
        JsonCodec<T>::Read(json, value);
    }
}

template <class T>
T FromJson(const Json& json) {
    // Starts from T's default, so null gives 0 for an int and an empty optional for an optional.
    T value{};
    ReadJson(json, value);
    return value;
}

namespace detail {

/// While one lives, this thread's reads match member names exactly instead of ignoring letter case.
class ExactNames : FlagWhile {
public:
    ExactNames();
};

}  // namespace detail

/// FromJson for texts whose names must match exactly: a member spelled in another case is absent.
template <class T>
T FromJsonExact(const Json& json) {
    // It needs a name to live until the return: an unnamed temporary would end at its semicolon,
    // before the reading starts.
    const detail::ExactNames exact;
    return FromJson<T>(json);
}

/// `expected` is about how long the text will be, as the last one of the same record was.
template <class T>
std::string ToJsonText(const T& value, bool pretty = false, size_t expected = 0) {
    // The indented layout comes from Dump, so this way builds the tree and has no use for
    // `expected`.
    if (pretty) {
        return ToJson(value).Dump(true);
    }
    // Straight to text: a save is thousands of values, and a tree of them would only be taken apart again.
    JsonWriter out(expected);
    WriteJson(out, value);
    return out.Take();
}

/// What JsonWriter::Fingerprint gives of the value: to compare with another, not to read.
template <class T>
std::string ToJsonFingerprint(const T& value, std::span<const std::string_view> unheeded = {}, size_t expected = 0) {
    // The same walk as for text, but codecs can ask the writer whether it is fingerprinting and
    // give a cheaper form, as those of DateTime and of enum keys do.
    JsonWriter out = JsonWriter::Fingerprint(unheeded, expected);
    WriteJson(out, value);
    return out.Take();
}

template <class T>
T FromJsonText(std::string_view text) {
    // The parsed tree is a temporary that lives until the whole call has ended, so codecs may hold
    // references into it while they read.
    return FromJson<T>(Json::Parse(text));
}

namespace detail {

template <class T>
concept Property = requires(T& property) { property.SetValue(property.Value()); };

// Told by mapped_type alone: a std::set has none and is therefore treated as a List.
template <class T>
concept Map = requires { typename T::mapped_type; };

// Strings and maps also have a value_type and begin(). Left in, a string would match two codecs'
// conditions or be taken for an array of characters, and a map would fit the codecs of lists and
// maps alike.
template <class T>
concept List = !Map<T> && !std::same_as<T, std::string> && requires(T& list) {
    typename T::value_type;
    list.begin();
};

using ErasedRead = void (*)(const Json&, void*);

/// Not a template, so that each member of each record adds only a call.
void ReadMember(const Json& object, std::string_view name, ErasedRead read, void* member, bool emptyIfAbsent);
void WriteMember(Json& object, std::string_view name, Json value);
DateTimeOffset ReadDateTimeOffset(const Json& json);
int ReadEnum(const Json& json, const EnumTable& table);

// Gives each type a plain function of the one signature ReadMember can take. The pointer must be
// to a T; MemberReader ensures that by taking both the function and the address from the same
// deduced type.
template <class T>
void ReadErased(const Json& json, void* member) {
    JsonCodec<T>::Read(json, *static_cast<T*>(member));
}

// Refers to the object it reads from, so it must not outlive that Json.
struct MemberReader {
    const Json& object;

    template <class T>
    void operator()(std::string_view name, T& member) {
        ReadMember(object, name, &ReadErased<T>, &member, false);
    }

    template <class T>
    void ReadOrEmpty(std::string_view name, T& member) {
        ReadMember(object, name, &ReadErased<T>, &member, true);
    }
};

struct MemberWriter {
    using Writes = void;

    // Starts as an object because a default Json is null: a record that writes no member gives {}
    // and not null.
    Json object = Json::Object();

    template <class T>
    void operator()(std::string_view name, const T& member) {
        WriteMember(object, name, ToJson(member));
    }
};

/// As MemberWriter, straight to text: a member that comes out null is taken back.
struct MemberTextWriter {
    using Writes = void;

    JsonWriter& out;

    template <class T>
    void operator()(std::string_view name, const T& member) {
        // Two places are noted. The mark comes before the name, so that Rewind takes back name and
        // value together; the size comes after it, so that only what the value wrote is tested. An
        // empty optional writes its name and null, and both are then removed.
        const JsonWriter::Mark mark = out.Here();
        out.Member(name);
        const size_t value = out.Size();
        WriteJson(out, member);
        if (out.OnlyNullSince(value)) {
            out.Rewind(mark);
        }
    }

    void Omitted() { out.Omitted(); }
};

template <class K>
std::string KeyToText(const K& key) {
    // Named enums come first because they would also pass the test below and be written as
    // numbers. An integer key 7 becomes "7". A key of any other type needs a codec that writes a
    // string, since AsString is asked of the result.
    if constexpr (NamedEnum<K>) {
        return EnumName(key);
    } else if constexpr (std::is_integral_v<K> || std::is_enum_v<K>) {
        return std::to_string(static_cast<int64_t>(key));
    } else {
        return ToJson(key).AsString();
    }
}

/// A key's name written as KeyToText gives it, without making a text of its own where it need not.
template <class K>
void WriteKey(JsonWriter& out, const K& key) {
    if constexpr (std::same_as<K, std::string>) {
        out.Name(key);
    } else if constexpr (std::is_integral_v<K> || std::is_enum_v<K>) {
        // A fingerprint tells enums apart by number: no name is looked up.
        if constexpr (NamedEnum<K>) {
            // While fingerprinting, a named enum falls through to the digits below.
            if (!out.Fingerprinting()) {
                return out.Name(KeyToText(key));
            }
        }
        // Room enough for any int64_t, whose longest text is the 20 characters of
        // -9223372036854775808. to_chars adds no terminator, so the length is taken from where it
        // stopped.
        char digits[24];
        const auto written = std::to_chars(digits, digits + sizeof digits, static_cast<int64_t>(key));
        out.Name(std::string_view(digits, static_cast<size_t>(written.ptr - digits)));
    } else {
        out.Name(KeyToText(key));
    }
}

}  // namespace detail

template <>
struct JsonCodec<Json> {
    static Json Write(const Json& value) { return value; }
    static void Write(JsonWriter& out, const Json& value) { out.Value(value); }
    static void Read(const Json& json, Json& value) { value = json; }
};

template <>
struct JsonCodec<std::string> {
    static Json Write(const std::string& value) { return value; }
    static void Write(JsonWriter& out, const std::string& value) { out.String(value); }
    // A number is accepted where a string is expected and kept as its JSON text: 12 is read as
    // "12".
    static void Read(const Json& json, std::string& value) { value = json.IsNumber() ? json.Dump() : json.AsString(); }
};

template <>
struct JsonCodec<DateTime> {
    static Json Write(DateTime value) { return value.ToIso8601(); }
    static void Write(JsonWriter& out, DateTime value) {
        if (out.Fingerprinting()) {
            // Ticks and kind go in as raw bytes, which saves formatting a date just to compare it.
            // The kind is included so that equal ticks of different kinds do not count as the
            // same.
            const int64_t stamp[] = {value.Ticks(), static_cast<int64_t>(value.Kind())};
            return out.Opaque(stamp, sizeof stamp);
        }
        out.String(value.ToIso8601());
    }
    static void Read(const Json& json, DateTime& value) { value = DateTime::Parse(json.AsString()); }
};

template <>
struct JsonCodec<DateTimeOffset> {
    static Json Write(const DateTimeOffset& value) { return value.ToString(); }
    static void Write(JsonWriter& out, const DateTimeOffset& value) { out.String(value.ToString()); }
    static void Read(const Json& json, DateTimeOffset& value) { value = detail::ReadDateTimeOffset(json); }
};

template <>
struct JsonCodec<TimeSpan> {
    static Json Write(TimeSpan value) { return value.ToString(); }
    static void Write(JsonWriter& out, TimeSpan value) { out.String(value.ToString()); }
    static void Read(const Json& json, TimeSpan& value) { value = TimeSpan::Parse(json.AsString()); }
};

template <class T>
    requires std::is_arithmetic_v<T>
struct JsonCodec<T> {
    static Json Write(T value) { return value; }

    static void Write(JsonWriter& out, T value) {
        // bool has to be tested before the integers, because it is an integral type as well.
        if constexpr (std::same_as<T, bool>) {
            out.Bool(value);
        } else if constexpr (std::same_as<T, float> || std::same_as<T, double>) {
            out.Real(value);
        } else if constexpr (std::is_integral_v<T>) {
            out.Integer(static_cast<int64_t>(value));
        } else {
            out.Value(Json(value));
        }
    }

    static void Read(const Json& json, T& value) {
        if constexpr (std::same_as<T, bool>) {
            value = json.AsBool();
        } else if constexpr (std::is_floating_point_v<T>) {
            value = static_cast<T>(json.AsDouble());
        } else if constexpr (std::same_as<T, int>) {
            value = json.AsInt();
        } else {
            value = static_cast<T>(json.AsLong());
        }
    }
};

template <class E>
    requires std::is_enum_v<E>
struct JsonCodec<E> {
    // As a value an enum is written by its number; only as a map's key does a named enum get its
    // name, through KeyToText.
    static Json Write(E value) { return static_cast<int>(value); }
    static void Write(JsonWriter& out, E value) { out.Integer(static_cast<int>(value)); }

    static void Read(const Json& json, E& value) {
        if constexpr (NamedEnum<E>) {
            value = static_cast<E>(detail::ReadEnum(json, EnumTable::Of<E>()));
        } else {
            value = static_cast<E>(json.AsInt());
        }
    }
};

template <Record T>
struct JsonCodec<T> {
    static Json Write(const T& value) {
        // One member list serves both directions, and OnSaving may stamp the record.
        T& record = const_cast<T&>(value);
        if constexpr (requires { record.OnSaving(); }) {
            // Has to run before the members are visited, so that what it sets is in the output.
            // Writing a record may thus change it, although it is passed as const.
            record.OnSaving();
        }
        detail::MemberWriter writer;
        record.VisitFields(writer);
        // The move is needed: a member of a local variable is not moved by return on its own, and
        // the whole tree would be copied.
        return std::move(writer.object);
    }

    static void Write(JsonWriter& out, const T& value) {
        T& record = const_cast<T&>(value);
        if constexpr (requires { record.OnSaving(); }) {
            record.OnSaving();
        }
        // Holds a reference to the writer, so nested records and lists add to the same text
        // between this BeginObject and EndObject.
        detail::MemberTextWriter writer{out};
        out.BeginObject();
        record.VisitFields(writer);
        out.EndObject();
    }

    static void Read(const Json& json, T& record) {
        // The result is not used: the call is there so that a value which is not an object fails
        // before a field is touched.
        json.Members();
        detail::MemberReader reader{json};
        record.VisitFields(reader);
        // Runs once the members are in, so it sees the whole record. Records nested inside have
        // had their own OnLoaded by then. A read that throws does not get here.
        if constexpr (requires { record.OnLoaded(); }) {
            record.OnLoaded();
        }
    }
};

template <class T>
struct JsonCodec<std::optional<T>> {
    static Json Write(const std::optional<T>& value) { return value ? ToJson(*value) : Json(); }
    static void Write(JsonWriter& out, const std::optional<T>& value) { value ? WriteJson(out, *value) : out.Null(); }
    // emplace drops the old value first, so members absent from the JSON get T's defaults and not
    // what was there before.
    static void Read(const Json& json, std::optional<T>& value) { ReadJson(json, value.emplace()); }
};

// The object is written out in full at each pointer to it: two pointers to one object come back as
// two separate objects.
template <class T>
struct JsonCodec<std::shared_ptr<T>> {
    static Json Write(const std::shared_ptr<T>& value) { return value ? ToJson(*value) : Json(); }
    static void Write(JsonWriter& out, const std::shared_ptr<T>& value) { value ? WriteJson(out, *value) : out.Null(); }

    static void Read(const Json& json, std::shared_ptr<T>& value) {
        // A new object is made instead of reading into the old one, so other holders of the old
        // pointer see no change.
        value = std::make_shared<T>();
        ReadJson(json, *value);
    }
};

template <class A, class B>
struct JsonCodec<std::pair<A, B>> {
    static Json Write(const std::pair<A, B>& pair) {
        return Json::Object({{"Item1", ToJson(pair.first)}, {"Item2", ToJson(pair.second)}});
    }

    static void Write(JsonWriter& out, const std::pair<A, B>& pair) {
        out.BeginObject();
        // Both names are written whatever the halves hold. A null half stays in the text as null,
        // unlike a null member of a record, which MemberTextWriter takes back.
        out.Name("Item1");
        WriteJson(out, pair.first);
        out.Name("Item2");
        WriteJson(out, pair.second);
        out.EndObject();
    }

    static void Read(const Json& json, std::pair<A, B>& pair) {
        ReadJson(json["Item1"], pair.first);
        ReadJson(json["Item2"], pair.second);
    }
};

/// A reactive value is stored as its plain value.
template <class P>
    requires(detail::Property<P> && !Record<P>)
struct JsonCodec<P> {
    using Value = std::remove_cvref_t<decltype(std::declval<P&>().Value())>;

    static Json Write(const P& property) { return ToJson<Value>(property.Value()); }
    static void Write(JsonWriter& out, const P& property) { WriteJson<Value>(out, property.Value()); }
    // The value is built whole and set in one call, so the property never holds a half-read one.
    static void Read(const Json& json, P& property) { property.SetValue(FromJson<Value>(json)); }
};

template <class L>
    requires(detail::List<L> && !Record<L>)
struct JsonCodec<L> {
    using Item = typename L::value_type;

    static Json Write(const L& list) {
        Json array = Json::Array();
        for (const auto& item : list) {
            array.Push(ToJson<Item>(item));
        }
        return array;
    }

    static void Write(JsonWriter& out, const L& list) {
        out.BeginArray();
        for (const auto& item : list) {
            // A null item is written as null and not left out, so the items after it keep their
            // places.
            WriteJson<Item>(out, item);
        }
        out.EndArray();
    }

    static void Read(const Json& json, L& list) {
        // Lists with Clear and Add are filled through those, standard containers through clear and
        // insert. Either way the old items go, and a null item becomes a default Item.
        if constexpr (requires { list.Clear(); }) {
            list.Clear();
            for (const Json& item : json.Items()) {
                list.Add(FromJson<Item>(item));
            }
        } else {
            list.clear();
            for (const Json& item : json.Items()) {
                // insert at the end suits sequences and sets alike, where push_back would shut
                // sets out. For a set the position is only a hint, and repeated items become one.
                list.insert(list.end(), FromJson<Item>(item));
            }
        }
    }
};

/// Enum keys are written by name and read by name or number.
template <class M>
    requires(detail::Map<M> && !Record<M>)
struct JsonCodec<M> {
    using Key = typename M::key_type;
    using Value = typename M::mapped_type;

    static Json Write(const M& map) {
        Json object = Json::Object();
        for (const auto& [key, value] : map) {
            object.Append(detail::KeyToText<Key>(key), ToJson<Value>(value));
        }
        return object;
    }

    static void Write(JsonWriter& out, const M& map) {
        out.BeginObject();
        for (const auto& [key, value] : map) {
            detail::WriteKey<Key>(out, key);
            WriteJson<Value>(out, value);
        }
        out.EndObject();
    }

    static void Read(const Json& json, M& map) {
        if constexpr (requires { map.Clear(); }) {
            map.Clear();
        } else {
            map.clear();
        }
        for (const auto& [name, value] : json.Members()) {
            // Maps whose [] makes an entry are read in place, so a null value still leaves its key
            // with a default. Others get a finished value through Set.
            if constexpr (requires { map[Key()]; }) {
                // The name reaches the key's codec as a JSON string, so that codec must read what
                // KeyToText wrote: for an int key 7, the text "7". Two names may mean one key,
                // such as an enum's name and its number; the later is then read over the earlier.
                ReadJson(value, map[FromJson<Key>(name)]);
            } else {
                map.Set(FromJson<Key>(name), FromJson<Value>(value));
            }
        }
    }
};

// Only declared, since Vec2 is incomplete here and a full specialisation is no template whose
// bodies could wait for the definition.
template <>
struct JsonCodec<Vec2> {
    static Json Write(const Vec2& value);
    static void Write(JsonWriter& out, const Vec2& value);
    static void Read(const Json& json, Vec2& value);
};

template <class T>
struct JsonCodec<Grid<T>> {
    // One array for each first index, holding the cells of the second: a 2 by 3 grid gives
    // [[a,b,c],[d,e,f]]. A grid with no lines gives [], which does not tell its second length, so
    // 0 by 5 comes back as 0 by 0.
    static Json Write(const Grid<T>& grid) {
        Json lines = Json::Array();
        for (int first = 0; first < grid.GetLength(0); ++first) {
            Json line = Json::Array();
            for (int second = 0; second < grid.GetLength(1); ++second) {
                line.Push(ToJson(grid(first, second)));
            }
            lines.Push(std::move(line));
        }
        return lines;
    }

    static void Write(JsonWriter& out, const Grid<T>& grid) {
        out.BeginArray();
        for (int first = 0; first < grid.GetLength(0); ++first) {
            out.BeginArray();
            for (int second = 0; second < grid.GetLength(1); ++second) {
                WriteJson(out, grid(first, second));
            }
            out.EndArray();
        }
        out.EndArray();
    }

    static void Read(const Json& json, Grid<T>& grid) {
        const auto& lines = json.Items();
        const size_t length = lines.empty() ? 0 : lines.front().Items().size();
        // All lines are checked before the grid is replaced, so uneven ones leave it as it was.
        // The check also makes the number of items equal the number of cells, which keeps the
        // iterator below within the grid.
        for (const Json& line : lines) {
            if (line.Items().size() != length) {
                throw JsonError("the lines of a grid differ in length");
            }
        }
        grid = Grid<T>(static_cast<int>(lines.size()), static_cast<int>(length));
        // Relies on the grid's iterator moving along the second index fastest, the order in which
        // Write puts the cells out.
        auto cell = grid.begin();
        for (const Json& line : lines) {
            for (const Json& item : line.Items()) {
                ReadJson(item, *cell++);
            }
        }
    }
};

}  // namespace orvale
