/*
 * Builds the paths of content, build output and player files as plain strings, by appending to a
 * root folder that is found once and to a data folder that is worked out on each call. Nothing
 * here creates a folder or checks that the finished path exists.
 */
#include "engine/base/Paths.h"

#include <cstdlib>
#include <filesystem>

namespace orvale::Paths {
namespace {

namespace fs = std::filesystem;

std::string chosenDataFolder;

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

fs::path FindRoot() {
    if (const std::string root = Environment("ORVALE_ROOT"); !root.empty()) {
        return root;
    }
    std::error_code error;
    // When the link cannot be read the path is empty, so the loop is skipped and the working
    // directory serves. From /opt/x/bin/game, the first folders tried are /opt/x/bin/share/orvale
    // and /opt/x/bin, then the same pair under /opt/x.
    for (auto folder = fs::read_symlink("/proc/self/exe", error); folder.has_relative_path();) {
        folder = folder.parent_path();
        for (const fs::path& root : {folder / "share" / "orvale", folder}) {
            if (fs::exists(root / "content" / "settings.json", error)) return root;
        }
    }
    return fs::current_path(error);
}

const std::string& Root() {
    // Found on the first call and kept, so a later change of ORVALE_ROOT has no effect.
    static const std::string root = FindRoot();
    return root;
}

std::string DefaultDataFolder() {
    const std::string home = Environment("XDG_DATA_HOME");
    return (home.empty() ? Environment("HOME") + "/.local/share" : home) + "/orvale";
}

std::string Inside(std::string folder, std::string_view relative) {
    return relative.empty() ? folder : folder.append("/").append(relative);
}

}  // namespace

std::string Content(std::string_view relative) { return Inside(Root() + "/content", relative); }

std::string BuiltContent(std::string_view relative) { return Inside(Root() + "/build/content", relative); }

std::string Data(std::string_view relative) {
    return Inside(chosenDataFolder.empty() ? DefaultDataFolder() : chosenDataFolder, relative);
}

void SetData(std::string folder) { chosenDataFolder = std::move(folder); }

}  // namespace orvale::Paths
