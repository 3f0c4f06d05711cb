#include "backend/Purchases.h"

#include "engine/base/Crypto.h"
#include "engine/base/Files.h"
#include "engine/base/Random.h"

#include <sstream>

namespace orvale::backend {
namespace {

constexpr size_t MaxReceiptBytes = 512;
constexpr size_t MaxProductBytes = 64;

ApiError Refused(const std::string& message) { return ApiError(Code::InvalidArgument, message); }

/// The rows of one table of the built content, each by its header's column names.
std::vector<std::map<std::string, std::string>> TableRows(const std::string& contentFolder, std::string_view name) {
    const auto tables = Json::TryParse(Files::Read(contentFolder + "/gde_data.json").value_or(""));
    std::istringstream lines(tables ? (*tables)[name].StringOr() : "");
    std::vector<std::map<std::string, std::string>> rows;
    std::vector<std::string> header;
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line.starts_with('#')) continue;
        std::vector<std::string> cells;
        std::istringstream fields(line);
        for (std::string cell; std::getline(fields, cell, '\t');) cells.push_back(cell);
        if (header.empty()) {
            header = std::move(cells);
            continue;
        }
        auto& row = rows.emplace_back();
        for (size_t i = 0; i < cells.size() && i < header.size(); ++i) row[header[i]] = cells[i];
    }
    return rows;
}

/// Weeks since the Monday before 1 January 1970 (a Thursday), in UTC.
int64_t WeekOf(int64_t unixSeconds) { return (unixSeconds / 86400 + 3) / 7; }

}  // namespace

Purchases::Purchases(const Config& config, Database& database, Routes& routes)
    : _database(database), _key(config.receiptKey) {
    _database.Define(R"(
        CREATE TABLE IF NOT EXISTS guild_pack_purchases (
            receipt_id TEXT PRIMARY KEY, user_id TEXT NOT NULL, package TEXT NOT NULL, week INTEGER NOT NULL);
        CREATE INDEX IF NOT EXISTS guild_pack_purchases_of_user ON guild_pack_purchases (user_id, package, week))");
    for (const auto& row : TableRows(config.contentFolder, "Shop_InAppDesign")) {
        const auto product = row.find("InAppKey");
        if (product == row.end() || product->second.empty()) continue;
        _products.push_back(product->second);
        const auto tab = row.find("TabID");
        const auto key = row.find("Key");
        if (tab != row.end() && tab->second == "GuildPack" && key != row.end()) {
            const auto limit = row.find("PurchaseCount");
            _guildOffers[key->second] = {product->second, limit == row.end() ? 0 : std::atoi(limit->second.c_str())};
        }
    }
    routes.functions["store_receipt"] = std::bind_front(&Purchases::IssueReceipt, this);
}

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
    return Envelope(1, Json::Object({{"order_id", id}, {"receipt", receipt.Dump()}}));
}

void Purchases::TakeGuildPack(std::string_view userId, std::string_view packageKey, std::string_view receipt) {
    const auto offer = _guildOffers.find(packageKey);
    if (offer == _guildOffers.end()) throw Refused("The guild shop has no such pack");
    if (receipt.empty()) throw ApiError(Code::FailedPrecondition, "A guild pack needs the store's receipt");
    const auto parsed = receipt.size() <= MaxReceiptBytes ? Json::TryParse(receipt) : std::nullopt;
    if (!parsed || !parsed->IsObject()) throw Refused("The receipt cannot be read");
    const std::string id = (*parsed)["id"].StringOr();
    const std::string product = (*parsed)["product"].StringOr();
    const std::string owner = (*parsed)["uid"].StringOr();
    if (id.empty() || !Crypto::SecretsEqual((*parsed)["signature"].StringOr(), Signature(id, product, owner))) {
        throw ApiError(Code::PermissionDenied, "The receipt is not one that this server signed");
    }
    if (owner != userId) throw ApiError(Code::PermissionDenied, "The receipt is another player's");
    if (product != offer->second.product) throw Refused("The receipt pays for another product");
    if (!_database.Row("SELECT user_id FROM guild_pack_purchases WHERE receipt_id = ?", {id}).IsNull()) {
        throw ApiError(Code::AlreadyExists, "The receipt has been used");
    }
    const int64_t week = WeekOf(UnixNow());
    if (offer->second.weeklyLimit > 0) {
        const int bought = _database
                               .Row(
                                   "SELECT count(*) AS n FROM guild_pack_purchases WHERE user_id = ? AND package = ? "
                                   "AND week = ?",
                                   {userId, packageKey, week})["n"]
                               .AsInt();
        if (bought >= offer->second.weeklyLimit) {
            throw ApiError(Code::ResourceExhausted, "The pack has been bought as often as a week allows");
        }
    }
    _database.Run("INSERT INTO guild_pack_purchases VALUES (?, ?, ?, ?)", {id, userId, packageKey, week});
}

}  // namespace orvale::backend
