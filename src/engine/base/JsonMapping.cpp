#include "engine/base/JsonMapping.h"

#include "engine/core/Math.h"

namespace orvale {

Json JsonCodec<Vec2>::Write(const Vec2& value) { return Json::Object({{"x", value.x}, {"y", value.y}}); }

void JsonCodec<Vec2>::Write(JsonWriter& out, const Vec2& value) {
    out.BeginObject();
    out.Name("x");
    out.Real(value.x);
    out.Name("y");
    out.Real(value.y);
    out.EndObject();
}

void JsonCodec<Vec2>::Read(const Json& json, Vec2& value) {
    ReadJson(json["x"], value.x);
    ReadJson(json["y"], value.y);
}

}  // namespace orvale

namespace orvale::detail {
namespace {

thread_local bool exactNames = false;

/// Servers are loose about letter case, so a name that matches but for that will do.
const Json& MemberOf(const Json& object, std::string_view name) {
    if (const Json* exact = object.Find(name)) return *exact;
    if (exactNames) return object[name];
    for (const auto& member : object.Members()) {
        if (Strings::EqualsIgnoreCase(member.name, name)) return member.value;
    }
    return object[name];
}

}  // namespace

ExactNames::ExactNames() : FlagWhile(exactNames) {}

void ReadMember(const Json& object, std::string_view name, ErasedRead read, void* member, bool emptyIfAbsent) {
    try {
        if (const Json& value = MemberOf(object, name); !value.IsNull()) {
            read(value, member);
        } else if (emptyIfAbsent) {
            read(Json::Object(), member);
        }
    } catch (const std::runtime_error& error) {
        throw JsonError(std::string(name) + ": " + error.what());
    }
}

void WriteMember(Json& object, std::string_view name, Json value) {
    if (!value.IsNull()) {
        object.Append(std::string(name), std::move(value));
    }
}

DateTimeOffset ReadDateTimeOffset(const Json& json) {
    if (const auto time = DateTimeOffset::TryParse(json.AsString())) {
        return *time;
    }
    throw JsonError("\"" + json.AsString() + "\" is not a date");
}

int ReadEnum(const Json& json, const EnumTable& table) {
    return json.IsString() ? table.Parse(json.AsString()) : json.AsInt();
}

}  // namespace orvale::detail
