/*
 * Signs receipts for store products and later accepts them as payment for guild packs. At
 * construction it settles the signing key, creates the table of used receipts, and reads from the
 * built content which products exist and which of them pay for a guild pack. A receipt goes out to
 * the player as JSON text and comes back through TakeGuildPack, which recomputes the signature
 * from the receipt's own fields. Nothing is stored when a receipt is issued; the database learns
 * of it only when a pack is taken, and those rows serve both the single use and the weekly limit.
 */
#include "backend/Purchases.h"

#include "engine/base/Crypto.h"
#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "engine/core/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>

namespace orvale::backend {
namespace {

// Checked before the receipt is parsed, so an oversized text costs no parsing.
constexpr size_t MaxReceiptBytes = 512;
constexpr size_t MaxProductBytes = 64;

ApiError Refused(const std::string& message) { return ApiError(Code::InvalidArgument, message); }

/// The rows of one table of the built content, each by its header's column names.
std::vector<std::map<std::string, std::string>> TableRows(const std::string& contentFolder, std::string_view name) {
    const auto tables = ContentTables(contentFolder);
    // Content that cannot be loaded gives an empty text, and so no rows: the store then has no
    // products and no guild offers.
    std::istringstream lines(tables ? (*tables)[name].StringOr() : "");
    std::vector<std::map<std::string, std::string>> rows;
    std::vector<std::string> header;
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line.starts_with('#')) continue;
        std::vector<std::string> cells;
        std::istringstream fields(line);
        for (std::string cell; std::getline(fields, cell, '\t');) cells.push_back(cell);
        // The first line that is neither empty nor a comment names the columns.
        if (header.empty()) {
            header = std::move(cells);
            continue;
        }
        auto& row = rows.emplace_back();
        // Cells are matched to columns by position. A row with fewer cells than the header lacks
        // the later keys, which is why callers use find; cells beyond the header are dropped.
        for (size_t i = 0; i < cells.size() && i < header.size(); ++i) row[header[i]] = cells[i];
    }
    return rows;
}

/// The SHA-256 digest of the key that the game's settings once held for every player to read: it signs nothing.
constexpr std::string_view ShippedKeyDigest = "b70d24991c50b2915653ef7862e32f19feef580c9e32b1eba491decb89c8b3bc";
// The key is kept as hexadecimal text, so 32 random bytes make a file of 64 characters.
constexpr size_t KeyBytes = 32;

bool IsMadeKey(std::string_view text) {
    return text.size() == KeyBytes * 2 &&
           std::ranges::all_of(text, [](unsigned char c) { return std::isxdigit(c) != 0; });
}

/// Writes the key where only the server's user may read it, whole or not at all.
void KeepKey(const std::string& path, std::string_view key) {
    // The key goes to a draft beside the real file and is renamed over it, so a failure midway
    // leaves an earlier key file as it was.
    const std::string draft = path + ".new";
    const int fd = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    // A short write counts as a failure, and fsync comes before the rename, so that the new name
    // does not come to stand for data that has not reached the disk.
    const bool written =
        fd >= 0 && write(fd, key.data(), key.size()) == static_cast<ssize_t>(key.size()) && fsync(fd) == 0;
    if (fd >= 0) close(fd);
    if (!written || std::rename(draft.c_str(), path.c_str()) != 0) {
        std::remove(draft.c_str());
        throw std::runtime_error("Cannot keep the receipt key in " + path);
    }
}

/// The key that signs this server's receipts: the operator's own (the setting "receiptKey" of the data folder's
/// settings), or else one that the server made at its first start and keeps in its data folder. The key that the
/// game once shipped is no key of this server's.
std::string ReceiptKeyOf(const Config& config) {
    if (!config.receiptKey.empty()) {
        // Compared by digest, so the source need not hold the key itself. On a match the function
        // warns and goes on to the server's own key.
        if (Crypto::ToHex(Crypto::Sha256(config.receiptKey)) != ShippedKeyDigest) return config.receiptKey;
        Log::Warning("The setting receiptKey holds a key that every game knows; the server signs with its own");
    }
    Files::CreateFolder(config.dataFolder);
    const std::string path = config.dataFolder + "/receipt-key";
    // Only a file of exactly 64 hexadecimal digits is taken as a key. Anything else is replaced
    // with a new key, after which receipts signed with another key no longer pass.
    if (const auto kept = Files::Read(path); kept && IsMadeKey(*kept)) return *kept;
    const std::string made = Crypto::ToHex(Crypto::RandomBytes(KeyBytes));
    KeepKey(path, made);
    return made;
}

/// Weeks since the Monday before 1 January 1970 (a Thursday), in UTC.
int64_t WeekOf(int64_t unixSeconds) { return (unixSeconds / 86400 + 3) / 7; }

}  // namespace

// The key is settled in the initialiser list, before the route that signs with it is added; if it
// cannot be kept, construction throws.
Purchases::Purchases(const Config& config, Database& database, Routes& routes)
    : _database(database), _key(ReceiptKeyOf(config)) {
    // The receipt's id is the primary key, so the table itself holds each receipt once at most.
    // The index serves the weekly count by player, pack and week.
    _database.Define(R"(
        CREATE TABLE IF NOT EXISTS guild_pack_purchases (
            receipt_id TEXT PRIMARY KEY, user_id TEXT NOT NULL, package TEXT NOT NULL, week INTEGER NOT NULL);
        CREATE INDEX IF NOT EXISTS guild_pack_purchases_of_user ON guild_pack_purchases (user_id, package, week))");
    // Each row with a product may have receipts issued for it; only rows of the GuildPack tab also
    // become offers, found by their Key.
    for (const auto& row : TableRows(config.contentFolder, "Shop_InAppDesign")) {
        const auto product = row.find("InAppKey");
        if (product == row.end() || product->second.empty()) continue;
        _products.push_back(product->second);
        const auto tab = row.find("TabID");
        const auto key = row.find("Key");
        if (tab != row.end() && tab->second == "GuildPack" && key != row.end()) {
            const auto limit = row.find("PurchaseCount");
            // Without a PurchaseCount the limit is 0, which TakeGuildPack takes as no limit.
            _guildOffers[key->second] = {product->second, limit == row.end() ? 0 : std::atoi(limit->second.c_str())};
        }
    }
    // Bound to this object, which must stay in place for as long as the route can be called.
    routes.functions["store_receipt"] = std::bind_front(&Purchases::IssueReceipt, this);
}

// Signs the three fields joined by line breaks, so that moving characters from one field to the
// next changes the text: "ab" and "c" do not sign like "a" and "bc". Issuing and checking must
// pass the fields in the same order.
std::string Purchases::Signature(std::string_view id, std::string_view product, std::string_view userId) const {
    const std::string text = std::string(id) + '\n' + std::string(product) + '\n' + std::string(userId);
    return Crypto::ToHex(Crypto::HmacSha256(_key, text));
}

Json Purchases::IssueReceipt(const Call& call) {
    const std::string product = call.Text("product_id", MaxProductBytes);
    if (std::ranges::find(_products, product) == _products.end()) throw Refused("The store sells no such product");
    const std::string id = Guid::New();
    const Json receipt = Json::Object(
        {{"id", id}, {"product", product}, {"uid", call.userId}, {"signature", Signature(id, product, call.userId)}});
    // The receipt travels as text inside the answer, and TakeGuildPack expects that same text
    // back.
    return Envelope(1, Json::Object({{"order_id", id}, {"receipt", receipt.Dump()}}));
}

// The checks run before the one write at the end, so a refused call does not use the receipt up.
void Purchases::TakeGuildPack(std::string_view userId, std::string_view packageKey, std::string_view receipt) {
    const auto offer = _guildOffers.find(packageKey);
    if (offer == _guildOffers.end()) throw Refused("The guild shop has no such pack");
    if (receipt.empty()) throw ApiError(Code::FailedPrecondition, "A guild pack needs the store's receipt");
    const auto parsed = receipt.size() <= MaxReceiptBytes ? Json::TryParse(receipt) : std::nullopt;
    if (!parsed || !parsed->IsObject()) throw Refused("The receipt cannot be read");
    const std::string id = (*parsed)["id"].StringOr();
    const std::string product = (*parsed)["product"].StringOr();
    const std::string owner = (*parsed)["uid"].StringOr();
    // The fields read above are only claims until this passes; the player and product checks below
    // depend on it.
    if (id.empty() || !Crypto::SecretsEqual((*parsed)["signature"].StringOr(), Signature(id, product, owner))) {
        throw ApiError(Code::PermissionDenied, "The receipt is not one that this server signed");
    }
    if (owner != userId) throw ApiError(Code::PermissionDenied, "The receipt is another player's");
    if (product != offer->second.product) throw Refused("The receipt pays for another product");
    if (!_database.Row("SELECT user_id FROM guild_pack_purchases WHERE receipt_id = ?", {id}).IsNull()) {
        throw ApiError(Code::AlreadyExists, "The receipt has been used");
    }
    // Weeks turn on Monday, UTC: Sunday 4 January 1970 is day 3, (3 + 3) / 7 = 0, and Monday is
    // day 4, (4 + 3) / 7 = 1.
    const int64_t week = WeekOf(UnixNow());
    if (offer->second.weeklyLimit > 0) {
        const int bought = _database
                               .Row(
                                   "SELECT count(*) AS n FROM guild_pack_purchases WHERE user_id = ? AND package = ? "
                                   "AND week = ?",
                                   {userId, packageKey, week})["n"]
                               .AsInt();
        // With a limit of 2, one row for this week lets the purchase through and two rows refuse
        // it.
        if (bought >= offer->second.weeklyLimit) {
            throw ApiError(Code::ResourceExhausted, "The pack has been bought as often as a week allows");
        }
    }
    // This row marks the receipt as used and counts towards the week's limit.
    _database.Run("INSERT INTO guild_pack_purchases VALUES (?, ?, ?, ?)", {id, userId, packageKey, week});
}

}  // namespace orvale::backend
