#pragma once

#include "engine/base/Fields.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Task.h"

namespace orvale {

/// Downloadable content: a catalogue of entries, each addressed by keys and labels, whose bundles come from the
/// content server and are kept in the data folder. Bundles hold data only, and are checked against their digest.
/// The game carries a copy of some bundles, which serve when the server cannot.
/// A location is the primary key of an entry.
class AssetSystem final : public Object {
public:
    using Keys = std::vector<std::string>;
    enum class Merge { Union, Intersection };

    struct Download {
        float fraction = 0;
        bool done = false;
        bool succeeded = false;
    };

    /// Starts with the catalogue that was fetched last, or else the one built with the game.
    static AssetSystem& Instance();
    AssetSystem();

    /// True when the server had another catalogue. A failure leaves the present one.
    Task<bool> UpdateCatalog();

    /// Unknown keys have no location.
    Keys Locations(const Keys& keys, Merge merge = Merge::Union) const;
    /// The bytes that are not on the device yet.
    int64_t DownloadSize(const Keys& locations) const;
    /// Puts the bundles of these locations that the game carries with it into the cache, so that they need no
    /// download. True when none of them is left to download.
    bool TakeFromGame(const Keys& locations);
    /// Runs to its end whether or not the handle is kept.
    std::shared_ptr<const Download> StartDownload(const Keys& locations);
    /// The files of a location by path; none for a built-in one. Nothing while its bundle is not on the device.
    std::optional<OrderedMap<std::string, std::string>> Load(std::string_view location) const;

private:
    struct Entry {
        std::string key;
        Keys keys;
        int64_t size = 0;
        /// Names the bundle. Empty for content that is built in.
        std::string sha256;
        ORVALE_FIELDS(key, keys, size, sha256)
    };

    bool UseCatalog(std::string text);
    std::vector<Entry> Missing(const Keys& locations) const;
    Task<> Fetch(std::vector<Entry> entries, int64_t total, std::shared_ptr<Download> download);

    std::string _catalogText;
    std::vector<Entry> _entries;
};

}  // namespace orvale
