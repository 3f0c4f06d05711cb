#pragma once

#include <filesystem>
#include <map>
#include <optional>

#include "backend/Api.h"
#include "backend/Budget.h"
#include "backend/Config.h"

namespace orvale::backend {

/// Serves, under /content/android/, the design tables as config/VERSION.txt and the files of the built remote/ folder:
/// the catalogue and its bundles.
///
/// Each file is read, hashed and compressed once for as long as it stays as it is on the disk: an answer carries its
/// ETag, a request that names it (If-None-Match) is answered 304 without a body, and a caller that takes gzip gets the
/// compressed form. On a port, what an address downloads takes from its own budget of bytes, a 304 too, before the
/// file is sent; an address that has spent it is refused with code 8 (HTTP 429) until it comes back.
class ContentServer {
public:
    ContentServer(const Config& config, Routes& routes);

    /// Derived from the tables, so that every edit is a new version.
    int TableVersion() const;

    /// What one address may download: a burst, and how much more a second (bytes). The smallest answer counts as
    /// `SmallestDownload`, so that no flood of 304s is free.
    static constexpr CallLimit DownloadLimit{.burst = 4 << 20, .perSecond = 512 << 10};
    static constexpr double SmallestDownload = 2 << 10;

private:
    /// A file as it is served, kept while its size and time on the disk stay the same.
    struct Served {
        std::string body, etag;
        /// Packed on the first request that takes it: most loads only read the version, as the game's check does.
        mutable std::optional<std::string> gzipped;
        bool packs = false;
        std::filesystem::file_time_type modified;
        uintmax_t size = 0;
        int version = 0;
    };
    const Served* Load(const std::string& path) const;
    HttpResponse Serve(const HttpRequest& request, std::string_view name) const;
    HttpResponse Answer(const HttpRequest& request, const Served& file) const;

    const Config& _config;
    mutable std::map<std::string, Served, std::less<>> _files;
    mutable Budgets _downloads;
};

}  // namespace orvale::backend
