#pragma once

/// Character properties of single UTF-16 code units, by the Unicode tables.
namespace orvale::Unicode {

/// Letters of every category, non-spacing marks, decimal digits and connector punctuation such as '_'.
bool IsWordCharacter(char16_t unit);
char16_t ToLower(char16_t unit);

}  // namespace orvale::Unicode
