#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Whole-file access. Nothing here throws: a write that fails is logged and gives false.
namespace orvale::Files {

bool Exists(const std::string& path);
/// 0 for a missing file.
int64_t Size(const std::string& path);
std::optional<std::string> Read(const std::string& path);

/// Replaces the file atomically and syncs it, creating its folder. On failure the old one stays.
bool Write(const std::string& path, std::string_view bytes);
/// The same, for a thread other than the main one: it logs nothing, and gives the error's number, 0 when it went well.
int WriteQuietly(const std::string& path, std::string_view bytes);
/// Logs a write's error as Write does, and gives whether there was none.
bool Report(const std::string& path, int error);
/// For logs: neither atomic nor synced.
bool Append(const std::string& path, std::string_view bytes);
bool Rename(const std::string& from, const std::string& to);
/// Removes a file, or a folder with all it holds. True when it is gone.
bool Remove(const std::string& path);
bool CreateFolder(const std::string& path);

/// The names in a folder, sorted.
std::vector<std::string> List(const std::string& folder);

}  // namespace orvale::Files
