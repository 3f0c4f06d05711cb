/*
 * Carries out the tree's operations on the state that each node keeps in its NodeState, and leaves
 * waking, disabling and destroying to Lifecycle. Many changes go both to that state and to the
 * QQuickItem that draws the node, so the two must be kept in step. Changes to the tree also raise
 * counters through the Note methods, which tell FoundNode that an earlier miss may be out of date.
 * SetActive and SetParent call Lifecycle::Refresh last, since it runs hooks, which should find the
 * node consistent.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include <QMetaProperty>
#include <QQmlEngine>

#include "engine/core/Log.h"
#include "engine/qt/NodeState.h"
#include "engine/qt/Stage.h"
#include "engine/scene/FoundNode.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scenes.h"

namespace orvale {
namespace {

std::string IdOf(const QQuickItem* item) {
    const QQmlContext* context = qmlContext(item);
    return context && context->isValid() ? context->nameForObject(item).toStdString() : std::string();
}

/// Tells the nodes called by a name, without asking Qt for the id of a node that has no other name: Qt finds an
/// object's id by going through the ids of its file one by one, but an id's object at once, and the nodes of one
/// file share their context.
class NameTest {
public:
    explicit NameTest(std::string_view name) : _name(name) {}

    bool operator()(const Node& node) {
        const NodeState& state = node.State();
        // With any other source for its name, the node is compared by Name, which keeps the
        // result; only a node that would be called by its id goes on.
        if (state.name || (state.nodeItem && !state.nodeItem->Name().isEmpty()) || !state.templateName.empty())
            return node.Name() == _name;
        const QQmlContext* context = qmlContext(state.item);
        if (!context || !context->isValid()) return _name.empty();
        if (context != _context) {
            _context = context;
            _named = _name.empty() ? nullptr
                                   : context->objectForName(QString::fromUtf8(_name.data(), qsizetype(_name.size())));
        }
        return _named ? _named == state.item : _name.empty() && node.Name().empty();
    }

private:
    std::string_view _name;
    const QQmlContext* _context = nullptr;
    const QObject* _named = nullptr;
};

// Children come first, then what lies under unnamed children, which count as if they were not
// there. A search for Title from above an unnamed wrapper finds the Title inside it, while a named
// wrapper would hide it.
Node* ChildNamed(const Node& node, std::string_view name, NameTest& named) {
    for (Node* child : node.State().children)
        if (named(*child)) return child;
    for (Node* child : node.State().children)
        if (Node* found = child->Name().empty() ? ChildNamed(*child, name, named) : nullptr) return found;
    return nullptr;
}

/// Every node whose item has an `injectId`, by that id, so that a search for one looks at those nodes alone rather
/// than at the whole canvas. Never destroyed, since nodes may outlive the statics.
struct InjectIds {
    std::map<std::string, std::vector<Node*>, std::less<>> nodes;
    // Remembers under which id a node was entered, so that it can be taken out of the other map
    // after its item's id has changed.
    std::unordered_map<const Node*, std::string> ids;

    void Unlist(const Node& node) {
        const auto listed = ids.find(&node);
        if (listed == ids.end()) return;
        if (const auto named = nodes.find(listed->second); named != nodes.end()) {
            std::erase(named->second, &node);
            if (named->second.empty()) nodes.erase(named);
        }
        ids.erase(listed);
    }
};

InjectIds& Injected() {
    static auto* injected = new InjectIds;
    return *injected;
}

/// The node's ancestors and the node, from the root down.
void Lineage(const Node& node, std::vector<const Node*>& lineage) {
    lineage.clear();
    for (const Node* at = &node; at; at = at->Parent()) lineage.push_back(at);
    std::ranges::reverse(lineage);
}

/// Whether a walk of the tree from `top` reaches the node of `a` before that of `b`; both lie under `top`, which
/// begins both lineages.
bool Earlier(const std::vector<const Node*>& a, const std::vector<const Node*>& b) {
    // The siblings at which the paths part decide. For r/x/p and r/y that is depth 1, so the order
    // of x and y among r's children counts. If one path ends first, that node lies above the other
    // and is reached earlier. The shared first entry keeps depth - 1 in range.
    size_t depth = 0;
    while (depth < a.size() && depth < b.size() && a[depth] == b[depth]) ++depth;
    if (depth == a.size() || depth == b.size()) return a.size() < b.size();
    const std::vector<Node*>& siblings = a[depth - 1]->State().children;
    return std::ranges::find(siblings, a[depth]) < std::ranges::find(siblings, b[depth]);
}

// Goes down into each child before the next sibling, so a match deep under the first child wins
// over a direct second child; Shallowest would give the second.
Node* Deep(const Node& node, NameTest& named) {
    for (Node* child : node.State().children) {
        if (named(*child)) return child;
        if (Node* found = Deep(*child, named)) return found;
    }
    return nullptr;
}

/// Level by level: a layer near the top of a scene is found without going through the town beneath an earlier one.
Node* Shallowest(const Node& root, NameTest& named) {
    std::vector<const Node*> level{&root}, next;
    while (!level.empty()) {
        for (const Node* node : level)
            for (Node* child : node->State().children) {
                if (named(*child)) return child;
                next.push_back(child);
            }
        level.swap(next);
        next.clear();
    }
    return nullptr;
}

// A parent's components come before its children's. The active test is made on children only, so
// the starting node's own components are included even when it is inactive.
void CollectComponents(const Node& node, bool includeInactive, std::vector<Component*>& all) {
    all.insert(all.end(), node.Components().begin(), node.Components().end());
    for (const Node* child : node.State().children)
        if (includeInactive || child->ActiveSelf()) CollectComponents(*child, includeInactive, all);
}

// For an unknown name Qt gives the index -1 and then an invalid property, which callers can test
// with isValid. The copy into a string adds the ending zero that Qt needs and a string_view need
// not have.
QMetaProperty PropertyOf(const QQuickItem& item, std::string_view name) {
    const QMetaObject* type = item.metaObject();
    return type->property(type->indexOfProperty(std::string(name).c_str()));
}

}  // namespace

NodeArg::NodeArg(const Component* component) : _node(component ? component->GetNode() : nullptr) {}

Node::Node(QQuickItem* item) : _state(std::make_unique<NodeState>(*this, item)) {
    if (_state->nodeItem && !_state->nodeItem->InjectId().isEmpty()) NodeState::ListInjectId(*this);
}

Node::~Node() { Injected().Unlist(*this); }

Ref<Node> Node::Create(std::string name, NodeArg parent) {
    Node* under = parent.Get() ? parent.Get() : Scenes::Root();
    if (under->_state->buried) return {};
    Node* node = NodeState::Adopt(new NodeItem(under->Item()), under);
    node->SetName(std::move(name));
    Lifecycle::Activate(*node, nullptr);
    return node;
}

// The first name that is not empty counts, after one given by SetName: the item's name, the
// template's, then the item's id. The result is kept, even when empty, so the search is made once.
const std::string& Node::Name() const {
    NodeState& state = *_state;
    if (!state.name) {
        state.name = state.nodeItem ? state.nodeItem->Name().toStdString() : std::string();
        if (state.name->empty()) state.name = state.templateName.empty() ? IdOf(state.item) : state.templateName;
    }
    return *state.name;
}

void Node::SetName(std::string name) {
    _state->name = std::move(name);
    _state->NoteChangeBelow();
}

// Unnamed nodes add neither text nor slash: a node a, an unnamed one and a node b give a/b.
std::string Node::Path() const {
    const std::string above = Parent() ? Parent()->Path() : std::string();
    return above.empty() || Name().empty() ? above + Name() : above + '/' + Name();
}

bool Node::ActiveSelf() const { return _state->active; }

// Reads the nodes' flags rather than the stored live state, so a branch held between Bind and
// Release can count as active while its components still sleep.
bool Node::ActiveInHierarchy() const {
    for (const Node* node = this; node; node = node->Parent())
        if (!node->_state->active || node->_state->dying) return false;
    return true;
}

void Node::SetActive(bool active) {
    NodeState& state = *_state;
    if (state.buried) return;
    const bool changed = std::exchange(state.active, active) != active;
    // Set even when the flag stays the same, so that the item agrees with all three conditions:
    // active, not in the world, in sight.
    state.item->setVisible(active && !state.world && !state.outOfSight);
    if (!changed) return;
    state.NoteHitChange();
    if (state.nodeItem) state.nodeItem->SetActive(active);
    Stage::Current().ChildrenChanged(state.parent);
    state.NotifyWorld();
    Lifecycle::Refresh(*this);
}

void Node::SetInSight(bool inSight) {
    NodeState& state = *_state;
    if (state.buried || std::exchange(state.outOfSight, !inSight) == !inSight) return;
    state.item->setVisible(state.active && !state.world && !state.outOfSight);
}

bool Node::InSight() const { return !_state->outOfSight; }

void Node::Destroy() { Lifecycle::Destroy(*this); }

void Node::DestroyChildren() {
    for (const Ref<Node>& child : Children())
        if (child) child->Destroy();
}

Stream<Unit> Node::OnEnabled() { return _state->Life().enabled; }
Stream<Unit> Node::OnDisabled() { return _state->Life().disabled; }
Stream<Unit> Node::OnDestroyed() { return _state->Life().destroyed; }

// Made on first use and kept; Refresh clears it when the node stops being live, and it can then be
// filled again. Asked for while the node is off, it lasts until the end of the next enabled spell.
Lifetime& Node::WhileEnabled() {
    if (!_state->whileEnabled) _state->whileEnabled = std::make_unique<Lifetime>(Owner(Scope()));
    return *_state->whileEnabled;
}

Node* Node::Parent() const { return _state->parent; }

std::vector<Ref<Node>> Node::Children() const { return {_state->children.begin(), _state->children.end()}; }

int Node::ChildCount() const { return static_cast<int>(_state->children.size()); }

Ref<Node> Node::Child(int index) const {
    return index >= 0 && index < ChildCount() ? _state->children[static_cast<size_t>(index)] : nullptr;
}

// Each part of the path is settled before the next and not tried again: for Panel/Title the first
// Panel decides, even if only a second Panel holds a Title.
Ref<Node> Node::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    NameTest named(path.substr(0, slash));
    Node* child = ChildNamed(*this, path.substr(0, slash), named);
    if (!child || slash == std::string_view::npos) return child;
    return child->Find(path.substr(slash + 1));
}

Ref<Node> Node::FindDeep(std::string_view name) const {
    NameTest named(name);
    return Deep(*this, named);
}

// Looks at the listed nodes alone and keeps those at or below this node whose way up to it does
// not pass through except. Each path is cut to begin at this node, as Earlier requires, and the
// first in tree order wins.
Ref<Node> Node::FindInjected(std::string_view id, const Node* except) {
    const auto listed = Injected().nodes.find(id);
    if (listed == Injected().nodes.end()) return {};
    Node* first = nullptr;
    std::vector<const Node*> lineage, firstLineage;
    for (Node* node : listed->second) {
        Lineage(*node, lineage);
        const auto top = std::ranges::find(lineage, this);
        if (top == lineage.end() || (except && std::ranges::find(top, lineage.end(), except) != lineage.end()))
            continue;
        lineage.erase(lineage.begin(), top);
        if (!first || Earlier(lineage, firstLineage)) first = node, std::swap(lineage, firstLineage);
    }
    return first;
}

void NodeState::ListInjectId(Node& node) {
    InjectIds& injected = Injected();
    injected.Unlist(node);
    const NodeItem* item = node.State().nodeItem;
    if (!item || item->InjectId().isEmpty()) return;
    std::string id = item->InjectId().toStdString();
    injected.nodes[id].push_back(&node);
    injected.ids.emplace(&node, std::move(id));
}

// A node counts as its own child here, which lets SetParent refuse a move into the node itself as
// well as into its subtree. A null ancestor gives false.
bool Node::IsChildOf(NodeArg ancestor) const {
    for (const Node* node = this; node; node = node->Parent())
        if (node == ancestor.Get()) return true;
    return false;
}

void Node::SetParent(NodeArg parent, bool keepWorld) {
    NodeState& state = *_state;
    Node* target = parent.Get() ? parent.Get() : Scenes::Root();
    if (state.buried || target->_state->buried) return;
    if (target->IsChildOf(this)) return Log::Error("Cannot move " + Path() + " into itself");

    const Vec2 position = keepWorld ? Position() : Vec2();
    const Vec2 scale = WorldScale();
    // Measured before Detach, while Parent still leads up the old branch. With rotations of 30
    // above it before and 10 after, turn is 20, so a node turned by 5 gets 25 and keeps 35 in all.
    float turn = 0;
    for (const Node* above = Parent(); above; above = above->Parent()) turn += above->Rotation();
    for (const Node* above = target; above; above = above->Parent()) turn -= above->Rotation();

    state.Detach();
    state.item->setParent(target->Item());
    state.item->setParentItem(target->Item());
    FollowScales(*state.item);
    state.Attach(target);
    SetAsLastSibling();
    state.RefreshWorld();
    state.ClearDisplacement();

    if (keepWorld) {
        const Vec2 present = WorldScale();
        // A zero now cannot be divided by, and a zero before would wipe out the node's own scale.
        // Otherwise a world scale of 2 before and 4 after halves the node's own.
        if (present.x != 0 && present.y != 0 && scale.x != 0 && scale.y != 0)
            SetScale(Scale() * Vec2{scale.x / present.x, scale.y / present.y});
        SetRotation(Rotation() + turn);
        SetPosition(position);
        // A layout that the node has joined has the last word on its place.
        state.placedByLayout = false;
        Stage::Current().ChildrenChanged(target);
    }
    Lifecycle::Refresh(*this);
}

int Node::SiblingIndex() const {
    if (!Parent()) return 0;
    const std::vector<Node*>& siblings = Parent()->_state->children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!Parent() || _state->buried) return;
    std::vector<Node*>& siblings = Parent()->_state->children;
    // The index counts without the node itself: moving a to 1 in a, b, c leaves b, c and gives b,
    // a, c. Clamping turns a negative index into the front and one too large into the back.
    std::erase(siblings, this);
    const auto place = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()));
    // Qt draws sibling items of equal z in their stacking order, so that order has to follow the
    // list. This comes before the insert, which may invalidate place.
    if (place != siblings.end()) Item()->stackBefore((*place)->Item());
    else if (!siblings.empty()) Item()->stackAfter(siblings.back()->Item());
    siblings.insert(place, this);
    if (_state->holdsTargets) Parent()->_state->NoteOrderChange();
    // What is in front changes for raycasts, and for what is drawn over what.
    Parent()->_state->NoteHitChange();
    Stage::Current().ChildrenChanged(Parent());
    _state->NotifyWorld();
}

void Node::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

int Node::Order() const { return static_cast<int>(Item()->z()); }

void Node::SetOrder(int order) {
    if (_state->nodeItem) _state->nodeItem->SetOrder(order);
    Item()->setZ(order);
}

float Node::Alpha() const { return static_cast<float>(Item()->opacity()); }
void Node::SetAlpha(float alpha) { Item()->setOpacity(alpha); }
bool Node::InWorld() const { return _state->world != nullptr; }

Component* Node::AddComponent(const ComponentType& type) { return Lifecycle::Add(*this, type); }
const std::vector<Component*>& Node::Components() const { return _state->components; }

std::vector<Component*> Node::SubtreeComponents(bool includeInactive) const {
    std::vector<Component*> all;
    CollectComponents(*this, includeInactive, all);
    return all;
}

Container* Node::GetContainer() const {
    for (const Node* node = this; node; node = node->Parent())
        if (node->_state->container) return node->_state->container.Get();
    return nullptr;
}

Stream<PointerEvent> Node::OnPointerDown() { return _state->PointerStream(NodeState::Down); }
Stream<PointerEvent> Node::OnPointerUp() { return _state->PointerStream(NodeState::Up); }
Stream<PointerEvent> Node::OnPointerClick() { return _state->PointerStream(NodeState::Click); }
Stream<PointerEvent> Node::OnBeginDrag() { return _state->PointerStream(NodeState::BeginDrag); }
Stream<PointerEvent> Node::OnDrag() { return _state->PointerStream(NodeState::Drag); }
Stream<PointerEvent> Node::OnEndDrag() { return _state->PointerStream(NodeState::EndDrag); }
Stream<PointerEvent> Node::OnWheel() { return _state->PointerStream(NodeState::Wheel); }
void Node::SetDragAxis(Axis axis, Vec2 toward) {
    auto& pointer = _state->Pointer();
    pointer.axis = axis;
    pointer.toward = toward;
}

bool Node::RaycastTarget() const { return _state->raycast; }

void Node::SetRaycastTarget(bool target) {
    if (_state->raycast != target && !_state->world) ++NodeState::hitChanges;
    _state->raycast = target;
    if (target) _state->NoteTarget();
    if (_state->nodeItem) _state->nodeItem->SetRaycast(target);
}

// Qt passes the enabled flag down to the items below, so switching it off covers the whole
// subtree, and this also reads false when an item above is off.
bool Node::BlocksRaycasts() const { return Item()->isEnabled(); }
void Node::SetBlocksRaycasts(bool blocks) { Item()->setEnabled(blocks); }
bool Node::Inert() const { return _state->inert; }
bool Node::DragsThrough() const { return _state->dragsThrough; }
void Node::SetDragsThrough(bool through) { _state->dragsThrough = through; }
double Node::CameAt() const { return _state->cameAt; }
void Node::SetCameAt(double time) { _state->cameAt = time; }
void Node::SetInert(bool inert) {
    if (std::exchange(_state->inert, inert) != inert) _state->NoteHitChange();
}

Value Node::Get(std::string_view property) const { return ToValue(PropertyOf(*Item(), property).read(Item())); }

void Node::Set(std::string_view property, const Value& value) {
    const QMetaProperty meta = PropertyOf(*Item(), property);
    const QVariant variant = ToVariant(value);
    // A state that the template shows, not a number that moves (a count, a fill, a text that only counts) nor the
    // press itself.
    const auto says = [&] {
        const QVariant was = meta.read(Item());
        if (value.GetKind() == Value::Kind::Text) return !SameWords(was.toString(), variant.toString());
        return value.GetKind() == Value::Kind::Bool && was != variant;
    };
    // Worked out before the write, while the old value can still be read. A bool going from false
    // to true counts as a new meaning; a number going from 3 to 4 does not.
    const bool saysMore = property != "pressed" && property != "waiting" && meta.isValid() && says();
    if (!meta.write(Item(), variant))
        Log::Error("Cannot set the property \"" + std::string(property) + "\" of " + Path());
    else if (saysMore) {
        ++_state->said;
        _state->NoteMeaning();
    }
    Stage::Current().AdoptNewItems();
}

bool Node::Has(std::string_view property) const { return PropertyOf(*Item(), property).isValid(); }

Stream<Unit> Node::OnChanged(std::string_view property) {
    NodeState::Watch& watch = _state->watches[std::string(property)];
    // One relay serves all listeners of a property and is connected on first use. It refers to its
    // Watch, so the entries of watches must not move while it lives.
    if (!watch.relay) {
        watch.relay = std::make_unique<PropertyRelay>([&watch] { watch.changed.OnNext(); });
        const QMetaObject& relay = PropertyRelay::staticMetaObject;
        QObject::connect(Item(), PropertyOf(*Item(), property).notifySignal(), watch.relay.get(),
                         relay.method(relay.indexOfSlot("Relay()")));
    }
    return watch.changed;
}

QQuickItem* Node::Item() const { return _state->item; }

uint64_t FoundNode::ChangesBelow(const Node& node) { return node.State().changesBelow; }

std::span<Node* const> FoundNode::ChildrenOf(const Node& node) { return node.State().children; }

Ref<Node> FoundNode::In(const Node& root) {
    if (_root != &root) *this = FoundNode(std::move(_name));
    _root = &root;
    // The kept node still counts while its name is the same and root is somewhere above it, even
    // if a shallower one has come since.
    if (_found && _found->Name() == _name)
        for (const Node* above = _found->Parent(); above; above = above->Parent())
            if (above == &root) return _found;
    // After a miss at count 7 nothing is searched while the count is still 7; at 8 the tree is
    // walked again. An empty _missedAt equals no count, so the first call searches.
    if (_missedAt == ChangesBelow(root)) return {};
    NameTest named(_name);
    _found = Shallowest(root, named);
    _missedAt = _found ? std::nullopt : std::optional(ChangesBelow(root));
    return _found;
}

}  // namespace orvale
