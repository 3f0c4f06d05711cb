/*
 * Makes and checks tokens without storing any of them: the one thing kept is the secret, so a
 * token verifies wherever the same database row is read.
 */
#include "backend/Tokens.h"

#include "backend/Api.h"
#include "engine/base/Crypto.h"

namespace orvale::backend {

Tokens::Tokens(Database& database) {
    database.Define("CREATE TABLE IF NOT EXISTS secrets (name TEXT PRIMARY KEY, value TEXT NOT NULL)");
    // On a later start the row exists, so the newly drawn value is dropped and tokens issued
    // before still verify.
    database.Run("INSERT OR IGNORE INTO secrets VALUES ('tokens', ?)",
                 {Crypto::ToHex(Crypto::RandomBytes(Crypto::Sha256Size))});
    _secret = database.Row("SELECT value FROM secrets WHERE name = 'tokens'")["value"].AsString();
}

std::string Tokens::Issue(std::string_view kind, Json claims, TimeSpan validity) const {
    // The moment of issue lets a device whose clock differs from the server's tell how long the token lasts.
    const int64_t now = UnixNow();
    claims.Set("kind", kind).Set("iat", now).Set("exp", now + static_cast<int64_t>(validity.TotalSeconds()));
    const std::string payload = Base64::EncodeUrl(claims.Dump());
    return payload + "." + Sign(payload);
}

Json Tokens::Verify(std::string_view kind, std::string_view token) const {
    const size_t dot = token.find('.');
    const std::string_view payload = token.substr(0, dot);
    // The signature is checked before anything is decoded, so the JSON parser sees only payloads
    // signed with the secret.
    if (dot == std::string_view::npos || !Crypto::SecretsEqual(token.substr(dot + 1), Sign(payload))) return {};
    const Json claims = Json::Parse(Base64::DecodeUrl(payload));
    // A token issued at 1000 for 60 seconds passes at 1059 and fails at 1060.
    return claims["kind"].AsString() == kind && UnixNow() < claims["exp"].AsLong() ? claims : Json();
}

std::string Tokens::Sign(std::string_view payload) const {
    return Base64::EncodeUrl(Crypto::HmacSha256(_secret, payload));
}

}  // namespace orvale::backend
