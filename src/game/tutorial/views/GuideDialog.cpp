#include "game/tutorial/views/GuideDialog.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIView.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/LocText.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/tutorial/views/GuideHandClick.h"
#include "game/tutorial/views/GuideHandMerge.h"
#include "game/tutorial/views/GuideHands.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"

namespace orvale {
namespace {

// Heights of the box, from the middle of the screen.
constexpr float LowPlace = -769;
constexpr float AboveButtons = -605;
constexpr float HighPlace = 190;
/// Room for what a hand points at.
constexpr Vec2 Clearance{70, 70};

}  // namespace

ORVALE_COMPONENT(GuideDialog)

GuideDialog& GuideDialog::Get() { return *UIViewController::GetView<GuideDialog>(ViewDB::GuideDialog, false); }

void GuideDialog::Bind(Refs& refs) {
    refs("message", _text);
    refs("buttonOK", _buttonOK);
    refs("contentBG", _contentBG);
}

void GuideDialog::Construct(ScreenController& screens) {
    _uiView = GetComponent<UIView>();
    GuideHands::SceneChanges(screens).Subscribe(this, [this] { Hide(); });
    ReactiveAssistant::OnClickSoundAsObservable(_buttonOK).Subscribe(this, [this] {
        if (_terms.empty()) Hide();
        else ShowNext();
        _subjectOk.OnNext();
    });
}

void GuideDialog::Show(const std::string& term, bool clear) {
    if (clear) _terms.clear();
    if (_text->Text() != AppUtils::LocFormat(term)) AppUtils::LocFormatAnimation(_text, term);
    GetNode()->SetAsLastSibling();
    Place(term == GoToLobbyTerm);
    _uiView->Show();
}

void GuideDialog::Show(const std::vector<std::string>& terms) {
    _terms.assign(terms.begin(), terms.end());
    if (!_terms.empty()) ShowNext();
}

void GuideDialog::ShowNext() {
    const std::string term = std::move(_terms.front());
    _terms.pop_front();
    Show(term, false);
}

void GuideDialog::Hide() { _uiView->Hide(); }

void GuideDialog::OnDisable() { AppUtils::LocSetFont(_text, ""); }

void GuideDialog::Place(bool high) {
    for (const float height : {high ? HighPlace : LowPlace, AboveButtons, HighPlace}) {
        _contentBG->SetLocalPosition({0, height});
        if (!CoversHand()) return;
    }
}

bool GuideDialog::CoversHand() const {
    const Rect box = _contentBG->WorldRect();
    const Rect around{box.min - Clearance, box.max + Clearance};
    if (GuideHandClick::IsShow() && (around.Overlaps(GuideHandClick::Instance->Bounds()) ||
                                     around.Overlaps(GuideHandClick::Instance->TargetRect())))
        return true;
    return GuideHandMerge::IsShow() &&
           (around.Contains(GuideHandMerge::Instance->From()) || around.Contains(GuideHandMerge::Instance->To()));
}

}  // namespace orvale
