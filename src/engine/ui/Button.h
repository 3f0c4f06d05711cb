#pragma once

#include "engine/scene/Component.h"

namespace orvale {

/// A control that can be switched off. Its template sees `interactable` and `pressed`.
class Selectable : public Component {
public:
    bool Interactable() const;
    void SetInteractable(bool interactable);

protected:
    /// Takes the pointer's presses and keeps `pressed` up to date.
    void ShowPresses();
    void OnDisable() override;
    bool Usable() const { return Interactable() && Enabled(); }
};

/// QML: `Button { interactable; pressScale }`. It shrinks while pressed; `pressScale: 1` turns that off.
class Button : public Selectable {
public:
    Stream<Unit> OnClick();
    /// Cuts every click stream handed out so far.
    void RemoveAllListeners();
    /// Acts as a click, even when not interactable.
    void Click();

protected:
    void Bind(Refs& refs) override;
    /// Runs before the listeners.
    virtual void Clicked() {}

private:
    std::shared_ptr<Subject<Unit>> _clicks = std::make_shared<Subject<Unit>>();
};

}  // namespace orvale
