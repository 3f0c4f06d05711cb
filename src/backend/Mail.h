#pragma once

#include "backend/Accounts.h"

namespace orvale::backend {

/// The mails of the HTTP API's "redeem/mail": letters with rewards that an operator adds (tools/mail), for every
/// player or for one. Ids are the operator's and stay the same on every fetch, so the game remembers what it claimed.
class Mail {
public:
    Mail(Database& database, Routes& routes);

    /// A mail in the form that the game reads ("ID", "Amount", "Duration", "Product", "payloads", "titles",
    /// "descriptions"), and optionally "user_id" for one player only. Gives its id; an id that is taken is replaced.
    int Add(const Json& mail);
    /// False when there is no such mail.
    bool Remove(int id);

private:
    Json List(const Call& call) const;

    Database& _database;
};

}  // namespace orvale::backend
