#include "engine/base/Unicode.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QTextBoundaryFinder>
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

/// Each letter of a table has its counterpart at the same place.
template <size_t Size>
constexpr bool SameLengths(const Lookalikes (&table)[Size]) {
    return std::ranges::all_of(table, [](const Lookalikes& each) { return each.from.size() == each.to.size(); });
}
static_assert(SameLengths(LookalikeTable));

/// The counterpart of the character in the table; zero when it has none.
template <size_t Size>
char16_t CounterpartIn(const Lookalikes (&table)[Size], char32_t point) {
    if (point >= 0x10000) return 0;
    for (const auto& [from, to] : table) {
        if (const size_t at = from.find(static_cast<char16_t>(point)); at != from.npos) return to[at];
    }
    return 0;
}

/// Zero when the character looks like no Latin letter.
char16_t LookalikeOf(char32_t point) { return CounterpartIn(LookalikeTable, point); }

/// A capital that has no entry of its own is folded by its small letter (U+0500 as U+0501, and so as d).
char32_t LatinOf(char32_t point) {
    if (const char16_t latin = LookalikeOf(point)) return latin;
    if (const char16_t latin = LookalikeOf(QChar::toLower(point))) return latin;
    return point;
}

/// Letters with a hook, a stroke, a bar or a curl, which no decomposition takes apart, each with its plain letter.
constexpr Lookalikes BaseLetterTable[] = {
    // Latin-1 and Latin Extended-A.
    {u"\u0110\u0111\u0126\u0127\u0131\u0141\u0142\u0166\u0167\u00D8\u00F8", u"DdHhiLlTtOo"},
    // Latin Extended-B.
    {u"\u0180\u0181\u0182\u0183\u0187\u0188\u0189\u018A\u018B\u018C\u0191\u0192\u0193\u0197"
     u"\u0198\u0199\u019A\u019D\u019E\u019F\u01A4\u01A5\u01AB\u01AC\u01AD\u01AE\u01B2\u01B3"
     u"\u01B4\u01B5\u01B6\u01E4\u01E5\u0221\u0224\u0225\u0234\u0235\u0236\u0237\u023A\u023B"
     u"\u023C\u023D\u023E\u023F\u0240\u0243\u0244\u0246\u0247\u0248\u0249\u024A\u024B\u024C"
     u"\u024D\u024E\u024F",
     u"bBBbCcDDDdFfGIKklNnOPptTtTVYyZzGgdZzlntjACcLTszBUEeJjQqRrYy"},
    // The phonetic letters.
    {u"\u0253\u0255\u0256\u0257\u0260\u0261\u0266\u0268\u026B\u026C\u026D\u0271\u0272\u0273"
     u"\u0275\u027C\u027D\u027E\u0282\u0288\u0289\u028B\u0290\u0291\u029D\u02A0",
     u"bcddgghilllmnnorrrstuvzzjq"},
    // The phonetic extensions and Latin Extended-C.
    {u"\u1D6C\u1D6D\u1D6E\u1D6F\u1D70\u1D71\u1D72\u1D73\u1D74\u1D75\u1D76\u1D7B\u1D7D\u1D7E"
     u"\u2C60\u2C61\u2C62\u2C63\u2C64\u2C65\u2C66\u2C67\u2C68\u2C69\u2C6A\u2C6B\u2C6C\u2C71"
     u"\u2C73\u2C74",
     u"bdfmnprrstzipuLlLPRatHhKkZzvwv"},
};

static_assert(SameLengths(BaseLetterTable));

/// The marks that Latin, Greek and Cyrillic letters take: the blocks of combining diacritical marks, their
/// extensions and supplement, those for symbols, and the half marks.
bool IsDiacritic(char32_t point) {
    return (point >= 0x0300 && point <= 0x036F) || (point >= 0x1AB0 && point <= 0x1AFF) ||
           (point >= 0x1DC0 && point <= 0x1DFF) || (point >= 0x20D0 && point <= 0x20FF) ||
           (point >= 0xFE20 && point <= 0xFE2F);
}

/// The letter without its diacritics, where its canonical decomposition is a letter and diacritics alone (ü as u,
/// ǿ as ø); a letter whose decomposition holds anything else (a syllable of Hangul, a kana with its voicing mark)
/// stays whole.
char32_t WithoutDiacritics(char32_t point) {
    while (QChar::decompositionTag(point) == QChar::Canonical) {
        const QList<uint> parts = QChar::decomposition(point).toUcs4();
        if (parts.size() < 2 || !std::ranges::all_of(parts.begin() + 1, parts.end(), IsDiacritic)) break;
        point = parts.front();
    }
    return point;
}

char32_t BaseLetterOf(char32_t point) {
    point = WithoutDiacritics(point);
    if (const char16_t base = CounterpartIn(BaseLetterTable, point)) return base;
    return LatinOf(point);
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

std::u16string FoldToBaseLetters(std::u16string_view text) {
    const std::u16string looked = FoldLookalikes(text);
    std::u16string folded;
    folded.reserve(looked.size());
    for (const char32_t point : QString::fromStdU16String(looked).toUcs4()) {
        if (!IsDiacritic(point)) AppendUtf16(folded, BaseLetterOf(point));
    }
    return folded;
}

bool HasDirectionOverride(std::u16string_view text) {
    return std::ranges::any_of(text, [](char16_t unit) { return unit == 0x202D || unit == 0x202E; });
}

std::vector<std::string> Graphemes(std::string_view text) {
    std::vector<std::string> pieces;
    const QString string = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, string);
    qsizetype start = 0;
    for (qsizetype end = finder.toNextBoundary(); end > 0; end = finder.toNextBoundary()) {
        pieces.push_back(string.mid(start, end - start).toStdString());
        start = end;
    }
    return pieces;
}

}  // namespace orvale::Unicode
