#pragma once

#include "engine/ui/Button.h"

namespace orvale {

/// One line of typed text. QML: `TextField { placeholderTerm; characterLimit; byteLimit; size; color; padding }`.
/// Typing stops at either limit, and a character that the game cannot draw is not taken.
class TextField : public Selectable {
public:
    std::string Text() const;
    void SetText(std::string_view text);
    /// In UTF-16 units; 0 is no limit.
    void SetCharacterLimit(int limit);
    /// In bytes of UTF-8, as a text is sent; 0 is no limit.
    void SetByteLimit(int limit);

    /// Whether the labels can draw the character, in the game's fonts or one the system has for it.
    static bool CanDraw(char32_t codePoint);
    /// Every field's refusals of characters it cannot draw, for the game to say so.
    static Stream<> OnAnyRefused() { return Refusals(); }

    bool IsFocused() const;
    void Focus();
    void Unfocus();

    Stream<std::string> OnValueChanged() { return _changed; }
    /// Enter was pressed.
    Stream<std::string> OnSubmit() { return _submitted; }
    /// The field lost the focus, by Enter or by a press elsewhere.
    Stream<std::string> OnEndEdit() { return _ended; }

protected:
    void Bind(Refs& refs) override;
    void OnDisable() override;

private:
    static Subject<>& Refusals();
    void OnTyped();

    Ref<Node> _input;
    Subject<std::string> _changed;
    Subject<std::string> _submitted;
    Subject<std::string> _ended;
};

}  // namespace orvale
