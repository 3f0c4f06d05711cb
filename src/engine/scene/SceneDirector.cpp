#include "engine/scene/SceneDirector.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/qt/Application.h"
#include "engine/qt/NodeState.h"
#include "engine/qt/SpriteLibrary.h"
#include "engine/qt/Stage.h"
#include "engine/qt/TemplateLibrary.h"
#include "engine/scene/Canvas.h"

namespace orvale {
namespace {

/// How long after a switch the templates that a scene loads still count as part of its way in.
constexpr int NotedFrames = 30;

SceneDirector& Director() { return *Stage::Current().scenes; }

Node* AddLayer(Node& canvas, std::string name) {
    Node* layer = NodeState::Adopt(new NodeItem(canvas.Item()), &canvas);
    layer->SetName(std::move(name));
    layer->SetSize(canvas.Size());
    Lifecycle::Refresh(*layer);
    return layer;
}

}  // namespace

SceneDirector::SceneDirector(Node& canvas)
    : _layer(AddLayer(canvas, "")), _overlay(AddLayer(canvas, "Overlay")), _wings(AddLayer(canvas, "Wings")) {
    _overlay->State().container = _rootContainer.get();
    _wings->SetActive(false);
}

void SceneDirector::Resize(Vec2 canvasSize) {
    _layer->SetSize(canvasSize);
    _overlay->SetSize(canvasSize);
    _wings->SetSize(canvasSize);
    if (_scene) _scene->SetSize(canvasSize);
}

void SceneDirector::SwitchIfDue() {
    if (_next && !_held) SwitchTo(*std::exchange(_next, std::nullopt));
}

void SceneDirector::SwitchTo(std::string name) {
    // A held scene began this when it was held; one loaded at once begins it here, its sprites decoding on their
    // thread while its templates compile and its nodes are made.
    if (std::exchange(_anticipating, {}) != name) Anticipate(name);
    Ref<Node> madeAhead = _madeAheadName == name ? std::exchange(_madeAhead, {}) : Ref<Node>();
    DropMadeAhead();
    Unload();
    _name = std::move(name);
    _container = std::make_unique<Container>(_rootContainer.get());
    if (madeAhead) madeAhead->SetParent(_layer, false);
    _scene = madeAhead ? madeAhead : InstantiateHeld(_name, _layer);
    if (!_scene) return;

    Node& root = *_scene;
    root.SetSize(Canvas::Size());
    root.State().container = _container.get();
    _arrived.OnNext(_name);
    if (const auto installer = _installers.find(_name); installer != _installers.end())
        Guarded([&] { installer->second(*_container, root); });
    Guarded([&] { _container->CreateEager(); });
    Lifecycle::Inject(root, _container.get());
    Lifecycle::Release(root);
    Guarded([&] { _container->Initialize(); });
    _loaded.OnNext(_name);
    // What the scene loads in its first frames, or before a quit that comes sooner, is noted for the next time it
    // is held.
    Merge(Clock::Every(Phase::EndOfFrame).Skip(NotedFrames), Application::OnQuit())
        .Take(1)
        .Subscribe(AppScope(), [name = _name] {
            TemplateLibrary::Get().EndAnticipation(name);
            SpriteLibrary::EndAnticipation(name);
        });
}

void SceneDirector::Unload() {
    // Services and components point at each other. So the components stop first, the services are disposed
    // while the components' memory is still there, and only then is that freed.
    _layer->DestroyChildren();
    _container.reset();
    _layer->DestroyChildren();
    Stage::Current().lifecycle.FreeDestroyed();
}

void SceneDirector::MakeHeld(const std::string& name) {
    if (!_held || _next != name || (_madeAhead && _madeAheadName == name)) return;
    DropMadeAhead();
    // Made as the switch would make it, only under another parent of the same size: the components are bound and
    // sleep until the switch injects and wakes them, so nothing of the scene runs any sooner.
    _madeAhead = InstantiateHeld(name, _wings);
    if (_madeAhead) _madeAheadName = name;
}

void SceneDirector::DropMadeAhead() {
    if (_madeAhead) _madeAhead->Destroy();
    _madeAhead = {};
    _madeAheadName.clear();
}

void SceneDirector::Shutdown() {
    DropMadeAhead();
    Unload();
    _overlay->DestroyChildren();
    _rootContainer = std::make_unique<Container>();
}

Container& Scenes::RootContainer() { return *Director()._rootContainer; }

void Scenes::SetInstaller(std::string_view scene, Installer installer) {
    Director()._installers[std::string(scene)] = std::move(installer);
}

void Scenes::Load(std::string_view scene) {
    if (Director()._madeAheadName != scene) Director().DropMadeAhead();
    Director()._next = scene;
    Director()._held = false;
}

void SceneDirector::Anticipate(const std::string& name) {
    // What the current scene has loaded so far is its way in, since from now on the next one's is noted.
    if (!_name.empty()) {
        TemplateLibrary::Get().EndAnticipation(_name);
        SpriteLibrary::EndAnticipation(_name);
    }
    SpriteLibrary::Anticipate(name);
    TemplateLibrary& templates = TemplateLibrary::Get();
    if (const std::string stem = TemplateLibrary::StemOf(name); templates.Exists(stem)) templates.Load(stem);
    // After the scene's own, which is wanted first and is compiled here and now.
    templates.Anticipate(name);
}

void Scenes::LoadHeld(std::string_view scene) {
    Director().Anticipate(std::string(scene));
    Director()._anticipating = scene;
    Director()._next = scene;
    Director()._held = true;
    // A frame later, so that the wait shows a frame between the compiling and the making.
    Clock::AfterFrames(AppScope(), 1, [name = std::string(scene)] { Director().MakeHeld(name); });
}

void Scenes::AllowActivation() { Director()._held = false; }

void Scenes::LoadNow(std::string_view scene) {
    Load(scene);
    Director().SwitchIfDue();
}

const std::string& Scenes::CurrentName() { return Director()._name; }
Node* Scenes::Root() { return Director()._scene ? Director()._scene.Get() : Director()._layer; }
Container& Scenes::CurrentContainer() { return Director()._container ? *Director()._container : RootContainer(); }
Node* Scenes::Overlay() { return Director()._overlay; }
Node* Scenes::Wings() { return Director()._wings; }
Stream<std::string> Scenes::OnLoaded() { return Director()._loaded; }
Stream<std::string> Scenes::OnArrived() { return Director()._arrived; }

Ref<Node> FindInjected(std::string_view id) {
    // Not in a held scene made ahead, which is no part of the game yet.
    const Ref<Node> found = Canvas::Root()->FindInjected(id, Director()._wings);
    return found.Get() == Canvas::Root() ? Ref<Node>() : found;
}

}  // namespace orvale
