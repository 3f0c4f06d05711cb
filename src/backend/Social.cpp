#include "backend/Social.h"

#include "backend/Residents.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <random>

#include "engine/base/DateTime.h"
#include "engine/base/Random.h"

namespace orvale::backend {
namespace {

constexpr int MaxPage = 100;
/// The most names that a search by the index looks at.
constexpr int SearchedAtMost = 300;
constexpr int DefaultFriendPage = 20;
constexpr int SuggestionCount = 10;
/// The most players that the suggestions, or a search too short for the index, look at: a run of this many in the
/// order they came, so that asking costs no more however many players there are.
constexpr int WalkedAtMost = 300;
constexpr size_t MaxIds = 100;
constexpr size_t MaxSearchLength = 32;
constexpr int MaxProfileImage = 999;
constexpr std::string_view TagLetters = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
constexpr size_t TagLength = 8;

enum GiftStatus { GiftSent = 0, NotFriends = 2, AlreadyGiven = 3 };

/// What other players may read of a player's metadata, in both spellings that the game reads.
constexpr std::string_view PublicKeys[] = {"level",
                                           "save_timestamp",
                                           "seen_timestamp",
                                           "tag",
                                           "user_name",
                                           "profile_image",
                                           "helped_count",
                                           "assist_count",
                                           "request_message_key",
                                           "disabled",
                                           "best_level",
                                           "tortoise_power",
                                           "tortoises_discovered",
                                           "score",
                                           "stars",
                                           "Level",
                                           "Save_Timestamp",
                                           "Profile_Image",
                                           "Assist_Count",
                                           "Helped_Count",
                                           "Request_Message_Key",
                                           "Disabled"};

std::vector<std::string> Strings(const Json& list) {
    std::vector<std::string> texts;
    if (!list.IsArray()) return texts;
    if (list.Items().size() > MaxIds) throw ApiError(Code::InvalidArgument, "Too many ids");
    for (const Json& item : list.Items()) {
        if (item.IsString() && !item.AsString().empty()) texts.push_back(item.AsString());
    }
    return texts;
}

int PageSize(const Json& limit, int fallback) { return std::clamp(limit.IntOr(fallback), 1, MaxPage); }

int64_t CursorOf(const Json& cursor) {
    const std::string text = cursor.StringOr();
    if (text.empty()) return 0;
    if (!std::ranges::all_of(text, [](unsigned char c) { return std::isdigit(c); }) || text.size() > 18) {
        throw ApiError(Code::InvalidArgument, "Bad cursor");
    }
    return std::stoll(text);
}

/// The caps that the game reads from its friend table, so that the server holds the same ones.
constexpr std::string_view FriendCapKey = "Friends_MaxFriendCount";
constexpr std::string_view SentRequestCapKey = "Friends_MaxFriendRequestCount";
constexpr int DefaultFriendCap = 20;

/// A number ("Var_1") of the built content's "Game_BaseDesign" table; the fallback when the table or the row is not
/// there.
int BaseDesignNumber(const std::string& contentFolder, std::string_view key, int fallback) {
    const auto tables = ContentTables(contentFolder);
    const QStringList lines = QString::fromStdString(tables ? (*tables)["Game_BaseDesign"].StringOr() : "").split('\n');
    const qsizetype column = lines.front().split('\t').indexOf(QStringLiteral("Var_1"));
    if (column < 0) return fallback;
    for (const QString& line : lines) {
        const QStringList cells = line.split('\t');
        if (cells.front() != QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()))) continue;
        bool number = false;
        const int value = cells.value(column).toInt(&number);
        return number && value > 0 ? value : fallback;
    }
    return fallback;
}

/// Format characters are judged by NameFault, as for a guild's name.
bool HasControlCharacter(const QString& text) {
    return std::ranges::any_of(text, [](QChar c) { return c.category() == QChar::Other_Control || c == '\n'; });
}

/// A seed for a server that was given none.
uint64_t OwnSeed() {
    std::random_device device;
    return uint64_t{device()} << 32 | device();
}

}  // namespace

int64_t NextMidnightMs() { return DateTimeOffset(DateTime::Today().AddDays(1)).ToUnixTimeMilliseconds(); }

int64_t UnixNowMicros() { return DateTimeOffset::UtcNow().ToUnixTimeMilliseconds() * 1000; }

int Utf16Length(std::string_view text) {
    return static_cast<int>(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).size());
}

Social::Social(const Config& config, Database& database, Accounts& accounts, Routes& routes)
    : _database(database),
      _accounts(accounts),
      _filter(WordFilter::FromContent(config.contentFolder)),
      _maxFriends(BaseDesignNumber(config.contentFolder, FriendCapKey, DefaultFriendCap)),
      _maxSentRequests(BaseDesignNumber(config.contentFolder, SentRequestCapKey, DefaultFriendCap)),
      _dice(config.seed ? config.seed : OwnSeed()) {
    _database.Define(R"(
        CREATE TABLE IF NOT EXISTS relations (
            user_id TEXT NOT NULL, other_id TEXT NOT NULL, state INTEGER NOT NULL, update_time INTEGER NOT NULL,
            PRIMARY KEY (user_id, other_id));
        CREATE TABLE IF NOT EXISTS notifications (
            seq INTEGER PRIMARY KEY AUTOINCREMENT, id TEXT NOT NULL UNIQUE, user_id TEXT NOT NULL,
            code INTEGER NOT NULL, sender_id TEXT NOT NULL, subject TEXT NOT NULL, content TEXT NOT NULL,
            create_time TEXT NOT NULL);
        CREATE INDEX IF NOT EXISTS notifications_of_user ON notifications (user_id, seq);
        CREATE TABLE IF NOT EXISTS gifts (
            sender_id TEXT NOT NULL, recipient_id TEXT NOT NULL, period_end INTEGER NOT NULL,
            PRIMARY KEY (sender_id, recipient_id, period_end));
        CREATE INDEX IF NOT EXISTS users_by_tag ON users (json_extract(metadata, '$.tag')))");
    // Every call of a player asks who befriended them, which presents they were given today and which of the
    // presents they sent the townsfolk have taken (Residents::ActFor): without these, each call read the three tables
    // whole, and every call of every player slowed as the players made friends and sent presents.
    _database.Define(R"(
        CREATE INDEX IF NOT EXISTS relations_of_other ON relations (other_id, state);
        CREATE INDEX IF NOT EXISTS gifts_of_recipient ON gifts (recipient_id, period_end);
        CREATE INDEX IF NOT EXISTS notifications_of_sender ON notifications (sender_id, code))");
    // A request may name its players by name, a hundred of them: each name was looked for through every player.
    _database.Define("CREATE INDEX IF NOT EXISTS users_by_name ON users (username)");
    // A name stored before names were kept composed (NFC) is composed now, so that a search finds it as it reads;
    // and one stored before names were folded beyond ASCII for the search, or at all, is folded now. Only what
    // differs is written, which a file of this server's never does.
    _database.Transact([this] {
        for (const Json& row : _database.Rows("SELECT id, username, search_name FROM users")) {
            std::string name = row["username"].AsString();
            if (const std::string composed = ComposedName(name); composed != name) {
                _database.Run(
                    "UPDATE users SET username = ?1, metadata = json_replace(metadata, '$.user_name', ?1) WHERE id = "
                    "?2",
                    {composed, row["id"]});
                name = composed;
            }
            const std::string folded = FoldedName(name);
            if (row["search_name"].AsString() != folded)
                _database.Run("UPDATE users SET search_name = ? WHERE id = ?", {folded, row["id"]});
        }
    });
    _database.DefineNameIndex<"user_search", "users", "search_name">();

    auto& functions = routes.functions;
    functions["check_user_name"] = std::bind_front(&Social::CheckUserName, this);
    functions["create_profile"] = std::bind_front(&Social::CreateProfile, this);
    functions["update_account"] = std::bind_front(&Social::UpdateAccount, this);
    functions["get_metadata"] = std::bind_front(&Social::GetMetadata, this);
    functions["find_random_suggestions"] = std::bind_front(&Social::FindSuggestions, this);
    functions["find_user_by_tag"] = std::bind_front(&Social::FindUserByTag, this);
    functions["send_gift"] = std::bind_front(&Social::SendGiftFunction, this);
    functions["friend_check"] = std::bind_front(&Social::FriendCheck, this);
    functions["update_user_stats"] = std::bind_front(&Social::UpdateStats, this);
    functions["claim_social_reward"] = std::bind_front(&Social::ClaimSocialReward, this);
    functions["send_social_network_invite"] = std::bind_front(&Social::SendSocialInvite, this);

    auto& operations = routes.operations;
    operations["friend/add"] = std::bind_front(&Social::AddFriends, this);
    operations["friend/delete"] = std::bind_front(&Social::DeleteFriends, this);
    operations["friend/block"] = std::bind_front(&Social::BlockFriends, this);
    operations["friend/list"] = std::bind_front(&Social::ListFriends, this);
    operations["user/get"] = std::bind_front(&Social::GetUsers, this);
    operations["notification/list"] = std::bind_front(&Social::ListNotifications, this);
    operations["notification/delete"] = std::bind_front(&Social::DeleteNotifications, this);
}

int Social::Roll(int from, int to) {
    const std::scoped_lock lock(_diceGuard);
    return _dice.Range(from, to);
}

Json Social::Notify(std::string_view userId, int code, std::string_view senderId, std::string_view subject,
                    const Json& content) {
    const std::string id = Guid::New();
    const std::string created = DateTime::UtcNow().ToIso8601();
    _database.Run(
        "INSERT INTO notifications (id, user_id, code, sender_id, subject, content, create_time) "
        "VALUES (?, ?, ?, ?, ?, ?, ?)",
        {id, userId, code, senderId, subject, content.Dump(), created});
    return Json::Object({{"id", id},
                         {"code", code},
                         {"sender_id", senderId},
                         {"subject", subject},
                         {"content", content.Dump()},
                         {"create_time", created}});
}

Json Social::PublicUser(std::string_view userId) const {
    const Json user = _accounts.User(userId);
    const Json metadata = Json::Parse(user["metadata"].AsString());
    Json shown = Json::Object();
    for (const std::string_view key : PublicKeys) {
        if (const Json* value = metadata.Find(key)) shown.Set(key, *value);
    }
    return Json::Object({{"id", user["id"]},
                         {"username", user["username"]},
                         {"display_name", ""},
                         {"avatar_url", ""},
                         {"metadata", shown}});
}

std::string Social::TagOf(std::string_view userId) const { return _accounts.Metadata(userId)["tag"].StringOr(); }

std::string Social::CleanName(std::string_view name) const {
    const QString text = QString::fromStdString(
        NameForm(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())).trimmed().toStdString()));
    // Counted as the player reads a name, as the game's field counts it: an emoji or an accented letter is one.
    const auto characters = text.toUcs4().size();
    if (characters < MinNameLength || characters > MaxNameLength || HasControlCharacter(text)) return "";
    if (NameFault(text.toStdString())) return "";
    return _filter.Mask(text.toStdString());
}

std::string Social::SetProfile(std::string_view userId, std::string_view name, int profileImage) {
    const std::string clean = CleanName(name);
    if (clean.empty() || profileImage < 0 || profileImage > MaxProfileImage) return "";
    std::string tag = TagOf(userId);
    while (tag.empty()) {
        std::string candidate;
        for (size_t i = 0; i < TagLength; ++i) {
            candidate.push_back(TagLetters[Roll(0, static_cast<int>(TagLetters.size()))]);
        }
        if (_database.Row("SELECT id FROM users WHERE json_extract(metadata, '$.tag') = ?", {candidate}).IsNull()) {
            tag = candidate;
        }
    }
    _database.Run("UPDATE users SET username = ?, search_name = ? WHERE id = ?", {clean, FoldedName(clean), userId});
    _accounts.UpdateMetadata(
        userId,
        Json::Object(
            {{"tag", tag}, {"user_name", clean}, {"profile_image", profileImage}, {"Profile_Image", profileImage}}));
    return tag;
}

int Social::RelationOf(std::string_view userId, std::string_view otherId) const {
    return _database.Row("SELECT state FROM relations WHERE user_id = ? AND other_id = ?", {userId, otherId})["state"]
        .IntOr(-1);
}

void Social::SetRelation(std::string_view userId, std::string_view otherId, int state) {
    _database.Run("INSERT OR REPLACE INTO relations VALUES (?, ?, ?, ?)", {userId, otherId, state, UnixNowMicros()});
}

void Social::RemoveRelation(std::string_view userId, std::string_view otherId) {
    _database.Run("DELETE FROM relations WHERE user_id = ? AND other_id = ?", {userId, otherId});
}

void Social::RemoveRequestNotifications(std::string_view fromId, std::string_view toId) {
    _database.Run("DELETE FROM notifications WHERE code = ? AND sender_id = ? AND user_id = ?",
                  {FriendRequest, fromId, toId});
}

bool Social::IsBanned(std::string_view userId) const {
    return !_database.Row("SELECT id FROM users WHERE id = ? AND banned", {userId}).IsNull();
}

bool Social::IsVisible(std::string_view userId) const {
    return !_database.Row("SELECT id FROM users WHERE id = ? AND NOT banned AND level > 0", {userId}).IsNull();
}

int Social::CountRelations(std::string_view userId, int state) const {
    return _database.Row("SELECT count(*) AS n FROM relations WHERE user_id = ? AND state = ?", {userId, state})["n"]
        .AsInt();
}

std::optional<ApiError> Social::CapRefusal(std::string_view userId, std::string_view otherId) const {
    const int mine = RelationOf(userId, otherId);
    const int theirs = RelationOf(otherId, userId);
    if (theirs == Blocked || mine == Blocked || mine == Friends || mine == Sent) return std::nullopt;
    const auto capped = [](std::string_view id) { return !Residents::IsResident(id); };
    if (capped(userId) && CountRelations(userId, Friends) >= _maxFriends) {
        return ApiError(Code::ResourceExhausted, "Your friend list is full");
    }
    if (mine != Received) {
        if (capped(userId) && CountRelations(userId, Sent) >= _maxSentRequests) {
            return ApiError(Code::ResourceExhausted,
                            "You have as many friend requests waiting for an answer as you may");
        }
        return std::nullopt;
    }
    if (capped(otherId) && CountRelations(otherId, Friends) >= _maxFriends) {
        return ApiError(Code::FailedPrecondition, "That player's friend list is full");
    }
    return std::nullopt;
}

bool Social::AddFriend(std::string_view userId, std::string_view otherId) {
    if (CapRefusal(userId, otherId)) return false;
    const int mine = RelationOf(userId, otherId);
    const int theirs = RelationOf(otherId, userId);
    // A block on either side ends the matter without telling the blocked player.
    if (theirs == Blocked || mine == Blocked || mine == Friends || mine == Sent) return true;
    if (mine == Received) {
        SetRelation(userId, otherId, Friends);
        SetRelation(otherId, userId, Friends);
        RemoveRequestNotifications(otherId, userId);
        Notify(otherId, FriendAccepted, userId, "friend accepted", Json::Object());
        return true;
    }
    SetRelation(userId, otherId, Sent);
    SetRelation(otherId, userId, Received);
    Notify(otherId, FriendRequest, userId, "friend request", Json::Object());
    return true;
}

Json Social::GiftsOf(std::string_view userId) const {
    const int64_t periodEnd = NextMidnightMs();
    Json recipients = Json::Array();
    for (const Json& row :
         _database.Rows("SELECT recipient_id FROM gifts WHERE sender_id = ? AND period_end = ? ORDER BY rowid",
                        {userId, periodEnd})) {
        recipients.Push(row["recipient_id"]);
    }
    // With the server's now beside the day's end, so that a game on a device that keeps another time can tell how
    // long the day has still to run.
    return Json::Object({{"recipients", recipients},
                         {"reset_timestamp", periodEnd},
                         {"server_time", DateTimeOffset::UtcNow().ToUnixTimeMilliseconds()}});
}

void Social::SendGift(std::string_view userId, std::string_view otherId, std::string_view giftId) {
    const int64_t now = UnixNowMicros();
    _database.Run("INSERT INTO gifts VALUES (?, ?, ?)", {userId, otherId, NextMidnightMs()});
    Notify(otherId, Gift, userId, "gift",
           Json::Object({{"gift_id", giftId},
                         {"reg_timestamp", now},
                         {"expire_timestamp", now + int64_t(GiftLifetimeDays) * 86'400'000'000}}));
}

std::vector<std::string> Social::Targets(const Call& call) const {
    std::vector<std::string> targets;
    for (const std::string& id : Strings(call.body["ids"])) {
        if (_database.Row("SELECT id FROM users WHERE id = ?", {id}).IsNull()) {
            throw ApiError(Code::InvalidArgument, "No such player");
        }
        targets.push_back(id);
    }
    // A name is a friend tag, which is unique, or else a user name that only one player has.
    for (const std::string& name : Strings(call.body["usernames"])) {
        std::vector<Json> rows =
            _database.Rows("SELECT id FROM users WHERE json_extract(metadata, '$.tag') = ?", {name});
        if (rows.empty()) rows = _database.Rows("SELECT id FROM users WHERE username = ? LIMIT 2", {NameForm(name)});
        if (rows.size() != 1) throw ApiError(Code::InvalidArgument, "No such player, or more than one");
        targets.push_back(rows.front()["id"].AsString());
    }
    std::erase(targets, call.userId);
    return targets;
}

Json Social::CheckUserName(const Call& call) const {
    const std::string clean = CleanName(call.body["user_name"].StringOr());
    if (clean.empty()) return Envelope(CloudSaves::Failure);
    return Envelope(CloudSaves::Success, Json::Object({{"clean_word", clean}}));
}

Json Social::CreateProfile(const Call& call) {
    const std::string tag =
        SetProfile(call.userId, call.body["user_name"].StringOr(), call.body["profile_image"].IntOr());
    if (tag.empty()) return Envelope(2);
    return Envelope(0, Json::Object({{"tag", tag}}));
}

Json Social::UpdateAccount(const Call& call) {
    const std::string tag =
        SetProfile(call.userId, call.body["user_name"].StringOr(), call.body["profile_image"].IntOr());
    if (tag.empty()) return Envelope(2);
    return Envelope(0, Json::Object({{"tag", tag}}));
}

Json Social::InviteOf(std::string_view userId) const {
    const Json metadata = _accounts.Metadata(userId);
    const int64_t periodEnd = NextMidnightMs();
    const bool current = metadata["invite_period_end"].LongOr() == periodEnd;
    return Json::Object({{"rewards_claimed", metadata["rewards_claimed"].IntOr()},
                         {"invites_sent", current ? metadata["invites_sent"].IntOr() : 0},
                         {"reset_timestamp", periodEnd}});
}

Json Social::GetMetadata(const Call& call) const {
    return Envelope(0, Json::Object({{"gifts", GiftsOf(call.userId)}, {"invite", InviteOf(call.userId)}}));
}

Json Social::ClaimSocialReward(const Call& call) {
    const Json invite = InviteOf(call.userId);
    // A reward for every few invites of the day; claiming starts the count again.
    if (invite["invites_sent"].AsInt() < InvitesForReward) return Envelope(2);
    _accounts.UpdateMetadata(call.userId, Json::Object({{"rewards_claimed", invite["rewards_claimed"].AsInt() + 1},
                                                        {"invites_sent", 0},
                                                        {"invite_period_end", invite["reset_timestamp"]}}));
    return Envelope(0);
}

Json Social::SendSocialInvite(const Call& call) {
    const Json invite = InviteOf(call.userId);
    _accounts.UpdateMetadata(call.userId, Json::Object({{"invites_sent", invite["invites_sent"].AsInt() + 1},
                                                        {"invite_period_end", invite["reset_timestamp"]}}));
    return Envelope(0, Json::Object({{"timestamp", invite["reset_timestamp"]}}));
}

Json Social::FindSuggestions(const Call& call) {
    if (call.body["search"].StringOr().size() > MaxSearchLength) return Envelope(2);
    const std::string search = NameText(call.body["search"].StringOr());
    std::vector<Json> rows;
    if (search.empty()) {
        // From a place picked at random among the players, and on from the first if that run ends too soon.
        const int64_t last = _database.Row("SELECT coalesce(max(rowid), 0) AS last FROM users")["last"].AsLong();
        const int64_t from = last > WalkedAtMost ? Roll(0, static_cast<int>(last)) : 0;
        const auto walk = [&](int64_t after, int64_t upTo) {
            return _database.Rows(
                "SELECT id FROM (SELECT id, level, banned FROM users WHERE rowid > ? AND rowid <= ? ORDER BY rowid "
                "LIMIT ?) WHERE id != ? AND NOT banned AND level > 0 AND id NOT IN "
                "(SELECT other_id FROM relations WHERE user_id = ?) AND id NOT IN "
                "(SELECT user_id FROM relations WHERE other_id = ? AND state = 3)",
                {after, upTo, WalkedAtMost, call.userId, call.userId, call.userId});
        };
        rows = walk(from, last);
        if (from > 0 && rows.size() < static_cast<size_t>(SuggestionCount)) {
            for (Json& row : walk(0, from)) rows.push_back(std::move(row));
        }
        // Any of them, in any order, by the server's own dice.
        const size_t count = std::min(rows.size(), static_cast<size_t>(SuggestionCount));
        for (size_t i = 0; i < count; ++i) {
            std::swap(rows[i], rows[i + Roll(0, static_cast<int>(rows.size() - i))]);
        }
        rows.resize(count);
    } else {
        // By name, through the index of three-letter runs where the text is that long, or by tag, through its own
        // index. A text that many names hold matches thousands: the newest few hundred of them are looked at, so
        // that a search costs no more than that, however many players there are. Names and text are folded as a
        // guild's name is ("strasse" finds "Straße", "irem" finds "İrem").
        const std::string folded = FoldedName(search);
        if (const std::optional<std::string> phrase = NameIndexPhrase(folded)) {
            rows = _database.Rows(
                "SELECT id FROM users WHERE id IN (SELECT id FROM (SELECT users.id AS id FROM user_search JOIN "
                "users ON users.rowid = user_search.rowid WHERE user_search MATCH ? ORDER BY user_search.rowid "
                "DESC LIMIT ?) UNION SELECT id FROM users WHERE json_extract(metadata, '$.tag') = ?) AND id != ? "
                "AND NOT banned AND level > 0 AND id NOT IN "
                "(SELECT user_id FROM relations WHERE other_id = ? AND state = 3) ORDER BY username, id LIMIT ?",
                {*phrase, SearchedAtMost, search, call.userId, call.userId, SuggestionCount});
        } else {
            // A text too short for the index looks at the names of the newest players alone, each folded as a
            // guild's name is ("ÉL" finds "élodie"), which SQL's LIKE does for ASCII's letters only.
            Json named = Json::Array();
            for (const Json& row :
                 _database.Rows("SELECT id, username FROM users ORDER BY rowid DESC LIMIT ?", {WalkedAtMost})) {
                if (FoldedName(row["username"].AsString()).find(folded) != std::string::npos) named.Push(row["id"]);
            }
            rows = _database.Rows(
                "SELECT id FROM users WHERE id IN (SELECT value FROM json_each(?) UNION SELECT id FROM users WHERE "
                "json_extract(metadata, '$.tag') = ?) AND id != ? AND NOT banned AND level > 0 AND id NOT IN "
                "(SELECT user_id FROM relations WHERE other_id = ? AND state = 3) ORDER BY username, id LIMIT ?",
                {named.Dump(), search, call.userId, call.userId, SuggestionCount});
        }
    }
    Json users = Json::Array();
    for (const Json& row : rows) users.Push(PublicUser(row["id"].AsString()));
    return Envelope(0, Json::Object({{"users", users}}));
}

Json Social::FindUserByTag(const Call& call) const {
    const Json row = _database.Row(
        "SELECT id FROM users WHERE NOT banned AND json_extract(metadata, '$.tag') = ? AND id != ? "
        "AND level > 0",
        {call.Text("tag", 16), call.userId});
    if (row.IsNull()) return Envelope(2);
    return Envelope(0, Json::Object({{"user", Json::Array({PublicUser(row["id"].AsString())})}}));
}

Json Social::SendGiftFunction(const Call& call) {
    const std::string otherId = call.Text("user_id", 64);
    const std::string giftId = call.Text("gift_id", 64);
    // A friend whom the operator has banned can take nothing: a present is refused as to one who is no friend.
    if (RelationOf(call.userId, otherId) != Friends || IsBanned(otherId)) return Envelope(NotFriends);
    const Json recipients = GiftsOf(call.userId)["recipients"];
    if (std::ranges::find(recipients.Items(), Json(otherId)) != recipients.Items().end()) {
        return Envelope(AlreadyGiven, GiftsOf(call.userId));
    }
    SendGift(call.userId, otherId, giftId);
    return Envelope(GiftSent, GiftsOf(call.userId));
}

Json Social::FriendCheck(const Call& call) const {
    Json accepted = Json::Array();
    for (const std::string& id : Strings(call.body["userIds"])) {
        if (id == call.userId || !IsVisible(id)) continue;
        if (RelationOf(call.userId, id) >= 0 || RelationOf(id, call.userId) == Blocked) continue;
        accepted.Push(id);
    }
    return Envelope(CloudSaves::Success, accepted);
}

Json Social::UpdateStats(const Call& call) {
    Json stats = Json::Object({{"best_level", call.body["best_level"].StringOr().substr(0, 64)}});
    for (const char* key : {"tortoise_power", "tortoises_discovered", "score", "stars"}) {
        stats.Set(key, call.body[key].IntOr());
    }
    _accounts.UpdateMetadata(call.userId, stats);
    return Envelope(0);
}

Json Social::AddFriends(const Call& call) {
    // A player whom nobody can find asks nobody either: a request of theirs would stand in the other's list with a
    // name that can be neither found nor answered.
    if (_database.Row("SELECT id FROM users WHERE id = ? AND level > 0", {call.userId}).IsNull()) {
        throw ApiError(Code::FailedPrecondition, "Save your town before you ask anyone to be a friend");
    }
    // A refusal takes back the whole call, so that a list of many players never fills the list half-way.
    for (const std::string& other : Targets(call)) {
        // A player who never saved a town, or whom the operator has banned, is found by nobody, and asked by nobody
        // either: not even by answering a request of theirs from before the ban.
        if (!IsVisible(other)) throw ApiError(Code::InvalidArgument, "No such player");
        if (const std::optional<ApiError> refusal = CapRefusal(call.userId, other)) throw *refusal;
        AddFriend(call.userId, other);
    }
    return Json::Object();
}

Json Social::DeleteFriends(const Call& call) {
    for (const std::string& other : Targets(call)) {
        RemoveRelation(call.userId, other);
        if (RelationOf(other, call.userId) != Blocked) RemoveRelation(other, call.userId);
        RemoveRequestNotifications(call.userId, other);
        RemoveRequestNotifications(other, call.userId);
    }
    return Json::Object();
}

Json Social::BlockFriends(const Call& call) {
    for (const std::string& other : Targets(call)) {
        SetRelation(call.userId, other, Blocked);
        if (RelationOf(other, call.userId) != Blocked) RemoveRelation(other, call.userId);
        RemoveRequestNotifications(call.userId, other);
        RemoveRequestNotifications(other, call.userId);
    }
    return Json::Object();
}

Json Social::ListFriends(const Call& call) const {
    const int limit = PageSize(call.body["limit"], DefaultFriendPage);
    const int64_t offset = CursorOf(call.body["cursor"]);
    const Json& state = call.body["state"];
    // A request from a player whose town is not saved (level 0), who is found by nobody, is not shown until it is:
    // it could not be answered. Each sender is looked up by their id: the list of every unsaved player, which the
    // page was once matched against, read all the players for each page.
    const std::vector<Json> rows =
        state.IsNull() ? _database.Rows(
                             "SELECT other_id, state, update_time FROM relations WHERE user_id = ? AND NOT (state = ? "
                             "AND EXISTS (SELECT 1 FROM users WHERE id = other_id AND level <= 0)) "
                             "ORDER BY update_time, other_id LIMIT ? OFFSET ?",
                             {call.userId, Received, limit + 1, offset})
                       : _database.Rows(
                             "SELECT other_id, state, update_time FROM relations WHERE user_id = ? AND state = ? "
                             "AND NOT (state = ? AND EXISTS (SELECT 1 FROM users WHERE id = other_id AND level <= 0)) "
                             "ORDER BY update_time, other_id LIMIT ? OFFSET ?",
                             {call.userId, state.AsInt(), Received, limit + 1, offset});
    Json friends = Json::Array();
    for (size_t i = 0; i < rows.size() && i < size_t(limit); ++i) {
        Json user = PublicUser(rows[i]["other_id"].AsString());
        user.Set("metadata", user["metadata"].Dump());
        friends.Push(
            Json::Object({{"user", user}, {"state", rows[i]["state"]}, {"update_time", rows[i]["update_time"]}}));
    }
    const bool more = rows.size() > size_t(limit);
    return Json::Object({{"friends", friends}, {"cursor", more ? std::to_string(offset + limit) : ""}});
}

Json Social::GetUsers(const Call& call) const {
    Json users = Json::Array();
    for (const std::string& id : Strings(call.body["ids"])) {
        // A player who never saved a town is found by nobody but themselves.
        if (_database.Row("SELECT id FROM users WHERE id = ? AND (id = ? OR level > 0)", {id, call.userId}).IsNull())
            continue;
        Json user = PublicUser(id);
        user.Set("metadata", user["metadata"].Dump());
        users.Push(user);
    }
    return Json::Object({{"users", users}});
}

Json Social::ListNotifications(const Call& call) const {
    const int limit = PageSize(call.body["limit"], MaxPage);
    const int64_t after = CursorOf(call.body["cursor"]);
    Json notifications = Json::Array();
    int64_t last = after;
    for (const Json& row :
         _database.Rows("SELECT seq, id, code, sender_id, subject, content, create_time FROM notifications "
                        "WHERE user_id = ? AND seq > ? AND NOT (code = ? AND EXISTS "
                        "(SELECT 1 FROM users WHERE id = sender_id AND level <= 0)) ORDER BY seq LIMIT ?",
                        {call.userId, after, FriendRequest, limit})) {
        last = row["seq"].AsLong();
        notifications.Push(Json::Object({{"id", row["id"]},
                                         {"subject", row["subject"]},
                                         {"content", row["content"]},
                                         {"code", row["code"]},
                                         {"sender_id", row["sender_id"]},
                                         {"create_time", row["create_time"]},
                                         {"persistent", true}}));
    }
    return Json::Object({{"notifications", notifications}, {"cacheable_cursor", last > 0 ? std::to_string(last) : ""}});
}

Json Social::DeleteNotifications(const Call& call) {
    for (const std::string& id : Strings(call.body["ids"])) {
        _database.Run("DELETE FROM notifications WHERE id = ? AND user_id = ?", {id, call.userId});
    }
    return Json::Object();
}

}  // namespace orvale::backend
