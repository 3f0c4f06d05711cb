#include "engine/qt/LabelItem.h"

#include <QCache>
#include <QGlyphRun>
#include <QMetaProperty>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRawFont>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "engine/base/Localization.h"
#include "engine/qt/Convert.h"
#include "engine/qt/NodeState.h"
#include "engine/qt/Parallel.h"
#include "engine/qt/Stage.h"
#include "engine/scene/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"

namespace orvale {
namespace {

constexpr qreal Unbounded = 1e6;
constexpr qreal LineHeight = 1.2;
/// From the top of a line to its baseline; puts capitals in the middle of the line whatever the font.
constexpr qreal Baseline = 0.94;
constexpr qreal CapHeight = 0.72;
constexpr qreal ShrinkStep = 0.95;
/// The share of a line that is empty above and below the letters, and so may lie outside the label.
constexpr qreal LineSlack = 0.25;
/// Even the boldest cut of the font is slender, so every letter is thickened by this share of its size.
constexpr qreal Weight = 0.028;
constexpr qreal BoldTagWeight = 0.07;

/// A letter's outline where it stands, and the box round it once it is needed.
struct Letter {
    QPainterPath path;
    QRectF bounds;
    /// The glyph's outline where the font draws it, and what names it in the caches.
    QPainterPath glyph;
    QString key;
    QPointF at;
    /// The glyph's strokes at the width of the outline and shadow and at its span's weight, where the font draws it;
    /// empty where that width is no wider than a pixel.
    QPainterPath rim, weight;
};

/// The letters of one span on one line.
struct Shape {
    std::vector<Letter> letters;
    /// All of them.
    QPainterPath path;
    QColor color;
    qreal weight;
    qreal baseline;
};

/// One pass of paint over some of the shapes, as one path.
struct Coat {
    std::vector<const Shape*> shapes;
    /// Those shapes together.
    const QPainterPath* whole;
    QPointF offset;
    QBrush brush;
    qreal thickening;
    QPainter::CompositionMode mode;
    /// The letters' strokes of that thickening, when they are filled letter by letter.
    QPainterPath Letter::* strokes = nullptr;
};

QFont GameFont(qreal size, bool bold) {
    QFont font;
    // Emoji that players type come from the colour font, whatever the system would fall back on.
    font.setFamilies({"Quicksand", "Noto Sans", TextField::PictureFont});
    font.setPixelSize(std::max(1, qRound(size)));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

qreal Share(const QString& alignment) {
    if (alignment == "left" || alignment == "top") return 0;
    return alignment == "right" || alignment == "bottom" ? 1 : 0.5;
}

constexpr int KeptOutlines = 20000;

QString GlyphKey(const QRawFont& font, quint32 glyph) {
    return QString("%1/%2/%3/%4/%5")
        .arg(font.familyName(), font.styleName())
        .arg(font.pixelSize())
        .arg(font.weight())
        .arg(glyph);
}

/// A glyph's outline, each read once: reading it runs the font's hinting program. Labels are drawn on several
/// threads, and each has its own copy of the font.
QPainterPath OutlineOf(const QRawFont& font, quint32 glyph, const QString& key) {
    static std::mutex shared;
    static QCache<QString, QPainterPath> outlines(KeptOutlines);
    {
        const std::scoped_lock lock(shared);
        if (const QPainterPath* outline = outlines.object(key)) return *outline;
    }
    QPainterPath outline = font.pathForGlyph(glyph);
    const std::scoped_lock lock(shared);
    outlines.insert(key, new QPainterPath(outline));
    return outline;
}

/// Some 3 MB of strokes, by the points in them: a few hundred glyphs at a size and width, more than a screen shows.
constexpr int KeptStrokePoints = 128 * 1024;
/// Qt draws a stroke of up to a pixel as a line, and the scale it compares with may be off by a rounding.
constexpr qreal WidthSlack = 0.01;

std::vector<Letter> LettersOf(const QList<QGlyphRun>& runs, QPointF offset) {
    std::vector<Letter> letters;
    for (const QGlyphRun& run : runs) {
        const QRawFont font = run.rawFont();
        // The colour font's glyphs are pictures; asking it for their outlines spoils the pictures too.
        if (font.familyName() == TextField::PictureFont) continue;
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            QString key = GlyphKey(font, glyphs[i]);
            QPainterPath outline = OutlineOf(font, glyphs[i], key);
            if (outline.isEmpty()) continue;
            const QPointF at = positions[i] + offset;
            letters.push_back({outline.translated(at), {}, std::move(outline), std::move(key), at, {}, {}});
        }
    }
    return letters;
}

/// The glyphs of a run that the font draws as pictures rather than outlines (colour emoji), where they stand. They
/// are painted over the letters as they come, without the letters' outline, shadow or tint.
QGlyphRun PicturesOf(const QGlyphRun& run, QPointF offset, QRectF& ink) {
    QGlyphRun pictures;
    const QRawFont font = run.rawFont();
    if (font.familyName() != TextField::PictureFont) return pictures;
    // The font as a fallback of the game's paints no pictures; the same font opened by its own name does.
    QFont own(font.familyName());
    own.setPixelSize(std::max(1, qRound(font.pixelSize())));
    QRawFont picturing = QRawFont::fromFont(own);
    picturing.setPixelSize(font.pixelSize());
    QList<quint32> glyphs;
    QList<QPointF> places;
    const QList<quint32> indexes = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    // A square of the font's size on the baseline holds each picture.
    const qreal side = font.pixelSize() * 1.25;
    for (qsizetype i = 0; i < indexes.size(); ++i) {
        if (indexes[i] == 0) continue;
        glyphs.append(indexes[i]);
        places.append(positions[i] + offset);
        ink |= QRectF(0, -side, side, side * 1.25).translated(positions[i] + offset);
    }
    if (glyphs.isEmpty()) return pictures;
    pictures.setRawFont(picturing);
    pictures.setGlyphIndexes(glyphs);
    pictures.setPositions(places);
    return pictures;
}

/// The pictures of the labels on show, by all that their look depends on: a list shows the same words in many rows,
/// and each is drawn once. A picture that no label shows any more is let go.
class DrawnLabels {
public:
    /// The picture drawn for `key`. When there is none, the caller draws it and gives it to Keep; but while another
    /// thread draws it, one that `waits` waits for it and one that does not is told that it is drawing (`drawing`).
    std::optional<Picture> Find(const QByteArray& key, bool waits, bool& drawing) {
        std::unique_lock lock(_shared);
        for (;;) {
            // Found after a wait for another thread, which leaves nothing being drawn.
            if (const auto found = _pictures.find(key); found != _pictures.end()) {
                drawing = false;
                return found->second;
            }
            drawing = _drawing.contains(key);
            if (!drawing || !waits) break;
            _drawn.wait(lock);
        }
        if (!drawing) _drawing.insert(key);
        return std::nullopt;
    }

    /// Ends the drawing of `key` that Find left to the caller.
    void Keep(const QByteArray& key, const Picture& picture) {
        constexpr int PruneEvery = 64;
        {
            const std::scoped_lock lock(_shared);
            _drawing.erase(key);
            if (!picture.image.isNull()) {
                if (++_kept % PruneEvery == 0) Prune();
                _pictures.insert_or_assign(key, picture);
            }
        }
        _drawn.notify_all();
    }

    void LetGo() {
        const std::scoped_lock lock(_shared);
        Prune();
    }

private:
    /// Lets go of the pictures that only this copy is left of. Under `_shared`.
    void Prune() {
        std::erase_if(_pictures, [](const auto& entry) { return entry.second.image.isDetached(); });
    }

    std::mutex _shared;
    std::condition_variable _drawn;
    std::unordered_map<QByteArray, Picture> _pictures;
    std::unordered_set<QByteArray> _drawing;
    int _kept = 0;
};

DrawnLabels& Drawn() {
    static DrawnLabels drawn;
    return drawn;
}

template <class... Values>
void Append(QByteArray& key, const Values&... values) {
    (key.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
}

void Append(QByteArray& key, const QString& text) {
    Append(key, text.size());
    key.append(reinterpret_cast<const char*>(text.constData()), text.size() * qsizetype{sizeof(QChar)});
}

QColor Multiplied(const QColor& a, const QColor& b) {
    return QColor::fromRgbF(a.redF() * b.redF(), a.greenF() * b.greenF(), a.blueF() * b.blueF(),
                            a.alphaF() * b.alphaF());
}

/// Thickens the letters that `reaches` takes by the coat's stroke, then fills `path`, which holds them. A stroke
/// wider than a pixel is filled glyph by glyph, from the glyph's own: the rasteriser goes over a path once for each
/// band of rows whose edges its memory holds, and the stroke of a whole label crosses itself so often that it takes
/// many bands. Where the outlines of two letters meet, the one is blended over the other instead of both as one.
void Paint(QPainter& painter, const Coat& coat, const QPainterPath& path,
           const std::function<bool(const Letter&)>& reaches) {
    painter.setCompositionMode(coat.mode);
    if (coat.strokes) {
        for (const Shape* shape : coat.shapes)
            for (const Letter& letter : shape->letters) {
                if (!reaches(letter)) continue;
                // A copy of its own, since painting a path also keeps things in it, and the glyph's is shared.
                QPainterPath stroke;
                stroke.addPath(letter.*coat.strokes);
                stroke.setFillRule(Qt::WindingFill);
                stroke.translate(letter.at);
                if (!coat.offset.isNull()) stroke.translate(coat.offset);
                painter.fillPath(stroke, coat.brush);
            }
    } else if (coat.thickening > 0) {
        painter.strokePath(path, QPen(coat.brush, coat.thickening, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    painter.fillPath(path, coat.brush);
}

std::vector<const Shape*> Everything(const std::vector<Shape>& shapes) {
    std::vector<const Shape*> all;
    for (const Shape& shape : shapes) all.push_back(&shape);
    return all;
}

/// The rasteriser's work on a row grows with the square of the edges that cross it, so a wide picture is drawn in
/// tiles, each with only the letters that reach it. `reach` is how far paint goes beyond a letter's outline, in units.
void PaintTiled(QImage& image, QPoint origin, qreal resolution, std::vector<Shape>& shapes,
                const std::vector<Coat>& coats, qreal reach) {
    constexpr QSize Tile(128, 128);
    const QTransform toPixels = QTransform::fromTranslate(-origin.x(), -origin.y()).scale(resolution, resolution);
    if (image.width() <= Tile.width() && image.height() <= Tile.height()) {
        QImage canvas = PaintingOn(image);
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setTransform(toPixels);
        for (const Coat& coat : coats)
            Paint(painter, coat, coat.offset.isNull() ? *coat.whole : coat.whole->translated(coat.offset),
                  [](const Letter&) { return true; });
        return;
    }
    // Worked out here, since a path keeps its bounds in itself once asked, and so may not be shared meanwhile.
    for (Shape& shape : shapes)
        for (Letter& letter : shape.letters) letter.bounds = letter.path.boundingRect();
    PaintInTiles(image, toPixels, Tile, [&](QPainter& painter, const QRectF& area) {
        for (const Coat& coat : coats) {
            const auto reaches = [&](const Letter& letter) {
                return letter.bounds.adjusted(-reach, -reach, reach, reach).translated(coat.offset).intersects(area);
            };
            // Each path a copy of its own, since painting a path also keeps things in it.
            QPainterPath path;
            path.setFillRule(Qt::WindingFill);
            for (const Shape* shape : coat.shapes)
                for (const Letter& letter : shape->letters)
                    if (reaches(letter))
                        path.addPath(coat.offset.isNull() ? letter.path : letter.path.translated(coat.offset));
            if (!path.isEmpty()) Paint(painter, coat, path, reaches);
        }
    });
}

/// The index of an item type's `fitScale`, or -1. Every label asks each item above it, and a template's items share
/// their type: asked by name, the type's properties would be compared one by one each time.
int FitScaleIndex(const QMetaObject* type) {
    struct Known {
        int index;
        int properties;
    };
    static std::unordered_map<const QMetaObject*, Known> known;
    if (const auto found = known.find(type); found != known.end()) {
        const Known& was = found->second;
        // A type that went and left its place to another is asked anew.
        if (was.properties == type->propertyCount() &&
            (was.index < 0 || std::strcmp(type->property(was.index).name(), "fitScale") == 0))
            return was.index;
    }
    const int index = type->indexOfProperty("fitScale");
    known.insert_or_assign(type, Known{index, type->propertyCount()});
    return index;
}

}  // namespace

void LabelItem::LetGo() { Drawn().LetGo(); }

QPainterPath LabelItem::GlyphStroke(const QString& glyphKey, const QPainterPath& glyph, qreal width) {
    static std::mutex shared;
    static QCache<QString, QPainterPath> strokes(KeptStrokePoints);
    const QString key = glyphKey + '/' + QString::number(width, 'g', 17);
    {
        const std::scoped_lock lock(shared);
        if (const QPainterPath* stroke = strokes.object(key)) return *stroke;
    }
    const QPainterPath stroke =
        QPainterPathStroker(QPen(Qt::black, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)).createStroke(glyph);
    const std::scoped_lock lock(shared);
    strokes.insert(key, new QPainterPath(stroke), std::max(1, stroke.elementCount()));
    return stroke;
}

const ComponentType* LabelItem::OwnComponent() const {
    static const ComponentType type = ComponentType::Of<Label>("Label");
    return &type;
}

void LabelItem::componentComplete() {
    GraphicItem::componentComplete();
    WatchFits();
    Translate();
}

void LabelItem::itemChange(ItemChange change, const ItemChangeData& data) {
    GraphicItem::itemChange(change, data);
    if (change == ItemParentHasChanged && isComponentComplete()) {
        WatchFits();
        Refit();
    }
}

void LabelItem::WorldChanged() {
    GraphicItem::WorldChanged();
    Refit();
}

void LabelItem::WatchFits() {
    for (const QMetaObject::Connection& fit : _fits) disconnect(fit);
    _fits.clear();
    static const QMetaMethod refit = staticMetaObject.method(staticMetaObject.indexOfSlot("Refit()"));
    for (QQuickItem* above = parentItem(); above; above = above->parentItem()) {
        const int index = FitScaleIndex(above->metaObject());
        if (index < 0) continue;
        const QMetaProperty fit = above->metaObject()->property(index);
        // Later, not at once: the popup's size follows from this label's, and it settles in a few steps.
        if (fit.hasNotifySignal())
            _fits.push_back(connect(above, fit.notifySignal(), this, refit, Qt::QueuedConnection));
    }
}

qreal LabelItem::SmallestSize() const {
    qreal smallest = _size;
    for (const Markup::Span& span : _markup.spans)
        if (span.size > 0 && !_markup.text.mid(span.start, span.length).trimmed().isEmpty())
            smallest = std::min(smallest, span.size);
    return smallest;
}

qreal LabelItem::Lift() const {
    if (!Stage::Exists() || _markup.text.trimmed().isEmpty()) return 1;
    qreal pixels = Canvas::DevicePixelsPerUnit();
    // Every other screen draws a 20-unit text at 10 device pixels or more, and the town has its own zoom.
    if (pixels <= 0 || pixels >= Canvas::SmallestDevicePixelsPerUnit) return 1;
    for (QQuickItem* above = parentItem(); above; above = above->parentItem()) {
        if (const auto* node = qobject_cast<NodeItem*>(above); node && node->IsWorldRoot()) return 1;
        const int index = FitScaleIndex(above->metaObject());
        if (index < 0) continue;
        const QVariant fit = above->metaObject()->property(index).read(above);
        if (fit.isValid() && fit.toReal() > 0) pixels *= fit.toReal();
    }
    // In whole units, so that a popup whose height follows from its texts' settles.
    const qreal least = std::ceil(Canvas::SmallestTextPixels / pixels - 0.01);
    return std::max<qreal>(1, least / SmallestSize());
}

void LabelItem::Refit() {
    if (isComponentComplete() && Lift() != _lift) Measure();
}

void LabelItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    GraphicItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.width() != oldGeometry.width()) Measure();
    else if (newGeometry.height() != oldGeometry.height()) Repaint();
}

void LabelItem::ShowText(const QString& text, bool literal) {
    if (text == _text && _term.isEmpty() && literal == _literal) return;
    _replacing = true;
    _literal = literal;
    SetTerm({});
    SetText(text);
    _replacing = false;
    Translate();
}

void LabelItem::Translate() {
    if (!isComponentComplete() || _replacing) return;
    const QString before =
        std::exchange(_shown, _term.isEmpty() ? _text : ToQt(Localization::Get(_term.toStdString())));
    if (Node* node = GetNode(); node && !SameWords(before, _shown)) node->State().NoteMeaning();
    _markup = _plain || (_literal && _term.isEmpty()) ? Markup::Plain(_shown) : Markup::Parse(_shown);
    Measure();
}

void LabelItem::Measure() {
    if (!isComponentComplete() || std::exchange(_measuring, true)) return;
    const qreal lift = std::exchange(_lift, Lift());
    QSizeF block = _markup.text.isEmpty() ? QSizeF(0, _size * LineHeight) : Measured(_lift, Unbounded, false);
    _naturalWidth = std::ceil(block.width());
    setImplicitWidth(_maxWidth > 0 ? std::min(_maxWidth, _naturalWidth) : _naturalWidth);
    // A label that may not shrink breaks a word longer than its width, and is as tall as the lines that makes.
    if (_wrap && width() > 0 && width() < _naturalWidth) block = Measured(_lift, width(), _minSize >= _size);
    setImplicitHeight(std::ceil(block.height()));
    _measuring = false;
    Repaint();
    if (_lift != lift) Q_EMIT liftChanged();
}

void LabelItem::Repaint() {
    _pictureResolution = 0;
    LookChanged();
}

void LabelItem::ColorChanged() {
    // A fade needs no new image.
    if (_color.rgb() == _pictureColor) LookChanged();
    else Repaint();
}

QSizeF LabelItem::LayOut(QTextLayout& layout, qreal scale, qreal width, bool breakWords) const {
    QTextOption option;
    option.setUseDesignMetrics(true);
    option.setWrapMode(breakWords ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.setFont(GameFont(_size * scale, _bold));
    layout.setCacheEnabled(true);

    QList<QTextLayout::FormatRange> formats;
    for (const Markup::Span& span : _markup.spans) {
        if (span.size <= 0 && !span.italic) continue;
        QFont font = GameFont((span.size > 0 ? span.size : _size) * scale, _bold);
        font.setItalic(span.italic);
        formats.append({span.start, span.length, {}});
        formats.back().format.setFont(font);
    }
    layout.setFormats(formats);

    QSizeF block(0, 0);
    qreal top = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        qreal size = _size;
        for (const Markup::Span& span : _markup.spans)
            if (span.start < line.textStart() + line.textLength() && span.start + span.length > line.textStart())
                size = std::max(size, span.size);
        size *= scale;
        line.setPosition({0, top + size * Baseline - line.ascent()});
        block = {std::max(block.width(), line.naturalTextWidth()), top + size * LineHeight};
        top += size * LineHeight * _lineSpacing;
    }
    layout.endLayout();
    return block;
}

QSizeF LabelItem::Measured(qreal scale, qreal width, bool breakWords) const {
    // The rows of a list and the copies of a card show the same words, and a label is measured again whenever its
    // width or its holders' change: the blocks of the last texts laid out are kept, as many as a screen measures
    // (some 60 kB), so that a text laid out again alike is found.
    constexpr int KeptBlocks = 256;
    static std::mutex shared;
    static QCache<QByteArray, QSizeF> blocks(KeptBlocks);
    QByteArray key;
    key.reserve(128);
    Append(key, _markup.text);
    for (const Markup::Span& span : _markup.spans) Append(key, span.start, span.length, span.size, span.italic);
    Append(key, _size, _bold, _lineSpacing, scale, width, breakWords);
    {
        const std::scoped_lock lock(shared);
        if (const QSizeF* block = blocks.object(key)) return *block;
    }
    QTextLayout layout(_markup.text);
    const QSizeF block = LayOut(layout, scale, width, breakWords);
    const std::scoped_lock lock(shared);
    blocks.insert(key, new QSizeF(block));
    return block;
}

qreal LabelItem::LayOutToFit(QTextLayout& layout, QSizeF& block) const {
    const qreal room = width() > 0 ? width() + 0.5 : Unbounded;
    const qreal lineWidth = _wrap ? room : Unbounded;
    const qreal smallest = _minSize > 0 ? std::min(_minSize / _size, 1.0) : 0.5;
    const auto fits = [&](qreal scale) {
        block = LayOut(layout, scale, lineWidth, false);
        const bool tooTall = height() > 0 && block.height() - _size * scale * LineSlack > height();
        return block.width() <= room && !tooTall;
    };
    // A lifted text that has no room for all of its lift keeps what fits, and never less than its own size for it.
    for (qreal scale = _lift; scale > 1; scale *= ShrinkStep)
        if (fits(scale)) return scale;
    for (qreal scale = 1; scale > smallest; scale *= ShrinkStep)
        if (fits(scale)) return scale;
    block = LayOut(layout, smallest, lineWidth, true);
    return smallest;
}

qreal LabelItem::FitScale() const {
    if (_markup.text.trimmed().isEmpty()) return 1;
    QTextLayout layout(_markup.text);
    QSizeF block;
    return std::min<qreal>(1, LayOutToFit(layout, block));
}

bool LabelItem::Overflows() const {
    if (_markup.text.trimmed().isEmpty()) return false;
    QTextLayout layout(_markup.text);
    QSizeF block;
    const qreal scale = LayOutToFit(layout, block);
    const bool tooWide = width() > 0 && block.width() > width() + 0.5;
    const bool tooTall = height() > 0 && block.height() - _size * scale * LineSlack > height();
    return tooWide || tooTall;
}

qreal LabelItem::DrawnSize() const {
    if (_markup.text.trimmed().isEmpty()) return 0;
    QTextLayout layout(_markup.text);
    QSizeF block;
    return SmallestSize() * LayOutToFit(layout, block);
}

QByteArray LabelItem::LookKey(qreal resolution) const {
    QByteArray key;
    key.reserve(256);
    Append(key, _markup.text);
    for (const Markup::Span& span : _markup.spans)
        Append(key, span.start, span.length, span.color.isValid() ? span.color.rgba() : 0u, span.color.isValid(),
               span.size, span.bold, span.italic);
    Append(key, resolution, width(), height(), _size * _lift, _minSize, _lineSpacing, _bold, _wrap, _visibleCharacters);
    Append(key, _color.rgb(), _outline, _outlineColor.rgba(), _shadow, _shadowColor.rgba(), _gradientTop.rgba(),
           _gradientBottom.rgba());
    Append(key, _align);
    Append(key, _valign);
    return key;
}

bool LabelItem::Render(qreal resolution, bool waits) {
    const QByteArray key = LookKey(resolution);
    bool drawing = false;
    std::optional<Picture> drawn = Drawn().Find(key, waits, drawing);
    if (drawing) return false;
    _picture = {};
    _pictureColor = _color.rgb();
    if (drawn) {
        _picture = std::move(*drawn);
        return true;
    }
    Draw(resolution);
    Drawn().Keep(key, _picture);
    return true;
}

void LabelItem::Draw(qreal resolution) {
    QTextLayout layout(_markup.text);
    QSizeF block;
    const qreal size = _size * LayOutToFit(layout, block);
    const qreal top = (height() - block.height()) * Share(_valign);
    const int shown = _visibleCharacters < 0 ? CharacterCount() : _visibleCharacters;

    std::vector<Shape> shapes;
    std::vector<QGlyphRun> pictures;
    QRectF pictureInk;
    QPainterPath all;
    all.setFillRule(Qt::WindingFill);
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const QPointF offset((width() - line.naturalTextWidth()) * Share(_align) - line.naturalTextRect().left(), top);
        for (const Markup::Span& span : _markup.spans) {
            const int from = std::max(span.start, line.textStart());
            const int to = std::min({span.start + span.length, line.textStart() + line.textLength(), shown});
            if (from >= to) continue;
            const QList<QGlyphRun> runs = line.glyphRuns(from, to - from);
            std::vector<Letter> letters = LettersOf(runs, offset);
            for (const QGlyphRun& run : runs)
                if (QGlyphRun drawn = PicturesOf(run, offset, pictureInk); !drawn.glyphIndexes().isEmpty())
                    pictures.push_back(std::move(drawn));
            QPainterPath path;
            path.setFillRule(Qt::WindingFill);
            for (const Letter& letter : letters) path.addPath(letter.path);
            all.addPath(path);
            shapes.push_back({std::move(letters), std::move(path),
                              span.color.isValid() ? span.color : QColor(_color.rgb()),
                              size * (span.bold ? BoldTagWeight
                                      : _bold   ? Weight
                                                : 0),
                              top + line.y() + line.ascent()});
        }
    }
    if (all.isEmpty() && pictures.empty()) return;

    const qreal rim = 2 * _outline + (_bold ? size * Weight : 0);
    const qreal margin = _outline + size * BoldTagWeight + 1 / resolution;
    const QRectF letters = all.isEmpty() ? pictureInk : all.boundingRect() | pictureInk;
    const QRectF ink = letters.adjusted(-margin, -margin, margin, margin + std::max(_shadow, 0.0));
    const QRect pixels = QRectF(ink.topLeft() * resolution, ink.size() * resolution).toAlignedRect();
    _picture.rect = {QPointF(pixels.topLeft()) / resolution, QSizeF(pixels.size()) / resolution};
    _picture.image = QImage(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    _picture.image.fill(Qt::transparent);

    // Narrower strokes are drawn as lines a pixel wide, which are cheap and look otherwise.
    const auto byGlyph = [&](qreal width) { return width * resolution > 1 + WidthSlack; };
    const bool rimByGlyph = (_shadow != 0 || _outline > 0) && byGlyph(rim);
    for (Shape& shape : shapes)
        for (Letter& letter : shape.letters) {
            if (rimByGlyph) letter.rim = GlyphStroke(letter.key, letter.glyph, rim);
            if (byGlyph(shape.weight)) letter.weight = GlyphStroke(letter.key, letter.glyph, shape.weight);
        }
    QPainterPath Letter::* const rimStrokes = rimByGlyph ? &Letter::rim : nullptr;

    std::vector<Coat> coats;
    // Stroke and fill overlap; replacing pixels keeps a translucent shadow even.
    if (_shadow != 0)
        coats.push_back(
            {Everything(shapes), &all, {0, _shadow}, _shadowColor, rim, QPainter::CompositionMode_Source, rimStrokes});
    if (_outline > 0)
        coats.push_back(
            {Everything(shapes), &all, {}, _outlineColor, rim, QPainter::CompositionMode_SourceOver, rimStrokes});
    for (const Shape& shape : shapes) {
        QLinearGradient gradient(0, shape.baseline - size * CapHeight, 0, shape.baseline);
        gradient.setStops({{0, Multiplied(shape.color, _gradientTop)}, {1, Multiplied(shape.color, _gradientBottom)}});
        coats.push_back({{&shape},
                         &shape.path,
                         {},
                         _gradientTop == _gradientBottom ? QBrush(gradient.stops()[0].second) : QBrush(gradient),
                         shape.weight,
                         QPainter::CompositionMode_SourceOver,
                         byGlyph(shape.weight) ? &Letter::weight : nullptr});
    }
    if (!all.isEmpty())
        PaintTiled(_picture.image, pixels.topLeft(), resolution, shapes, coats, rim + size * BoldTagWeight);
    if (pictures.empty()) return;
    QImage canvas = PaintingOn(_picture.image);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setTransform(QTransform::fromTranslate(-pixels.left(), -pixels.top()).scale(resolution, resolution));
    for (const QGlyphRun& run : pictures) painter.drawGlyphRun({0, 0}, run);
}

qreal LabelItem::PictureResolution(qreal resolution) {
    // In a small window, drawing finer than the screen keeps the letters crisp wherever they land.
    return resolution < 1 ? std::min(2 * resolution, 1.0) : resolution;
}

Picture LabelItem::CurrentPicture(qreal resolution) {
    if (_markup.text.isEmpty()) return {};
    resolution = PictureResolution(resolution);
    if (std::exchange(_pictureResolution, resolution) != resolution) Render(resolution, true);
    _picture.opacity = _color.alphaF();
    return _picture;
}

bool LabelItem::PictureAtHand(qreal resolution) const {
    return _markup.text.isEmpty() || _pictureResolution == PictureResolution(resolution);
}

void LabelItem::Prepare(qreal resolution) {
    resolution = PictureResolution(resolution);
    if (_markup.text.isEmpty() || _pictureResolution == resolution) return;
    // The same words in many rows of a new screen: one thread draws them, and the others go on to other labels
    // rather than wait for it. These take the picture when the frame asks for it.
    if (Render(resolution, false)) _pictureResolution = resolution;
}

}  // namespace orvale
