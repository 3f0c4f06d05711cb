#pragma once

#include "engine/ui/Button.h"

namespace orvale {

/// One line of typed text. QML: `TextField { placeholderTerm; characterLimit; byteLimit; size; color; padding }`.
/// Typing stops at either limit, and what passes it is held back whole, as a reader counts characters: an emoji with
/// its modifiers and joined parts, or a letter with its accents, is never cut in half. A character that the game
/// cannot draw is not taken.
class TextField : public Selectable {
public:
    std::string Text() const;
    void SetText(std::string_view text);
    /// In characters as the player reads them, as `Characters` counts; 0 is no limit.
    void SetCharacterLimit(int limit);
    int CharacterLimit() const;
    /// In bytes of UTF-8, as a text is sent; 0 is no limit.
    void SetByteLimit(int limit);

    /// The characters of a text as the player reads it and the server counts a name: each letter with its accents
    /// once they are composed, and each emoji, is one.
    static int Characters(std::string_view text);
    /// The font of the emoji that players type, which the labels paint as pictures.
    static constexpr const char* PictureFont = "Noto Color Emoji";
    /// Whether the labels can draw the character, in the game's fonts or one the system has for it.
    static bool CanDraw(char32_t codePoint);
    /// Every field's refusals of characters it cannot draw, for the game to say so.
    static Stream<> OnAnyRefused() { return Refusals(); }
    /// A field being typed in has reached one of its limits, or held back what would have passed it, for the game to
    /// say so there and then.
    static Stream<TextField*> OnAnyLimitReached() { return LimitsReached(); }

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
    static Subject<TextField*>& LimitsReached();
    void OnTyped();
    /// Gives way before the cursor, a character at a time, until the text is within the limits. Whether it cut.
    bool KeepWithinLimits(const std::string& text);
    bool IsFull(const std::string& text) const;

    Ref<Node> _input;
    Subject<std::string> _changed;
    Subject<std::string> _submitted;
    Subject<std::string> _ended;
    bool _full = false;
};

}  // namespace orvale
