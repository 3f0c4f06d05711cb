/*
 * Issues sign-in tokens for test accounts and ties the platform ids inside them to players through
 * rows in the links table. A token from "/sign-in" goes to "sync_data_with_auth", which checks it,
 * records a proof for the session and reads the linked player's saves. Calls that carry a bare
 * platform id, namely the Google and Apple take-overs and "set_as_secondary_device", look for that
 * proof, so the sync must come first, in the same session and within the hour. Linking and the
 * Facebook take-over check a token themselves and need no proof. What must last between calls is
 * in the database, not in the object.
 */
#include "backend/Links.h"

#include "engine/base/Crypto.h"
#include "engine/base/Strings.h"

namespace orvale::backend {
namespace {

// Unlike the save functions, these answer 0 for success.
constexpr int Success = 0;
constexpr int Refused = 1;

constexpr TimeSpan PlatformTokenValidity = TimeSpan::FromDays(60);
constexpr int ProofValiditySeconds = 3600;
// Counted in hex digits: the first 20 of the 64 that a SHA-256 gives. Changing it gives each test
// account a new id, which existing links would not match.
constexpr size_t PlatformIdLength = 20;
constexpr size_t MaxNameLength = 64;

}  // namespace

struct Links::Provider {
    std::string name;
    /// What "sync_data_with_auth" calls it.
    std::string signInType;
    std::string takeOverMember;
    // True when the take-over member holds a token to verify, false when it holds a bare id that
    // needs a proof.
    bool takeOverSendsToken;
    std::string secondaryDeviceMember;
};

// A row here is enough to give a provider its link, unlink and hijack routes. The order matters in
// SetAsSecondaryDevice, which takes the first match.
const Links::Provider Links::Providers[] = {
    {"facebook", "facebook", "fb_token", true, "fb_user_id"},
    {"google", "googlesign", "google_id", false, "google_user_id"},
    {"apple", "applesign", "apple_id", false, "apple_user_id"},
};

Links::Links(Database& database, const Tokens& tokens, Accounts& accounts, const CloudSaves& saves, Routes& routes)
    : _database(database), _tokens(tokens), _accounts(accounts), _saves(saves) {
    _database.Define(R"(
        CREATE TABLE IF NOT EXISTS proofs (
            session_id TEXT NOT NULL, provider TEXT NOT NULL, platform_id TEXT NOT NULL, expires INTEGER NOT NULL,
            PRIMARY KEY (session_id, provider)))");
    // Each proof lets the proofs that have run out go: without this, it read every proof of the last hour, one for
    // each session that proved an account in it.
    _database.Define("CREATE INDEX IF NOT EXISTS proofs_by_age ON proofs (expires)");

    routes.open["/sign-in"] = [this](const HttpRequest& request, const Url&) {
        return JsonResponse(SignInTestAccount({.body = ParseBody(request.body)}));
    };
    routes.functions["sync_data_with_auth"] = std::bind_front(&Links::SyncDataWithAuth, this);
    routes.functions["set_as_secondary_device"] = std::bind_front(&Links::SetAsSecondaryDevice, this);
    // Test accounts have no social graph to refresh.
    routes.functions["update_social_map"] = [](const Call&) { return Envelope(Success); };
    for (const Provider& provider : Providers) {
        // Each handler keeps its own copy of the provider but a plain pointer to this object,
        // which must outlive the routes' use.
        routes.operations["link/" + provider.name] = std::bind_front(&Links::Link, this, provider);
        routes.functions["unlink_" + provider.name] = std::bind_front(&Links::Unlink, this, provider);
        routes.functions["hijack_" + provider.name + "_link"] = std::bind_front(&Links::TakeOver, this, provider);
    }
}

Json Links::SignInTestAccount(const Call& call) const {
    const std::string provider = call.Text("provider", MaxNameLength);
    // Only the name is lowercased, so "Ann" and "ann" of one provider get the same id, and the
    // same name at another provider gets a different one.
    const std::string account = provider + "/" + Strings::ToLower(call.Text("name", MaxNameLength));
    const std::string id = Crypto::ToHex(Crypto::Sha256(account)).substr(0, PlatformIdLength);
    const std::string token = _tokens.Issue("sign-in/" + provider, Json::Object({{"id", id}}), PlatformTokenValidity);
    return Json::Object({{"id", id}, {"token", token}});
}

Json Links::SyncDataWithAuth(const Call& call) {
    for (const Provider& provider : Providers) {
        if (provider.signInType != call.Text("provider")) continue;
        const std::string id = IdOfToken(provider, call.Text("token"));
        // The id that the token proves must be the one that the body names; otherwise the answer
        // is Failure and no proof is stored.
        if (id != call.Text("userId")) break;
        _database.Run("DELETE FROM proofs WHERE expires <= ?", {UnixNow()});
        // The key is session and provider, so proving a second Google account replaces the
        // session's first.
        _database.Run("INSERT OR REPLACE INTO proofs VALUES (?, ?, ?, ?)",
                      {call.sessionId, provider.name, id, UnixNow() + ProofValiditySeconds});
        return Envelope(CloudSaves::Success, _saves.Read(OwnerOf(provider, id), call.body["keys"]));
    }
    return Envelope(CloudSaves::Failure);
}

Json Links::Link(const Provider& provider, const Call& call) {
    const std::string id = IdOfToken(provider, call.Text("token"));
    if (id.empty()) throw ApiError(Code::InvalidArgument, "The sign-in token is invalid");
    // Linking again to the same player passes; only an id that another player holds is refused.
    if (const std::string owner = OwnerOf(provider, id); !owner.empty() && owner != call.userId) {
        throw ApiError(Code::AlreadyExists, "That account is linked to another player");
    }
    _database.Run("INSERT OR REPLACE INTO links VALUES (?, ?, ?)", {provider.name, id, call.userId});
    return Json::Object();
}

Json Links::Unlink(const Provider& provider, const Call& call) {
    _database.Run("DELETE FROM links WHERE provider = ? AND user_id = ?", {provider.name, call.userId});
    return Envelope(Success);
}

// Unlike Link, this doesn't ask who holds the id now: taking it from another player is the
// purpose.
Json Links::TakeOver(const Provider& provider, const Call& call) {
    const std::string id = provider.takeOverSendsToken ? IdOfToken(provider, call.Text(provider.takeOverMember))
                                                       : ProvedId(provider, call, provider.takeOverMember);
    if (id.empty()) return Envelope(Refused);
    _database.Run("INSERT OR REPLACE INTO links VALUES (?, ?, ?)", {provider.name, id, call.userId});
    return Envelope(Success);
}

Json Links::SetAsSecondaryDevice(const Call& call) {
    const std::string deviceId = call.Text("device_id");
    // A caller can move only a device that is currently their own.
    if (_accounts.UserOfDevice(deviceId) != call.userId) return Envelope(Refused);
    for (const Provider& provider : Providers) {
        const std::string owner = OwnerOf(provider, ProvedId(provider, call, provider.secondaryDeviceMember));
        if (owner.empty()) continue;
        _accounts.MoveDevice(deviceId, owner);
        return Envelope(Success);
    }
    return Envelope(Refused);
}

std::string Links::IdOfToken(const Provider& provider, std::string_view token) const {
    // The purpose uses the provider's name, as in "sign-in/google", and not its signInType
    // "googlesign"; it must match what SignInTestAccount issued under.
    return _tokens.Verify("sign-in/" + provider.name, token)["id"].StringOr();
}

std::string Links::ProvedId(const Provider& provider, const Call& call, std::string_view member) const {
    // Expired proofs stay until the next successful sync, so the time is checked here too: one
    // made at 1000 counts at 4599 and no longer at 4600.
    const Json proof = _database.Row(
        "SELECT platform_id FROM proofs WHERE session_id = ? AND provider = ? AND platform_id = ? AND expires > ?",
        {call.sessionId, provider.name, call.body[member].StringOr(), UnixNow()});
    return proof["platform_id"].StringOr();
}

std::string Links::OwnerOf(const Provider& provider, std::string_view platformId) const {
    const Json link =
        _database.Row("SELECT user_id FROM links WHERE provider = ? AND platform_id = ?", {provider.name, platformId});
    return link["user_id"].StringOr();
}

}  // namespace orvale::backend
