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

    /// Spawn the hand first: the box keeps clear of it.
    void Show(const std::string& term, bool clear);
    /// The first at once, and one more at each OK.
    void Show(const std::vector<std::string>& terms);
    void Hide();
    Stream<> ObservableClickOK() const { return _subjectOk; }

private:
    void Bind(Refs& refs) override;
    void OnDisable() override;

    void ShowNext();
    void Place(bool high);
    bool CoversHand() const;

    Ref<Label> _text;
    Ref<Button> _buttonOK;
    Ref<Node> _contentBG;
    Ref<UIView> _uiView;
    std::deque<std::string> _terms;
    Subject<> _subjectOk;
};

}  // namespace orvale
