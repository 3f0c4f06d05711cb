#include "backend/WordFilter.h"

#include <unicode/uchar.h>
#include <unicode/uspoof.h>
#include <QString>
#include <QStringDecoder>
#include <QStringList>

#include <algorithm>
#include <cstring>

#include "backend/Config.h"
#include "engine/base/Json.h"
#include "engine/base/Unicode.h"

namespace orvale::backend {

struct WordFilter::Checker {
    USpoofChecker* spoof = nullptr;
    ~Checker() { uspoof_close(spoof); }
};

struct WordFilter::Node {
    char16_t item = 0;
    bool isEnd = false;
    std::vector<std::unique_ptr<Node>> children;

    Node* Child(char16_t c) const {
        for (const auto& child : children) {
            if (child->item == c) return child.get();
        }
        return nullptr;
    }
};

namespace {

bool IsWordCharacter(QChar c) {
    switch (c.category()) {
        case QChar::Letter_Uppercase:
        case QChar::Letter_Lowercase:
        case QChar::Letter_Titlecase:
        case QChar::Letter_Modifier:
        case QChar::Letter_Other:
        case QChar::Mark_NonSpacing:
        case QChar::Number_DecimalDigit:
        case QChar::Punctuation_Connector: return true;
        default: return false;
    }
}

/// Strips a word to what is matched: lower-cased, and nothing but word characters.
std::u16string TestForm(const std::u16string& folded) {
    std::u16string form;
    for (const QChar c : QString::fromStdU16String(folded).toLower()) {
        if (IsWordCharacter(c)) form.push_back(c.unicode());
    }
    return form;
}

/// The Latin letter that a character stands for by its Unicode name, for the kinds that the confusables leave out:
/// small capitals ("LATIN LETTER SMALL CAPITAL F"), squared and circled capitals, and the regional indicators
/// ("REGIONAL INDICATOR SYMBOL LETTER F"); 0 for any other.
char32_t LetterByName(char32_t point) {
    if (point < 0x80) return 0;
    char name[128];
    UErrorCode error = U_ZERO_ERROR;
    const int32_t length = u_charName(static_cast<UChar32>(point), U_UNICODE_CHAR_NAME, name, sizeof name, &error);
    if (U_FAILURE(error) || length < 3) return 0;
    const std::string_view text(name, static_cast<size_t>(length));
    const char last = text.back();
    if (text[text.size() - 2] != ' ' || last < 'A' || last > 'Z') return 0;
    const std::string_view before = text.substr(0, text.size() - 2);
    // Tags spell letters that nobody sees: they are no letters of the word.
    if (text.starts_with("TAG ")) return 0;
    const bool latin = text.find("LATIN") != std::string_view::npos &&
                       (before.ends_with("LETTER") || before.ends_with("SMALL CAPITAL"));
    const bool indicator = before == "REGIONAL INDICATOR SYMBOL LETTER";
    return latin || indicator ? static_cast<char32_t>(last - 'A' + 'a') : 0;
}

/// The text without interlinear annotations: the anchor and terminator show nothing, and the annotation between the
/// separator and the terminator is no part of the text that it sits on.
std::u16string WithoutAnnotations(std::u16string_view text) {
    std::u16string kept;
    bool annotation = false;
    for (const char16_t c : text) {
        if (c == 0xFFFA) annotation = true;
        else if (c == 0xFFFB) annotation = false;
        else if (c != 0xFFF9 && !annotation) kept.push_back(c);
    }
    return kept;
}

/// The UTS 39 skeleton of the text: each character that the Unicode confusables data names as looking like another
/// becomes that one ("ϲ" c, "ս" u, "Ꮯ" C, "ɑ" a).
std::u16string Skeleton(const USpoofChecker* checker, const std::u16string& text) {
    if (text.empty()) return text;
    std::u16string out(text.size() * 2 + 8, u'\0');
    UErrorCode error = U_ZERO_ERROR;
    int32_t length =
        uspoof_getSkeleton(checker, 0, reinterpret_cast<const UChar*>(text.data()), static_cast<int32_t>(text.size()),
                           reinterpret_cast<UChar*>(out.data()), static_cast<int32_t>(out.size()), &error);
    if (error == U_BUFFER_OVERFLOW_ERROR) {
        out.resize(static_cast<size_t>(length));
        error = U_ZERO_ERROR;
        length = uspoof_getSkeleton(checker, 0, reinterpret_cast<const UChar*>(text.data()),
                                    static_cast<int32_t>(text.size()), reinterpret_cast<UChar*>(out.data()),
                                    static_cast<int32_t>(out.size()), &error);
    }
    if (U_FAILURE(error)) return text;
    out.resize(static_cast<size_t>(length));
    return out;
}

/// The same letters the other way round. A test form holds no surrogates: they are no word characters.
std::u16string Reversed(std::u16string form) {
    std::ranges::reverse(form);
    return form;
}

/// The text in its compatibility form (NFKC), which reads superscript, subscript and modifier letters ("ˢʰⁱᵗ"),
/// ligatures and width forms as their plain letters; the ideographic stops that NFKC keeps ("。", "｡") are stops.
QString Compatible(const QString& text) {
    QString folded = text.normalized(QString::NormalizationForm_KC);
    folded.replace(QChar(0x3002), QChar('.'));
    return folded;
}

/// Whether a zero-width joiner at `at` joins two pictographs into one emoji (a family, a profession): the joiner
/// that such a sequence needs, which hides nothing between letters.
bool JoinsPictographs(const QList<uint>& points, qsizetype at) {
    const auto pictograph = [](uint point) { return u_hasBinaryProperty(UChar32(point), UCHAR_EXTENDED_PICTOGRAPHIC); };
    // A pictograph may carry a variation selector or a skin tone before the joiner.
    qsizetype before = at - 1;
    while (before >= 0 && (points[before] == 0xFE0F || (points[before] >= 0x1F3FB && points[before] <= 0x1F3FF)))
        --before;
    return before >= 0 && at + 1 < points.size() && pictograph(points[before]) && pictograph(points[at + 1]);
}

/// Whether a variation selector at `at` asks for the picture or the text form of the emoji before it ("\u2764\ufe0f"),
/// a keycap's included ("1\ufe0f\u20e3").
bool AsksForAnEmoji(const QList<uint>& points, qsizetype at) {
    if ((points[at] != 0xFE0E && points[at] != 0xFE0F) || at == 0) return false;
    const uint before = points[at - 1];
    if (u_hasBinaryProperty(UChar32(before), UCHAR_EXTENDED_PICTOGRAPHIC)) return true;
    const bool keycap = (before >= '0' && before <= '9') || before == '#' || before == '*';
    return keycap && at + 1 < points.size() && points[at + 1] == 0x20E3;
}

bool IsDirectionControl(char32_t point) {
    return point == 0x061C || point == 0x200E || point == 0x200F || (point >= 0x202A && point <= 0x202E) ||
           (point >= 0x2066 && point <= 0x2069);
}

/// Every character of the text as it is stored, a byte-order mark at its start included, which a plain UTF-8 reading
/// would drop: a name is judged as it is kept.
QList<uint> PointsOf(std::string_view text) {
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    const QString decoded = decoder(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    return decoded.toUcs4();
}

/// Draws nothing, as the blank Braille pattern does: the musical null notehead.
bool DrawsNothing(char32_t point) { return Unicode::IsInvisible(point) || point == 0x1D159; }

}  // namespace

std::string NameText(std::string_view text) {
    // Composing reorders each run of combining marks, in time that grows with the square of the run: a text far longer
    // than any name can be is left as it came, for the length checks after to refuse, rather than composed on the
    // thread that answers everyone.
    if (text.size() > LongestNameText) return std::string(text);
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    const QString composed = QString(decoder(QByteArrayView(text.data(), static_cast<qsizetype>(text.size()))))
                                 .normalized(QString::NormalizationForm_C);
    QString plain;
    plain.reserve(composed.size());
    for (const QChar c : composed) {
        // No-break, thin, figure, ideographic and Ogham spaces and the rest of their kind draw as a plain space does.
        const bool space = c.category() == QChar::Separator_Space;
        if (space && plain.endsWith(u' ')) continue;
        plain += space ? QChar(u' ') : c;
    }
    return plain.toStdString();
}

std::string NameForm(std::string_view name) {
    std::string text = NameText(name);
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool IsBlankText(std::string_view text) {
    return std::ranges::all_of(PointsOf(text),
                               [](char32_t point) { return Unicode::IsInvisible(point) || QChar::isSpace(point); });
}

const char* NameFault(std::string_view name) {
    const QList<uint> points = PointsOf(name);
    const auto any = [&](auto test) { return std::ranges::any_of(points, test); };
    if (any([](char32_t point) { return point == '<' || point == '>'; })) return "A name may hold no markup characters";
    if (any(IsDirectionControl)) return "A name may hold no direction controls";
    // What shows on no line as it is stored: a break within a name, tags that no font draws, characters that mean
    // something only by a private agreement, and those that Unicode keeps out of all text.
    if (any([](char32_t point) { return point == 0x2028 || point == 0x2029; }))
        return "A name may hold no line separators";
    if (any([](char32_t point) { return point >= 0xE0000 && point <= 0xE007F; }))
        return "A name may hold no tag characters";
    if (any([](char32_t point) { return QChar::category(point) == QChar::Other_PrivateUse; }))
        return "A name may hold no private-use characters";
    if (any([](char32_t point) { return (point >= 0xFDD0 && point <= 0xFDEF) || (point & 0xFFFE) == 0xFFFE; }))
        return "A name may hold no noncharacters";
    // Marks with no letter to sit on are blank to the eye, whatever they are stacked on.
    if (std::ranges::all_of(points, [](char32_t point) {
            const auto category = QChar::category(point);
            return DrawsNothing(point) || QChar::isSpace(point) || category == QChar::Mark_NonSpacing ||
                   category == QChar::Mark_Enclosing || category == QChar::Mark_SpacingCombining;
        })) {
        return "The name is blank";
    }
    // Characters that show nothing and only steer the text around them (zero-width spaces and joiners, the soft
    // hyphen, the interlinear annotations): the same for players and guilds, but for the joiner inside an emoji.
    for (qsizetype i = 0; i < points.size(); ++i) {
        if (QChar::category(points[i]) == QChar::Other_Format && !(points[i] == 0x200D && JoinsPictographs(points, i)))
            return "A name may hold no invisible format characters";
    }
    // The other characters that draw nothing hide between letters as well: the combining grapheme joiner, the Khmer
    // inherent vowels, the Hangul fillers, the blank Braille pattern and the variation selectors, but for the one
    // that asks for an emoji's picture.
    for (qsizetype i = 0; i < points.size(); ++i) {
        if (DrawsNothing(points[i]) && QChar::category(points[i]) != QChar::Other_Format && !AsksForAnEmoji(points, i))
            return "A name may hold no invisible characters";
    }
    return nullptr;
}

WordFilter::WordFilter(const std::vector<std::string>& words)
    : _root(std::make_unique<Node>()), _checker(std::make_unique<Checker>()) {
    UErrorCode error = U_ZERO_ERROR;
    _checker->spoof = uspoof_open(&error);
    if (U_FAILURE(error)) throw std::runtime_error(std::string("No confusables data: ") + u_errorName(error));
    for (const std::string& word : words) {
        const std::u16string units = QString::fromStdString(word).toStdU16String();
        if (units.empty()) continue;
        // An entry that holds more than word characters (".com", "://") is a link's part: it is looked for in the
        // text as sent, since the words that the rest are matched in have lost their stops and slashes.
        if (std::ranges::any_of(units, [](char16_t c) { return !IsWordCharacter(QChar(c)); })) {
            _links.push_back(QString::fromStdU16String(Unicode::FoldLookalikes(units)).toLower().toStdU16String());
            continue;
        }
        Node* node = _root.get();
        for (const char16_t c : Form(units)) {
            Node* next = node->Child(c);
            if (!next) {
                node->children.push_back(std::make_unique<Node>(Node{.item = c}));
                next = node->children.back().get();
            }
            node = next;
        }
        if (node != _root.get()) node->isEnd = true;
    }
}

std::u16string WordFilter::Form(const std::u16string& folded, bool stripped) const {
    // Each character that is not plain ASCII is read as the one it looks like. Plain letters stay as they are: the
    // confusables read "m" as "rn", which would find "porn" in "pom".
    std::u16string read;
    read.reserve(folded.size());
    for (const char32_t point : QString::fromStdU16String(folded).toLower().toUcs4()) {
        if (point < 0x80) {
            read.push_back(static_cast<char16_t>(point));
        } else if (const char32_t letter = LetterByName(point)) {
            read.push_back(static_cast<char16_t>(letter));
        } else if (const QString plain = Compatible(QString::fromUcs4(&point, 1));
                   plain != QString::fromUcs4(&point, 1) &&
                   std::ranges::all_of(plain, [](QChar c) { return c.unicode() < 0x80; })) {
            // A superscript or modifier letter, a ligature: its plain letters.
            read += plain.toLower().toStdU16String();
        } else {
            read += QString::fromStdU16String(Skeleton(_checker->spoof, QString::fromUcs4(&point, 1).toStdU16String()))
                        .toLower()
                        .toStdU16String();
        }
    }
    return stripped ? TestForm(read) : read;
}

WordFilter::~WordFilter() = default;
WordFilter::WordFilter(WordFilter&&) noexcept = default;
WordFilter& WordFilter::operator=(WordFilter&&) noexcept = default;

WordFilter WordFilter::FromContent(const std::string& contentFolder) {
    std::vector<std::string> words;
    const auto tables = ContentTables(contentFolder);
    const QString table = QString::fromStdString(tables ? (*tables)["BannedWords"].StringOr() : "");
    const QStringList lines = table.split('\n');
    for (qsizetype i = 1; i < lines.size(); ++i) words.push_back(lines[i].section('\t', 0, 0).toStdString());
    return WordFilter(words);
}

std::vector<int> WordFilter::MatchedPositions(std::u16string_view text) const {
    std::vector<int> matched;
    const int length = static_cast<int>(text.size());
    for (int start = 0; start < length;) {
        const Node* node = _root.get();
        int longestEnd = -1;
        for (int i = start; i < length; ++i) {
            node = node->Child(text[i]);
            if (!node) break;
            if (node->isEnd) longestEnd = i;
            if (node->children.empty()) break;
        }
        if (longestEnd < 0) {
            ++start;
            continue;
        }
        for (int i = start; i <= longestEnd; ++i) matched.push_back(i);
        start = longestEnd + 1;
    }
    return matched;
}

bool WordFilter::IsDirty(std::u16string_view sent, bool overridden) const {
    const std::u16string bare = WithoutAnnotations(sent);
    const std::u16string asSent =
        QString::fromStdU16String(Unicode::FoldLookalikes(Compatible(QString::fromStdU16String(bare)).toStdU16String()))
            .toLower()
            .toStdU16String();
    if (std::ranges::any_of(_links, [&](const std::u16string& link) { return asSent.find(link) != asSent.npos; }))
        return true;
    // The confusables come first, on the letters as sent: the compatibility forms would turn some of them into
    // other letters (the lunate sigma "ϲ", which looks like a c, into a final sigma).
    const std::u16string word = Form(bare, false);
    const std::u16string folded = Unicode::FoldLookalikes(word);
    // Two readings, each by the look-alike letters' skeletons: the letters keeping their accents (for an entry that
    // is written with them), and the letters bare of their marks and hooks, so that an accent, a hook or a combining
    // mark hides no entry. Under an override the letters show the other way round, and are read so too.
    for (const std::u16string& form : {Form(folded), Form(Unicode::FoldToBaseLetters(word))}) {
        if (!MatchedPositions(form).empty() || (overridden && !MatchedPositions(Reversed(form)).empty())) return true;
    }
    return false;
}

std::string WordFilter::Mask(std::string_view text) const {
    const QString whole = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).trimmed();
    const bool overridden = Unicode::HasDirectionOverride(whole.toStdU16String());
    QStringList out;
    for (const QString& piece : whole.split(' '))
        out.push_back(IsDirty(piece.toStdU16String(), overridden) ? QStringLiteral("***") : piece);
    return out.join(' ').toStdString();
}

bool WordFilter::HasBannedWord(std::string_view text) const {
    const QString whole = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).trimmed();
    const bool overridden = Unicode::HasDirectionOverride(whole.toStdU16String());
    return std::ranges::any_of(whole.split(' '),
                               [&](const QString& piece) { return IsDirty(piece.toStdU16String(), overridden); });
}

std::string WithoutDirectionControls(std::string_view text) {
    QList<uint> points = PointsOf(text);
    points.removeIf([](uint point) { return IsDirectionControl(point); });
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(points.constData()), points.size()).toStdString();
}

std::string ComposedName(std::string_view name) {
    if (std::ranges::all_of(name, [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return std::string(name);
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))
        .normalized(QString::NormalizationForm_C)
        .toStdString();
}

std::string FoldedName(std::string_view name) {
    // Width forms, ligatures and the other compatibility forms read as their plain letters ("ＡＭＥ" as "AME").
    const QString folded =
        QString::fromStdString(NameText(name)).normalized(QString::NormalizationForm_KC).toLower().toCaseFolded();
    QString text;
    text.reserve(folded.size());
    for (const QChar c : folded) {
        // The dot above that a capital İ leaves on its small i, and the sharp s that folds into two.
        if (c == QChar(0x0307) && text.endsWith(u'i')) continue;
        if (c == QChar(0x00DF)) text += u"ss";
        // The dotless ı is an i, as the dotted İ is.
        else if (c == QChar(0x0131)) text += u'i';
        else text += c;
    }
    return text.normalized(QString::NormalizationForm_KC).toStdString();
}

}  // namespace orvale::backend
