#pragma once

#include "engine/scene/Component.h"

#include <deque>
#include <string>
#include <vector>

namespace orvale {

class Button;
class Label;
class ScreenController;
class UIView;

/// The tutorial's text box. It is no popup: it blocks nothing around it, and hides when a popup opens or closes or
/// the screen changes.
class GuideDialog final : public Component {
public:
    static constexpr const char* GoToLobbyTerm = "TUTORIAL_GoToLobby";

    /// The game scene's dialog.
    static GuideDialog& Get();

    void Construct(ScreenController& screens);

    /// Spawn the hand first: the box keeps clear of it, of what it points at and of what `inSight` names, such as the
    /// item that the lesson is about.
    void Show(const std::string& term, bool clear, std::vector<Ref<Node>> inSight = {});
    /// The first at once, and one more at each OK.
    void Show(const std::vector<std::string>& terms, std::vector<Ref<Node>> inSight = {});
    void Hide();
    /// Whether the box is up with this term's text.
    bool Shows(const std::string& term) const;
    Stream<> ObservableClickOK() const { return _subjectOk; }

private:
    void Bind(Refs& refs) override;
    void OnDisable() override;

    void ShowNext();
    void Present(const std::string& term);
    void Place(bool high);
    /// What the box keeps clear of: the hands, what they point at and what they drag, on the canvas.
    std::vector<Rect> Taught() const;

    Ref<Label> _text;
    Ref<Button> _buttonOK;
    Ref<Node> _contentBG;
    Ref<UIView> _uiView;
    std::deque<std::string> _terms;
    /// The term on show, or last on show.
    std::string _term;
    std::vector<Ref<Node>> _inSight;
    Subject<> _subjectOk;
};

}  // namespace orvale
