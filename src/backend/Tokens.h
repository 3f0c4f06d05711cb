#pragma once

#include "backend/Database.h"
#include "engine/base/TimeSpan.h"

namespace orvale::backend {

/// Signed, expiring claims: Base64url JSON, a dot and its HMAC. The secret is drawn when the database is created.
class Tokens {
public:
    explicit Tokens(Database& database);

    std::string Issue(std::string_view kind, Json claims, TimeSpan validity) const;
    /// The claims; null for a token that is forged, expired or of another kind.
    Json Verify(std::string_view kind, std::string_view token) const;

private:
    std::string Sign(std::string_view payload) const;

    std::string _secret;
};

}  // namespace orvale::backend
