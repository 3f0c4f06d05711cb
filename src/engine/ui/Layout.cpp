/*
 * Reruns the layouts of a subtree on demand, and keeps the spacing as a property of the node, not
 * in a field.
 */
#include "engine/ui/Layout.h"

#include "engine/qt/NodeState.h"
#include "engine/qt/Stage.h"

namespace orvale {

void Layout::ForceRebuild(NodeArg root) {
    if (!root.Get()) return;
    for (const Ref<Layout>& layout : root.Get()->GetComponentsInChildren<Layout>()) {
        for (Node* child : layout->GetNode()->State().children) child->State().placedByLayout = false;
        // The one flush comes after this loop, once every layout has been reported.
        Stage::Current().ChildrenChanged(layout->GetNode());
    }
    Stage::Current().FlushLayouts();
}

float Layout::Spacing() const { return GetNode()->Get("spacing").AsFloat(); }
void Layout::SetSpacing(float spacing) { GetNode()->Set("spacing", spacing); }

}  // namespace orvale
