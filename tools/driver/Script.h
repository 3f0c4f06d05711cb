#pragma once

#include "driver/Driver.h"

namespace orvale::Script {

/// Carries out one line; an empty one or a # comment does nothing. Throws when it fails.
void RunLine(Driver& driver, std::string_view line);
/// One line for each command.
std::string Help();

}  // namespace orvale::Script
