#pragma once

// The passes share their kinds in one header.
#include "game/season/PassTypes.h"
