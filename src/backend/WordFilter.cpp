#include "backend/WordFilter.h"

#include <QString>
#include <QStringList>

#include <algorithm>

#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Unicode.h"

namespace orvale::backend {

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

/// The word as it is matched: folded (`fold`), lower-cased and stripped of all but word characters.
std::u16string TestForm(const std::u16string& folded) {
    std::u16string form;
    for (const QChar c : QString::fromStdU16String(folded).toLower()) {
        if (IsWordCharacter(c)) form.push_back(c.unicode());
    }
    return form;
}

/// The same letters the other way round. A test form holds no surrogates: they are no word characters.
std::u16string Reversed(std::u16string form) {
    std::ranges::reverse(form);
    return form;
}

bool IsDirectionControl(char32_t point) {
    return point == 0x061C || point == 0x200E || point == 0x200F || (point >= 0x202A && point <= 0x202E) ||
           (point >= 0x2066 && point <= 0x2069);
}

QList<uint> PointsOf(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toUcs4();
}

}  // namespace

bool IsBlankText(std::string_view text) {
    return std::ranges::all_of(PointsOf(text),
                               [](char32_t point) { return Unicode::IsInvisible(point) || QChar::isSpace(point); });
}

const char* NameFault(std::string_view name) {
    const QList<uint> points = PointsOf(name);
    if (std::ranges::any_of(points, [](char32_t point) { return point == '<' || point == '>'; }))
        return "A name may hold no markup characters";
    if (std::ranges::any_of(points, IsDirectionControl)) return "A name may hold no direction controls";
    if (IsBlankText(name)) return "The name is blank";
    return nullptr;
}

WordFilter::WordFilter(const std::vector<std::string>& words) : _root(std::make_unique<Node>()) {
    for (const std::string& word : words) {
        const std::u16string units = QString::fromStdString(word).toStdU16String();
        if (units.empty()) continue;
        Node* node = _root.get();
        for (const char16_t c : units) {
            Node* next = node->Child(c);
            if (!next) {
                node->children.push_back(std::make_unique<Node>(Node{.item = c}));
                next = node->children.back().get();
            }
            node = next;
        }
        node->isEnd = true;
    }
}

WordFilter::~WordFilter() = default;
WordFilter::WordFilter(WordFilter&&) noexcept = default;
WordFilter& WordFilter::operator=(WordFilter&&) noexcept = default;

WordFilter WordFilter::FromContent(const std::string& contentFolder) {
    std::vector<std::string> words;
    const auto tables = Json::TryParse(Files::Read(contentFolder + "/gde_data.json").value_or(""));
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

bool WordFilter::IsDirty(std::u16string_view word, bool overridden) const {
    // Two readings: the look-alikes folded, the letters keeping their accents (for an entry that is written with
    // them), and the letters bare of their marks and hooks, so that an accent, a hook or a combining mark hides no
    // entry. Under an override the letters show the other way round, and are read so too.
    for (const std::u16string& form :
         {TestForm(Unicode::FoldLookalikes(word)), TestForm(Unicode::FoldToBaseLetters(word))}) {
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

}  // namespace orvale::backend
