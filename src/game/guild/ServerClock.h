#pragma once

// The guild reads the server's clock that the friends read too, which lives with the rest of the network code.
#include "game/net/ServerClock.h"
