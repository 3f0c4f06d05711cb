/*
 * Fills and shows the generic message dialogs and routes their answers. Both kinds share Fill and
 * Close; the OK dialog reports its click through a stream, while the yes/no dialog passes its
 * callbacks to Ask, which wires both buttons and shows it. The variants differ in whether the OK
 * action runs before or after the dialog hides.
 */
#include "game/ui/views/DialogPopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/foundation/AppUtils.h"

namespace orvale {

ORVALE_COMPONENT(DialogPopup)
ORVALE_COMPONENT(RequestPopup)

void MessagePopup::Bind(Refs& refs) {
    refs("buttonOK", _buttonOK);
    refs("textMsg", _textMsg);
    refs("title", _textTitle);
    refs("textOK", _textOK);
}

void MessagePopup::Fill(const std::string& termMsg, const std::string& termTitle, const std::string& termOK,
                        bool buttonEnable) {
    // Text that is no known localization key is shown as it stands; the title and the button label
    // must be terms.
    AppUtils::CheckLocKey(termMsg) ? _textMsg->SetTerm(termMsg) : _textMsg->SetText(termMsg);
    _textTitle->SetTerm(termTitle);
    _textOK->SetTerm(termOK);
    _buttonOK->SetActive(buttonEnable);
}

void MessagePopup::Close(bool clearUiStack) {
    if (clearUiStack) ClearStack();
    Hide();
}

Stream<> DialogPopup::DialogObservable(const std::string& termMsg, const std::string& termTitle,
                                       const std::string& termOK, bool buttonEnable, bool clearUiStack) {
    Fill(termMsg, termTitle, termOK, buttonEnable);
    Show();
    const auto confirmed = std::make_shared<Subject<>>();
    // If the dialog is shown again before it was answered, the earlier listener would still be
    // there, and one click would confirm both uses.
    _buttonOK->RemoveAllListeners();
    // The lambda holds the subject by shared pointer, which keeps it alive after this method
    // returns.
    _buttonOK->OnClick().First().Subscribe(this, [=, this] {
        Close(clearUiStack);
        confirmed->OnNext();
        confirmed->OnCompleted();
    });
    return *confirmed;
}

void RequestPopup::Bind(Refs& refs) {
    MessagePopup::Bind(refs);
    refs("buttonNO", _buttonNO);
    refs("textCancel", _textCancel);
}

void RequestPopup::DialogForget(const std::string& termMsg, const std::string& termTitle, const std::string& termOK,
                                const std::string& termNO, Action onOK, bool buttonEnable, bool clearUiStack) {
    Fill(termMsg, termTitle, termOK, buttonEnable);
    const auto closeThenAct = [=, this] {
        Close(clearUiStack);
        if (onOK) onOK();
    };
    Ask(termNO, closeThenAct, {}, clearUiStack);
}

void RequestPopup::DialogForgetNo(const std::string& termMsg, const std::string& termTitle, const std::string& termOK,
                                  const std::string& termNO, Action onOK, Action onNo, bool buttonEnable,
                                  bool clearUiStack) {
    Fill(termMsg, termTitle, termOK, buttonEnable);
    const auto actThenClose = [=, this] {
        // The stack is cleared ahead of onOK, and the dialog is still up while onOK runs.
        if (clearUiStack) ClearStack();
        if (onOK) onOK();
        Hide();
    };
    Ask(termNO, actThenClose, onNo, clearUiStack);
}

void RequestPopup::Ask(const std::string& termNO, Action onOK, Action onNo, bool clearUiStack) {
    _textCancel->SetTerm(termNO);
    // Answering with one button leaves the other's subscription waiting. Clearing both here keeps
    // an old action from firing on a new question.
    _answers.Clear();
    _buttonOK->OnClick().First().Subscribe(_answers, onOK);
    _buttonNO->OnClick().First().Subscribe(_answers, [=, this] {
        Close(clearUiStack);
        if (onNo) onNo();
    });
    Show();
}

}  // namespace orvale
