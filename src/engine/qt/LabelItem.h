#pragma once

#include <QTextLayout>

#include "engine/qt/GraphicItem.h"
#include "engine/qt/Markup.h"

namespace orvale {

/// The QML type `Label`; see the component of that name.
class LabelItem : public GraphicItem {
    Q_OBJECT
    ORVALE_PROPERTY(QString, text, Text, {}, Translate())
    ORVALE_PROPERTY(QString, term, Term, {}, Translate())
    ORVALE_PROPERTY(bool, plain, Plain, false, Translate())
    ORVALE_PROPERTY(qreal, size, FontSize, 40, Measure())
    /// The smallest size that it shrinks to; by default half the size. At the size itself, a wrapping label keeps
    /// its size and breaks a word that is longer than its width.
    ORVALE_PROPERTY(qreal, minSize, MinSize, 0, Measure())
    ORVALE_PROPERTY(bool, bold, Bold, true, Measure())
    ORVALE_PROPERTY(bool, wrap, Wrap, true, Measure())
    /// Limits a label that has no width of its own.
    ORVALE_PROPERTY(qreal, maxWidth, MaxWidth, 0, Measure())
    ORVALE_PROPERTY(qreal, lineSpacing, LineSpacing, 1, Measure())
    ORVALE_PROPERTY(QString, align, Align, QStringLiteral("center"), Repaint())
    ORVALE_PROPERTY(QString, valign, VerticalAlign, QStringLiteral("center"), Repaint())
    ORVALE_PROPERTY(QColor, color, TextColor, QColor(0x5b, 0x3a, 0x24), ColorChanged())
    ORVALE_PROPERTY(qreal, outline, Outline, 0, Repaint())
    ORVALE_PROPERTY(QColor, outlineColor, OutlineColor, QColor(0x5b, 0x3a, 0x24), Repaint())
    /// How far the shadow falls below the text.
    ORVALE_PROPERTY(qreal, shadow, Shadow, 0, Repaint())
    ORVALE_PROPERTY(QColor, shadowColor, ShadowColor, QColor(0, 0, 0, 80), Repaint())
    ORVALE_PROPERTY(QColor, gradientTop, GradientTop, Qt::white, Repaint())
    ORVALE_PROPERTY(QColor, gradientBottom, GradientBottom, Qt::white, Repaint())
    ORVALE_PROPERTY(int, visibleCharacters, VisibleCharacters, -1, Repaint())

    /// How much larger than its size a netbook's short screen lays its text out (see `Lift`); 1 on every other screen.
    /// A box that holds a text with no room to spare grows by it.
    Q_PROPERTY(qreal lift READ TextLift NOTIFY liftChanged)

public:
    using GraphicItem::GraphicItem;

    qreal TextLift() const { return _lift; }
    Q_SIGNAL void liftChanged();

    /// The text, or the term's translation, with its tags.
    const QString& Shown() const { return _shown; }
    int CharacterCount() const { return static_cast<int>(_markup.text.size()); }
    QSizeF PreferredSize() const { return {_naturalWidth, implicitHeight()}; }
    /// The size of its smallest letters as drawn, once shrunk to fit; 0 without text.
    qreal DrawnSize() const;
    /// The scale that it lays its text out at to fit, against its own size; 1 without text, and for one drawn at its
    /// size or larger.
    qreal FitScale() const;
    /// Whether its text runs past its box even at its smallest size, wider or taller than the box: what lies past it
    /// is cut off or drawn over its neighbours.
    bool Overflows() const;
    /// Takes up the size that the screen and the popups holding it draw it at (see `Lift`).
    Q_SLOT void Refit();

    /// Replaces the text and the term in one step. `literal` shows its tags as they are.
    void ShowText(const QString& text, bool literal);
    void Translate();

    Picture CurrentPicture(qreal resolution) override;
    void Prepare(qreal resolution) override;
    bool PictureAtHand(qreal resolution) const override;
    /// The stroke of a glyph's outline `width` wide, worked out once for each glyph and width. `glyphKey` names the
    /// glyph: its font, size and index.
    static QPainterPath GlyphStroke(const QString& glyphKey, const QPainterPath& glyph, qreal width);
    const ComponentType* OwnComponent() const override;
    /// Lets go of the pictures drawn that no label shows any more, which otherwise go only as others are drawn.
    static void LetGo();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void WorldChanged() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void Measure();
    /// How much larger than its size it lays its text out, so that its smallest letters are drawn at
    /// `Canvas::SmallestTextPixels` on a screen that draws the canvas at fewer device pixels a unit than the
    /// least, a netbook's short one, inside popups drawn smaller to fit it (their `fitScale`). 1 everywhere else.
    qreal Lift() const;
    /// The size of its smallest letters before it shrinks to fit.
    qreal SmallestSize() const;
    /// Hears the popups that hold it draw themselves smaller or larger.
    void WatchFits();
    void Repaint();
    void ColorChanged();
    /// Breaks the text into lines at `scale` times its size, and gives the size of the block.
    QSizeF LayOut(QTextLayout& layout, qreal scale, qreal width, bool breakWords) const;
    /// The block that LayOut gives, found again for a text laid out before alike.
    QSizeF Measured(qreal scale, qreal width, bool breakWords) const;
    /// Lays the text out as large as fits, and gives that scale.
    qreal LayOutToFit(QTextLayout& layout, QSizeF& block) const;
    /// Draws the picture, or takes that of a label that looked the same. False, with nothing done, when another thread
    /// is drawing that one and the label does not `wait` for it.
    bool Render(qreal resolution, bool waits);
    /// The resolution that it draws at for that of the screen.
    static qreal PictureResolution(qreal resolution);
    void Draw(qreal resolution);
    /// All that the picture depends on.
    QByteArray LookKey(qreal resolution) const;

    QString _shown;
    Markup _markup;
    bool _literal = false;
    bool _replacing = false;
    bool _measuring = false;
    qreal _naturalWidth = 0;
    qreal _lift = 1;
    std::vector<QMetaObject::Connection> _fits;

    Picture _picture;
    /// 0 while the picture is out of date.
    qreal _pictureResolution = 0;
    QRgb _pictureColor = 0;
};

}  // namespace orvale
