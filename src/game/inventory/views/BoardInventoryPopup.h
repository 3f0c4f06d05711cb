#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace orvale {

class IContentPossible;
class IItemContent;
class IMergeBoardController;
class ItemInventoryController;
class Button;
class Node;
class Refs;
class ScrollView;

/// The strip beside the board that holds the views of the stored items, to be tapped or dragged back out.
class BoardInventoryPopup final : public Component {
public:
    static inline Ref<BoardInventoryPopup> Instance;

    void Construct(ItemInventoryController& inventory, IMergeBoardController& boardManager, IContentPossible& gates);

    /// Gives every stored item its view and its place, also one that was dragged out and let go over nothing.
    void Arrange();

private:
    void Bind(Refs& refs) override;
    void Place(const IItemContent& item, int index, float step);
    /// The arrow at the strip's end: shown while items lie past it, it scrolls on by what the strip shows less one.
    void ShowMore();
    void ScrollOn();
    float Step() const;
    float LengthPast() const;

    ItemInventoryController* _inventory = nullptr;
    IMergeBoardController* _boardManager = nullptr;
    Ref<ScrollView> _scroller;
    Ref<Node> _content;
    Ref<Button> _more;
    float _itemScale = 1;
};

}  // namespace orvale
