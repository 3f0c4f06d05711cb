#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Character properties of single UTF-16 code units, by the Unicode tables, and the folded form in which texts are
/// compared with lists of words.
namespace orvale::Unicode {

/// Letters of every category, non-spacing marks, decimal digits and connector punctuation such as '_'.
bool IsWordCharacter(char16_t unit);
char16_t ToLower(char16_t unit);

/// A character that shows nothing: the format characters (zero-width spaces and joiners, direction marks, overrides
/// and isolates, the soft hyphen, the byte-order mark), the blank fillers of Hangul and Braille, and the variation
/// selectors.
bool IsInvisible(char32_t point);

/// The text as a list of words is compared with it: compatibility forms (fullwidth, circled and mathematical
/// letters) become their plain letters, Cyrillic and Greek letters that look like Latin ones become those, and the
/// invisible characters go. Case is kept.
std::u16string FoldLookalikes(std::u16string_view text);

/// The looked-alike text (FoldLookalikes) with its letters folded further to their base letters: the accents and
/// other marks that sit on a letter go, whether the letter was written with them or they follow it ("fück",
/// "f\u0301uck"), and letters with a hook, a stroke or a bar become the plain letter ("ƒ" f, "ł" l, "ø" o). Only the
/// marks that Latin, Greek and Cyrillic letters take go; the marks of other scripts (Devanagari vowel signs, the kana's
/// voicing marks) are part of their letters and stay. Case is kept.
std::u16string FoldToBaseLetters(std::u16string_view text);

/// The characters as a reader counts them (grapheme clusters: a letter with its marks, an emoji with its modifiers and
/// joined parts, a flag), each as its piece of the text, in UTF-8.
std::vector<std::string> Graphemes(std::string_view text);

/// A direction override (U+202D, U+202E) shows the letters after it in an order of its own: a word stored backwards
/// reads forwards on the screen.
bool HasDirectionOverride(std::u16string_view text);

}  // namespace orvale::Unicode
