#include "engine/base/Localization.h"

#include "engine/base/Files.h"
#include "engine/base/JsonMapping.h"
#include "engine/base/Paths.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"

#include <QLocale>

#include <algorithm>
#include <map>

namespace orvale::Localization {
namespace {

using Terms = std::map<std::string, std::string, std::less<>>;

struct State {
    std::string language{DefaultLanguage};
    std::string region;
    /// The last style that a region shaped, and what it was shaped from: the system's locales are slow to ask.
    std::string shapedFrom;
    NumberStyle shaped;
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

namespace {

/// How the region writes the dollar of a price: "$" where its own money is the US dollar, "US$" where a bare "$" would
/// read as its own dollar, or as a sign of no money of its own; empty where the system knows no such region.
std::string DollarOf(const std::string& region) {
    const QLocale::Territory territory = QLocale::codeToTerritory(QString::fromStdString(region));
    if (territory == QLocale::AnyTerritory) return {};
    const QList<QLocale> locales = QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, territory);
    if (locales.empty()) return {};
    return locales.front().currencySymbol(QLocale::CurrencyIsoCode) == QStringLiteral("USD") ? "$" : "US$";
}

/// The price layout with `symbol` in place of the one it has, its spacing kept.
void PutSymbol(std::string& layout, const std::string& symbol) {
    const size_t amountAt = layout.find("{0}");
    if (amountAt == std::string::npos || symbol.empty()) return;
    std::string before = layout.substr(0, amountAt), after = layout.substr(amountAt + 3);
    std::string& part = Strings::Trim(before).empty() ? after : before;
    const std::string old(Strings::Trim(part));
    if (old.empty()) return;
    part.replace(part.find(old), old.size(), symbol);
    layout = before + "{0}" + after;
}

/// The language's style with the marks and the price layout of the region, where the system knows that language as
/// written there; the symbol of the price stays the language's own.
void TakeRegionsMarks(NumberStyle& style, const std::string& code, const std::string& region) {
    const QLocale::Language language = QLocale::codeToLanguage(QString::fromStdString(code));
    const QLocale::Territory territory = QLocale::codeToTerritory(QString::fromStdString(region));
    if (language == QLocale::AnyLanguage || territory == QLocale::AnyTerritory) return;
    const QLocale locale(language, territory);
    if (locale.language() != language || locale.territory() != territory) return;
    const size_t amountAt = style.usd.find("{0}");
    if (amountAt == std::string::npos) return;
    const std::string symbol(Strings::Trim(style.usd.substr(0, amountAt) + style.usd.substr(amountAt + 3)));
    // The region lays out a price of one as "¤1.00" or "1,00 ¤": the amount becomes {0}, the sign the symbol.
    const QString one = locale.toString(1.0, 'f', 2);
    QString layout = locale.toCurrencyString(1.0, QStringLiteral("\u00A4"), 2);
    if (!layout.contains(one) || !layout.contains(QChar(0x00A4))) return;
    layout.replace(one, QStringLiteral("{0}"));
    layout.replace(QChar(0x00A4), QString::fromStdString(symbol));
    style.decimal = locale.decimalPoint().toStdString();
    style.group = locale.groupSeparator().toStdString();
    style.usd = layout.toStdString();
}

}  // namespace

NumberStyle CurrentNumberStyle() {
    NumberStyle style;
    for (auto [term, mark] : {std::pair{"Number_Decimal", &style.decimal}, std::pair{"Number_Group", &style.group},
                              std::pair{"Number_Usd", &style.usd}}) {
        if (const std::string* text = Find(term); text && !text->empty()) *mark = *text;
    }
    State& state = Current();
    if (state.region.empty()) return style;
    const std::string from =
        CurrentLanguageCode() + '\n' + state.region + '\n' + style.decimal + '\n' + style.group + '\n' + style.usd;
    if (from != state.shapedFrom) {
        // Prices are in US dollars wherever the player is: the symbol says so, as the region reads a dollar.
        PutSymbol(style.usd, DollarOf(state.region));
        TakeRegionsMarks(style, CurrentLanguageCode(), state.region);
        state.shapedFrom = from;
        state.shaped = style;
    }
    return state.shaped;
}

void SetRegion(std::string_view region) { Current().region = region; }

void Define(std::string_view term, std::string_view text) { Current().defined[std::string(term)] = text; }

}  // namespace orvale::Localization
