/*
 * Answers content requests from a cache in memory that is checked against the disk on each use.
 * The constructor registers one handler, which passes the rest of the path to Serve; Serve maps it
 * to a file, gets the entry from Load, and hands it to Answer, which picks the form of the body
 * and charges the address. One SHA-256 of a file yields both its ETag and its version number. The
 * cache and the budgets are mutable, since these const methods fill them as they go.
 */
#include "backend/ContentServer.h"

#include <algorithm>

#include "backend/Backend.h"
#include "engine/base/Crypto.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"

namespace orvale::backend {
namespace {

const std::string Prefix = "/content/android/";

int VersionOf(std::string_view hex) {
    // Seven digits reach at most 0xfffffff (268435455), which fits an int of 32 bits; with eight,
    // std::stoi could throw out_of_range.
    constexpr size_t HexDigits = 7;
    return std::stoi(std::string(hex.substr(0, HexDigits)), nullptr, 16);
}

/// No folders and no hidden files, so a request cannot leave the served folder.
bool IsPlainFileName(std::string_view name) {
    // The parameter is unsigned because std::isalnum is undefined for a negative char.
    const auto allowed = [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '_' || c == '-'; };
    return !name.empty() && !name.starts_with('.') && std::ranges::all_of(name, allowed);
}

/// Whether the list of an If-None-Match header names the tag, or is "*".
bool Names(std::string_view header, std::string_view etag) {
    for (const std::string& item : Strings::Split(header, ',')) {
        std::string_view tag = Strings::Trim(item);
        if (tag == "*") return true;
        // A weak tag counts as its strong form: W/"ab" matches "ab".
        if (tag.starts_with("W/")) tag.remove_prefix(2);
        if (tag == etag) return true;
    }
    return false;
}

bool TakesGzip(std::string_view header) {
    for (const std::string& item : Strings::Split(header, ',')) {
        // Parameters are cut off before the comparison, so " GZIP;q=1" becomes "gzip".
        const std::string coding = Strings::ToLower(Strings::Trim(item.substr(0, item.find(';'))));
        if (coding == "gzip" && item.find("q=0") == std::string::npos) return true;
    }
    return false;
}

}  // namespace

ContentServer::ContentServer(const Config& config, Routes& routes)
    : _config(config), _downloads(config.calls.burst > 0 ? DownloadLimit : CallLimit{}) {
    // The handler keeps `this`, so the server must stay at its address for as long as the routes
    // can call it.
    routes.open[Prefix] = [this](const HttpRequest& request, const Url& url) {
        return Serve(request, url.Path().substr(Prefix.size()));
    };
}

int ContentServer::TableVersion() const {
    const Served* tables = Load(_config.contentFolder + "/gde_data.json");
    // Without tables the version comes from the hash of empty input, so callers still get a steady
    // number.
    return tables ? tables->version : VersionOf(Crypto::ToHex(Crypto::Sha256("")));
}

// Returns null if the file can't be examined or read. The pointer leads into the map and survives
// the loading of other files, but a later load of the same path may replace or erase its entry.
const ContentServer::Served* ContentServer::Load(const std::string& path) const {
    std::error_code error;
    const auto modified = std::filesystem::last_write_time(path, error);
    // Skipped after a failure, as a call that succeeds would clear the error.
    const uintmax_t size = error ? 0 : std::filesystem::file_size(path, error);
    if (error) {
        _files.erase(path);
        return nullptr;
    }
    if (const auto found = _files.find(path);
        found != _files.end() && found->second.modified == modified && found->second.size == size)
        return &found->second;
    auto body = Files::Read(path);
    if (!body) return nullptr;
    const std::string hex = Crypto::ToHex(Crypto::Sha256(*body));
    Served file{.body = std::move(*body),
                .etag = "\"" + hex.substr(0, 32) + "\"",
                // Text shrinks to a fifth or so; the bundles are packed already.
                .packs = path.ends_with(".json") || path.ends_with(".txt"),
                .modified = modified,
                .size = size,
                .version = VersionOf(hex)};
    // Replacing the whole entry also drops the compressed copy of the earlier content.
    return &(_files[path] = std::move(file));
}

HttpResponse ContentServer::Serve(const HttpRequest& request, std::string_view name) const {
    if (name.starts_with("config/")) {
        // Only the current version's name matches; a request for an earlier one ends in NotFound.
        if (const Served* tables = Load(_config.contentFolder + "/gde_data.json");
            tables && name == "config/" + std::to_string(tables->version) + ".txt")
            return Answer(request, *tables);
    } else if (IsPlainFileName(name)) {
        if (const Served* file = Load(_config.contentFolder + "/remote/" + std::string(name)))
            return Answer(request, *file);
    }
    throw ApiError(Code::NotFound, "No such file");
}

HttpResponse ContentServer::Answer(const HttpRequest& request, const Served& file) const {
    const bool unchanged = Names(request.Header("If-None-Match"), file.etag);
    const bool gzip = !unchanged && file.packs && TakesGzip(request.Header("Accept-Encoding"));
    // Kept in the cache entry, so later requests reuse it until the file is loaded anew.
    if (gzip && !file.gzipped) file.gzipped = Gzip::Compress(file.body);
    static const std::string nothing;
    const std::string& body = unchanged ? nothing : gzip ? *file.gzipped : file.body;
    // Charged by address before anything is sent: downloads need no account.
    const std::string address = request.Header(PeerHeader);
    if (!address.empty()) {
        // A 304 has an empty body and so costs 2048 bytes.
        const double cost = std::max(static_cast<double>(body.size()), SmallestDownload);
        if (!_downloads.Has(address, cost)) {
            ApiError refusal(Code::ResourceExhausted, "Too many downloads: wait a moment before the next one", 429);
            // The wait is asked for as a share of the burst, capped at a whole one: 1 MiB of 4 MiB
            // gives 0.25. The hint is at least 1 ms.
            refusal.retryAfterMs = std::max(_downloads.MsUntil(address, std::min(cost / DownloadLimit.burst, 1.0)), 1);
            throw refusal;
        }
        _downloads.Take(address, cost);
    }
    HttpResponse response{unchanged ? 304 : 200, body};
    // With no-cache, a cache may store the answer but must revalidate it before each reuse, which
    // is what leads to the 304s.
    response.headers = {{"ETag", file.etag}, {"Cache-Control", "no-cache"}, {"Vary", "Accept-Encoding"}};
    if (gzip) response.headers.emplace_back("Content-Encoding", "gzip");
    return response;
}

}  // namespace orvale::backend
