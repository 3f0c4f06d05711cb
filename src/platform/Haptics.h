#pragma once

#include "engine/core/Stream.h"

namespace orvale {

enum class HapticPattern { Selection, Success };

/// The phone's vibration motor. A desktop has none, so a pattern is only announced.
namespace Haptics {

void Play(HapticPattern pattern);
/// Whether the device has a motor to play them: no setting offers vibration where there is none.
bool Present();
Stream<HapticPattern> Played();

}  // namespace Haptics
}  // namespace orvale
