/*
 * Turns a catalogue into files on the device. UseCatalog fills the entries, Locations resolves
 * keys to them, and Missing compares them with the cache, which TakeFromGame fills from the game's
 * own copies and Fetch from the server. Load then checks a cached bundle and unpacks it. Bundles
 * are named by their digest, so changed content gets a new file name and an old bundle is never
 * mistaken for it.
 */
#include "platform/AssetSystem.h"

#include <algorithm>

#include "engine/base/Crypto.h"
#include "engine/base/Files.h"
#include "engine/base/JsonMapping.h"
#include "engine/base/Paths.h"
#include "engine/base/RunInstance.h"
#include "platform/Network.h"

namespace orvale {
namespace {

constexpr double BundleTimeout = 120;
/// The catalogue names each bundle with its size; itself, a few kilobytes, may grow a hundredfold.
constexpr int64_t LargestCatalog = 1 << 20;
const std::string CatalogName = "catalog.json";

// The "cdnUrl" setting is used as it stands, so it must end with a slash. With none set,
// "catalog.json" is found under /content/android/ on the game's server.
std::string RemoteUrl(const std::string& file) {
    return Network::ServiceUrl("cdnUrl", "/content/") + "android/" + file;
}

std::string CachePath(const std::string& file) { return Paths::Data("downloads/" + file); }

std::string BundleName(const std::string& digest) { return digest + ".bundle"; }

std::string DigestOf(std::string_view bytes) { return Crypto::ToHex(Crypto::Sha256(bytes)); }

bool Holds(const AssetSystem::Keys& keys, std::string_view key) { return std::ranges::find(keys, key) != keys.end(); }

}  // namespace

AssetSystem& AssetSystem::Instance() { return RunInstance<AssetSystem>(); }

// If neither catalogue can be used, the entries stay empty and no key has a location until
// UpdateCatalog succeeds.
AssetSystem::AssetSystem() {
    if (!UseCatalog(Files::Read(CachePath(CatalogName)).value_or(""))) {
        UseCatalog(Files::Read(Paths::BuiltContent("remote/" + CatalogName)).value_or(""));
    }
}

// All or nothing: the members change only after the whole text has been parsed and checked, so a
// bad catalogue leaves the present one in force.
bool AssetSystem::UseCatalog(std::string text) {
    try {
        auto entries = FromJson<std::vector<Entry>>(Json::Parse(text)["entries"]);
        // A digest becomes a file name, so it must be nothing but a digest.
        const auto isSound = [](const Entry& entry) {
            // An empty digest passes too, as it marks content that is built in.
            return entry.sha256.find_first_not_of("0123456789abcdef") == std::string::npos;
        };
        if (entries.empty() || !std::ranges::all_of(entries, isSound)) return false;
        _entries = std::move(entries);
        _catalogText = std::move(text);
        return true;
    } catch (const JsonError&) {
        return false;
    }
}

Task<bool> AssetSystem::UpdateCatalog() {
    const HttpResponse response =
        co_await Network::Send({.url = RemoteUrl(CatalogName), .largestReply = LargestCatalog});
    if (!response.Ok() || response.body == _catalogText || !UseCatalog(response.body)) co_return false;
    // Written only after the text was accepted, so that the next start does not find an unusable
    // reply in the cache.
    Files::Write(CachePath(CatalogName), _catalogText);
    co_return true;
}

AssetSystem::Keys AssetSystem::Locations(const Keys& keys, Merge merge) const {
    Keys locations;
    for (const Entry& entry : _entries) {
        // Only the entry's list of keys is searched, not its primary key. Asked for two keys, an
        // entry that has one of them scores 1: enough for a union, too few for an intersection. An
        // empty request finds nothing in either mode.
        const auto hits = std::ranges::count_if(keys, [&](const std::string& key) { return Holds(entry.keys, key); });
        if (hits > 0 && (merge == Merge::Union || hits == std::ssize(keys))) locations.push_back(entry.key);
    }
    return locations;
}

std::vector<AssetSystem::Entry> AssetSystem::Missing(const Keys& locations) const {
    std::vector<Entry> missing;
    // Compares sizes only, which avoids reading and hashing every bundle. Damage that keeps the
    // size goes unnoticed here and is left to Load.
    std::ranges::copy_if(_entries, std::back_inserter(missing), [&](const Entry& entry) {
        return Holds(locations, entry.key) && !entry.sha256.empty() &&
               Files::Size(CachePath(BundleName(entry.sha256))) != entry.size;
    });
    return missing;
}

int64_t AssetSystem::DownloadSize(const Keys& locations) const {
    int64_t size = 0;
    for (const Entry& entry : Missing(locations)) size += entry.size;
    return size;
}

bool AssetSystem::TakeFromGame(const Keys& locations) {
    for (const Entry& entry : Missing(locations)) {
        const std::string file = BundleName(entry.sha256);
        const std::string carried = Files::Read(Paths::BuiltContent("remote/" + file)).value_or("");
        // The carried copy may be absent or belong to another catalogue, so it is taken only if
        // its digest matches.
        if (DigestOf(carried) == entry.sha256) Files::Write(CachePath(file), carried);
    }
    // Looks at the cache again, so a bundle that could not be written still counts as missing.
    return Missing(locations).empty();
}

std::shared_ptr<const AssetSystem::Download> AssetSystem::StartDownload(const Keys& locations) {
    const auto download = std::make_shared<Download>();
    Fetch(Missing(locations), DownloadSize(locations), download);
    return download;
}

// Takes its arguments by value because it runs on after StartDownload has returned, and a new
// catalogue may replace the entries meanwhile. Bundles come one after another, and the first
// failure ends the download; those already written stay cached and are not fetched next time.
Task<> AssetSystem::Fetch(std::vector<Entry> entries, int64_t total, std::shared_ptr<Download> download) {
    // Runs on every way out, after `succeeded` is set, so whoever sees `done` can rely on the
    // result.
    const Finally finish([download] { download->done = true; });
    int64_t fetched = 0;
    for (const Entry& entry : entries) {
        const std::string file = BundleName(entry.sha256);
        const auto report = [=](int64_t received) {
            // `fetched` is copied as it stood when this bundle began. With bundles of 300 and 100
            // bytes, 50 bytes into the second give (300 + 50) / 400 = 0.875.
            download->fraction = std::min(1.f, static_cast<float>(fetched + received) / static_cast<float>(total));
        };
        const HttpResponse response = co_await Network::Send(
            {.url = RemoteUrl(file), .timeout = BundleTimeout, .onProgress = report, .largestReply = entry.size});
        // The digest decides, not the status: an error page or a cut reply does not match and is
        // never cached.
        if (DigestOf(response.body) != entry.sha256 || !Files::Write(CachePath(file), response.body)) co_return;
        fetched += entry.size;
    }
    // Also reached with nothing to fetch, where the loop never runs and so never divides by a
    // total of zero.
    download->fraction = 1;
    download->succeeded = true;
}

std::optional<OrderedMap<std::string, std::string>> AssetSystem::Load(std::string_view location) const {
    const auto entry = std::ranges::find(_entries, location, &Entry::key);
    if (entry == _entries.end()) return std::nullopt;
    OrderedMap<std::string, std::string> files;
    // Built-in content gives an empty map, which callers must tell from the null result of an
    // unknown location or unusable bundle.
    if (entry->sha256.empty()) return files;

    const std::string path = CachePath(BundleName(entry->sha256));
    const std::string bundle = Files::Read(path).value_or("");
    if (DigestOf(bundle) != entry->sha256) {
        // Missing would take a damaged file of the right size for a present one, so it has to go.
        Files::Remove(path);  // So that a damaged bundle is fetched again.
        return std::nullopt;
    }
    // A bundle is a compressed JSON object from path to contents, in Base64 because JSON text
    // cannot hold arbitrary bytes.
    const Json packed = Json::Parse(Gzip::Decompress(bundle));
    for (const auto& [name, bytes] : packed.Members()) files.Add(name, Base64::Decode(bytes.AsString()));
    return files;
}

}  // namespace orvale
