#pragma once

#include "backend/CloudSaves.h"

namespace orvale::backend {

/// Ties sign-in accounts to players, so that progress can be found from another device. It also plays the sign-in
/// providers, whose test accounts are open to anyone who knows their name.
///
/// Some functions are sent only a platform id. They accept one that the same session has proved with its token.
class Links {
public:
    Links(Database& database, const Tokens& tokens, Accounts& accounts, const CloudSaves& saves, Routes& routes);

private:
    struct Provider;
    static const Provider Providers[];

    Json SignInTestAccount(const Call& call) const;
    Json SyncDataWithAuth(const Call& call);
    Json Link(const Provider& provider, const Call& call);
    Json Unlink(const Provider& provider, const Call& call);
    Json TakeOver(const Provider& provider, const Call& call);
    Json SetAsSecondaryDevice(const Call& call);

    /// These give an empty text when there is no such id or player.
    std::string IdOfToken(const Provider& provider, std::string_view token) const;
    std::string ProvedId(const Provider& provider, const Call& call, std::string_view member) const;
    std::string OwnerOf(const Provider& provider, std::string_view platformId) const;

    Database& _database;
    const Tokens& _tokens;
    Accounts& _accounts;
    const CloudSaves& _saves;
};

}  // namespace orvale::backend
