#include "engine/base/Unicode.h"

#include <QChar>
#include <QList>
#include <QString>
#include <algorithm>

namespace orvale::Unicode {
namespace {

/// Cyrillic and Greek letters that a reader takes for Latin ones, each with the Latin letter at the same place.
/// Capitals and small letters are apart, because the filter lower-cases after folding: the Cyrillic capital
/// U+0412 reads as B, its small letter does not read as b.
struct Lookalikes {
    std::u16string_view from, to;
};
constexpr Lookalikes LookalikeTable[] = {
    // Greek capitals.
    {u"\u0391\u0392\u0395\u0396\u0397\u0399\u039A\u039C\u039D\u039F\u03A1\u03A4\u03A5\u03A7\u03D2\u03F9\u037F",
     u"ABEZHIKMNOPTYXYCJ"},
    // Greek small letters.
    {u"\u03B1\u03B5\u03B7\u03B9\u03BA\u03BD\u03BF\u03C1\u03C5\u03C7\u03F2\u03F3", u"aenikvopuxcj"},
    // Cyrillic capitals.
    {u"\u0405\u0406\u0408\u0410\u0412\u0415\u041A\u041C\u041D\u041E\u0420\u0421\u0422\u0423\u0425\u04AE\u04BA\u04C0"
     u"\u051A\u051C",
     u"SIJABEKMHOPCTYXYHIQW"},
    // Cyrillic small letters.
    {u"\u0430\u0435\u043E\u0440\u0441\u0443\u0445\u0451\u0455\u0456\u0457\u0458\u043A\u04AF\u04BB\u04CF\u0501\u051B"
     u"\u051D",
     u"aeopcyx\u00EBsi\u00EFjkyhldqw"},
};

constexpr bool SameLengths() {
    return std::ranges::all_of(LookalikeTable,
                               [](const Lookalikes& each) { return each.from.size() == each.to.size(); });
}
static_assert(SameLengths());

/// Zero when the character looks like no Latin letter.
char16_t LookalikeOf(char32_t point) {
    if (point >= 0x10000) return 0;
    for (const auto& [from, to] : LookalikeTable) {
        if (const size_t at = from.find(static_cast<char16_t>(point)); at != from.npos) return to[at];
    }
    return 0;
}

/// A capital that has no entry of its own is folded by its small letter (U+0500 as U+0501, and so as d).
char32_t LatinOf(char32_t point) {
    if (const char16_t latin = LookalikeOf(point)) return latin;
    if (const char16_t latin = LookalikeOf(QChar::toLower(point))) return latin;
    return point;
}

void AppendUtf16(std::u16string& text, char32_t point) {
    if (point < 0x10000) {
        text.push_back(static_cast<char16_t>(point));
        return;
    }
    point -= 0x10000;
    text.push_back(static_cast<char16_t>(0xD800 + (point >> 10)));
    text.push_back(static_cast<char16_t>(0xDC00 + (point & 0x3FF)));
}

}  // namespace

bool IsWordCharacter(char16_t unit) {
    const QChar c(unit);
    if (c.isSurrogate()) return false;
    return c.isLetter() || c.category() == QChar::Mark_NonSpacing || c.category() == QChar::Number_DecimalDigit ||
           c.category() == QChar::Punctuation_Connector;
}

char16_t ToLower(char16_t unit) { return QChar(unit).toLower().unicode(); }

bool IsInvisible(char32_t point) {
    if (QChar::category(point) == QChar::Other_Format) return true;
    switch (point) {
        case 0x034F:  // combining grapheme joiner
        case 0x115F:  // Hangul fillers
        case 0x1160:
        case 0x3164:
        case 0xFFA0:
        case 0x17B4:  // Khmer inherent vowels, which draw nothing
        case 0x17B5:
        case 0x2800: return true;  // the blank Braille pattern
        default: break;
    }
    return (point >= 0x180B && point <= 0x180F) || (point >= 0xFE00 && point <= 0xFE0F) ||
           (point >= 0xE0100 && point <= 0xE01EF);
}

std::u16string FoldLookalikes(std::u16string_view text) {
    // Compatibility decomposition turns fullwidth, circled, superscript and mathematical letters into plain ones.
    const QString normal =
        QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())).normalized(QString::NormalizationForm_KC);
    std::u16string folded;
    folded.reserve(text.size());
    for (const char32_t point : normal.toUcs4()) {
        if (!IsInvisible(point)) AppendUtf16(folded, LatinOf(point));
    }
    return folded;
}

}  // namespace orvale::Unicode
