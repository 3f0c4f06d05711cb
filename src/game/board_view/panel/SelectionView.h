#pragma once

#include "engine/ui/Label.h"
#include "game/board/IItemContent.h"
#include "game/board/ItemSelectController.h"

namespace orvale {

/// A tap on an item still under its crate. It selects nothing, and the panel says what the crate is and how it opens.
struct CoveredItemTapped {};

/// A part of the item panel: it is shown each item that the player selects.
class SelectionView : public Component {
public:
    void ConstructBase(ItemSelectController& selection);

protected:
    /// Called for each selection. What it starts in WhileSelected() ends with that selection.
    virtual void Show(IItemContent& item) = 0;
    virtual void ShowNothing() {}

    Ref<IItemContent> Selected() const { return _selection->Select().Value(); }
    Lifetime& WhileSelected() { return _whileSelected; }

private:
    ItemSelectController* _selection = nullptr;
    Lifetime _whileSelected{this};
};

/// A button of the item panel, shown only for the items that it can act on.
class SelectionButton : public SelectionView {
protected:
    /// The values decide whether the button is shown. A stream that gives none leaves it hidden.
    virtual Stream<bool> Offered(IItemContent& item) = 0;
    /// Writes the texts: when the button appears, and then every second.
    virtual void Dirty(IItemContent&) {}
    virtual void OnClick(IItemContent& item) = 0;

    static Stream<bool> Always(bool offered) { return Stream<bool>::Return(offered); }
    void Bind(Refs& refs) override;
    void SetPrice(int price) { _price->SetText(price); }
    /// In place of the caption.
    void SetTime(TimeSpan time);

    Ref<Label> _caption, _price;

private:
    void Awake() final;
    void Show(IItemContent& item) final;
    void ShowNothing() final { SetActive(false); }
};

}  // namespace orvale
