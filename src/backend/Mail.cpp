/*
 * Keeps mails in a database table and answers the "redeem/mail" command with those a caller may
 * see. Add checks a mail and writes it as one row, with its payloads, titles and descriptions as
 * JSON text; List parses that text back when it builds the answer. An empty user_id marks a mail
 * for every player, and both the storing and the reading rely on this.
 */
#include "backend/Mail.h"

namespace orvale::backend {
namespace {

constexpr int MaxMails = 50;

// Anything but an object gives an empty object, so missing texts are accepted while a single
// non-string value rejects the whole mail.
Json TextsOf(const Json& texts) {
    Json out = Json::Object();
    if (!texts.IsObject()) return out;
    for (const auto& [language, text] : texts.Members()) {
        if (!text.IsString()) throw ApiError(Code::InvalidArgument, "A mail text must be a text: " + language);
        out.Set(language, text);
    }
    return out;
}

// Keeps only id and amount of each payload and drops other fields. A value that is not an array
// counts as no payloads, which makes Add demand a Product instead.
Json PayloadsOf(const Json& payloads) {
    Json out = Json::Array();
    if (!payloads.IsArray()) return out;
    for (const Json& payload : payloads.Items()) {
        const std::string id = payload["id"].StringOr();
        if (id.empty() || payload["amount"].IntOr() <= 0) {
            throw ApiError(Code::InvalidArgument, "A payload needs an id and an amount above 0");
        }
        out.Push(Json::Object({{"id", id}, {"amount", payload["amount"].AsInt()}}));
    }
    return out;
}

}  // namespace

Mail::Mail(Database& database, Routes& routes) : _database(database) {
    _database.Define(R"(
        CREATE TABLE IF NOT EXISTS mails (
            id INTEGER PRIMARY KEY, user_id TEXT NOT NULL DEFAULT '', amount INTEGER NOT NULL, duration INTEGER NOT NULL,
            product TEXT NOT NULL, payloads TEXT NOT NULL, titles TEXT NOT NULL, descriptions TEXT NOT NULL))");
    // A mail box is read by its owner's mails and everyone's: without this, each look at one read every mail of
    // every player, and anyone may look, since the command's device need name no player.
    _database.Define("CREATE INDEX IF NOT EXISTS mails_of_user ON mails (user_id, id)");
    // The route holds this object's address, so the Mail must stay in place for as long as the
    // command can be called.
    routes.commands["redeem/mail"] = std::bind_front(&Mail::List, this);
}

int Mail::Add(const Json& mail) {
    const int id = mail["ID"].IntOr();
    if (id <= 0) throw ApiError(Code::InvalidArgument, "A mail needs an ID above 0");
    const Json payloads = PayloadsOf(mail["payloads"]);
    const std::string product = mail["Product"].StringOr();
    if (payloads.Items().empty() && (product.empty() || mail["Amount"].IntOr() <= 0)) {
        throw ApiError(Code::InvalidArgument, "A mail without payloads needs a Product and an Amount above 0");
    }
    if (mail["Duration"].IntOr() < 0) throw ApiError(Code::InvalidArgument, "The Duration cannot be negative");
    // The values follow the column order of the table. A replaced row keeps nothing of the old
    // one: leaving out user_id turns one player's mail into everyone's.
    _database.Run("INSERT OR REPLACE INTO mails VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                  {id, mail["user_id"].StringOr(), mail["Amount"].IntOr(), mail["Duration"].IntOr(), product, payloads,
                   TextsOf(mail["titles"]), TextsOf(mail["descriptions"])});
    return id;
}

bool Mail::Remove(int id) { return _database.Run("DELETE FROM mails WHERE id = ?", {id}) > 0; }

Json Mail::List(const Call& call) const {
    Json mails = Json::Array();
    // Each inner query stops at the limit, then the outer one merges them by id: 40 shared and 30
    // own mails give 70 rows, of which the 50 lowest ids are sent. The test for an empty ?1 keeps
    // shared mails from coming twice, as UNION ALL drops no duplicates.
    for (const Json& row :
         _database.Rows("SELECT * FROM (SELECT * FROM mails WHERE user_id = '' ORDER BY id LIMIT ?2) UNION ALL "
                        "SELECT * FROM (SELECT * FROM mails WHERE user_id = ?1 AND ?1 != '' ORDER BY id LIMIT ?2) "
                        "ORDER BY id LIMIT ?2",
                        {call.userId, MaxMails})) {
        mails.Push(Json::Object({{"ID", row["id"]},
                                 {"Amount", row["amount"]},
                                 {"Duration", row["duration"]},
                                 {"Switch", true},
                                 {"TopSwitch", false},
                                 {"Product", row["product"]},
                                 {"RedeemNotifyType", 1},
                                 {"payloads", Json::Parse(row["payloads"].AsString())},
                                 {"titles", Json::Parse(row["titles"].AsString())},
                                 {"descriptions", Json::Parse(row["descriptions"].AsString())}}));
    }
    return Json::Object({{"Mails", mails}});
}

}  // namespace orvale::backend
