/*
 * Ties Qt Quick items to engine nodes and keeps the two in step. Adopt walks down an item tree and
 * for each node links it to its parent, creates its components and settles its world before it
 * turns to the children. A node's place is what the template gives plus an offset, or a pinned
 * place instead; outside a world a transform on the item draws the difference, and below a world
 * root that root is told of changes. Changes are also noted in counters and in the cached order of
 * targets, so code that alters the tree has to note them here or readers keep stale answers.
 */
#include "engine/qt/NodeState.h"

#include <QMatrix4x4>

#include "engine/core/Log.h"
#include "engine/qt/FlatItem.h"
#include "engine/qt/Stage.h"
#include "engine/scene/Lifecycle.h"

namespace orvale {

/// Adds to an item what Qt's own properties lack: a displacement that anchors leave alone, a free pivot and a
/// non-uniform scale.
class NodeTransform final : public QQuickTransform {
public:
    explicit NodeTransform(NodeState& state) : _state(state) {
        prependToItem(state.item);
        FollowSizes();
    }

    using QQuickTransform::update;

    // Runs again when the node is attached, because the parent's size moves its pivot and so the
    // displacement of a pinned node. The old connections go first, or a parent that stayed the
    // same would be connected twice.
    void FollowSizes() {
        if (_parent) _parent->disconnect(this);
        _state.item->disconnect(this);
        _parent = _state.item->parentItem();
        for (QQuickItem* item : {_state.item.data(), _parent.data()}) {
            if (!item) continue;
            connect(item, &QQuickItem::widthChanged, this, &NodeTransform::update);
            connect(item, &QQuickItem::heightChanged, this, &NodeTransform::update);
        }
    }

    void applyTo(QMatrix4x4* matrix) const override {
        const QQuickItem& item = *_state.item;
        const QPointF pivot = _state.PivotPoint();
        const QPointF centre(item.width() / 2, item.height() / 2);
        const Vec2 moved = _state.Displacement();
        const qreal visual = _state.nodeItem ? _state.nodeItem->VisualScale() : 1;

        QTransform extra;
        extra.translate(moved.x + pivot.x(), -moved.y + pivot.y());
        // Turning, stretching and turning back stretches along the item's own axes, though Qt has
        // already turned it.
        extra.rotate(item.rotation()).scale(_state.stretch.x, _state.stretch.y).rotate(-item.rotation());
        // Qt scales and turns about the centre; this carries the result over to the pivot.
        const QPointF arm = QTransform().rotate(item.rotation()).map(centre - pivot) * item.scale();
        // The last call acts on a point first, so the visual scale works about the centre before
        // the arm is added. For a 100 by 40 item with pivot (0, 0) and scale 2, Qt moves the pivot
        // point (0, 40) to (-50, 60); less the centre (50, 20) that is (-100, 40), the arm (100,
        // -40) makes it (0, 0), and the first translation puts it back at (0, 40).
        extra.translate(arm.x(), arm.y()).scale(visual, visual).translate(-centre.x(), -centre.y());
        *matrix *= QMatrix4x4(extra);
    }

private:
    NodeState& _state;
    QPointer<QQuickItem> _parent;
};

std::string FileOf(const QQmlContext* context) {
    return context ? context->baseUrl().fileName().toStdString() : "code";
}

Node* NodeState::Find(const QQuickItem* item) { return item ? Stage::Current().nodes.value(item) : nullptr; }

Node* NodeState::Adopt(QQuickItem* item, Node* parent) {
    auto* node = new Node(item);
    ++adopted;
    NodeState& state = node->State();
    // The parent link comes before RefreshWorld, which reads the world from the parent, and the
    // children come after both, since they read it from this node.
    state.Attach(parent);
    state.CreateComponents();
    state.RefreshWorld();
    if (state.pivot != Vec2{0.5f, 0.5f} || (state.nodeItem && state.nodeItem->VisualScale() != 1))
        state.TransformChanged();

    // A Repeater gets no node: it puts its items beside itself, so its parent is watched. A
    // Loader's item lands below the Loader, which is watched itself.
    bool dynamic = item->inherits("QQuickLoader");
    for (QQuickItem* child : item->childItems()) {
        if (child->inherits("QQuickRepeater")) dynamic = true;
        else Adopt(child, node);
    }
    if (dynamic) state.WatchForNewChildren();
    return node;
}

NodeState::NodeState(Node& owner, QQuickItem* ownItem)
    : node(owner), item(ownItem), key(ownItem), nodeItem(qobject_cast<NodeItem*>(ownItem)) {
    Stage::Current().nodes.insert(ownItem, &owner);
    if (nodeItem) {
        nodeItem->_node = &owner;
        active = nodeItem->Active();
        raycast = nodeItem->Raycast();
        pivot = ToVec2(nodeItem->Pivot());
    }
    // Qt takes items away when a Repeater's model changes; their nodes must go with them.
    QObject::connect(ownItem, &QQuickItem::parentChanged, ownItem, [ownItem](QQuickItem* newParent) {
        // Only the item is captured and the node is looked up anew, since the item may outlive its
        // node.
        NoteParentChanged();
        // A repeater deletes its items late, which may be after the stage has gone.
        if (Node* orphan = newParent || !Stage::Exists() ? nullptr : Find(ownItem)) {
            orphan->State().madeByQt = true;
            orphan->Destroy();
        }
    });
}

NodeState::~NodeState() = default;

void NodeState::ReleaseItem() {
    delete transform;
    watches.clear();
    // These connections capture the state itself, so one left in place would call into freed
    // memory at the item's next move.
    for (const QMetaObject::Connection& connection : _worldConnections) QObject::disconnect(connection);
    QObject::disconnect(_zConnection);
    if (item && nodeItem) nodeItem->_node = nullptr;
}

// The type's own component comes before the named ones. A name without a type is logged and
// skipped, and the rest are still made.
void NodeState::CreateComponents() {
    if (!nodeItem) return;
    if (const ComponentType* own = nodeItem->OwnComponent()) Lifecycle::Create(node, *own, nullptr);
    for (const NodeItem::ScriptName& script : nodeItem->Scripts()) {
        const std::string className = script.name.toStdString();
        if (const ComponentType* type = ComponentType::Find(className)) Lifecycle::Create(node, *type, script.context);
        else Log::Error("Unknown component \"" + className + "\" in " + FileOf(script.context));
    }
}

void NodeState::WatchForNewChildren() {
    QObject::connect(item, &QQuickItem::childrenChanged, item, [host = Ref<Node>(&node)] {
        if (host) Stage::Current().grown.push_back(host);
    });
}

void NodeState::AdoptNewChildren() {
    for (QQuickItem* child : item->childItems()) {
        // Children that have a node are passed over, so a host that was listed twice, or whose
        // children only left, gains nothing here.
        if (Find(child) || child->inherits("QQuickRepeater")) continue;
        Node* added = Adopt(child, &node);
        Lifecycle::Bind(*added);
        Lifecycle::Activate(*added, container.Get());
    }
}

// The pivot's y counts upward and Qt's downward: in a 100 by 40 item, pivot (0.5, 0.25) is the
// point (50, 30).
QPointF NodeState::PivotPoint() const { return {item->width() * pivot.x, item->height() * (1 - pivot.y)}; }

// With centred pivots, a 40 by 20 item at (10, 5) in a 200 by 100 parent rests at (-70, 35): 10 +
// 20 - 100 across, and 5 + 10 - 50 = -35 with its sign turned.
Vec2 NodeState::RestPosition() const {
    if (world) return ToVec2(item->position());
    if (!parent) return {};
    const QPointF fromParent = item->position() + PivotPoint() - parent->State().PivotPoint();
    return ToVec2(QPointF(fromParent.x(), -fromParent.y()));
}

void NodeState::Pin(Vec2 position) {
    offset = {};
    if (world) {
        pinned.reset();
        return item->setPosition(ToQt(position));
    }
    // A node that is put back where it was goes on following its anchors.
    constexpr float SamePlace = 0.01f;
    // An item without a size is not taken as home, because its pivot point, and with it the rest
    // position, still shifts when it gets one.
    const bool home = Distance(position, RestPosition()) < SamePlace && !item->size().isEmpty();
    pinned = home ? std::nullopt : std::optional(position);
    TransformChanged();
}

void NodeState::ClearDisplacement() {
    if (!pinned && offset == Vec2{}) return;
    pinned.reset();
    offset = {};
    TransformChanged();
}

Affine NodeState::LocalToParent() const {
    if (!parent) return {};
    return Affine::Of(pinned ? *pinned : RestPosition() + offset, node.Rotation(), node.Scale());
}

// Runs of digits are skipped on both sides and the rest must match in order: "3 of 10" equals "12
// of 7", and "x" equals "x5". Separators count as words, so "1,000" differs from "999".
bool SameWords(const QString& a, const QString& b) {
    if (a == b) return true;
    const auto next = [](const QString& text, qsizetype at) {
        while (at < text.size() && text[at].isDigit()) ++at;
        return at;
    };
    qsizetype i = next(a, 0), j = next(b, 0);
    for (; i < a.size() && j < b.size(); i = next(a, i + 1), j = next(b, j + 1))
        if (a[i] != b[j]) return false;
    return i == a.size() && j == b.size();
}

void NodeState::NoteMeaning() {
    ++meaningChanges;
    for (Node* node = &this->node; node; node = node->Parent()) ++node->State().meaning;
}

// NoteMeaning counts only upward, so `said` is what brings the ancestors' states down to this
// node. With a meaning of 4 below ancestors that said 1 and 2, the sum is 7.
int NodeState::Meaning() const {
    int sum = meaning;
    for (const Node* above = parent; above; above = above->Parent()) sum += above->State().said;
    return sum;
}

// The transform is made at the first change that needs it. A buried node gets no new one, which
// would hold a reference to this state.
void NodeState::TransformChanged() {
    NoteHitChange();
    if (FlatItem* flat = FlatAbove(*item, flatAbove); flat && !world) flat->Redraw();
    if (world) NotifyWorld();
    else if (transform) static_cast<NodeTransform*>(transform.data())->update();
    else if (!buried) transform = new NodeTransform(*this);
}

void NodeState::NotifyWorld(bool look) {
    if (!world || buried) return;
    world->WorldNodeChanged(node);
    if (look) world->WorldLookChanged(node);
}

// Does not leave a former parent: Detach must come first, or the node stands in two lists of
// children.
void NodeState::Attach(Node* newParent) {
    NoteHitChange();
    // A new node may have `raycast` from its item while `holdsTargets` is still false, and
    // NoteHitChange would then count nothing.
    if (raycast && !world) ++hitChanges;
    parent = newParent;
    NoteChangeBelow();
    placedByLayout = false;
    if (parent) {
        parent->State().children.push_back(&node);
        // NoteTarget skips this for a branch that is already marked, so the new parent's order is
        // dropped here.
        if (holdsTargets) parent->State().NoteOrderChange();
    }
    if (raycast || holdsTargets) NoteTarget();
    if (transform) static_cast<NodeTransform*>(transform.data())->FollowSizes();
    Stage::Current().ChildrenChanged(parent);
}

void NodeState::NoteChangeBelow() {
    for (Node* above = &node; above; above = above->Parent()) ++above->State().changesBelow;
}

void NodeState::NoteTarget() {
    for (Node* holder = &node; holder; holder = holder->Parent()) {
        NodeState& state = holder->State();
        // The climb goes on past marked nodes, since a marked branch may now hang below unmarked
        // ancestors. The flag also keeps each item to one z connection.
        if (std::exchange(state.holdsTargets, true)) continue;
        if (state.parent) state.parent->State().NoteOrderChange();
        if (state.item)
            state._zConnection = QObject::connect(state.item, &QQuickItem::zChanged, state.item, [&state] {
                if (state.parent) state.parent->State().NoteOrderChange();
                state.NoteHitChange();
            });
    }
}

// Children A, B and C with z 0, 1 and 0 are listed as C, B, A and sorted to B, C, A. The reference
// holds only until the next NoteOrderChange.
const std::vector<Node*>& NodeState::TargetsFrontToBack() {
    if (_frontToBack) return *_frontToBack;
    std::vector<Node*>& ordered = _frontToBack.emplace();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if ((*child)->State().holdsTargets) ordered.push_back(*child);
    std::ranges::stable_sort(ordered, std::greater{}, [](const Node* child) { return child->State().item->z(); });
    return ordered;
}

void NodeState::Detach() {
    NoteHitChange();
    // Noted while the parent is still linked, so that the ancestors being left count the change.
    NoteChangeBelow();
    if (parent) {
        std::erase(parent->State().children, &node);
        if (holdsTargets) parent->State().NoteOrderChange();
    }
    Stage::Current().ChildrenChanged(std::exchange(parent, nullptr));
}

void NodeState::RefreshWorld() {
    NodeItem* root = nullptr;
    if (parent) {
        const NodeState& above = parent->State();
        root = above.nodeItem && above.nodeItem->IsWorldRoot() ? above.nodeItem : above.world;
    }
    // With the same root the branch below needs no visit, as its nodes took their world from here.
    if (root == world) return NotifyWorld();

    if (NodeItem* former = std::exchange(world, root)) former->WorldNodeChanged(node);
    // Made once and kept when the node leaves the world, where NotifyWorld does nothing.
    if (_worldConnections.empty())
        for (auto signal : {&QQuickItem::xChanged, &QQuickItem::yChanged, &QQuickItem::zChanged,
                            &QQuickItem::scaleChanged, &QQuickItem::rotationChanged, &QQuickItem::opacityChanged})
            _worldConnections.push_back(QObject::connect(item, signal, item, [this] { NotifyWorld(); }));
    // The world root draws them, so Qt need not visit them.
    item->setVisible(active && !world && !outOfSight);
    if (nodeItem) nodeItem->WorldChanged();
    NotifyWorld();
    for (Node* child : children) child->State().RefreshWorld();
}

// Wheel is tested first because it too lies above BeginDrag. Drag sets `drag`, and Click sets
// `press`.
Stream<PointerEvent> NodeState::PointerStream(Signal signal) {
    PointerSignals& all = Pointer();
    // It handles what it did not: a press under it may go elsewhere now.
    if (!std::exchange(signal == Wheel ? all.wheel : signal >= BeginDrag ? all.drag : all.press, true)) NoteHitChange();
    return all.subjects[signal];
}

// Asking is enough to make the node a raycast target; to learn whether it has signals, look at
// `pointer`.
NodeState::PointerSignals& NodeState::Pointer() {
    if (!pointer) {
        pointer = std::make_unique<PointerSignals>();
        node.SetRaycastTarget(true);
    }
    return *pointer;
}

NodeState::LifeSignals& NodeState::Life() {
    if (!life) life = std::make_unique<LifeSignals>();
    return *life;
}

}  // namespace orvale
