/*
 * Ties the signed-in account to outside platform accounts and makes a few other account calls,
 * each a server function whose outcome becomes a bool or a LinkResult. A Provider constant
 * supplies the function names and the account field, so the same Link, Unlink and Hijack serve
 * each platform. Link needs an account already loaded, whereas the calls that go through Succeeds
 * sign in first.
 */
#include "game/net/NakamaSessionApi.h"

#include "engine/base/Format.h"
#include "engine/core/Log.h"
#include "game/net/Defines.h"

namespace orvale {
namespace {

constexpr int LinkSuccess = 0;
// `set_servoorvale_id` reports success as 1, where the other functions checked here report 0, so
// Succeeds takes the expected code from its caller.
constexpr int ServiceIdSuccess = 1;

}  // namespace

struct NakamaSessionApi::Provider {
    const char* link;
    const char* unlink;
    const char* hijack;
    /// The one member of the take-over's payload, and whether it holds the token instead of the id.
    const char* hijackMember;
    bool hijackSendsToken;
    // Pointer to the User member with this platform's id, which lets Link read the right one
    // without a branch per platform.
    std::string ApiUser::* linkedId;
};

const NakamaSessionApi::Provider NakamaSessionApi::Facebook{
    "link/facebook", "unlink_facebook", "hijack_facebook_link", "fb_token", true, &ApiUser::FacebookId};
const NakamaSessionApi::Provider NakamaSessionApi::Google{"link/google", "unlink_google", "hijack_google_link",
                                                          "google_id",   false,           &ApiUser::GoogleId};
const NakamaSessionApi::Provider NakamaSessionApi::Apple{"link/apple", "unlink_apple", "hijack_apple_link",
                                                         "apple_id",   false,          &ApiUser::AppleId};

Task<NakamaSessionApi::LinkResult> NakamaSessionApi::Link(const Provider& provider, std::string id, std::string token) {
    if (id.empty()) co_return LinkResult::Unknown;
    if (!_account) co_return LinkResult::NotAuthenticated;
    const std::string linked = _account->User.*provider.linkedId;
    if (linked == id) co_return LinkResult::Success;
    // An account linked to another id is unlinked first; if that fails, the new link is not
    // attempted. With "A" linked and "B" asked for, "A" goes before "B" is sent.
    if (!linked.empty() && !co_await Unlink(provider)) co_return LinkResult::Unknown;
    try {
        const Json request = Json::Object({{"token", token}});
        co_await _client.CallAsync(_session, provider.link, request);
        co_return LinkResult::Success;
    } catch (const ApiResponseException& error) {
        // An id held by another account gets its own result and no log entry; other errors are
        // logged and end as Unknown.
        if (error.GrpcStatusCode == ApiResponseException::AlreadyExists) co_return LinkResult::LinkInUse;
        Log::Exception(error);
    } catch (const std::exception& error) {
        LogCallFailure("", error);
    }
    co_return LinkResult::Unknown;
}

Task<bool> NakamaSessionApi::Unlink(const Provider& provider) {
    return Succeeds(provider.unlink, {}, LinkSuccess, Failures::Logged);
}

Task<bool> NakamaSessionApi::Hijack(const Provider& provider, std::string id, std::string token) {
    const std::string& proof = provider.hijackSendsToken ? token : id;
    if (proof.empty()) co_return false;
    const Json request = Json::Object({{provider.hijackMember, proof}});
    // The link is made only after the take-over succeeds, and both must succeed for true. Link
    // still returns early if the loaded account already lists this id.
    co_return co_await Succeeds(provider.hijack, request, LinkSuccess, Failures::Logged) &&
        co_await Link(provider, id, token) == LinkResult::Success;
}

Task<bool> NakamaSessionApi::SetAsSecondaryDevice(std::string fbUserId, std::string googleUserId,
                                                  std::string appleUserId, std::string nakamaId) {
    const Json request = Json::Object({{"device_id", Defines::Environment().UDID},
                                       {"nakama_id", nakamaId},
                                       {"fb_user_id", fbUserId},
                                       {"google_user_id", googleUserId},
                                       {"apple_user_id", appleUserId}});
    return Succeeds("set_as_secondary_device", request, LinkSuccess, Failures::Logged);
}

Task<bool> NakamaSessionApi::UpdateSocialMap() {
    return Succeeds("update_social_map", {}, LinkSuccess, Failures::Silent);
}

Task<bool> NakamaSessionApi::SetServoorvaleId(std::string servoorvaleId) {
    if (servoorvaleId.empty()) co_return false;
    const Json request = Json::Object({{"servoorvale_id", servoorvaleId}});
    co_return co_await Succeeds("set_servoorvale_id", request, ServiceIdSuccess, Failures::Silent);
}

Task<bool> NakamaSessionApi::Succeeds(std::string function, Json payload, int successCode, Failures failures) {
    if (!co_await Authenticate()) co_return false;
    try {
        co_return (co_await CallFunction(function, std::move(payload))).status_code == successCode;
    } catch (const std::exception& error) {
        // Only exceptions are logged: a reply with another status code gives false silently, even
        // under Failures::Logged.
        if (failures == Failures::Logged) LogCallFailure("[" + function + "] ", error);
        co_return false;
    }
}

}  // namespace orvale
