#pragma once

#include "engine/base/Format.h"
#include "engine/base/Json.h"

namespace orvale {

/// The ordered table of one analytics event, filled and sent in one chain:
///
///     EventParameters::Common().Add("AMOUNT", amount).UserLevel().EverPaid().Log("ENERGY_CONSUME");
///
/// A field that tells of the save is left out while there is none.
class EventParameters {
public:
    /// Begins with the device, what the player has paid, and the version.
    static EventParameters Common();
    /// The same without the payments.
    static EventParameters Base();

    /// Replaces an entry of that key.
    EventParameters& Add(std::string_view key, Json value);
    EventParameters& Add(std::string_view key, DateTime value) { return Add(key, value.ToIso8601()); }
    template <NamedEnum E>
    EventParameters& Add(std::string_view key, E value) {
        return Add(key, EnumName(value));
    }
    EventParameters& YesNo(std::string_view key, bool value) { return Add(key, value ? "YES" : "NO"); }

    /// Counts the event in the save, and adds the count as "valueToSum".
    EventParameters& Counted(const std::string& eventName);
    EventParameters& UserLevel();
    EventParameters& EverPaid();
    EventParameters& ConnectedDays();
    EventParameters& ConnectedDays(DateTime day);
    EventParameters& Platform() { return Add("DEVICE_PLATFORM", "android"); }
    EventParameters& PlayTime();
    /// The number of completed main quests.
    EventParameters& QuestsDone(std::string_view key = "TASK_SEQUENCE");
    /// How often the running local event was completed before.
    EventParameters& EventPast();
    /// "EVENT_TIME" and "EVENT_DAY": both carry the hours since the running local event opened.
    EventParameters& EventTime();

    /// To the general sink.
    void Log(std::string_view eventName) const;
    /// To the analytics service.
    void Track(std::string_view eventName) const;

    const Json& Table() const { return _table; }

private:
    Json _table = Json::Object();
};

/// Published for every event of the general sink.
struct GeneralEvent {
    std::string Name;
    Json Parameters;
};

/// The text of each item, joined.
template <class Items, class Text>
std::string JoinTexts(const Items& items, std::string_view separator, Text text) {
    std::vector<std::string> texts;
    for (const auto& item : items) texts.push_back(ToText(text(item)));
    return Strings::Join(texts, separator);
}

template <class Items>
std::string JoinTexts(const Items& items, std::string_view separator) {
    return JoinTexts(items, separator, [](const auto& item) { return item; });
}

}  // namespace orvale
