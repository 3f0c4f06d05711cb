#pragma once

#include "engine/scene/Component.h"

namespace orvale {

/// Lets the camera follow its object.
class CameraFollowObj final : public Component {
public:
    void Follow(bool onOff);
};

/// A place for the camera to look at. It looks there at the event `MoveToHere` of its object's clips, if it has any.
class CameraMoveObj : public Component {
public:
    void MoveToHere();

protected:
    void Bind(Refs& refs) override { refs("offset", _offset); }
    void Start() override;

private:
    Vec2 _offset;
};

}  // namespace orvale
