#pragma once

#include "engine/scene/Canvas.h"
#include "engine/scene/Input.h"

/// Sizes relative to the canvas, and the test that keeps touches on screens from reaching the city.
namespace orvale::AppUtils {

inline float GetRelativeScreenX(float xRate) { return Canvas::Size().x * xRate; }
inline float GetRelativeScreenY(float yRate) { return Canvas::Size().y * yRate; }
inline float GetRelativeXValue(float xValue) { return xValue / Canvas::Size().x; }
inline float GetRelativeYValue(float yValue) { return yValue / Canvas::Size().y; }

inline bool IsPointerOverUIObject() { return Input::IsPointerOverUI(); }

}  // namespace orvale::AppUtils
