#pragma once

#include "engine/core/Task.h"

/// Loads a language's pack ahead of its first use. One font with fallbacks serves every language.
namespace orvale::LocLoader {

/// Does nothing for a language that is loaded or has no pack, or while an asynchronous load runs.
void Load(std::string_view language, bool localizeAfterLoad);
/// The same, a frame later.
Task<> LoadAsync(std::string language, bool localizeAfterLoad);

}  // namespace orvale::LocLoader
