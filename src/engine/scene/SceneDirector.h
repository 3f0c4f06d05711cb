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

    void SwitchTo(std::string name);
    void Unload();

    std::unique_ptr<Container> _rootContainer = std::make_unique<Container>();
    std::unique_ptr<Container> _container;
    std::map<std::string, Scenes::Installer, std::less<>> _installers;
    Node* _layer;
    Node* _overlay;
    Ref<Node> _scene;
    std::string _name;
    std::optional<std::string> _next;
    bool _held = false;
    Subject<std::string> _loaded;
};

}  // namespace orvale
