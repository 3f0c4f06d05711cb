/*
 * Passes each call straight to the Qt item behind the label's node, converting text, colours and
 * sizes on the way; the component has no fields of its own, so all the state lives in that item.
 */
#include "engine/ui/Label.h"

#include "engine/qt/Convert.h"
#include "engine/qt/LabelItem.h"

namespace orvale {

// Looked up anew at each call. The cast is to a reference, so a node whose item is of another type
// throws `std::bad_cast` rather than giving null.
LabelItem& Label::Item() const { return dynamic_cast<LabelItem&>(*GetNode()->Item()); }

std::string Label::Text() const { return Item().Shown().toStdString(); }
void Label::SetText(std::string_view text) { Item().ShowText(ToQt(text), false); }
// Plain decimal digits without grouping: 1234567 becomes "1234567".
void Label::SetText(long long number) { SetText(std::to_string(number)); }
void Label::SetPlainText(std::string_view text) { Item().ShowText(ToQt(text), true); }

void Label::SetTerm(std::string_view term) {
    // An empty term clears the text through `SetText`, which also replaces an earlier term.
    if (term.empty()) SetText(term);
    else Item().SetTerm(ToQt(term));
}

Color Label::GetColor() const { return ToColor(Item().TextColor()); }
void Label::SetColor(Color color) { Item().SetTextColor(ToQt(color)); }
float Label::FontSize() const { return static_cast<float>(Item().FontSize()); }
void Label::SetFontSize(float size) { Item().SetFontSize(size); }
void Label::SetOutline(float width) { Item().SetOutline(width); }
void Label::SetOutlineColor(Color color) { Item().SetOutlineColor(ToQt(color)); }
void Label::SetShadowColor(Color color) { Item().SetShadowColor(ToQt(color)); }

void Label::SetGradient(Color top, Color bottom) {
    Item().SetGradientTop(ToQt(top));
    Item().SetGradientBottom(ToQt(bottom));
}

int Label::CharacterCount() const { return Item().CharacterCount(); }
int Label::VisibleCharacters() const { return Item().VisibleCharacters(); }
// Not clamped here, since a negative count has a meaning of its own.
void Label::SetVisibleCharacters(int count) { Item().SetVisibleCharacters(count); }
Vec2 Label::PreferredSize() const { return ToVec2(Item().PreferredSize()); }
float Label::DrawnSize() const { return static_cast<float>(Item().DrawnSize()); }
float Label::FitScale() const { return static_cast<float>(Item().FitScale()); }
bool Label::Overflows() const { return Item().Overflows(); }

}  // namespace orvale
