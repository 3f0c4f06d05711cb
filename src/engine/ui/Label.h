#pragma once

#include "engine/ui/Graphic.h"

namespace orvale {

class LabelItem;

/// Text in the game's font, with `<color=#rrggbb>`, `<color=red>`, `<b>`, `<i>` and `<size=40>` markup.
/// Without a size of its own it is as large as its text. Given a width it wraps; given a height too it shrinks
/// until it fits. Text that other players wrote must go through `SetPlainText`.
///
/// QML: `Label { text; term; size; minSize; color; bold; align: "left"|"center"|"right";
/// valign: "top"|"center"|"bottom"; wrap; maxWidth; lineSpacing; plain; outline; outlineColor; shadow; shadowColor;
/// gradientTop; gradientBottom }`. With `wrap: false` it stays on one line and shrinks to the width.
class Label final : public Graphic {
public:
    std::string Text() const;
    /// Replaces any term.
    void SetText(std::string_view text);
    void SetText(long long number);
    /// Shows the text as it is, tags and all.
    void SetPlainText(std::string_view text);
    /// Shows the term's translation, now and after every change of language.
    void SetTerm(std::string_view term);

    Color GetColor() const override;
    void SetColor(Color color) override;
    float FontSize() const;
    void SetFontSize(float size);
    void SetOutline(float width);
    void SetOutlineColor(Color color);
    void SetShadowColor(Color color);
    /// Multiplies each line from its top to its bottom.
    void SetGradient(Color top, Color bottom);

    /// UTF-16 units of the text without its tags.
    int CharacterCount() const;
    /// For typing text in: the layout stays that of the whole text. Negative shows all.
    int VisibleCharacters() const;
    void SetVisibleCharacters(int count);

    /// The unwrapped width, and the height at the current width.
    Vec2 PreferredSize() const;
    /// How large its smallest letters are drawn, in its own units, once shrunk to fit its box; 0 without text.
    float DrawnSize() const;
    /// How far it has shrunk its text to fit its box: 1 at its own size, down to its `minSize` over its size.
    float FitScale() const;
    /// Whether its text runs past its box even at its `minSize`, so that some of it is cut or lies over what is beside.
    bool Overflows() const;

private:
    LabelItem& Item() const;
};

}  // namespace orvale
