#pragma once

#include "engine/base/Format.h"
#include "engine/core/Stream.h"

#include <string>
#include <string_view>
#include <vector>

/// The texts of the game by term. A term that the current language lacks is taken from English.
namespace orvale::Localization {

constexpr std::string_view DefaultLanguage = "English";

/// The names of the languages that have a pack, in the order in which they are offered.
const std::vector<std::string>& Languages();
const std::string& CurrentLanguage();
/// The current language's folder code, such as "en", as servers name languages.
std::string CurrentLanguageCode();
/// The language of that code, such as "Spanish" for "es"; empty when the game has none.
std::string LanguageOfCode(std::string_view code);
/// A language without a pack is ignored.
void SetLanguage(std::string_view language);
/// Signals whenever the texts on screen must be looked up again.
Stream<Unit> Changed();

/// Reads a language's pack now instead of at the first lookup. True when this call read it.
bool LoadLanguage(std::string_view language);
void LocalizeAll();

/// Null when no language has the term. Logs nothing: use it for terms that are optional.
const std::string* Find(std::string_view term);
/// A missing term is logged as an error and shows as its key in red.
std::string Get(std::string_view term);

/// How the current language writes numbers and prices, from its terms "Number_Decimal", "Number_Group" and
/// "Number_Usd"; the invariant style where it has none. Where the player's region writes the current language, its
/// marks and the place of the price's symbol are the region's: Mexico's Spanish writes "US$1.99", Spain's "1,99 US$".
NumberStyle CurrentNumberStyle();
/// The player's own region, as the system names it ("MX", "ES"); empty, or one that does not write the current
/// language, leaves numbers as the language writes them.
void SetRegion(std::string_view region);

/// Adds or replaces a term in every language until the engine is reset, for a test.
void Define(std::string_view term, std::string_view text);

}  // namespace orvale::Localization
