#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Refs.h"

namespace orvale {

/// Behaviour on a node. A template names it in `script:`; `ORVALE_COMPONENT(Name)` in its .cpp registers it.
///
/// When a template is instantiated, each step runs for all its components before the next:
///  1. `Bind` takes references and tuning values (inactive nodes too);
///  2. the PUBLIC methods `ConstructBase(Dep&...)` and `Construct(Dep&...)`, where a class has them, are called
///     with services from the container (inactive nodes too). A `Construct` hides its base class's;
///     call that one with `Inject(&Base::Construct)`;
///  3. `Awake` (once) and `OnEnable`, when the node is first active in the hierarchy;
///  4. `Start`, before the component's first frame.
class Component : public Object {
public:
    ~Component() override;

    Node* GetNode() const { return _node; }
    const std::string& Name() const { return _node->Name(); }

    void SetActive(bool active) { _node->SetActive(active); }
    bool ActiveSelf() const { return _node->ActiveSelf(); }
    bool ActiveInHierarchy() const { return _node->ActiveInHierarchy(); }

    /// The component's own switch: while off it gets no frames, as if its node were inactive.
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return _running; }
    /// A scope that ends the next time the node is disabled.
    Lifetime& WhileEnabled() { return _node->WhileEnabled(); }

    /// Removes this component only; `GetNode()->Destroy()` removes the node.
    void DestroyComponent();

    template <class T>
    Ref<T> GetComponent() const {
        return _node->GetComponent<T>();
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        return _node->GetComponentInParent<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = true) const {
        return _node->GetComponentInChildren<T>(includeInactive);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = true) const {
        return _node->GetComponentsInChildren<T>(includeInactive);
    }

    /// The container that injected this component.
    Container& GetContainer() const;

protected:
    virtual void Bind(Refs&) {}
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only for components that woke. Handles to the dying subtree still work here.
    virtual void OnDestroy() {}

    template <class T, class... Services>
    void Inject(void (T::*method)(Services...)) {
        GetContainer().Call(static_cast<T&>(*this), method);
    }

private:
    friend class Lifecycle;

    enum Hook : unsigned char { UpdateHook, LateUpdateHook, FixedUpdateHook, HookCount };

    // Override these freely. A class that does not is struck off the frame lists on its first visit.
    virtual void Update() { _unused[UpdateHook] = true; }
    virtual void LateUpdate() { _unused[LateUpdateHook] = true; }
    virtual void FixedUpdate() { _unused[FixedUpdateHook] = true; }

    Node* _node = nullptr;
    bool _enabled = true;
    bool _bound = false;
    bool _ready = false;
    bool _awake = false;
    bool _started = false;
    bool _running = false;
    bool _dying = false;
    bool _unused[HookCount] = {};
    bool _listed[HookCount] = {};
};

}  // namespace orvale
