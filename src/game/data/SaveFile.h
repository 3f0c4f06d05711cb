#pragma once

#include "engine/base/KeyValueStore.h"

namespace orvale {

/// The encrypted file that holds the save, the player's ids and the session. Changes reach the disk on its Save.
KeyValueStore& SaveFile();

}  // namespace orvale
