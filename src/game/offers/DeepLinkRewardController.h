#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "game/economy/RewardData.h"

namespace orvale {

class RewardController;
class UserData;

/// The reward that a community link carries, read from its deciphered query.
class DeepLinkdRewardInfo {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    /// Reads the expiry at once, against the device's clock.
    explicit DeepLinkdRewardInfo(Parameters parameters);

    bool IsExpired() const { return _isExpired; }
    /// Empty when the link has none.
    std::string Id() const { return Get("id"); }
    /// The first parameter that names a currency. Throws FormatError for an amount that is no whole number.
    const std::optional<RewardData>& Reward();
    /// Empty when absent.
    std::string Get(std::string_view name) const;

    /// A query of name=value pairs, percent-decoded, in their order.
    static Parameters ParseQuery(std::string_view query);

private:
    bool ReadExpiry() const;

    Parameters _nameValueCollection;
    std::optional<std::optional<RewardData>> _reward;
    bool _isExpired = false;
};

class IDeepLinkRewardController {
public:
    virtual ~IDeepLinkRewardController() = default;
    virtual void OnDeepLinkActivated(const std::string& strURL) = 0;
    virtual void GetReward(DeepLinkdRewardInfo& rewardData) = 0;
    /// Handles the link that started the game; false without one.
    virtual bool FirstCheck() = 0;
};

/// Grants the currency rewards of community links, each link id once per save.
class DeepLinkRewardController final : public Object, public IDeepLinkRewardController {
public:
    DeepLinkRewardController(UserData& userData, RewardController& rewardManager);
    void Initialize();
    void Dispose() {}

    void OnDeepLinkActivated(const std::string& strURL) override;
    void GetReward(DeepLinkdRewardInfo& rewardData) override;
    bool FirstCheck() override;

    static std::string GetKey();
    static std::string GetIv();

    /// The enciphered part of a link: the Base64 value of its first query parameter "dldata".
    static std::optional<std::string> FindPayload(std::string_view url);

private:
    void Handle(const std::string& query);

    UserData& _userData;
    RewardController& _rewardManager;
};

}  // namespace orvale
