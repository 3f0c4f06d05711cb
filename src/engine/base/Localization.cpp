#include "engine/base/Localization.h"

#include "engine/base/Files.h"
#include "engine/base/JsonMapping.h"
#include "engine/base/Paths.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <map>

namespace orvale::Localization {
namespace {

using Terms = std::map<std::string, std::string, std::less<>>;

struct State {
    std::string language{DefaultLanguage};
    Terms defined;
    Subject<Unit> changed;
};

/// Packs never change, so they may outlive the engine.
std::map<std::string, Terms, std::less<>> packs;

State& Current() {
    static State state;
    return state;
}

const bool resetRegistered = OnEngineReset([] { Current() = {}; });

template <class T>
T ReadBuilt(const std::string& name) {
    const auto text = Files::Read(Paths::BuiltContent("lang/" + name + ".json"));
    try {
        return text ? FromJsonText<T>(*text) : T();
    } catch (const JsonError& error) {
        Log::Error("Cannot read the texts " + name + ": " + error.what());
        return {};
    }
}

const std::string* FindIn(const Terms& terms, std::string_view term) {
    const auto found = terms.find(term);
    return found != terms.end() ? &found->second : nullptr;
}

const Terms& PackOf(std::string_view language) {
    LoadLanguage(language);
    return packs.find(language)->second;
}

bool IsKnown(std::string_view language) { return std::ranges::find(Languages(), language) != Languages().end(); }

}  // namespace

const std::vector<std::string>& Languages() {
    static const auto languages = ReadBuilt<std::vector<std::string>>("languages");
    return languages;
}

const std::string& CurrentLanguage() { return Current().language; }

namespace {

const std::map<std::string, std::string, std::less<>>& Codes() {
    static const auto codes = ReadBuilt<std::map<std::string, std::string, std::less<>>>("codes");
    return codes;
}

}  // namespace

std::string CurrentLanguageCode() {
    const auto found = Codes().find(CurrentLanguage());
    return found != Codes().end() ? found->second : "en";
}

std::string LanguageOfCode(std::string_view code) {
    for (const auto& [language, itsCode] : Codes()) {
        if (itsCode == code && IsKnown(language)) return language;
    }
    return "";
}

void SetLanguage(std::string_view language) {
    if (language != CurrentLanguage() && IsKnown(language)) {
        Current().language = language;
        LocalizeAll();
    }
}

Stream<Unit> Changed() { return Current().changed; }

bool LoadLanguage(std::string_view language) {
    if (packs.contains(language)) {
        return false;
    }
    const bool known = IsKnown(language);
    packs.emplace(language, known ? ReadBuilt<Terms>("langpack_" + Strings::ToLower(language)) : Terms());
    return known;
}

void LocalizeAll() { Current().changed.OnNext({}); }

const std::string* Find(std::string_view term) {
    if (const std::string* text = FindIn(Current().defined, term)) {
        return text;
    }
    if (const std::string* text = FindIn(PackOf(CurrentLanguage()), term)) {
        return text;
    }
    return FindIn(PackOf(DefaultLanguage), term);
}

std::string Get(std::string_view term) {
    if (const std::string* text = Find(term)) {
        return *text;
    }
    Log::Error("Missing term \"" + std::string(term) + "\"");
    return "<color=red>" + std::string(term) + "</color>";
}

NumberStyle CurrentNumberStyle() {
    NumberStyle style;
    for (auto [term, mark] : {std::pair{"Number_Decimal", &style.decimal}, std::pair{"Number_Group", &style.group},
                              std::pair{"Number_Usd", &style.usd}}) {
        if (const std::string* text = Find(term); text && !text->empty()) *mark = *text;
    }
    return style;
}

void Define(std::string_view term, std::string_view text) { Current().defined[std::string(term)] = text; }

}  // namespace orvale::Localization
