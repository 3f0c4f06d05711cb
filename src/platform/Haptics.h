#pragma once

#include "engine/core/Stream.h"

namespace orvale {

enum class HapticPattern { Selection, Success };

/// The phone's vibration motor. A desktop has none, so a pattern is only announced.
namespace Haptics {

void Play(HapticPattern pattern);
Stream<HapticPattern> Played();

}  // namespace Haptics
}  // namespace orvale
