#pragma once

#include "engine/core/Reactive.h"

namespace orvale {

/// Counts the locks on the map: those that stop taps ("UI") and those that stop panning and zooming.
class InteractableController final : public Object {
public:
    /// Each holds one lock until it goes out of scope.
    using ScopeLockUI = Finally;
    using ScopeLockPanAndZoom = Finally;

    static inline Ref<InteractableController> Instance;

    InteractableController();

    ScopeLockUI LockUI();
    ScopeLockPanAndZoom LockPanAndZoom();

    /// False takes a lock and true releases one.
    void SetInteractableUI(bool value) { _ui.Count(value); }
    void SetInteractablePanAndZoom(bool value) { _panAndZoom.Count(value); }

    bool IsInteractableUI() const { return _ui.free.Value(); }
    bool IsInteractablePanAndZoom() const { return _panAndZoom.free.Value(); }
    const ReactiveProperty<bool>& InteractableUI() const { return _ui.free; }
    const ReactiveProperty<bool>& InteractablePanAndZoom() const { return _panAndZoom.free; }

private:
    struct Locks {
        void Count(bool release);

        int held = 0;
        ReactiveProperty<bool> free{true};
    };

    Finally Lock(Locks& locks);

    Locks _ui;
    Locks _panAndZoom;
};

}  // namespace orvale
