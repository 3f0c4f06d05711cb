#pragma once

#include "engine/scene/Component.h"

namespace orvale {

/// Places its active children in a row, a column or a grid, and is as large as they are unless given a size.
/// It lays out when instantiated and at the end of any frame in which a child changed. Children take no anchors.
///
/// QML: `HBox`, `VBox { spacing; padding; align: "start"|"center"|"end" (across); justify: the same (along);
/// reverse }` and `GridBox { columns; spacing; rowSpacing; padding; cellWidth; cellHeight; justify }`.
/// A child with `ignoreLayout: true` is left alone.
class Layout final : public Component {
public:
    /// Lays out every layout in the subtree now, innermost first, and puts displaced children back in their places.
    static void ForceRebuild(NodeArg root);
    void Rebuild() { ForceRebuild(this); }

    float Spacing() const;
    void SetSpacing(float spacing);
};

}  // namespace orvale
