#include "game/tutorial/views/GuideDialog.h"

#include "engine/scene/Canvas.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIView.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/InjectId.h"
#include "game/foundation/LocText.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/quests/views/BoardTaskPopup.h"
#include "game/tutorial/views/GuideHandClick.h"
#include "game/tutorial/views/GuideHandMerge.h"
#include "game/tutorial/views/GuideHands.h"
#include "game/tutorial/views/HintPlacement.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"

#include <algorithm>

namespace orvale {
namespace {

// Heights of the box, from the middle of the screen.
constexpr float LowPlace = -769;
constexpr float AboveButtons = -605;
constexpr float HighPlace = 190;
/// Room around what is taught: a finger's width; around a hand's motion, half the width of the glove as well.
constexpr float Clearance = 24, HandClearance = 80;

bool IsClear(const Rect& box, const std::vector<Rect>& taught) {
    return std::ranges::none_of(taught, [&](const Rect& rect) { return HintPlacement::OverlapArea(box, rect) > 0; });
}

bool IsInside(const Rect& box, const Rect& screen) {
    return box.min.x >= screen.min.x && box.min.y >= screen.min.y && box.max.x <= screen.max.x &&
           box.max.y <= screen.max.y;
}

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

void GuideDialog::Show(const std::string& term, bool clear, std::vector<Ref<Node>> inSight) {
    if (clear) _terms.clear();
    _inSight = std::move(inSight);
    Present(term);
}

void GuideDialog::Show(const std::vector<std::string>& terms, std::vector<Ref<Node>> inSight) {
    _terms.assign(terms.begin(), terms.end());
    _inSight = std::move(inSight);
    if (!_terms.empty()) ShowNext();
}

void GuideDialog::ShowNext() {
    const std::string term = std::move(_terms.front());
    _terms.pop_front();
    Present(term);
}

void GuideDialog::Present(const std::string& term) {
    _term = term;
    if (_text->Text() != AppUtils::LocFormat(term)) AppUtils::LocFormatAnimation(_text, term);
    GetNode()->SetAsLastSibling();
    Place(term == GoToLobbyTerm);
    _uiView->Show();
}

void GuideDialog::Hide() { _uiView->Hide(); }

bool GuideDialog::Shows(const std::string& term) const {
    return (_uiView->IsShowing() || _uiView->IsVisible()) && _term == term;
}

void GuideDialog::OnDisable() { AppUtils::LocSetFont(_text, ""); }

/// At the foot of the screen, or for the way back to town high over the board; else at the first of its places
/// that is on the screen and clear of what is taught; else beside that, at the clear place nearest to the first.
void GuideDialog::Place(bool high) {
    const std::vector<Rect> taught = Taught();
    const Rect screen{{}, Canvas::Size()};
    const auto placed = [&](float height) {
        _contentBG->SetLocalPosition({0, height});
        return _contentBG->WorldRect();
    };
    const float heights[] = {high ? HighPlace : LowPlace, AboveButtons, high ? LowPlace : HighPlace};
    for (const float height : heights)
        if (const Rect box = placed(height); IsInside(box, screen) && IsClear(box, taught)) return;

    const Rect wanted = placed(heights[0]);
    const Rect best = HintPlacement::Beside(wanted, taught, screen);
    const Node& frame = *_contentBG->Parent();
    const Vec2 at = frame.TransformPoint(_contentBG->LocalPosition()) + (best.min - wanted.min);
    _contentBG->SetLocalPosition(frame.InverseTransformPoint(at));
}

std::vector<Rect> GuideDialog::Taught() const {
    std::vector<Rect> taught;
    const auto add = [&](const Rect& rect, float room = Clearance) {
        taught.push_back({rect.min - Vec2{room, room}, rect.max + Vec2{room, room}});
    };
    if (GuideHandClick::IsShow()) {
        add(GuideHandClick::Instance->Bounds(), HandClearance);
        add(GuideHandClick::Instance->TargetRect());
    }
    for (const Ref<Node>& node : _inSight)
        if (node && node->ActiveInHierarchy()) add(node->WorldRect());
    // And the board's orders, which every lesson there works towards.
    if (BoardTaskPopup::Instance && BoardTaskPopup::Instance->GetNode()->ActiveInHierarchy())
        add(BoardTaskPopup::Instance->GetNode()->WorldRect(), 0);
    // And the board's way to the tasks and back to town, which a short screen brings under the box's first place.
    if (const Ref<Node> tasks = FindInjected(InjectId::RectTransformQuestButtonMissionGame);
        tasks && tasks->ActiveInHierarchy() && tasks->Parent()) {
        add(tasks->Parent()->WorldRect(), 0);
    }
    if (GuideHandMerge::IsShow()) {
        const GuideHandMerge& drag = *GuideHandMerge::Instance;
        add(HintPlacement::Around(drag.StartRect(), drag.EndRect()));
    }
    return taught;
}

}  // namespace orvale
