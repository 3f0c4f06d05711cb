#pragma once

#include "engine/scene/Component.h"

namespace orvale {

/// Keeps the busy sign up until it goes out of scope.
using ScopeLockIndicator = Finally;

/// The busy sign that shows, and blocks the screen, while at least one wait for the network is open:
///
///     const auto busy = _indicator.ScopeLock();
class IIndicator {
public:
    virtual void Inc() = 0;
    virtual void Dec() = 0;
    virtual void Clear() = 0;
    virtual ScopeLockIndicator ScopeLock() = 0;

protected:
    ~IIndicator() = default;
};

class Indicator final : public Component, public IIndicator {
public:
    void Inc() override { SetCount(_count + 1); }
    void Dec() override { SetCount(_count - 1); }
    void Clear() override { SetCount(0); }
    ScopeLockIndicator ScopeLock() override;

private:
    void OnEnable() override;
    void SetCount(int count);

    int _count = 0;
};

}  // namespace orvale
