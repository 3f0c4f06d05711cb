#include "engine/scene/Templates.h"

#include <chrono>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/qt/NodeState.h"
#include "engine/qt/Stage.h"
#include "engine/qt/TemplateLibrary.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scenes.h"

namespace orvale {
namespace {

QQuickItem* CreateItem(QQmlComponent& component, QQuickItem& parent) {
    QQmlContext* context = component.creationContext();
    QObject* object = component.beginCreate(context ? context : component.engine()->rootContext());
    auto* item = qobject_cast<QQuickItem*>(object);
    if (item) {
        // Before its bindings run, so that they can refer to the parent.
        item->setParent(&parent);
        item->setParentItem(&parent);
        QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    }
    if (object) component.completeCreate();
    if (item) return item;
    delete object;
    Log::Error("Cannot instantiate " + component.url().fileName().toStdString() + ": " +
               (object ? "its root is not an item" : component.errorString().toStdString()));
    return nullptr;
}

/// Making copies of templates fills the script engine's heap, whose garbage is otherwise collected whenever it runs
/// short: often while the next copies are made, which is the first frame of a popup. Once a few popups' worth of nodes
/// have been made, it is collected when nothing has been made for three quarters of a second and no finger is down:
/// past the opening of what was made, while the player reads it.
constexpr size_t NodesBeforeCollecting = 1000;
constexpr double QuietSeconds = 0.75;

struct Collector {
    size_t adoptedAtLast = 0;
    double lastMade = 0;
    bool waiting = false;
};

Collector collector;
const bool collectorReset = OnEngineReset([] { collector = {.adoptedAtLast = NodeState::adopted}; });

void CollectWhenQuiet() {
    const double quiet = Clock::RealTime() - collector.lastMade;
    if (quiet < QuietSeconds || Input::PointerHeld()) {
        Clock::After(AppScope(), std::max(QuietSeconds - quiet, 0.1), &CollectWhenQuiet, TimeKind::Real);
        return;
    }
    collector.waiting = false;
    collector.adoptedAtLast = NodeState::adopted;
    TemplateLibrary::Get().CollectGarbage();
}

void AwaitQuiet() {
    collector.waiting = true;
    Clock::After(AppScope(), QuietSeconds, &CollectWhenQuiet, TimeKind::Real);
}

void NoteMade() {
    collector.lastMade = Clock::RealTime();
    if (collector.waiting || NodeState::adopted - collector.adoptedAtLast < NodesBeforeCollecting) return;
    AwaitQuiet();
}

/// What the copies made ahead take of a frame: they wait for a copy that is asked for meanwhile no longer than before.
constexpr int MakeAheadMs = 1;
bool makingAhead = false;

/// A copy made ahead, in the wings: its nodes in a frame, then bound a millisecond a frame.
struct Waiting {
    Ref<Node> node;
    bool bound = false;
};
std::map<std::string, Waiting> waiting;
/// Whether the copies not taken go when the next scene arrives: they belong to the one that asked for them.
bool droppedOnArrival = false;
const bool makingAheadReset = OnEngineReset([] { makingAhead = droppedOnArrival = false, waiting.clear(); });

void DropMadeAhead() {
    for (const auto& [stem, ahead] : std::exchange(waiting, {}))
        if (ahead.node) ahead.node->Destroy();
    TemplateLibrary::Get().DropMadeAhead();
}

Node* AdoptUnder(QQuickItem* item, Node& under, const std::string& stem) {
    item->setParent(under.Item());
    item->setParentItem(under.Item());
    Node* node = NodeState::Adopt(item, &under);
    node->State().templateName = stem;
    return node;
}

void MakeAheadInFrames() {
    // A copy's nodes are made in one frame and bound over the next, in the wings; the rest of the frames go to Qt.
    std::erase_if(waiting, [](const auto& entry) { return !entry.second.node; });
    const auto unbound = std::ranges::find_if(waiting, [](const auto& entry) { return !entry.second.bound; });
    TemplateLibrary& library = TemplateLibrary::Get();
    if (unbound != waiting.end()) {
        const auto start = std::chrono::steady_clock::now();
        unbound->second.bound = Lifecycle::BindSome(*unbound->second.node, [start] {
            return std::chrono::steady_clock::now() - start < std::chrono::milliseconds(MakeAheadMs);
        });
    } else if (const std::optional<std::string> made = library.MadeAhead()) {
        if (QQuickItem* item = library.TakeMadeAhead(*made))
            waiting[*made] = {AdoptUnder(item, *Scenes::Wings(), *made)};
    } else {
        library.MakeAheadFor(MakeAheadMs);
    }
    makingAhead = library.MadeAhead() || library.MakingAhead() ||
                  std::ranges::any_of(waiting, [](const auto& entry) { return !entry.second.bound; });
    if (makingAhead) Clock::AfterFrames(AppScope(), 1, &MakeAheadInFrames);
}

}  // namespace

void MakeAhead(const Prefab& prefab) {
    if (prefab.Path().empty()) return;
    const std::string stem = TemplateLibrary::StemOf(prefab.Path());
    if (const auto found = waiting.find(stem); found != waiting.end() && found->second.node) return;
    if (!std::exchange(droppedOnArrival, true))
        Scenes::OnArrived().Subscribe(AppScope(), [](const std::string&) { DropMadeAhead(); });
    TemplateLibrary::Get().MakeAhead(stem);
    if (!std::exchange(makingAhead, true)) Clock::AfterFrames(AppScope(), 1, &MakeAheadInFrames);
}

void CollectGarbageWhenQuiet() {
    if (!collector.waiting) AwaitQuiet();
}

void NoteScreenChanged() { collector.lastMade = Clock::RealTime(); }

Ref<Node> InstantiateHeld(const Prefab& prefab, NodeArg parent) {
    Node* under = parent.Get() ? parent.Get() : Scenes::Root();
    if (under->State().buried) return {};

    const std::string stem = TemplateLibrary::StemOf(prefab.Path());
    auto* component = static_cast<QQmlComponent*>(prefab.Prototype());
    const bool byName = !component;
    // Loaded, or found loaded, even for a copy made ahead: the scene's way in notes what it asks for.
    if (byName) component = TemplateLibrary::Get().Load(stem);
    if (const auto found = byName ? waiting.find(stem) : waiting.end(); found != waiting.end()) {
        const Waiting ahead = found->second;
        waiting.erase(found);
        if (ahead.node) {
            // Bound while it is still in the wings, so that it is asleep when it joins its parent.
            if (!ahead.bound) Lifecycle::Bind(*ahead.node);
            ahead.node->SetParent(under, false);
            NoteMade();
            return ahead.node;
        }
    }
    QQuickItem* item = byName ? TemplateLibrary::Get().TakeMadeAhead(stem) : nullptr;
    if (!item && component) item = CreateItem(*component, *under->Item());
    if (!item) return {};

    Node* node = AdoptUnder(item, *under, stem);
    Lifecycle::Bind(*node);
    NoteMade();
    return node;
}

void Activate(NodeArg held, Container* container) {
    if (held.Get()) Lifecycle::Activate(*held.Get(), container);
}

Ref<Node> Instantiate(const Prefab& prefab, NodeArg parent, Container* container) {
    const Ref<Node> node = InstantiateHeld(prefab, parent);
    Activate(node, container);
    return node;
}

bool CompileTemplate(std::string_view path) { return TemplateLibrary::Get().Load(TemplateLibrary::StemOf(path)); }

bool TemplateExists(std::string_view path) { return TemplateLibrary::Get().Exists(TemplateLibrary::StemOf(path)); }

void CompileAhead(std::vector<std::string> names) {
    for (std::string& name : names) name = TemplateLibrary::StemOf(name);
    TemplateLibrary::Get().CompileAhead(std::move(names));
}

std::vector<std::string> TemplateNames() { return TemplateLibrary::Get().Names(); }

void DefineTemplate(std::string_view name, std::string_view qml) {
    TemplateLibrary::Get().Define(TemplateLibrary::StemOf(name), qml);
}

Ref<Node> NodePool::Spawn(NodeArg parent) {
    std::erase(_free, Ref<Node>());
    std::erase(_spawned, Ref<Node>());
    Ref<Node> node;
    if (_free.empty()) {
        node = Instantiate(_prefab, parent, _container);
    } else {
        node = _free.back();
        _free.pop_back();
        node->SetParent(parent, false);
    }
    if (!node) return {};
    _spawned.push_back(node);
    node->SetActive(true);
    return node;
}

void NodePool::Despawn(NodeArg node) {
    const Ref<Node> copy = node.Get();
    if (!copy || std::erase(_spawned, copy) == 0) return;
    copy->SetActive(false);
    _free.push_back(copy);
}

void NodePool::DespawnAll() {
    for (const Ref<Node>& node : std::vector(_spawned)) Despawn(node);
}

}  // namespace orvale
