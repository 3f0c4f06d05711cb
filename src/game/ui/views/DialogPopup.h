#pragma once

#include "game/ui/BasePopup.h"

namespace orvale {

class Button;
class Label;

/// A title, a message and an OK button: what the generic dialogs share.
class MessagePopup : public BasePopup {
protected:
    void Bind(Refs& refs) override;
    /// The message may also be a ready-made text instead of a term.
    void Fill(const std::string& termMsg, const std::string& termTitle, const std::string& termOK, bool buttonEnable);
    /// With `clearUiStack`, the popups that the dialog covered do not come back.
    void Close(bool clearUiStack);

    Ref<Button> _buttonOK;

private:
    Ref<Label> _textMsg, _textTitle, _textOK;
};

/// The OK dialog. It is part of the game scene.
class DialogPopup final : public MessagePopup {
public:
    static inline Ref<DialogPopup> Instance;

    void Construct() { Instance = this; }

    /// Shows the dialog. The stream gives the OK click, once the dialog has closed on it.
    Stream<> DialogObservable(const std::string& termMsg, const std::string& termTitle,
                              const std::string& termOK = "Dialog_OK", bool buttonEnable = true,
                              bool clearUiStack = true);
    void DialogForget(const std::string& termMsg, const std::string& termTitle, const std::string& termOK = "Dialog_OK",
                      bool buttonEnable = true, bool clearUiStack = true) {
        DialogObservable(termMsg, termTitle, termOK, buttonEnable, clearUiStack);
    }
};

/// The yes/no dialog: `UIViewController::GetView<RequestPopup>(ViewDB::Request)`. Each use replaces the last one's
/// actions.
class RequestPopup final : public MessagePopup {
public:
    using Action = std::function<void()>;

    /// `onOK` runs after the dialog has closed.
    void DialogForget(const std::string& termMsg, const std::string& termTitle, const std::string& termOK = "Dialog_OK",
                      const std::string& termNO = "Text_Cancel", Action onOK = {}, bool buttonEnable = true,
                      bool clearUiStack = false);
    /// `onOK` runs before the dialog closes, `onNo` after.
    void DialogForgetNo(const std::string& termMsg, const std::string& termTitle,
                        const std::string& termOK = "Dialog_OK", const std::string& termNO = "Text_Cancel",
                        Action onOK = {}, Action onNo = {}, bool buttonEnable = true, bool clearUiStack = false);

private:
    void Bind(Refs& refs) override;
    void Ask(const std::string& termNO, Action onOK, Action onNo, bool clearUiStack);

    Ref<Button> _buttonNO;
    Ref<Label> _textCancel;
    Lifetime _answers{this};
};

}  // namespace orvale
