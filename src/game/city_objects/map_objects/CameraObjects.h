#pragma once

#include "engine/scene/Component.h"

namespace orvale {

/// Lets the camera follow its object.
class CameraFollowObj final : public Component {
public:
    void Follow(bool onOff);
};

/// A place for the camera to look at.
class CameraMoveObj : public Component {
public:
    void MoveToHere();

protected:
    void Bind(Refs& refs) override { refs("offset", _offset); }

private:
    Vec2 _offset;
};

}  // namespace orvale
