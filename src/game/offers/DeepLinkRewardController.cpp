/*
 * Turns a link into a reward. A link that started the game or reached it while running goes
 * through FindPayload, Decipher and ParseQuery, and Handle then shows either an error or the
 * reward popup. Handle grants nothing: GetReward pays the reward and records the link's id, which
 * Handle looks up when a link comes again. A link without a readable payload is dropped without a
 * popup.
 */
#include "game/offers/DeepLinkRewardController.h"

#include "engine/base/Crypto.h"
#include "engine/base/Format.h"
#include "engine/base/Settings.h"
#include "engine/core/Log.h"
#include "engine/net/DeepLinks.h"
#include "game/analytics/AnalyticsController.h"
#include "game/data/UserData.h"
#include "game/economy/RewardController.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/EnumTool.h"
#include "game/foundation/TimeUtil.h"
#include "game/offers/views/DeepLinkRewardPopup.h"
#include "game/ui/UIViewController.h"

namespace orvale {
namespace {

constexpr std::string_view PayloadMark = "?dldata=";
constexpr char ExpiryPattern[] = "yyyy-MM-dd";

/// A link comes from anywhere, so a malformed one is no fault of the game: it is noted, not reported as an error.
bool IsBase64(std::string_view text) {
    // Base64 comes in groups of four characters, so "QUJD" passes and "QUJ" does not. The trial
    // decoding below finds the other faults.
    if (text.empty() || text.size() % 4 != 0 || text.find_first_of(" \t\r\n") != std::string_view::npos) return false;
    try {
        Base64::Decode(text);
        return true;
    } catch (const FormatError& error) {
        Log::Info(Format("A link's payload is not Base64: {0}", error));
        return false;
    }
}

// The payload is whatever text the link carried, so a failure to decode or decrypt it is an
// expected outcome and becomes an empty result.
std::optional<std::string> Decipher(std::string_view payload) {
    try {
        return Crypto::DecryptAes128(Base64::Decode(payload), DeepLinkRewardController::GetKey(),
                                     DeepLinkRewardController::GetIv());
    } catch (const std::exception& error) {
        Log::Info(Format("A link's payload does not decipher: {0}", error));
        return std::nullopt;
    }
}

std::optional<std::string> FindPayloadIn(std::string_view url) {
    // Each mark becomes a line break, so a piece after the first is what followed a mark, and
    // piece 0 is skipped. "x?dldata=QUJD&a=1" splits into "x" and "QUJD&a=1", and the cut at '&'
    // leaves "QUJD". The first value that passes as Base64 wins.
    const std::vector<std::string> pieces = Strings::Split(Strings::Replace(url, PayloadMark, "\n"), '\n');
    for (size_t i = 1; i < pieces.size(); ++i) {
        std::string_view value = pieces[i];
        value = value.substr(0, value.find('&'));
        if (IsBase64(value)) return std::string(value);
    }
    return std::nullopt;
}

// A plus stands for a space in form encoding. It is replaced before the percent decoding, or a
// real plus, written %2B, would become a space too.
std::string FormDecode(std::string_view text) { return Strings::UrlDecode(Strings::Replace(text, "+", " ")); }

// Calls `show` before it returns, so callers may capture their locals by reference.
void ShowPopup(const std::function<void(DeepLinkRewardPopup&)>& show) {
    if (const Ref<DeepLinkRewardPopup> popup = UIViewController::GetView<DeepLinkRewardPopup>(ViewDB::DeepLinkReward))
        show(*popup);
}

}  // namespace

// ReadExpiry searches the collection, so that member must be initialized first, which its place in
// the class decides, not this list. The expiry is judged once, here, and not again while the
// object lives.
DeepLinkdRewardInfo::DeepLinkdRewardInfo(Parameters parameters)
    : _nameValueCollection(std::move(parameters)), _isExpired(ReadExpiry()) {}

bool DeepLinkdRewardInfo::ReadExpiry() const {
    const std::string expired = Get("expired");
    if (expired.empty()) return false;
    const auto lastDay = DateTime::TryParseExact(expired, ExpiryPattern);
    if (!lastDay) {
        Log::Warning("A reward link's expiry is no date: " + expired);
        return false;
    }
    // The named day still counts in full: with 2030-05-10 the link holds up to 2030-05-11 00:00
    // and is expired after that.
    return lastDay->AddDays(1) < TimeUtil::Now();
}

// Names must match exactly. The first of several equal names wins, and a missing name reads the
// same as an empty value.
std::string DeepLinkdRewardInfo::Get(std::string_view name) const {
    for (const auto& [key, value] : _nameValueCollection)
        if (key == name) return value;
    return {};
}

const std::optional<RewardData>& DeepLinkdRewardInfo::Reward() {
    // The outer optional tells whether the search was made, the inner one whether it found a
    // reward, so a link without a reward is searched only once.
    if (_reward) return *_reward;
    std::optional<RewardData> reward;
    for (const auto& [name, value] : _nameValueCollection) {
        if (name.empty()) continue;
        const auto currency = EnumTool::Parse<Currencies>(name, true);
        // "None" names no currency, and a link cannot take anything away.
        if (!currency || *currency == Currencies::None) continue;
        const int amount = value.empty() ? 0 : Strings::ParseInt(value);
        // The first currency named settles the matter, whatever its amount: with 0 for the first
        // and 5 for a second, there is no reward.
        if (amount >= 1) reward = RewardData::Of(*currency, amount);
        break;
    }
    _reward = reward;
    return *_reward;
}

DeepLinkdRewardInfo::Parameters DeepLinkdRewardInfo::ParseQuery(std::string_view query) {
    if (query.starts_with('?')) query.remove_prefix(1);
    Parameters parameters;
    for (const std::string_view pair : Strings::SplitViews(query, '&')) {
        if (pair.empty()) continue;
        // Only the first '=' divides, so "a=b=c" gives "a" and "b=c", and a bare "a" gets an empty
        // value. Decoding comes after the splitting, so an encoded '&' or '=' stays inside its
        // value.
        const size_t equals = pair.find('=');
        const std::string_view name = pair.substr(0, equals);
        const std::string_view value = equals == std::string_view::npos ? std::string_view() : pair.substr(equals + 1);
        parameters.emplace_back(FormDecode(name), FormDecode(value));
    }
    return parameters;
}

DeepLinkRewardController::DeepLinkRewardController(UserData& userData, RewardController& rewardManager)
    : _userData(userData), _rewardManager(rewardManager) {}

void DeepLinkRewardController::Initialize() {
    DeepLinks::OnActivated().Subscribe(this, [this](const std::string& url) { OnDeepLinkActivated(url); });
}

std::string DeepLinkRewardController::GetKey() { return Settings::GetString("deepLinkKey"); }
std::string DeepLinkRewardController::GetIv() { return Settings::GetString("deepLinkIv"); }

// True means only that the game was started by a link, not that the link held a reward.
bool DeepLinkRewardController::FirstCheck() {
    const std::string url = DeepLinks::StartUrl();
    if (url.empty()) return false;
    OnDeepLinkActivated(url);
    return true;
}

std::optional<std::string> DeepLinkRewardController::FindPayload(std::string_view url) {
    // The link is searched as it stands first, because '+' is a Base64 character that FormDecode
    // would turn into a space, and IsBase64 refuses spaces. The decoded text is the second try,
    // for a link whose mark is itself percent-encoded.
    if (auto payload = FindPayloadIn(url)) return payload;
    return FindPayloadIn(FormDecode(url));
}

void DeepLinkRewardController::OnDeepLinkActivated(const std::string& strURL) {
    if (strURL.empty()) return;
    const auto payload = FindPayload(strURL);
    if (!payload) return;
    const auto query = Decipher(*payload);
    if (!query) return;
    try {
        Handle(*query);
    } catch (const std::exception& error) {
        Log::Warning(Format("A reward link could not be read: {0}", error));
    }
}

void DeepLinkRewardController::Handle(const std::string& query) {
    auto info = std::make_shared<DeepLinkdRewardInfo>(DeepLinkdRewardInfo::ParseQuery(query));
    // Expiry is judged first, so a link both expired and already used is shown as expired. One
    // that passes both checks but names no reward opens no popup.
    if (info->IsExpired()) {
        const std::string text = AppUtils::LocFormat("Popup_Text_CommunityReward_expired");
        return ShowPopup([&](DeepLinkRewardPopup& popup) { popup.ShowError(text); });
    }
    const std::string id = info->Id();
    if (!id.empty() && _userData.DeepLinkReward.Contains(id)) {
        const std::string text = AppUtils::LocFormat("Popup_Text_CommunityReward_already");
        return ShowPopup([&](DeepLinkRewardPopup& popup) { popup.ShowError(text); });
    }
    if (info->Reward()) ShowPopup([&](DeepLinkRewardPopup& popup) { popup.ShowReward(info); });
}

void DeepLinkRewardController::GetReward(DeepLinkdRewardInfo& rewardData) {
    if (const auto& reward = rewardData.Reward()) {
        _rewardManager.GetReward(*reward, EarnedBy::DeeplinkReward);
        AnalyticsController::LogEvent_DeepLinkReward(EnumName(reward->Currency()), reward->Count);
    }
    // Recorded here and not in Handle, so showing a link does not use it up. The second lookup
    // keeps an id from entering the list twice.
    const std::string id = rewardData.Id();
    if (!id.empty() && !_userData.DeepLinkReward.Contains(id)) _userData.DeepLinkReward.Add(id);
}

}  // namespace orvale
