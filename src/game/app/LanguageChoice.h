#pragma once

#include <string>

/// The language that the player chose, kept in the preferences so that the title speaks it before any save is read.
namespace orvale::LanguageChoice {

void Restore();
/// Does nothing for an empty name.
void Apply(const std::string& language);

}  // namespace orvale::LanguageChoice
