#pragma once

#include "engine/scene/Component.h"

namespace orvale {

/// Whether the Collider on the component's node is in the camera's view. False without one.
bool IsInView(const Component& object);

/// A map object that reacts to entering and leaving the camera's view. Being switched off counts as leaving.
class VisibleObj : public Component {
public:
    bool IsView() const { return _isView; }

protected:
    virtual void OnViewChanged(bool isView) = 0;

private:
    void Update() override { SetView(IsInView(*this)); }
    void OnDisable() override { SetView(false); }
    void SetView(bool isView) {
        if (std::exchange(_isView, isView) != isView) OnViewChanged(isView);
    }

    bool _isView = false;
};

}  // namespace orvale
