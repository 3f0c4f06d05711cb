#pragma once

#include "engine/core/Lifetime.h"
#include "engine/core/Reactive.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"

namespace orvale {

class Sprite;

/// A small effect that pops in while somebody holds it and pops out when the last one lets go.
class IFXUIView {
public:
    virtual void Inc() = 0;
    virtual void Dec() = 0;
    virtual void Clear() = 0;
    virtual Finally ScopeLock() = 0;

protected:
    ~IFXUIView() = default;
};

/// Holds an effect up while it lives: counts it up when made and down when disposed. Disposing twice counts down
/// twice, as the effect's own `Dec` would.
class FXScopeLockIndicator {
public:
    explicit FXScopeLockIndicator(IFXUIView& fx) : FX(&fx) { FX->Inc(); }
    void Dispose() { FX->Dec(); }

    IFXUIView* FX;
};

/// The effect on a cell where a sent present lands: shown while at least one present is on its way. A change of the
/// count while it pops in or out takes effect once that animation ends.
class FXUIView final : public Component, public IFXUIView {
public:
    using ScopeLockIndicator = FXScopeLockIndicator;

    void Construct();
    void Inc() override { _count = _count.Value() + 1; }
    void Dec() override { _count = _count.Value() - 1; }
    void Clear() override { _count = 0; }
    Finally ScopeLock() override;

    int Count() const { return _count.Value(); }
    /// The state that the last finished animation reached.
    bool IsOn() const { return currentOnOff; }

private:
    void OnDisable() override;
    Task<> StartFX(bool on);

    ReactiveProperty<int> _count{0};
    Ref<Sprite> _image;
    bool currentOnOff = false;
    Lifetime _subscription{this};
};

}  // namespace orvale
