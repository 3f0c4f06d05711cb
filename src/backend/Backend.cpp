#include "backend/Backend.h"

#include "backend/GameInfo.h"
#include "backend/Promotion.h"
#include "engine/base/Crypto.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/core/Log.h"

namespace orvale::backend {
namespace {

std::string DatabasePath(const std::string& folder) {
    Files::CreateFolder(folder);
    return folder + "/orvale.db";
}

const Routes::Handler* FindHandler(const decltype(Routes::functions)& handlers, std::string_view prefix,
                                   std::string_view path) {
    const auto found = path.starts_with(prefix) ? handlers.find(path.substr(prefix.size())) : handlers.end();
    return found != handlers.end() ? &found->second : nullptr;
}

HttpResponse Malformed(const std::exception& error) {
    return ApiError(Code::InvalidArgument, error.what()).ToResponse();
}

/// What the lossy fault forgets at each start.
constexpr int ForgottenAtStart = 5;

}  // namespace

Backend::Backend(Config config) : _config(std::move(config)), _database(DatabasePath(_config.dataFolder)) {
    AddGameInfoRoutes(_config, _database, _content, _routes);
    AddPromotionRoutes(_config, _routes);
    if (_config.loseAcknowledged) {
        Log::Warning("This server forgets some of what it acknowledged, for a test");
        _database.Run(
            "DELETE FROM channel_messages WHERE seq IN (SELECT seq FROM channel_messages WHERE code = 0 AND kind = 0 "
            "ORDER BY seq DESC LIMIT ?)",
            {ForgottenAtStart});
        _database.Run(
            "DELETE FROM notifications WHERE seq IN (SELECT seq FROM notifications WHERE code = 10 ORDER BY seq DESC "
            "LIMIT ?)",
            {ForgottenAtStart});
    }
    _accounts.onDeviceLeft = [this](const std::string& userId, const std::string& device) {
        _realtime.EndDevice(userId, device);
    };
}

HttpResponse Backend::Handle(const HttpRequest& request) {
    try {
        HttpResponse response;
        _database.Transact([&] { response = Route(request); });
        _realtime.Flush();
        return response;
    } catch (const ApiError& error) {
        _realtime.Discard();
        return error.ToResponse();
    } catch (const JsonError& error) {
        _realtime.Discard();
        return Malformed(error);
    } catch (const FormatError& error) {
        _realtime.Discard();
        return Malformed(error);
    } catch (const std::exception& error) {
        _realtime.Discard();
        Log::Error(std::string("Backend failure: ") + error.what());
        return ApiError(Code::Internal, "Internal error").ToResponse();
    }
}

std::shared_ptr<RealtimeSession> Backend::OpenRealtime(const std::string& token,
                                                       std::function<void(const std::string&)> deliver) {
    const Call call =
        _accounts.Authorize({.method = "GET", .url = "", .headers = {{"Authorization", "Bearer " + token}}});
    auto session = _realtime.Open(call.userId, std::move(deliver));
    session->device = _accounts.DeviceOfSession(token);
    return session;
}

void Backend::Receive(const std::shared_ptr<RealtimeSession>& session, std::string_view frame) {
    Json cid;
    try {
        const Json request = Json::Parse(frame);
        cid = request["cid"];
        if (session->ended) throw ApiError(Code::Unauthenticated, "The session's device has left this account");
        _database.Transact([&] {
            _residents.ActFor(session->userId);
            _residentGuilds.ActFor(session->userId);
            _realtime.Receive(session, request);
        });
        _realtime.Flush();
        return;
    } catch (const ApiError& error) {
        _realtime.Discard();
        Json reply = Json::Object(
            {{"error", Json::Object({{"code", static_cast<int>(error.code)}, {"message", error.what()}})}});
        if (!cid.IsNull()) reply.Set("cid", cid);
        if (session->deliver) session->deliver(reply.Dump());
    } catch (const std::exception& error) {
        _realtime.Discard();
        Json reply = Json::Object({{"error", Json::Object({{"code", static_cast<int>(Code::InvalidArgument)},
                                                           {"message", "Unreadable frame"}})}});
        if (!cid.IsNull()) reply.Set("cid", cid);
        if (session->deliver) session->deliver(reply.Dump());
    }
}

HttpResponse Backend::Route(const HttpRequest& request) {
    if (request.body.size() > MaxRequestSize) throw ApiError(Code::ResourceExhausted, "The request is too large");
    const auto url = Url::Parse(request.url);
    if (!url) throw ApiError(Code::InvalidArgument, "Malformed address");
    const std::string path = url->Path();

    if (const auto* function = FindHandler(_routes.functions, "/game/function/", path)) {
        return JsonResponse((*function)(Authorize(request)));
    }
    if (const auto* operation = FindHandler(_routes.operations, "/game/", path)) {
        return JsonResponse((*operation)(Authorize(request)));
    }
    if (const auto* command = FindHandler(_routes.commands, "/api/", path)) return RunCommand(*command, request.body);
    for (const auto& [prefix, handler] : _routes.open) {
        if (path.starts_with(prefix)) return handler(request, *url);
    }
    // Not NotFound, which tells the game that its account is gone.
    throw ApiError(Code::InvalidArgument, "No such endpoint");
}

Call Backend::Authorize(const HttpRequest& request) {
    Call call = _accounts.Authorize(request);
    _residents.ActFor(call.userId);
    _residentGuilds.ActFor(call.userId);
    return call;
}

HttpResponse Backend::RunCommand(const Routes::Handler& command, std::string_view body) {
    const std::string& key = _config.networkKey;
    Call call;
    try {
        call.body = ParseBody(Crypto::DecryptAes128(Base64::Decode(body), key, key));
    } catch (const std::runtime_error&) {
        // One answer for bad padding and bad content alike, so that errors reveal nothing about a captured body.
        throw ApiError(Code::InvalidArgument, "Unreadable body");
    }
    // Commands carry no session. The device id is the credential; the "userId" beside it is only a claim.
    call.userId = _accounts.UserOfDevice(call.body["device_id"].StringOr());
    if (!call.userId.empty()) {
        _residents.ActFor(call.userId);
        _residentGuilds.ActFor(call.userId);
    }

    Json reply = command(call);
    if (!reply.Find("status")) reply.Set("status", "ok");
    reply.Set("responseTimestamp", UnixNow());
    return {200, Base64::Encode(Crypto::EncryptAes128(reply.Dump(), key, key))};
}

}  // namespace orvale::backend
