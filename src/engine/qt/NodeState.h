#pragma once

#include <limits>
#include <map>
#include <optional>

#include "engine/qt/Convert.h"
#include "engine/qt/FlatItem.h"
#include "engine/qt/NodeItem.h"
#include "engine/scene/Node.h"

namespace orvale {

constexpr float ArtUnitsPerWorldUnit = 100;

class NodeTransform;

/// Other words mean something else; other figures (a count, a price, a countdown) the same thing.
bool SameWords(const QString& a, const QString& b);

/// The name of the template that a context was made for, for error messages.
std::string FileOf(const QQmlContext* context);

/// The inside of a `Node`, shared by the engine's own files.
struct NodeState {
    enum Signal { Down, Up, Click, BeginDrag, Drag, EndDrag, Wheel, SignalCount };

    struct PointerSignals {
        Subject<PointerEvent> subjects[SignalCount];
        bool press = false, drag = false, wheel = false;
        Axis axis = Axis::Both;
        /// Besides its axis, a drag that heads this way, within 45 degrees of it; none when zero.
        Vec2 toward;
    };

    struct LifeSignals {
        Subject<> enabled, disabled, destroyed;
    };

    struct Watch {
        Subject<> changed;
        std::unique_ptr<PropertyRelay> relay;
    };

    /// Null for an item that is not a node's.
    static Node* Find(const QQuickItem* item);
    /// Lists the node under its item's `injectId` for `Node::FindInjected`, instead of any id that it had before.
    static void ListInjectId(Node& node);
    /// Makes nodes and components for the item and its descendants; they are neither bound nor awake.
    static Node* Adopt(QQuickItem* item, Node* parent);
    /// How many Adopt has made since the process began.
    static inline size_t adopted = 0;
    /// Counts the changes that may change what lies under a point: a target or one of its ancestors moved, grew,
    /// turned, showed, hid or was switched, added or removed. While it stands still, so do the raycasts' answers.
    static inline uint64_t hitChanges = 0;
    /// Counts every NoteMeaning.
    static inline uint64_t meaningChanges = 0;
    /// Something changed at the node: only a branch with targets in it, outside a world, changes what raycasts see.
    void NoteHitChange() const {
        if (holdsTargets && !world) ++hitChanges;
    }

    NodeState(Node& owner, QQuickItem* ownItem);
    ~NodeState();

    /// The pivot in the item's own coordinates.
    QPointF PivotPoint() const;
    /// Where the template puts the pivot, from the parent's pivot.
    Vec2 RestPosition() const;
    Vec2 Displacement() const { return pinned ? *pinned - RestPosition() : offset; }
    void Pin(Vec2 position);
    void ClearDisplacement();
    Affine LocalToParent() const;
    void TransformChanged();
    /// Tells the world root that the node changed; `look` says that its look did.
    void NotifyWorld(bool look = false);

    void Attach(Node* newParent);
    void Detach();
    void NoteTarget();
    /// The children that hold targets, front-most first: the higher z, and of equal z the later child. Kept until
    /// a child comes or goes, moves among its siblings, comes to hold targets or changes its z.
    const std::vector<Node*>& TargetsFrontToBack();
    /// The order of the children may have changed.
    void NoteOrderChange() { _frontToBack.reset(); }
    void RefreshWorld();
    /// Catches up with the children that a Repeater or Loader has made.
    void AdoptNewChildren();
    /// Cuts the ties from the item to the node, which is about to be freed.
    void ReleaseItem();

    Stream<PointerEvent> PointerStream(Signal signal);
    PointerSignals& Pointer();
    LifeSignals& Life();

    Node& node;
    QPointer<QQuickItem> item;
    /// The item, for looking it up even after Qt has deleted it.
    const QQuickItem* key;
    /// Null for a plain Qt item.
    NodeItem* nodeItem = nullptr;
    Node* parent = nullptr;
    std::vector<Node*> children;
    std::vector<Component*> components;
    /// Components that wait to be bound or injected, with the file that named each.
    struct Pending {
        Component* component;
        ComponentType type;
        QPointer<QQmlContext> context;
    };
    std::vector<Pending> pending;
    Ref<Container> container;
    NodeItem* world = nullptr;

    std::optional<std::string> name;
    /// Set on the root of an instantiated template.
    std::string templateName;

    Vec2 pivot{0.5f, 0.5f};
    Vec2 offset;
    std::optional<Vec2> pinned;
    /// Set by `Node::SetAnchors`: the anchors, and the corners' distances from them.
    struct Anchoring {
        Rect anchors;
        Rect offsets;
        QMetaObject::Connection width;
        QMetaObject::Connection height;
    };
    std::optional<Anchoring> anchoring;
    /// The part of the scale that Qt's uniform one cannot hold.
    Vec2 stretch{1, 1};
    QPointer<QQuickTransform> transform;
    FlatMemo flatAbove;

    bool active = true;
    /// Not drawn, while active: see Node::SetInSight.
    bool outOfSight = false;
    bool raycast = false;
    /// It or a node below it is or has been a raycast target. Raycasts pass over all other branches.
    bool holdsTargets = false;
    /// Its targets still cover what is behind them, but none of them takes the pointer: a view that is closing.
    bool inert = false;
    /// See Node::SetDragsThrough.
    bool dragsThrough = false;
    /// See Node::CameAt.
    double cameAt = std::numeric_limits<double>::lowest();
    /// Whether components have been told that the node is active in the hierarchy.
    bool live = false;
    /// Stays asleep until it has been injected.
    bool held = false;
    bool dying = false;
    bool mourned = false;
    bool buried = false;
    /// A Repeater or Loader made the item and deletes it.
    bool madeByQt = false;
    bool placedByLayout = false;
    /// Tells a pooled node's present use from its earlier ones.
    int timesDisabled = 0;
    /// Counts the changes of what the node and everything below it say: a text, a picture, a state that its
    /// template shows, a part switched on or off. A button whose count moves has a new meaning.
    int meaning = 0;
    /// Counts the states set on the node itself, which its template may show anywhere below it.
    int said = 0;
    /// The node and its ancestors now say something else.
    void NoteMeaning();
    /// What the node says: the changes at it and below it, and the states set on its ancestors.
    int Meaning() const;
    /// See `FoundNode::ChangesBelow`.
    uint64_t changesBelow = 0;
    /// Counts a change below the node and below each of its ancestors.
    void NoteChangeBelow();

    std::unique_ptr<PointerSignals> pointer;
    std::unique_ptr<LifeSignals> life;
    std::unique_ptr<Lifetime> whileEnabled;
    std::map<std::string, Watch, std::less<>> watches;

private:
    void CreateComponents();
    void WatchForNewChildren();

    std::vector<QMetaObject::Connection> _worldConnections;
    std::optional<std::vector<Node*>> _frontToBack;
    /// While it holds targets, a change of its z reorders its parent's.
    QMetaObject::Connection _zConnection;
};

}  // namespace orvale
