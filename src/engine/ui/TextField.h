#pragma once

#include "engine/ui/Button.h"

namespace orvale {

/// One line of typed text. QML: `TextField { placeholderTerm; characterLimit; size; color; padding }`.
class TextField : public Selectable {
public:
    std::string Text() const;
    void SetText(std::string_view text);
    /// In UTF-16 units; 0 is no limit.
    void SetCharacterLimit(int limit);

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
    Ref<Node> _input;
    Subject<std::string> _changed;
    Subject<std::string> _submitted;
    Subject<std::string> _ended;
};

}  // namespace orvale
