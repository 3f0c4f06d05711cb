#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/base/DateTime.h"
#include "engine/base/Fields.h"
#include "engine/core/Reactive.h"
#include "engine/core/Task.h"

namespace orvale {

/// One promoted game, as the config file lists it.
struct HarboConfigData {
    std::string icon;
    /// Opened on a tap, and the identity of a visit.
    std::string url;
    std::string name;
    ORVALE_FIELDS(icon, url, name)
};

/// Where the promoted game comes from, and the icons downloaded for it.
class IHarboManager {
public:
    virtual ~IHarboManager() = default;
    virtual void Init() = 0;
    virtual const std::optional<HarboConfigData>& Config() const = 0;
    /// Sprite names by icon address.
    virtual const ReactiveMap<std::string, std::string>& CacheIcons() const = 0;
};

class BaseHarboManager : public Object, public IHarboManager {
public:
    static constexpr char DEFAULT_ID[] = "default";

    const std::optional<HarboConfigData>& Config() const override { return _config; }
    const ReactiveMap<std::string, std::string>& CacheIcons() const override { return _cacheIcons; }

    /// The entry of this app, else the default one, else none. An entry whose address may not be opened is none.
    void CheckConfig(const std::map<std::string, HarboConfigData>& map);
    /// Reads a config file; throws for one that is not a map of entries.
    static std::map<std::string, HarboConfigData> ParseConfig(std::string_view text);
    /// The running app's own identifier, the key of its entry.
    static std::string AppId();

protected:
    Task<> PreloadImage(std::string url);

    std::optional<HarboConfigData> _config;
    ReactiveMap<std::string, std::string> _cacheIcons;
};

/// Reads the maker's config file now and at every change of the hour.
class HarboManager final : public BaseHarboManager {
public:
    static constexpr int NET_TIMEOUT = 15;

    void Init() override;
    static std::string HARBO_URL();

private:
    Task<> LoadConfig();
};

/// The same, from a built-in file whose address changes every five minutes, so that the reward comes back.
class FakeHarboManager final : public BaseHarboManager {
public:
    static constexpr int ReloadMinutes = 5;

    void Init() override;
    /// The built-in file, with the placeholder addresses of the settings.
    static std::string CONFIG_MOCK();

private:
    void Load();

    DateTime _intervalTime;
};

}  // namespace orvale
