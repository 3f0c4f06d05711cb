#pragma once

#include "engine/core/Task.h"

/// Chooses the design tables of a run: the cached copy, a download from the content server, or the built-in copy.
/// A table text is plain JSON, or packed: gzip, then AES, then Base64.
namespace orvale::DataLoad {

/// `name` is the table version that the server announced, or empty when it could not be asked.
/// Fails only when the built-in copy is needed and broken.
Task<> InitFromWeb(std::string name);
void InitFromResources();
/// Does nothing for an empty text. Throws, leaving the tables as they were, for one that does not parse.
void InitFromJson(std::string_view text);

/// The name of the cache file that this version of the game wrote last.
std::string CacheFile();
std::string ConvertCacheFilename(std::string_view name);
/// Empty for a file that is missing or damaged.
std::string LoadTable(const std::string& file);
/// Writes the cache file, then deletes every other.
bool SaveTable(const std::string& file, std::string_view text);
void DeleteAllTable(std::string_view except = {});

bool IsEncrypted(std::string_view text);
std::string EncryptData(std::string_view text);
/// Throws for a damaged text.
std::string DecryptData(std::string_view text);

std::string GetUrl(std::string_view name);
/// The unpacked body; empty for any failure.
Task<std::string> GetUrlDataAsync(std::string url);

}  // namespace orvale::DataLoad
