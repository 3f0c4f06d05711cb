#pragma once

#include "engine/scene/Component.h"

namespace orvale {

class ItemFacade;

/// Something that a dragged item can be dropped on. Its node must be a raycast target.
class DropZone : public Component {
public:
    virtual void In(ItemFacade&) {}
    virtual void Out(ItemFacade&) {}
    /// False refuses: the item returns to where it came from.
    virtual bool Drop(ItemFacade& view) = 0;
};

}  // namespace orvale
