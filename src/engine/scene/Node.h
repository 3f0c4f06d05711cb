#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Stream.h"
#include "engine/scene/Affine.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/PointerEvent.h"
#include "engine/scene/Value.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QQuickItem;

namespace orvale {

class Component;
class Container;
class Node;
struct NodeState;

/// A parameter that takes a node or any component on it, by pointer or by `Ref`; may be empty.
class NodeArg {
public:
    NodeArg() = default;
    NodeArg(std::nullptr_t) {}
    NodeArg(Node* node) : _node(node) {}
    NodeArg(Node& node) : _node(&node) {}
    NodeArg(const Component* component);
    template <class T>
    NodeArg(const Ref<T>& ref) : NodeArg(ref.Get()) {}

    Node* Get() const { return _node; }

private:
    Node* _node = nullptr;
};

/// One object of the scene tree; every item of a template is one. The tree owns it: hold it in a `Ref<Node>`.
///
/// Templates are laid out the Qt way (anchors, x, y down). Game code sees y up and positions of the
/// pivot. World positions of screens are canvas units from the canvas's bottom-left corner; under a
/// world root they are world units.
class Node final : public Object {
public:
    ~Node() override;

    /// A new empty node of no size.
    static Ref<Node> Create(std::string name, NodeArg parent);

    /// The template's `name`, else its QML id, else the template's file name.
    const std::string& Name() const;
    void SetName(std::string name);
    /// Names from the root down, joined by '/'; unnamed nodes are left out.
    std::string Path() const;

    // Activity and lifetime

    bool ActiveSelf() const;
    bool ActiveInHierarchy() const;
    /// Runs Awake, OnEnable or OnDisable of the subtree before it returns.
    void SetActive(bool active);
    /// Out of sight, the node and everything below it are not drawn and cost no pictures, while their components run
    /// as they do: a pager's pages beside the one in view. In sight again, they are drawn in the next frame.
    void SetInSight(bool inSight);
    bool InSight() const;
    /// Handles test false and scopes end at once; the memory goes at the end of the frame.
    void Destroy();
    void DestroyChildren();

    Stream<Unit> OnEnabled();
    Stream<Unit> OnDisabled();
    Stream<Unit> OnDestroyed();
    /// A scope that ends the next time the node is disabled, or when it is destroyed.
    Lifetime& WhileEnabled();

    // Hierarchy

    Node* Parent() const;
    /// A copy, so the tree may change while it is walked.
    std::vector<Ref<Node>> Children() const;
    int ChildCount() const;
    Ref<Node> Child(int index) const;
    /// A direct child by name, or a deeper one by "a/b/c"; unnamed nodes are looked through.
    Ref<Node> Find(std::string_view path) const;
    /// The first descendant of that name at any depth.
    Ref<Node> FindDeep(std::string_view name) const;
    /// This node or the first descendant whose `injectId` is `id`, in the tree's order (a node before its children, a
    /// child before its later siblings), leaving out the branch of `except`. It looks only at the nodes that have that
    /// id, not at the whole tree.
    Ref<Node> FindInjected(std::string_view id, const Node* except = nullptr);
    /// True for the node itself too.
    bool IsChildOf(NodeArg ancestor) const;
    /// Becomes the last child. Without `keepWorld` it lies where its template puts it in the new parent.
    void SetParent(NodeArg parent, bool keepWorld = true);

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// Higher is drawn later: among siblings on screens, across the whole tree in the world.
    int Order() const;
    void SetOrder(int order);

    // Placement

    /// The pivot, measured from the parent's pivot. Once set it holds even if sizes change.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 position);
    /// The displacement from where the template (anchors, x, y or a layout) puts the node: zero at rest.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    /// The pivot in world coordinates.
    Vec2 Position() const;
    void SetPosition(Vec2 position);

    Vec2 Scale() const;
    void SetScale(Vec2 scale);
    void SetScale(float scale) { SetScale(Vec2{scale, scale}); }
    Vec2 WorldScale() const;
    /// Degrees, anticlockwise.
    float Rotation() const;
    void SetRotation(float degrees);

    Vec2 Size() const;
    void SetSize(Vec2 size);
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    void SetWidth(float width);
    void SetHeight(float height);
    /// (0, 0) is the bottom-left corner, (1, 1) the top-right.
    Vec2 Pivot() const;
    void SetPivot(Vec2 pivot);
    /// The node's rectangle around its own pivot.
    Rect LocalRect() const;
    Rect WorldRect() const;
    /// Ties the node's corners to points of its parent, (0, 0) being the parent's bottom-left corner and (1, 1) its
    /// top-right: they keep their present distances from those points and follow them when the parent is resized.
    /// Replaces the template's anchors. On screens only, and for the parent that the node has when it is called.
    void SetAnchors(Vec2 min, Vec2 max);
    /// Without `SetAnchors`: (0, 0) and (1, 1) for `anchors.fill: parent`, else the parent's top-left corner.
    Vec2 AnchorMin() const;
    Vec2 AnchorMax() const;

    Affine LocalToParent() const;
    Affine LocalToWorld() const;
    Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Map(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return LocalToWorld().Inverse().Map(world); }

    /// For layouts: the top-left corner as the template sees it (y down from the parent's top-left).
    Vec2 LayoutPosition() const;
    /// For layouts: moves that corner and drops any displacement.
    void SetLayoutPosition(Vec2 topLeft);

    /// Opacity of the node and everything in it.
    float Alpha() const;
    void SetAlpha(float alpha);
    /// How far a clipping node's clip stands in from its edges; a node that does not clip ignores them.
    struct ClipInsets {
        float left = 0, top = 0, right = 0, bottom = 0;
    };
    void SetClipInsets(ClipInsets insets);

    /// Whether the node lies under a world root: y up, world units, drawn and hit by the world itself.
    bool InWorld() const;

    // Components

    template <class T>
    Ref<T> GetComponent() const {
        for (Component* component : Components())
            if (auto* found = dynamic_cast<T*>(component)) return found;
        return {};
    }

    /// As `GetComponent`, for an interface that is not itself a component.
    template <class T>
    T* GetInterface() const {
        for (Component* component : Components())
            if (auto* found = dynamic_cast<T*>(component)) return found;
        return nullptr;
    }

    /// Searches this node, then its ancestors.
    template <class T>
    Ref<T> GetComponentInParent() const {
        for (const Node* node = this; node; node = node->Parent())
            if (Ref<T> found = node->GetComponent<T>()) return found;
        return {};
    }

    /// Searches this node and its descendants in hierarchy order.
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = true) const {
        std::vector<Ref<T>> all;
        for (Component* component : SubtreeComponents(includeInactive))
            if (auto* found = dynamic_cast<T*>(component)) all.emplace_back(found);
        return all;
    }

    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = true) const {
        for (Component* component : SubtreeComponents(includeInactive))
            if (auto* found = dynamic_cast<T*>(component)) return found;
        return {};
    }

    /// Binds, injects and (on an active node) wakes the new component before it returns.
    template <class T>
    Ref<T> AddComponent() {
        return static_cast<T*>(AddComponent(ComponentType::Of<T>("")));
    }

    template <class T>
    Ref<T> GetOrAddComponent() {
        Ref<T> found = GetComponent<T>();
        return found ? found : AddComponent<T>();
    }

    Component* AddComponent(const ComponentType& type);
    const std::vector<Component*>& Components() const;
    /// The container that injected this node, or null.
    Container* GetContainer() const;

    // Pointer. An event goes to the node that was hit or its nearest ancestor that has asked for
    // that kind: press (down, up, click), drag (begin, drag, end) or wheel.

    Stream<PointerEvent> OnPointerDown();
    /// Sent to the pressed node wherever the pointer is lifted, before the click or the end of the drag.
    Stream<PointerEvent> OnPointerUp();
    /// Lifted over the pressed node without a drag having begun.
    Stream<PointerEvent> OnPointerClick();
    Stream<PointerEvent> OnBeginDrag();
    Stream<PointerEvent> OnDrag();
    Stream<PointerEvent> OnEndDrag();
    Stream<PointerEvent> OnWheel();
    /// A drag that starts along the other axis goes to the next ancestor that takes it (a scroll view), unless it
    /// heads `toward` this way (within 45 degrees), which the node takes as well.
    void SetDragAxis(Axis axis, Vec2 toward = {});

    /// Whether hit tests find this node. Off until the template says `raycast: true` or a pointer stream is used.
    bool RaycastTarget() const;
    void SetRaycastTarget(bool target);
    /// False lets the pointer pass through the whole subtree (`enabled: false` in a template).
    bool BlocksRaycasts() const;
    void SetBlocksRaycasts(bool blocks);
    /// While inert, hit tests still find the subtree's targets, so that it covers what lies behind, but none of them
    /// takes a press, a drag or the wheel: what a player sees leaving takes no tap and lets none through.
    bool Inert() const;
    void SetInert(bool inert);
    /// While set, a drag that begins on the subtree and that none of its nodes takes goes on to what lies behind it,
    /// which gets the press and the drag as if the subtree were not there: a popup that the game has put over the
    /// board lets the player's drags on to the board's items. `Input::OnDragThrough` tells of it first.
    bool DragsThrough() const;
    void SetDragsThrough(bool through);
    /// When what the player sees here came on screen (`Clock::RealTime`), as a view that opens: the quick taps that
    /// were under way before it came are not meant for it.
    double CameAt() const;
    void SetCameAt(double time);

    // The template's own properties, for looks that it binds to (`property bool selected`).

    Value Get(std::string_view property) const;
    /// Logs an error when the template declares no such property.
    void Set(std::string_view property, const Value& value);
    bool Has(std::string_view property) const;
    /// Fires when the property changes, whoever changed it.
    Stream<Unit> OnChanged(std::string_view property);

    /// For the engine's Qt side.
    QQuickItem* Item() const;
    NodeState& State() const { return *_state; }

private:
    friend struct NodeState;
    explicit Node(QQuickItem* item);

    std::vector<Component*> SubtreeComponents(bool includeInactive) const;

    std::unique_ptr<NodeState> _state;
};

}  // namespace orvale
