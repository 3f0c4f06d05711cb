#include "engine/ui/TextField.h"

#include <QChar>
#include <QFont>
#include <QGlyphRun>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>
#include <unordered_map>

namespace orvale {

// The labels draw each letter as its outline, in the game's fonts or the one the system falls back on for it: a
// character that no font has comes out as a box, and one whose font has only pictures (colour emoji) as nothing.
bool TextField::CanDraw(char32_t codePoint) {
    const auto category = QChar::category(codePoint);
    if (QChar::isSpace(codePoint) || category == QChar::Other_Format || category == QChar::Mark_NonSpacing ||
        category == QChar::Mark_Enclosing) {
        return true;
    }
    if (category == QChar::Other_Control || category == QChar::Other_Surrogate ||
        category == QChar::Other_NotAssigned || category == QChar::Other_PrivateUse) {
        return false;
    }
    static std::unordered_map<char32_t, bool> known;
    if (const auto found = known.find(codePoint); found != known.end()) return found->second;
    QFont font;
    font.setFamilies({"Quicksand", "Noto Sans"});
    font.setPixelSize(40);
    font.setBold(true);
    QTextLayout layout(QString::fromUcs4(&codePoint, 1), font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    bool drawn = false;
    bool lacking = false;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        for (const quint32 glyph : run.glyphIndexes()) {
            if (glyph == 0 || raw.pathForGlyph(glyph).isEmpty()) lacking = true;
            else drawn = true;
        }
    }
    return known[codePoint] = drawn && !lacking;
}

}  // namespace orvale
