/*
 * Splits a tagged string into bare text and styled spans. Parse scans it once: each known tag
 * updates the open styles and starts a new span, and other characters lengthen the last one. The
 * spans so cover the text in order without gaps, though some may be empty.
 */
#include "engine/qt/Markup.h"

namespace orvale {
namespace {

/// Markup writes the alpha last, Qt first.
QColor ParseColor(QString text) {
    constexpr int LengthWithAlpha = 9;
    text.remove('"');
    // `#11223380` becomes `#80112233`; quotes left in would spoil the length test.
    if (text.startsWith('#') && text.size() == LengthWithAlpha) text = '#' + text.right(2) + text.mid(1, 6);
    return QColor(text);
}

/// The tags that are open at a place in the text.
struct OpenTags {
    // The innermost comes last, so closing a tag brings back the one around it.
    std::vector<QColor> colors;
    std::vector<qreal> sizes;
    bool bold = false;
    bool italic = false;

    /// False when it is not a tag.
    bool Apply(const QString& tag) {
        if (tag == "b" || tag == "/b") bold = tag == "b";
        else if (tag == "i" || tag == "/i") italic = tag == "i";
        else if (tag.startsWith("color=")) colors.push_back(ParseColor(tag.section('=', 1)));
        else if (tag.startsWith("size=")) sizes.push_back(tag.section('=', 1).toDouble());
        else if (tag == "/color") colors.resize(colors.size() - !colors.empty());
        else if (tag == "/size") sizes.resize(sizes.size() - !sizes.empty());
        else return false;
        return true;
    }

    Markup::Span SpanAt(qsizetype start) const {
        return {static_cast<int>(start),          0,    colors.empty() ? QColor() : colors.back(),
                sizes.empty() ? 0 : sizes.back(), bold, italic};
    }
};

}  // namespace

Markup Markup::Parse(const QString& source) {
    // The unstyled first span gives `spans.back()` something to return before any tag.
    Markup markup{{}, {Span()}};
    OpenTags open;
    for (qsizetype i = 0; i < source.size(); ++i) {
        const qsizetype end = source[i] == '<' ? source.indexOf('>', i) : -1;
        // In `<<b>` the first `<` fails as a tag and stays as text; the scan then still finds
        // `<b>`.
        if (end > i && open.Apply(source.mid(i + 1, end - i - 1))) {
            markup.spans.push_back(open.SpanAt(markup.text.size()));
            i = end;
        } else {
            markup.text += source[i] == '\n' ? QChar(QChar::LineSeparator) : source[i];
            ++markup.spans.back().length;
        }
    }
    return markup;
}

Markup Markup::Plain(const QString& source) {
    // The replacement is one character for one, so the source's size is the span's length.
    return {QString(source).replace('\n', QChar::LineSeparator), {{.length = static_cast<int>(source.size())}}};
}

}  // namespace orvale
