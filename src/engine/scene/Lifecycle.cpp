/*
 * Takes components from creation through binding, injection, waking and frames to deletion. Create
 * parks a template's components in their node's pending list, Bind and then Inject work through
 * that list, and Release lets Refresh bring each node's live state up to date and run the hooks.
 * Enable enters a component on the lists that Run goes through on the clock's ticks. Destroy runs
 * the last hooks and detaches the branch at once, but memory is freed only in FreeDestroyed, so
 * pointers held by a running hook stay valid. Refresh and Mourn flip their flags before a hook, so
 * hooks may call back in here.
 */
#include "engine/scene/Lifecycle.h"

#include "engine/core/Log.h"
#include "engine/qt/NodeState.h"
#include "engine/qt/Stage.h"
#include "engine/scene/Scenes.h"

namespace orvale {
namespace {

Lifecycle& Current() { return Stage::Current().lifecycle; }

/// Hooks may change the tree. A copy of the pointers is enough, since nothing is freed during a frame.
template <class T>
std::vector<T> Snapshot(const std::vector<T>& list) {
    return list;
}

/// Runs a hook; a failure is logged with the node's path.
template <class F>
void RunHook(const Component& component, F hook) {
    // An exception ends only this hook: the caller goes on, and the flags it set beforehand stay,
    // so a failed Awake or Start is not tried again.
    try {
        hook();
    } catch (const std::exception& error) {
        Log::Error(std::string(error.what()) + " (in " + component.GetNode()->Path() + ")");
    }
}

}  // namespace

Lifecycle::Lifecycle() {
    Clock::Every(Phase::Start).Subscribe(this, [this] { RunStarts(); });
    Clock::EveryFixedUpdate().Subscribe(this, [this] { Run(Component::FixedUpdateHook, &Component::FixedUpdate); });
    Clock::EveryUpdate().Subscribe(this, [this] { Run(Component::UpdateHook, &Component::Update); });
    Clock::EveryLateUpdate().Subscribe(this, [this] { Run(Component::LateUpdateHook, &Component::LateUpdate); });
}

Lifecycle::~Lifecycle() = default;

// The new component replaces a pending one when it is of the same class or derives from it, and
// takes over its slot, which keeps the order of hooks. With Base pending, creating Derived
// replaces it; with Derived pending, creating Base adds a second component.
Component* Lifecycle::Create(Node& node, const ComponentType& type, QQmlContext* context) {
    NodeState& state = node.State();
    Component* component = type.create();
    component->_node = &node;
    for (NodeState::Pending& earlier : state.pending) {
        if (!earlier.type.matches(*component)) continue;
        std::replace(state.components.begin(), state.components.end(), earlier.component, component);
        delete earlier.component;
        earlier = {component, type, context};
        return component;
    }
    state.components.push_back(component);
    state.pending.push_back({component, type, context});
    return component;
}

// Binds and injects at once. Awake and OnEnable can run before this returns, while Start waits for
// the next RunStarts. Null for a buried node.
Component* Lifecycle::Add(Node& node, const ComponentType& type) {
    if (node.State().buried) return nullptr;
    Component* component = type.create();
    component->_node = &node;
    node.State().components.push_back(component);
    node.State().NoteChangeBelow();
    RunHook(*component, [&] {
        Refs refs(node, qmlContext(node.Item()));
        component->Bind(refs);
        type.inject(*component, component->GetContainer());
    });
    component->_ready = true;
    Refresh(*component);
    return component;
}

void Lifecycle::Bind(Node& root) {
    root.State().held = true;
    BindSubtree(root);
}

bool Lifecycle::BindSome(Node& root, const std::function<bool()>& more) {
    root.State().held = true;
    return BindSomeBelow(root, more);
}

// Asks more after a node's children and before its own components, so a stop falls between nodes.
// The next call walks the branch again, and BindOwn skips what is already bound.
bool Lifecycle::BindSomeBelow(Node& node, const std::function<bool()>& more) {
    for (Node* child : Snapshot(node.State().children))
        if (!BindSomeBelow(*child, more)) return false;
    if (!more()) return false;
    BindOwn(node);
    return true;
}

void Lifecycle::BindSubtree(Node& node) {
    // Children first, so the widgets that a component takes are ready for use.
    for (Node* child : Snapshot(node.State().children)) BindSubtree(*child);
    BindOwn(node);
}

void Lifecycle::BindOwn(Node& node) {
    for (const NodeState::Pending& each : Snapshot(node.State().pending)) {
        if (std::exchange(each.component->_bound, true)) continue;
        Refs refs(node, each.context);
        RunHook(*each.component, [&] { each.component->Bind(refs); });
    }
}

void Lifecycle::Inject(Node& root, Container* container) {
    if (!container) container = root.GetContainer();
    InjectSubtree(root, container ? container : &Scenes::CurrentContainer());
}

void Lifecycle::InjectSubtree(Node& node, Container* container) {
    NodeState& state = node.State();
    // A container that the node already has wins over the one passed, and its children then get it
    // too.
    if (!state.container) state.container = container;
    for (const NodeState::Pending& each : std::exchange(state.pending, {})) {
        if (each.component->_dying) continue;
        RunHook(*each.component, [&] { each.type.inject(*each.component, *state.container); });
        each.component->_ready = true;
    }
    // A child held by its own Bind is left out: it waits for an Inject and Release of its own.
    for (Node* child : Snapshot(state.children))
        if (!child->State().held) InjectSubtree(*child, node.GetContainer());
}

void Lifecycle::Release(Node& root) {
    root.State().held = false;
    Refresh(root);
}

void Lifecycle::Activate(Node& root, Container* container) {
    Inject(root, container);
    Release(root);
}

// The parent's stored live flag stands for all ancestors, so a change travels from the top down:
// own components, then the node's streams, then the children.
void Lifecycle::Refresh(Node& node) {
    NodeState& state = node.State();
    const bool live = state.active && !state.held && !state.dying && (!state.parent || state.parent->State().live);
    if (live == state.live) return;
    state.live = live;
    // Raycasts pass over what is not live.
    state.NoteHitChange();

    if (!live) {
        ++state.timesDisabled;
        if (state.whileEnabled) state.whileEnabled->Clear();
    }
    for (Component* component : Snapshot(state.components)) Refresh(*component);
    // A hook above may have switched the node back. The nested Refresh has then sent the later
    // signal, and this one is out of date.
    if (state.life && state.live == live) (live ? state.life->enabled : state.life->disabled).OnNext();
    for (Node* child : Snapshot(state.children)) Refresh(*child);
}

// Awake needs a live node, whatever _enabled says; OnEnable needs both. The live test is repeated
// after Awake, since that hook may have switched off or destroyed its own node.
void Lifecycle::Refresh(Component& component) {
    const auto live = [&] { return component._node->State().live && component._ready && !component._dying; };
    if (live() && !std::exchange(component._awake, true)) RunHook(component, [&] { component.Awake(); });

    const bool running = live() && component._enabled;
    if (std::exchange(component._running, running) == running) return;
    if (running) Enable(component);
    else RunHook(component, [&] { component.OnDisable(); });
}

void Lifecycle::Enable(Component& component) {
    Lifecycle& lifecycle = Current();
    if (!component._started) lifecycle._starting.emplace_back(&component);
    // _listed keeps a component from being entered twice when it goes off and on within a frame.
    for (int hook = 0; hook < Component::HookCount; ++hook)
        if (!component._unused[hook] && !std::exchange(component._listed[hook], true))
            lifecycle._visited[hook].emplace_back(&component);
    RunHook(component, [&] { component.OnEnable(); });
}

// Repeats until the list stays empty, because a Start may enable further components. One that is
// off when its turn comes is dropped, and Enable enters it again later.
void Lifecycle::RunStarts() {
    while (!_starting.empty())
        for (const Ref<Component>& component : std::exchange(_starting, {}))
            if (component && component->_running && !std::exchange(component->_started, true))
                RunHook(*component, [&] { component->Start(); });
}

void Lifecycle::Run(Component::Hook hook, void (Component::*method)()) {
    RunStarts();
    std::vector<Ref<Component>>& visited = _visited[hook];
    // Walks by index up to the old size, as a hook may append and so move the vector's storage;
    // components entered meanwhile wait for the next round.
    for (size_t i = 0, count = visited.size(); i < count; ++i)
        if (Component* component = visited[i].Get(); component && component->_running && component->_started)
            RunHook(*component, [&] { (component->*method)(); });

    std::erase_if(visited, [hook](const Ref<Component>& component) {
        if (!component) return true;
        component->_listed[hook] = component->_running && !component->_unused[hook];
        return !component->_listed[hook];
    });
}

void Lifecycle::Destroy(Node& node) {
    NodeState& state = node.State();
    if (std::exchange(state.dying, true)) return;
    Refresh(node);
    Mourn(node);
    // A hook in Mourn may have destroyed an ancestor, which has then buried this node with the
    // rest.
    if (state.buried) return;

    state.item->setVisible(false);
    state.Detach();
    std::vector<Node*> buried;
    Bury(node, buried);
    Current()._deadNodes.insert(Current()._deadNodes.end(), buried.begin(), buried.end());
    // Components first: their clean-ups may still use the nodes.
    for (Node* each : buried)
        for (Component* component : Snapshot(each->State().components)) component->Scope().Dispose();
    for (Node* each : buried) each->Scope().Dispose();
}

void Lifecycle::Mourn(Node& node) {
    NodeState& state = node.State();
    if (std::exchange(state.mourned, true)) return;
    for (Component* component : Snapshot(state.components)) Mourn(*component);
    if (state.life) state.life->destroyed.OnNext();
    for (Node* child : Snapshot(state.children))
        if (child->Parent() == &node) Mourn(*child);
}

// _dying makes the component count as not live, so Refresh runs OnDisable if it was running and
// cannot wake it.
void Lifecycle::Mourn(Component& component) {
    if (std::exchange(component._dying, true)) return;
    Refresh(component);
    if (component._awake) RunHook(component, [&] { component.OnDestroy(); });
}

void Lifecycle::Bury(Node& node, std::vector<Node*>& buried) {
    NodeState& state = node.State();
    state.dying = state.buried = true;
    if (NodeItem* world = std::exchange(state.world, nullptr)) world->WorldNodeChanged(node);
    buried.push_back(&node);
    for (Node* child : state.children) Bury(*child, buried);
}

void Lifecycle::Destroy(Component& component) {
    if (component._dying) return;
    Mourn(component);
    std::erase(component._node->State().components, &component);
    Current()._deadComponents.push_back(&component);
    component.Scope().Dispose();
}

// Goes round again because destructors may destroy more. Within a pass, components go before the
// items and nodes that they may still refer to.
void Lifecycle::FreeDestroyed() {
    while (!_deadNodes.empty() || !_deadComponents.empty()) {
        const std::vector<Node*> nodes = std::exchange(_deadNodes, {});
        for (Component* component : std::exchange(_deadComponents, {})) delete component;
        for (Node* node : nodes)
            while (!node->State().components.empty()) {
                const std::unique_ptr<Component> last(node->State().components.back());
                node->State().components.pop_back();
            }
        Stage::Current().DeleteItems(nodes);
        for (Node* node : nodes) delete node;
        Stage::Current().NodesFreed(nodes.size());
    }
}

}  // namespace orvale
