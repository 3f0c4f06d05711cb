/*
 * Loads the design tables from the first source that works: the cached file, a download, then the
 * built-in text. A downloaded table is parsed, packed and written to the data folder, and a
 * preference records its file name for the next start. Plain and packed texts take the same path,
 * since DecryptData tells them apart.
 */
#include "game/data/DataLoad.h"

#include "engine/base/Crypto.h"
#include "engine/base/Design.h"
#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/base/KeyValueStore.h"
#include "engine/base/Paths.h"
#include "engine/core/Log.h"
#include "game/data/CryptoUtil.h"
#include "game/foundation/GlobalVars.h"
#include "game/net/Defines.h"
#include "platform/Network.h"

namespace orvale::DataLoad {
namespace {

constexpr std::string_view PrefixTable = "orvale_table_";
constexpr double DownloadTimeout = 30;
/// The game's tables, which it carries in under half a megabyte.
constexpr int64_t LargestTable = 8 << 20;

// The preference key carries the game's version, so a new version does not pick up the file name
// that an older one recorded.
std::string TableVersion() { return "table_version_" + GlobalVars::Version(); }

// Even-placed UTF-16 units feed the first sum and odd-placed ones the second, in wrapping 32-bit
// arithmetic. For "a" the first becomes 5381 * 33 ^ 97 = 177604 and the second stays 5381. The
// result names the cache file and is compared on later starts, so changing it would orphan the
// files already written.
uint32_t HashOfName(std::string_view name) {
    uint32_t sums[2] = {5381, 5381};
    const std::u16string units = Strings::ToUtf16(name);
    for (size_t i = 0; i < units.size() && units[i] != 0; ++i) sums[i % 2] = sums[i % 2] * 33 ^ units[i];
    return sums[0] + sums[1] * 0x5D588B65;
}

void LogDownloadFailure(std::string_view url, const std::exception& error) {
    Log::Error(Format("cannot download game table : {0}\n{1}", url, error));
}

bool InitFromCache(const std::string& file) {
    try {
        const std::string text = LoadTable(file);
        InitFromJson(text);
        // A missing or damaged file arrives as empty text, which loads nothing, so it has to be
        // reported as a failure for the next source to be tried.
        return !text.empty();
    } catch (const std::runtime_error&) {
        return false;
    }
}

/// Only what has parsed is cached, so one bad reply cannot spoil later starts.
bool InitFromDownload(const std::string& name, const std::string& text) {
    try {
        InitFromJson(text);
    } catch (const std::runtime_error& error) {
        LogDownloadFailure(GetUrl(name), error);
        return false;
    }
    SaveTable(ConvertCacheFilename(name), text);
    return !text.empty();
}

Task<> Init(Owner, std::string name) {
    const std::string cached = CacheFile();
    // Without an announced name whatever was cached last will do; with one, the cached file must
    // belong to that very table.
    if ((name.empty() || cached == ConvertCacheFilename(name)) && InitFromCache(cached)) co_return;
    if (!name.empty() && InitFromDownload(name, co_await GetUrlDataAsync(GetUrl(name)))) co_return;
    InitFromResources();
}

Task<std::string> Download(Owner, std::string url) {
    const HttpResponse response =
        co_await Network::Send({.url = url, .timeout = DownloadTimeout, .largestReply = LargestTable});
    try {
        if (response.Ok() && !response.body.empty()) co_return DecryptData(response.body);
    } catch (const std::runtime_error& error) {
        LogDownloadFailure(url, error);
    }
    co_return "";
}

}  // namespace

Task<> InitFromWeb(std::string name) { return Init(AppScope(), std::move(name)); }

void InitFromResources() { InitFromJson(Design::BuiltInText()); }

void InitFromJson(std::string_view text) {
    if (!text.empty()) Design::Load(DecryptData(text));
}

std::string CacheFile() { return Preferences().GetString(TableVersion()); }

std::string ConvertCacheFilename(std::string_view name) {
    // The hash is padded to eight hex digits, so 0x1a gives orvale_table_0000001a.bin. An empty
    // name stays empty, which SaveTable refuses.
    return name.empty() ? "" : Format("{0}{1:x8}.bin", PrefixTable, HashOfName(name));
}

std::string LoadTable(const std::string& file) {
    try {
        // The prefix test keeps an empty or unrelated name from being read as a table.
        const auto text = file.starts_with(PrefixTable) ? Files::Read(Paths::Data(file)) : std::nullopt;
        return text ? DecryptData(*text) : "";
    } catch (const std::runtime_error&) {
        return {};
    }
}

bool SaveTable(const std::string& file, std::string_view text) {
    if (file.empty() || text.empty()) return false;
    const std::string packed = EncryptData(text);
    // The preference moves to the new file only after the write succeeded, and the old files go
    // last, so a failed write leaves the previous cache in use.
    if (packed.empty() || !Files::Write(Paths::Data(file), packed)) return false;
    Preferences().SetString(TableVersion(), file);
    DeleteAllTable(file);
    return true;
}

void DeleteAllTable(std::string_view except) {
    for (const std::string& file : Files::List(Paths::Data())) {
        if (file.starts_with(PrefixTable) && file != except) Files::Remove(Paths::Data(file));
    }
}

// A plain table is a JSON object and starts with a brace, a character that Base64 does not
// contain. Empty text counts as encrypted.
bool IsEncrypted(std::string_view text) { return !text.starts_with('{'); }

std::string EncryptData(std::string_view text) {
    // Text that is already packed is returned as it is, so it is never packed twice. A failed
    // cipher gives empty text.
    return IsEncrypted(text) ? std::string(text) : CryptoUtil::EncryptAes128ToBase64(Gzip::Compress(text)).value_or("");
}

std::string DecryptData(std::string_view text) {
    if (!IsEncrypted(text)) return std::string(text);
    const std::string key = CryptoUtil::Key();
    // Undoes the packing in reverse order. It calls Crypto directly, so that a failed cipher
    // throws instead of giving an empty optional.
    return Gzip::Decompress(Crypto::DecryptAes128(Base64::Decode(text), key, key));
}

std::string GetUrl(std::string_view name) {
    return Format("{0}{1}/config/{2}.txt", Defines::Environment().CdnUrl, Defines::platform, name);
}

Task<std::string> GetUrlDataAsync(std::string url) { return Download(AppScope(), std::move(url)); }

}  // namespace orvale::DataLoad
