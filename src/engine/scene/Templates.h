#pragma once

#include "engine/scene/Component.h"

namespace orvale {

/// Makes a copy of a template as the last child of `parent` (of the scene's root when there is none), binds and
/// injects it, and wakes it if it is active. Services come from `container`, else from the parent's container.
/// A missing or broken template logs an error and gives an empty handle.
Ref<Node> Instantiate(const Prefab& prefab, NodeArg parent = {}, Container* container = nullptr);

/// As above; gives the component `T` of the copy's root.
template <class T>
Ref<T> Instantiate(const Prefab& prefab, NodeArg parent = {}, Container* container = nullptr) {
    Ref<Node> node = Instantiate(prefab, parent, container);
    return node ? node->GetComponent<T>() : Ref<T>();
}

/// Two steps, for a copy whose sub-container needs its nodes or that is set up before it wakes:
/// `InstantiateHeld` only binds; `Activate` injects and wakes.
Ref<Node> InstantiateHeld(const Prefab& prefab, NodeArg parent = {});
void Activate(NodeArg held, Container* container = nullptr);

/// Begins a copy of the template out of sight, for an `Instantiate` of it that is likely soon. Qt makes its items a
/// little in each of the frames to come; then its nodes are made in the wings in a frame, and bound in the next, as
/// `InstantiateHeld` would. The `Instantiate` takes the copy as far as it has come, finishes it, moves it under its
/// parent and wakes it as it would a copy of its own; nothing of the copy shows, and no hook of it but `Bind` runs,
/// before that. For a template whose bindings do not look at its parent and whose components bind only to their own
/// nodes and values. One copy waits for each template, until another scene arrives.
void MakeAhead(const Prefab& prefab);

/// Collects the script engine's garbage at the next quiet moment, as it does by itself once enough copies have been
/// made: when nothing has been made for three quarters of a second and no finger is down.
void CollectGarbageWhenQuiet();

/// Puts off the collection of the script engine's garbage that waits for a quiet moment, as a copy made does: for a
/// screen that changes without one, such as a view shown again.
void NoteScreenChanged();

bool TemplateExists(std::string_view path);
/// Ahead of its first use. False, after an error, for one that is missing or broken.
bool CompileTemplate(std::string_view path);
/// Compiles these templates in the background, one at a time and in this order, ahead of their first use; a later call
/// takes the place of what is still waiting. Nothing shows otherwise than before: only sooner.
void CompileAhead(std::vector<std::string> names);
/// The file stems of all templates, sorted.
std::vector<std::string> TemplateNames();
/// Registers QML source under a name until the application ends; for tests and tools.
void DefineTemplate(std::string_view name, std::string_view qml);

/// Keeps inactive copies of one template for reuse.
class NodePool {
public:
    NodePool() = default;
    explicit NodePool(Prefab prefab, Container* container = nullptr)
        : _prefab(std::move(prefab)), _container(container) {}

    /// An active copy as the last child of `parent`. Whatever its last user changed is still changed.
    Ref<Node> Spawn(NodeArg parent);
    template <class T>
    Ref<T> Spawn(NodeArg parent) {
        Ref<Node> node = Spawn(parent);
        return node ? node->GetComponent<T>() : Ref<T>();
    }

    /// Switches the copy off, which ends its `WhileEnabled()` scope. A second call does nothing.
    void Despawn(NodeArg node);
    void DespawnAll();
    /// The copies that are out, oldest first.
    const std::vector<Ref<Node>>& Spawned() const { return _spawned; }

private:
    Prefab _prefab;
    Container* _container = nullptr;
    std::vector<Ref<Node>> _spawned;
    std::vector<Ref<Node>> _free;
};

}  // namespace orvale
