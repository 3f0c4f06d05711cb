#pragma once

#include <map>
#include <optional>

#include "engine/scene/Scenes.h"

namespace orvale {

/// The state behind `Scenes`.
class SceneDirector {
public:
    explicit SceneDirector(Node& canvas);

    void Resize(Vec2 canvasSize);
    void SwitchIfDue();
    /// Destroys the scene and the overlay while their services are still there.
    void Shutdown();

private:
    friend class Scenes;
    friend Ref<Node> FindInjected(std::string_view id);

    void SwitchTo(std::string name);
    void Unload();
    /// Makes the held scene's nodes while it waits, asleep and out of sight, so that the switch only wakes them.
    void MakeHeld(const std::string& name);
    void DropMadeAhead();
    /// Ends the noting of the current scene's way in, compiles the next one's template, and starts compiling and
    /// decoding what its way in took the last time.
    void Anticipate(const std::string& name);

    std::unique_ptr<Container> _rootContainer = std::make_unique<Container>();
    std::unique_ptr<Container> _container;
    std::map<std::string, Scenes::Installer, std::less<>> _installers;
    Node* _layer;
    Node* _overlay;
    /// Where a held scene made ahead waits, hidden, until the switch moves it into the scene layer.
    Node* _wings;
    Ref<Node> _scene;
    Ref<Node> _madeAhead;
    std::string _madeAheadName;
    std::string _name;
    std::optional<std::string> _next;
    bool _held = false;
    /// The held scene whose way in is being made ready.
    std::string _anticipating;
    Subject<std::string> _loaded;
    Subject<std::string> _arrived;
};

}  // namespace orvale
