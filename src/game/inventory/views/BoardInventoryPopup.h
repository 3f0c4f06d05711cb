#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "game/board/records/MergeItemLocal.h"

#include <vector>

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

    /// Gives every stored item its view and its place, also one that was dragged out and let go over nothing. While
    /// the player is at it, those that stay keep their places and one taken out leaves a gap, closed once she pauses:
    /// a quick tap takes what was under the finger as she saw it.
    void Arrange();

private:
    void Bind(Refs& refs) override;
    void LateUpdate() override;
    /// Whether a finger or a button is down, or has been in the last moment.
    static bool Busy();
    void Place(const IItemContent& item, int index, float step, int sibling);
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
    /// What each place of the strip shows, in order; empty where an item was taken out while the player was busy.
    std::vector<ItemLocalPtr> _places;
};

}  // namespace orvale
