#pragma once

#include <string>
#include <string_view>

/// Where things are. Each function gives its folder, or a path inside it.
namespace orvale::Paths {

/// The content sources: content/ in the nearest folder above the program that has one (once
/// installed, in its share/orvale), or in $ORVALE_ROOT. The game never writes there.
std::string Content(std::string_view relative = {});
/// What the content build made of them: build/content/.
std::string BuiltContent(std::string_view relative = {});
/// The player's files: orvale/ under $XDG_DATA_HOME, unless SetData chose another folder.
std::string Data(std::string_view relative = {});

/// An empty folder name returns to the default.
void SetData(std::string folder);

}  // namespace orvale::Paths
