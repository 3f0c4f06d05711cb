#pragma once

#include <QColor>
#include <QString>

#include <vector>

namespace orvale {

/// A text without its tags, and the styles that the tags gave to its stretches.
struct Markup {
    struct Span {
        int start = 0;
        int length = 0;
        /// Invalid for the label's own colour.
        QColor color;
        /// 0 for the label's own size.
        qreal size = 0;
        bool bold = false;
        bool italic = false;
    };

    /// Whatever is not a known tag stays in the text.
    static Markup Parse(const QString& source);
    static Markup Plain(const QString& source);

    QString text;
    std::vector<Span> spans;
};

}  // namespace orvale
