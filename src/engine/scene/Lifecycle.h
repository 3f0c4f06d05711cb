#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace orvale {

/// Calls the hooks of components, and frees destroyed nodes once nothing can be standing in them.
class Lifecycle : public Object {
public:
    Lifecycle();
    ~Lifecycle() override;

    /// A later class replaces an earlier one that it derives from, so a template can specialise its base's script.
    static Component* Create(Node& node, const ComponentType& type, QQmlContext* context);
    static Component* Add(Node& node, const ComponentType& type);
    /// Binds a fresh subtree and holds it asleep.
    static void Bind(Node& root);
    /// As Bind, one node at a time while `more` says so: true once the whole branch is bound. Called again, it goes on
    /// where it stopped, so that its hooks run in the order of Bind's.
    static bool BindSome(Node& root, const std::function<bool()>& more);
    static void Inject(Node& root, Container* container);
    static void Release(Node& root);
    static void Activate(Node& root, Container* container);

    /// Enables or disables the subtree's components to match its active flags.
    static void Refresh(Node& node);
    static void Refresh(Component& component);
    static void Destroy(Node& node);
    static void Destroy(Component& component);

    void FreeDestroyed();

private:
    static void BindSubtree(Node& node);
    static bool BindSomeBelow(Node& node, const std::function<bool()>& more);
    static void BindOwn(Node& node);
    static void InjectSubtree(Node& node, Container* container);
    static void Enable(Component& component);
    static void Mourn(Node& node);
    static void Mourn(Component& component);
    static void Bury(Node& node, std::vector<Node*>& buried);

    void RunStarts();
    void Run(Component::Hook hook, void (Component::*method)());

    std::vector<Ref<Component>> _starting;
    std::vector<Ref<Component>> _visited[Component::HookCount];
    std::vector<Node*> _deadNodes;
    std::vector<Component*> _deadComponents;
};

}  // namespace orvale
