#include "game/net/NakamaStorageApi.h"

#include <limits>

#include "engine/base/Format.h"
#include "engine/base/JsonMapping.h"
#include "engine/base/KeyValueStore.h"
#include "engine/base/Random.h"
#include "engine/base/RunInstance.h"
#include "engine/base/Strings.h"
#include "engine/base/Worker.h"
#include "engine/core/Log.h"
#include "game/data/CryptoUtil.h"
#include "game/data/UserData.h"
#include "game/data/UserProfileSaveController.h"
#include "game/net/LoginPlatformController.h"

namespace orvale {
namespace {

constexpr int Success = 1;
constexpr int UploadBinding = 2;
constexpr const char* InstallKey = "SaveInstallId";
constexpr const char* SaveNumberKey = "SaveNumber";

struct ReqPacketSetUserData {
    NakamaStorageApi::Entries data;
    int64_t level = 0;
    int vip_level = 0;
    int vip_point = 0;
    int play_time = 0;
    std::string provider;
    std::string install_id;
    int64_t save_number = 0;
    ORVALE_FIELDS(data, level, vip_level, vip_point, play_time, provider, install_id, save_number)
};

/// Only the save's JSON is written on the main thread; compressing and escaping it would cost a frame.
Task<std::string> WriteSaveRequest(UserData& userData) {
    const bool facebook = !LoginPlatformController::Instance().FacebookId().empty();
    ReqPacketSetUserData request{.level = userData.Level.Value(),
                                 .provider = facebook ? "Facebook" : "",
                                 .install_id = SaveNumbers::InstallId(),
                                 .save_number = SaveNumbers::Next()};
    return RunOnWorker([request, json = userData.Serialize()]() mutable {
        request.data[NakamaStorageApi::SAVE_UPLOAD_KEY] = GzipUtil::Compress(json);
        return ToJsonText(request);
    });
}

std::string Unpacked(const NakamaStorageApi::Entries& entries, const std::string& key) {
    return GzipUtil::Decompress(entries.GetOr(key)).value_or("");
}

}  // namespace

std::string SaveNumbers::InstallId() {
    KeyValueStore& preferences = Preferences();
    if (!preferences.HasKey(InstallKey)) {
        preferences.DeleteKey(SaveNumberKey);
        preferences.SetString(InstallKey, Guid::New());
    }
    return preferences.GetString(InstallKey);
}

int64_t SaveNumbers::Next() {
    InstallId();
    const int64_t number = Strings::TryParseLong(Preferences().GetString(SaveNumberKey)).value_or(0) + 1;
    // Written at once, so that a game killed after this save went out never numbers another one the same.
    Preferences().SetString(SaveNumberKey, std::to_string(number));
    return number;
}

void SaveNumbers::Passed(int64_t number) {
    InstallId();
    // The server only tells back what this install sent, so a number near the end of the range is none of its own.
    if (number >= std::numeric_limits<int64_t>::max() / 2) return;
    if (Strings::TryParseLong(Preferences().GetString(SaveNumberKey)).value_or(0) < number)
        Preferences().SetString(SaveNumberKey, std::to_string(number));
}

NakamaStorageApi& NakamaStorageApi::Instance() { return RunInstance<NakamaStorageApi>(); }

Task<std::optional<ResPacketDataSetUser>> NakamaStorageApi::SaveUserData(UserData& userData) {
    std::string request = co_await WriteSaveRequest(userData);
    NakamaSessionApi& session = NakamaSessionApi::Instance();
    // A server started again may no longer know the session: the device signs in anew, and the save goes with the
    // new one at once rather than waiting for the next change.
    for (int attempt = 1;; ++attempt) {
        if (!co_await session.Authenticate()) co_return std::nullopt;
        bool lost = false;
        try {
            const Json reply =
                co_await session.Client().RpcTextAsync(session.Session(), "set_user_data", request, false);
            const auto response = FromJson<RpcResponse>(reply);
            if (response.status_code == Success) {
                const auto result = FromJson<ResPacketDataSetUser>(response.payload);
                // Only a game whose numbers went back (its preferences restored from an older copy) hears this of
                // the save it waits for: the next is numbered past the server's, so that it is kept.
                if (result.stale) SaveNumbers::Passed(result.save_number);
                co_return result;
            }
        } catch (const ApiResponseException& error) {
            lost = error.IsSessionLost();
            if (lost) Log::Warning(Format("[SaveUserData] {0}; signing in again", error));
        } catch (const NoReplyError& error) {
            // The server is out of reach: the session is still good, and the save goes up when next due.
            LogCallFailure("[SaveUserData] Request ", error);
        } catch (const std::exception& error) {
            Log::Error(Format("[SaveUserData] Request {0}", error));
            session.Invalidate();
        }
        if (!lost) co_return std::nullopt;
        session.Invalidate();
        if (attempt >= 2) co_return std::nullopt;
    }
}

Task<ServerCopy> NakamaStorageApi::LoadUserData() {
    const auto entries = co_await Download();
    co_return entries ? ReadServerCopy(*entries) : ServerCopy{.failed = true};
}

ServerCopy NakamaStorageApi::ReadServerCopy(const Entries& result) {
    const auto data = ParseUserData(result);
    // Damaged on the way, or written by a later version: either way it may be the better save.
    return {.data = data, .failed = !data && !result.empty()};
}

Task<std::optional<NakamaStorageApi::Entries>> NakamaStorageApi::Download(Keys keys) {
    const std::string platformId = LoginPlatformController::Instance().CurrentPlatformId();
    return CallForEntries("save_download", Json::Object({{"keys", ToJson(keys)}, {"platformId", platformId}}));
}

Task<bool> NakamaStorageApi::Upload(Entries data) {
    const Json request = Json::Object({{"data", ToJson(data)}, {"binding", UploadBinding}, {"provider", ""}});
    co_return (co_await Call("save_upload", request)).has_value();
}

Task<std::optional<NakamaStorageApi::Entries>> NakamaStorageApi::SyncDataWithAuth(std::string userId,
                                                                                  std::string provider,
                                                                                  std::string token, Keys keys) {
    const SessionPtr& session = NakamaSessionApi::Instance().Session();
    return CallForEntries("sync_data_with_auth", Json::Object({{"userId", userId},
                                                               {"provider", provider},
                                                               {"token", token},
                                                               {"keys", ToJson(keys)},
                                                               {"nkUserId", session ? session->UserId : ""}}));
}

Task<std::optional<Json>> NakamaStorageApi::FilterUsers(int limit, int offset) {
    return Call("filter_users", Json::Object({{"limit", limit}, {"offset", offset}}));
}

std::shared_ptr<UserData> NakamaStorageApi::ParseUserData(const Entries& result) {
    const std::string metadata = Unpacked(result, SAVE_METADATA_KEY);
    if (metadata.empty() || !NakamaSessionApi::GetUserMetadata(metadata)) return nullptr;
    const std::string save = Unpacked(result, SAVE_UPLOAD_KEY);
    return save.empty() ? nullptr : UserProfileSaveController::LoadJson(save);
}

Task<std::optional<Json>> NakamaStorageApi::Call(std::string function, Json request) {
    try {
        const RpcResponse response = co_await NakamaSessionApi::Instance().CallFunction(function, std::move(request));
        if (response.status_code == Success) co_return response.payload;
    } catch (const std::exception&) {
        // The callers decide what a player is told.
    }
    co_return std::nullopt;
}

Task<std::optional<NakamaStorageApi::Entries>> NakamaStorageApi::CallForEntries(std::string function, Json request) {
    const auto payload = co_await Call(function, std::move(request));
    try {
        if (payload && payload->IsObject()) co_return FromJson<Entries>(*payload);
    } catch (const JsonError&) {
        // A payload of the wrong shape is a failed call.
    }
    co_return std::nullopt;
}

}  // namespace orvale
