#pragma once

#include "engine/scene/Templates.h"

#include <functional>

namespace orvale {

/// The one current scene, and the overlay that outlives it. A scene is a template that fills the canvas.
class Scenes {
public:
    /// Fills the scene's container. The scene's nodes exist and are bound, but not yet injected or awake.
    using Installer = std::function<void(Container& container, Node& root)>;

    /// Parent of every scene's container; it injects the overlay.
    static Container& RootContainer();
    /// Remembers the installer to run whenever the scene of that name is loaded.
    static void SetInstaller(std::string_view scene, Installer installer);

    /// Replaces the current scene at the end of this frame, so it is safe from any callback: the old scene and its
    /// container are destroyed, then the installer runs, the eager services are created, components are
    /// injected and wake, and the container's initialise hooks run.
    static void Load(std::string_view scene);
    /// Compiles the scene's template now and holds the switch until `AllowActivation`.
    static void LoadHeld(std::string_view scene);
    static void AllowActivation();
    /// Switches at once; only from outside a frame (start-up, tests).
    static void LoadNow(std::string_view scene);

    /// Empty before the first scene.
    static const std::string& CurrentName();
    /// The current scene's root; the empty scene layer before the first scene.
    static Node* Root();
    /// The current scene's container; the root container before the first scene.
    static Container& CurrentContainer();
    /// A canvas-sized node above every scene.
    static Node* Overlay();
    /// Where what is made ahead waits, switched off and no part of the game, until it is moved where it belongs.
    static Node* Wings();
    /// The scene's name, once it is awake.
    static Stream<std::string> OnLoaded();
    /// The scene's name, once its nodes are in the scene layer and before its installer runs. A held scene may have
    /// been made earlier, while it waited out of sight.
    static Stream<std::string> OnArrived();
};

/// The first node of the scene or the overlay whose `injectId` is `id`, active or not.
Ref<Node> FindInjected(std::string_view id);

template <class T>
Ref<T> FindInjected(std::string_view id) {
    Ref<Node> node = FindInjected(id);
    return node ? node->GetComponent<T>() : Ref<T>();
}

}  // namespace orvale
