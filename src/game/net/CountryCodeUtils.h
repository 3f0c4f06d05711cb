#pragma once

#include "engine/core/Task.h"

/// The player's country, looked up by address and held for the run. Empty while unknown.
namespace orvale::CountryCodeUtils {

/// Asks only when no code is held. Never fails.
Task<std::string> AsyncCountryCodeUtils();
std::string GetCode();

}  // namespace orvale::CountryCodeUtils
