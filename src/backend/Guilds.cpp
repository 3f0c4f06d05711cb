#include "backend/Guilds.h"

#include "engine/base/DateTime.h"
#include "engine/base/Random.h"

namespace orvale::backend {
namespace {

constexpr int MaxPage = 100;
constexpr int MaxMinLevel = 999;
/// What every guild asks of a member, whatever its minimum: a town that has been saved at least once.
constexpr int LowestLevel = 1;

ApiError Refused(const std::string& message) { return ApiError(Code::InvalidArgument, message); }
ApiError NotAllowed() { return ApiError(Code::PermissionDenied, "Not allowed in this guild"); }

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

/// C0 and DEL, and the C1 codes (U+0080 to U+009F, which UTF-8 writes as C2 80 to C2 9F).
bool HasControlCharacter(std::string_view text) {
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7f) return true;
        if (c == 0xc2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0xa0) return true;
    }
    return false;
}

bool IsIdForm(std::string_view text) {
    return !text.empty() && text.size() <= Guilds::MaxIdBytes && std::ranges::all_of(text, [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
    });
}

/// The content of a join request's notice, by which a withdrawn request finds its notices again.
std::string RequestNotice(std::string_view groupId) { return Json::Object({{"group_id", groupId}}).Dump(); }

/// A list of players and the time each was put on it: those whose bar has run out go, and the oldest beyond the
/// list's size.
Json Remembered(const Json& list, std::string_view userId, int64_t now, int64_t barDays) {
    std::vector<std::pair<int64_t, std::string>> entries;
    if (list.IsObject()) {
        for (const auto& [id, since] : list.Members()) {
            if (id != userId && since.IsNumber() && now < since.AsLong() + barDays * 86400)
                entries.emplace_back(since.AsLong(), id);
        }
    }
    std::ranges::stable_sort(entries, {}, &std::pair<int64_t, std::string>::first);
    if (entries.size() >= Guilds::MaxAwayEntries)
        entries.erase(entries.begin(), entries.end() - (Guilds::MaxAwayEntries - 1));
    Json kept = Json::Object();
    for (const auto& [since, id] : entries) kept.Append(id, since);
    kept.Append(std::string(userId), now);
    return kept;
}

/// The text that a search looks for. The game sends "%", the text with `\` before each `%`, `_` and `\`, and "%":
/// the names that hold the text. Any other wildcard is taken as the character it is, so that no pattern makes the
/// database match every name in a slow way.
std::string SearchedText(std::string_view pattern) {
    if (pattern.starts_with('%')) pattern.remove_prefix(1);
    if (pattern.ends_with('%') && !pattern.ends_with("\\%")) pattern.remove_suffix(1);
    std::string text;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '\\' && i + 1 < pattern.size()) ++i;
        text += pattern[i];
    }
    return text;
}

/// The most guilds that a page of them looks at: a search by the index, the first of them by name; a short search,
/// the first names that hold its text; a page without a search, the newest guilds.
constexpr int SearchedAtMost = 300;

}  // namespace

Guilds::Guilds(Database& database, Accounts& accounts, Social& social, Realtime& realtime, Routes& routes)
    : _database(database), _accounts(accounts), _social(social), _realtime(realtime) {
    _database.Define(R"(
        CREATE TABLE IF NOT EXISTS groups (
            id TEXT PRIMARY KEY, name TEXT NOT NULL UNIQUE COLLATE NOCASE, description TEXT NOT NULL,
            open INTEGER NOT NULL, metadata TEXT NOT NULL, create_time TEXT NOT NULL, search_name TEXT NOT NULL DEFAULT '');
        CREATE TABLE IF NOT EXISTS group_users (
            group_id TEXT NOT NULL, user_id TEXT NOT NULL, state INTEGER NOT NULL, update_time INTEGER NOT NULL,
            PRIMARY KEY (group_id, user_id));
        CREATE INDEX IF NOT EXISTS group_users_of_user ON group_users (user_id);
        CREATE INDEX IF NOT EXISTS groups_by_age ON groups (create_time DESC, id);
        CREATE TABLE IF NOT EXISTS join_notices (
            group_id TEXT NOT NULL, user_id TEXT NOT NULL, pushed INTEGER NOT NULL, PRIMARY KEY (group_id, user_id));
        CREATE TABLE IF NOT EXISTS group_bars (
            group_id TEXT NOT NULL, user_id TEXT NOT NULL, until INTEGER NOT NULL, PRIMARY KEY (group_id, user_id)))");
    // Each guild is told apart and searched for by its name folded (FoldedName), whatever form it was stored in. A
    // file of an older server gains the column, and its index of names moves to it.
    _database.AddColumn<"groups", "search_name", "TEXT NOT NULL DEFAULT ''">(
        [this] { _database.DropNameIndex<"group_names">(); });
    // A name stored before names were kept composed is composed now, so that a new guild is compared with it as it
    // is composed; and a name stored before names were folded beyond ASCII is folded now. Of two guilds founded then
    // under one name in two forms or cases, both keep their names, and both are found by the folded one. Only what
    // differs is written, which a file of this server's never does.
    _database.Transact([this] {
        for (const Json& row : _database.Rows("SELECT id, name, search_name FROM groups")) {
            std::string name = row["name"].AsString();
            if (const std::string composed = ComposedName(name);
                composed != name && _database.Row("SELECT id FROM groups WHERE name = ?", {composed}).IsNull()) {
                _database.Run("UPDATE groups SET name = ? WHERE id = ?", {composed, row["id"]});
                name = composed;
            }
            const std::string folded = FoldedName(name);
            if (row["search_name"].AsString() != folded)
                _database.Run("UPDATE groups SET search_name = ? WHERE id = ?", {folded, row["id"]});
        }
    });
    _database.Define("CREATE INDEX IF NOT EXISTS groups_by_folded_name ON groups (search_name)");
    // The few players whom the operator has banned, whom each of a guild's managing calls looks for among its members
    // (DemoteBanned): without it, each such call read every player.
    _database.Define("CREATE INDEX IF NOT EXISTS banned_users ON users (id) WHERE banned");
    // Each request to join lets the requests of the last while before it go: without this, it read all of them, as
    // many as any number of players asked in those minutes.
    _database.Define("CREATE INDEX IF NOT EXISTS join_notices_by_age ON join_notices (pushed)");
    _database.DefineNameIndex<"group_search", "groups", "search_name">();

    auto& functions = routes.functions;
    functions["create_group"] = std::bind_front(&Guilds::CreateGroup, this);
    functions["update_group"] = std::bind_front(&Guilds::UpdateGroup, this);
    functions["group_info"] = std::bind_front(&Guilds::GroupInfo, this);
    functions["reject_join_user"] = std::bind_front(&Guilds::RejectJoinUser, this);
    functions["group_notifications"] = std::bind_front(&Guilds::GroupNotifications, this);

    auto& operations = routes.operations;
    operations["group/list_user"] = std::bind_front(&Guilds::ListUserGroups, this);
    operations["group/list"] = std::bind_front(&Guilds::ListGroups, this);
    operations["group/users"] = std::bind_front(&Guilds::ListGroupUsers, this);
    operations["group/join"] = std::bind_front(&Guilds::JoinGroup, this);
    operations["group/leave"] = std::bind_front(&Guilds::LeaveGroup, this);
    operations["group/delete"] = std::bind_front(&Guilds::DeleteGroup, this);
    operations["group/add"] = std::bind_front(&Guilds::AddUsers, this);
    operations["group/promote"] = std::bind_front(&Guilds::PromoteUsers, this);
    operations["group/demote"] = std::bind_front(&Guilds::DemoteUsers, this);
    operations["group/kick"] = std::bind_front(&Guilds::KickUsers, this);
    operations["group/ban"] = std::bind_front(&Guilds::BanUsers, this);
}

std::string Guilds::GuildOf(std::string_view userId) const {
    return _database.Row("SELECT group_id FROM group_users WHERE user_id = ? AND state < 3", {userId})["group_id"]
        .StringOr();
}

int Guilds::StateOf(std::string_view groupId, std::string_view userId) const {
    return _database.Row("SELECT state FROM group_users WHERE group_id = ? AND user_id = ?", {groupId, userId})["state"]
        .IntOr(-1);
}

std::vector<Json> Guilds::Members(std::string_view groupId) const {
    return _database.Rows(
        "SELECT user_id, state FROM group_users WHERE group_id = ? AND state < 3 "
        "ORDER BY state, update_time, user_id",
        {groupId});
}

Json Guilds::FindByName(std::string_view name) const {
    return _database.Row("SELECT id FROM groups WHERE search_name = ?", {FoldedName(name)});
}

namespace {

/// A guild as the calls give it, from its row with the count of its members beside it, as `edge_count`.
Json GroupOf(const Json& row) {
    return Json::Object({{"id", row["id"]},
                         {"name", row["name"]},
                         {"description", row["description"]},
                         {"open", row["open"].AsLong() != 0},
                         {"edge_count", row["edge_count"]},
                         {"max_count", Guilds::MaxMembers},
                         {"metadata", row["metadata"]},
                         {"create_time", row["create_time"]}});
}

}  // namespace

Json Guilds::Group(std::string_view groupId) const {
    const Json group = _database.Row(
        "SELECT id, name, description, open, metadata, create_time, (SELECT COUNT(*) FROM group_users WHERE "
        "group_id = groups.id AND state < 3) AS edge_count FROM groups WHERE id = ?",
        {groupId});
    if (group.IsNull()) throw Refused("No such guild");
    return GroupOf(group);
}

Json Guilds::GuildData(std::string_view groupId) const {
    const Json group = Group(groupId);
    return Json::Object({{"guild_id", group["id"]},
                         {"name", group["name"]},
                         {"type", group["open"].AsBool() ? 0 : 1},
                         {"user_count", group["edge_count"]},
                         {"desc", group["description"]},
                         {"join_status", 0},
                         {"meta", Json::Parse(group["metadata"].AsString())}});
}

Json Guilds::Meta(std::string_view groupId) const {
    return Json::Parse(_database.Row("SELECT metadata FROM groups WHERE id = ?", {groupId})["metadata"].AsString());
}

void Guilds::SetMeta(std::string_view groupId, const Json& meta) {
    _database.Run("UPDATE groups SET metadata = ? WHERE id = ?", {meta, groupId});
}

void Guilds::DemoteBanned(std::string_view groupId) {
    _database.Run(
        "UPDATE group_users SET state = ?, update_time = ? WHERE group_id = ? AND state = ? AND user_id IN "
        "(SELECT id FROM users WHERE banned)",
        {Member, UnixNowMicros(), groupId, SubLeader});
    const Json leader = _database.Row(
        "SELECT g.user_id FROM group_users g JOIN users u ON u.id = g.user_id WHERE g.group_id = ? AND g.state = ? "
        "AND u.banned",
        {groupId, Leader});
    if (leader.IsNull()) return;
    // The longest-standing sub-leader, or else member, whom the operator has not banned, as the roster lists them.
    const Json heir = _database.Row(
        "SELECT g.user_id FROM group_users g JOIN users u ON u.id = g.user_id WHERE g.group_id = ? AND g.state IN "
        "(?, ?) AND NOT u.banned ORDER BY g.state, g.update_time, g.user_id LIMIT 1",
        {groupId, SubLeader, Member});
    if (heir.IsNull()) return;
    SetState(groupId, heir["user_id"].AsString(), Leader);
    SetState(groupId, leader["user_id"].AsString(), Member);
}

int Guilds::RequireRank(std::string_view groupId, std::string_view userId, int rank) {
    DemoteBanned(groupId);
    const int state = StateOf(groupId, userId);
    if (state < 0 || state > rank) throw NotAllowed();
    return state;
}

void Guilds::SetState(std::string_view groupId, std::string_view userId, int state) {
    _database.Run("INSERT OR REPLACE INTO group_users VALUES (?, ?, ?, ?)", {groupId, userId, state, UnixNowMicros()});
}

std::string Guilds::CheckedName(const std::string& name) const {
    const std::string trimmed = NameForm(Trimmed(name));
    if (trimmed.size() > MaxNameBytes) throw Refused("The guild name is too long");
    if (HasControlCharacter(trimmed)) throw Refused("The guild name holds a control character");
    if (const char* fault = NameFault(trimmed)) throw Refused(fault);
    if (_social.Filter().HasBannedWord(trimmed)) throw Refused("The guild name holds a banned word");
    return trimmed;
}

std::string Guilds::CheckedDescription(const std::string& description) const {
    if (description.size() > MaxDescriptionBytes) throw Refused("The description is too long");
    // Line breaks are the only control characters that a description may hold.
    std::string withoutLines = description;
    std::erase_if(withoutLines, [](char c) { return c == '\n' || c == '\r'; });
    if (HasControlCharacter(withoutLines)) throw Refused("The description holds a control character");
    if (_social.Filter().HasBannedWord(description)) throw Refused("The description holds a banned word");
    // Every member's game shows the description: it keeps no direction control, which would turn the letters after
    // it the other way round, as a chat line keeps none.
    return WithoutDirectionControls(description);
}

std::string Guilds::CheckedId(const Call& call, std::string_view name) {
    const Json& id = call.body[name];
    if (!id.IsString() || !IsIdForm(id.AsString())) throw Refused("Missing or invalid " + std::string(name));
    return id.AsString();
}

std::vector<std::string> Guilds::TargetsOf(const Call& call) const {
    std::vector<std::string> targets;
    const Json& ids = call.body["user_ids"];
    if (!ids.IsArray() || ids.Items().empty() || ids.Items().size() > MaxMembers) throw Refused("Bad user_ids");
    for (const Json& id : ids.Items()) {
        if (!id.IsString() || !IsIdForm(id.AsString()) || id.AsString() == call.userId) throw Refused("Bad user id");
        if (std::ranges::find(targets, id.AsString()) != targets.end()) throw Refused("A user id is named twice");
        targets.push_back(id.AsString());
    }
    return targets;
}

void Guilds::ForgetRequest(std::string_view groupId, std::string_view userId) {
    _database.Run("DELETE FROM group_users WHERE group_id = ? AND user_id = ? AND state = ?",
                  {groupId, userId, Pending});
    _database.Run("DELETE FROM notifications WHERE sender_id = ? AND code = ? AND content = ?",
                  {userId, Social::GuildJoinRequest, RequestNotice(groupId)});
}

bool Guilds::TakeJoinNotice(std::string_view groupId, std::string_view userId) {
    // Only the requests of the last while are kept, so the table stays as small as the requests that came in it.
    const int64_t now = UnixNow();
    _database.Run("DELETE FROM join_notices WHERE pushed <= ?", {now - JoinNoticeSeconds});
    return _database.Run("INSERT OR IGNORE INTO join_notices VALUES (?, ?, ?)", {groupId, userId, now}) > 0;
}

std::string Guilds::Create(std::string_view userId, const std::string& name, const std::string& description, bool open,
                           const Json& meta) {
    if (!GuildOf(userId).empty()) throw ApiError(Code::FailedPrecondition, "Already in a guild");
    if (_accounts.Metadata(userId)["Level"].IntOr() < LowestLevel) {
        throw ApiError(Code::FailedPrecondition, "A player founds a guild once their town is saved");
    }
    const std::string clean = CheckedName(name);
    const std::string folded = FoldedName(clean);
    if (!_database.Row("SELECT id FROM groups WHERE search_name = ? OR name = ?", {folded, clean}).IsNull()) {
        throw ApiError(Code::Internal, "group name in use", 409);
    }
    const std::string id = Guid::New();
    const Json metadata = Json::Object({{"logo", std::clamp(meta["logo"].IntOr(1), 1, MaxLogo)},
                                        {"min_level", std::clamp(meta["min_level"].IntOr(), 0, MaxMinLevel)},
                                        {"guild_score", 0},
                                        {"blk_v2", Json::Array()},
                                        {"ban_users", Json::Array()},
                                        {"leave_users", Json::Object()},
                                        {"kick_users", Json::Object()},
                                        {"member_logs", Json::Object({{std::string(userId), UnixNow()}})}});
    _database.Run(
        "INSERT INTO groups (id, name, description, open, metadata, create_time, search_name) VALUES (?, ?, ?, ?, ?, "
        "?, ?)",
        {id, clean, CheckedDescription(description), open, metadata, DateTime::UtcNow().ToIso8601(), folded});
    SetState(id, userId, Leader);
    _database.Run("DELETE FROM group_users WHERE user_id = ? AND state = ?", {userId, Pending});
    return id;
}

void Guilds::JoinGuild(std::string_view userId, std::string_view groupId) {
    const Json group = Group(groupId);
    if (!GuildOf(userId).empty()) throw ApiError(Code::FailedPrecondition, "Already in a guild");
    if (StateOf(groupId, userId) == Pending) return;
    const Json meta = Json::Parse(group["metadata"].AsString());
    if (std::ranges::find(meta["ban_users"].Items(), Json(std::string(userId))) != meta["ban_users"].Items().end()) {
        throw ApiError(Code::PermissionDenied, "Banned from the guild");
    }
    const int64_t now = UnixNow();
    if (const Json* left = meta["leave_users"].Find(userId); left && now < left->AsLong() + LeaveDays * 86400) {
        throw ApiError(Code::FailedPrecondition, "Left the guild lately");
    }
    if (const Json* kicked = meta["kick_users"].Find(userId); kicked && now < kicked->AsLong() + KickDays * 86400) {
        throw ApiError(Code::FailedPrecondition, "Kicked from the guild lately");
    }
    // The guild's record names the latest of those who left or were kicked; each bar holds for as long as it runs,
    // however many have left since.
    if (!_database
             .Row("SELECT until FROM group_bars WHERE group_id = ? AND user_id = ? AND until > ?",
                  {groupId, userId, now})
             .IsNull()) {
        throw ApiError(Code::FailedPrecondition, "Left the guild lately");
    }
    // A guild with no minimum shows it as level 1: a player who has never saved a town (level 0), as an account
    // made only to take a place is, joins none.
    if (_accounts.Metadata(userId)["Level"].IntOr() < std::max(LowestLevel, meta["min_level"].IntOr())) {
        throw ApiError(Code::FailedPrecondition, "Below the guild's level");
    }
    if (group["edge_count"].AsInt() >= MaxMembers) throw ApiError(Code::InvalidArgument, "The guild is full");
    if (!group["open"].AsBool()) {
        SetState(groupId, userId, Pending);
        const bool pushed = TakeJoinNotice(groupId, userId);
        for (const Json& member : Members(groupId)) {
            if (member["state"].AsInt() <= SubLeader) {
                const std::string manager = member["user_id"].AsString();
                const Json notice = _social.Notify(manager, Social::GuildJoinRequest, userId, "join request",
                                                   Json::Parse(RequestNotice(groupId)));
                if (pushed) _realtime.Push(manager, notice);
            }
        }
        return;
    }
    Accept(userId, groupId, userId);
}

void Guilds::Accept(std::string_view actorId, std::string_view groupId, std::string_view targetId) {
    SetState(groupId, targetId, Member);
    _database.Run("DELETE FROM group_users WHERE user_id = ? AND state = ?", {targetId, Pending});
    _database.Run("DELETE FROM notifications WHERE sender_id = ? AND code = ?", {targetId, Social::GuildJoinRequest});
    // Only members have a place in the log, so it never holds more than a full guild.
    Json meta = Meta(groupId);
    Json logs = Json::Object();
    for (const Json& member : Members(groupId)) {
        const std::string id = member["user_id"].AsString();
        const Json& since = meta["member_logs"][id];
        if (id == targetId) logs.Append(id, UnixNow());
        else if (since.IsNumber()) logs.Append(id, since);
    }
    SetMeta(groupId, meta.Set("member_logs", logs));
    const bool added = actorId != targetId;
    _realtime.Post(groupId, added ? Realtime::AddedToGroup : Realtime::Join, targetId, targetId,
                   Json::Object({{"username", _accounts.User(targetId)["username"]}}));
}

void Guilds::Remove(std::string_view groupId, std::string_view userId, std::string_view listName, int notice,
                    std::string_view actorId) {
    _database.Run("DELETE FROM group_users WHERE group_id = ? AND user_id = ?", {groupId, userId});
    Json meta = Meta(groupId);
    if (!listName.empty()) {
        const int64_t barDays = listName == "kick_users" ? KickDays : LeaveDays;
        const int64_t now = UnixNow();
        meta.Set(listName, Remembered(meta[listName], userId, now, barDays));
        _database.Run("DELETE FROM group_bars WHERE group_id = ? AND until <= ?", {groupId, now});
        // A kick's bar outlasts a later leave's.
        _database.Run(
            "INSERT INTO group_bars VALUES (?, ?, ?) ON CONFLICT (group_id, user_id) DO UPDATE SET until = "
            "max(until, excluded.until)",
            {groupId, userId, now + barDays * 86400});
    }
    if (meta["member_logs"].IsObject()) {
        Json logs = meta["member_logs"];
        logs.Remove(userId);
        meta.Set("member_logs", logs);
    }
    SetMeta(groupId, meta);
    _realtime.Post(groupId, notice, userId, userId, Json::Object({{"actor", actorId}}));
    _realtime.Drop(userId, groupId);
}

void Guilds::Dissolve(std::string_view groupId, std::string_view lastMember) {
    _realtime.Drop(lastMember, groupId);
    _database.Run("DELETE FROM group_users WHERE group_id = ?", {groupId});
    _database.Run("DELETE FROM group_bars WHERE group_id = ?", {groupId});
    _database.Run("DELETE FROM groups WHERE id = ?", {groupId});
    _database.Run("DELETE FROM channel_messages WHERE group_id = ?", {groupId});
    _database.Run("DELETE FROM energy_helps WHERE key IN (SELECT key FROM energy_requests WHERE group_id = ?)",
                  {groupId});
    _database.Run("DELETE FROM package_claims WHERE key IN (SELECT key FROM guild_packages WHERE group_id = ?)",
                  {groupId});
    _database.Run("DELETE FROM energy_requests WHERE group_id = ?", {groupId});
    _database.Run("DELETE FROM guild_packages WHERE group_id = ?", {groupId});
    _database.Run("DELETE FROM bingo_cells WHERE group_id = ?", {groupId});
    _database.Run("DELETE FROM bingo_members WHERE group_id = ?", {groupId});
}

Json Guilds::CreateGroup(const Call& call) {
    const std::string id = Create(call.userId, call.body["name"].StringOr(), call.body["desc"].StringOr(),
                                  call.body["open"].BoolOr(true), call.body["meta"]);
    return Envelope(CloudSaves::Success, Json::Object({{"guild_id", id}}));
}

Json Guilds::UpdateGroup(const Call& call) {
    const std::string groupId = CheckedId(call, "id");
    RequireRank(groupId, call.userId, SubLeader);
    // A field that the request leaves out keeps its value.
    const Json group = Group(groupId);
    const Json& body = call.body;
    const std::string description =
        body["desc"].IsNull() ? group["description"].AsString() : CheckedDescription(body["desc"].AsString());
    Json meta = Meta(groupId);
    meta.Set("logo", std::clamp(body["logo"].IntOr(meta["logo"].IntOr(1)), 1, MaxLogo));
    meta.Set("min_level", std::clamp(body["min_level"].IntOr(meta["min_level"].IntOr()), 0, MaxMinLevel));
    _database.Run("UPDATE groups SET description = ?, open = ?, metadata = ? WHERE id = ?",
                  {description, body["open"].BoolOr(group["open"].AsBool()), meta, groupId});
    return Envelope(CloudSaves::Success, Json::Object({{"data", GuildData(groupId)}}));
}

Json Guilds::GroupInfo(const Call& call) const {
    const std::string groupId = CheckedId(call, "guild_id");
    Json members = Json::Array();
    // The members in the order of Members, each with what is shown of them, in one statement.
    for (const Json& member : _database.Rows(
             "SELECT g.user_id, g.state, u.username, u.metadata FROM group_users g JOIN users u ON u.id = g.user_id "
             "WHERE g.group_id = ? AND g.state < 3 ORDER BY g.state, g.update_time, g.user_id",
             {groupId})) {
        const std::string id = member["user_id"].AsString();
        const Json metadata = Json::Parse(member["metadata"].AsString());
        const int state = member["state"].AsInt();
        members.Push(Json::Object({{"nickname", member["username"]},
                                   {"level", metadata["Level"].IntOr()},
                                   {"assist_count", metadata["Assist_Count"].IntOr()},
                                   {"helped_count", metadata["Helped_Count"].IntOr()},
                                   {"request_message_key", metadata["Request_Message_Key"].StringOr()},
                                   {"uid", id},
                                   {"type", state == Leader      ? 1
                                            : state == SubLeader ? 2
                                                                 : 3},
                                   {"user_pic", metadata["Profile_Image"].IntOr()}}));
    }
    return Envelope(CloudSaves::Success, Json::Object({{"data", GuildData(groupId)}, {"member_list", members}}));
}

Json Guilds::RejectJoinUser(const Call& call) {
    const std::string groupId = CheckedId(call, "guild_id");
    const std::string target = CheckedId(call, "target_uid");
    RequireRank(groupId, call.userId, SubLeader);
    if (StateOf(groupId, target) != Pending) return Envelope(CloudSaves::Failure);
    ForgetRequest(groupId, target);
    _realtime.Post(groupId, Realtime::JoinReject, target, target, Json::Object({{"actor", call.userId}}));
    return Envelope(CloudSaves::Success);
}

Json Guilds::GroupNotifications(const Call& call) const {
    Json data = Json::Array();
    const std::string groupId = GuildOf(call.userId);
    if (!groupId.empty() && StateOf(groupId, call.userId) <= SubLeader) {
        for (const Json& row : _database.Rows(
                 "SELECT n.id, n.code, n.sender_id, n.content, n.create_time FROM notifications n JOIN group_users g "
                 "ON g.user_id = n.sender_id AND g.group_id = ? AND g.state = 3 WHERE n.user_id = ? AND n.code = ? "
                 "ORDER BY n.seq",
                 {groupId, call.userId, Social::GuildJoinRequest})) {
            const std::string sender = row["sender_id"].AsString();
            data.Push(Json::Object({{"Id", row["id"]},
                                    {"Code", row["code"]},
                                    {"Sender_Id", sender},
                                    {"Sender_Name", _accounts.User(sender)["username"]},
                                    {"Send_Time", row["create_time"]},
                                    {"Content", row["content"]},
                                    {"Sender_Profile_Image", _accounts.Metadata(sender)["Profile_Image"].IntOr()}}));
        }
    }
    return Envelope(CloudSaves::Success, Json::Object({{"Data", data}}));
}

Json Guilds::ListUserGroups(const Call& call) const {
    // An empty id names nobody, as it always has.
    const Json& named = call.body["user_id"];
    const std::string userId = named.IsNull()             ? call.userId
                               : named.StringOr().empty() ? std::string()
                                                          : CheckedId(call, "user_id");
    const bool own = userId == call.userId;
    const int limit = std::clamp(call.body["limit"].IntOr(MaxPage), 1, MaxPage);
    Json entries = Json::Array();
    for (const Json& row :
         _database.Rows("SELECT group_id, state FROM group_users WHERE user_id = ? ORDER BY state, update_time LIMIT ?",
                        {userId, limit})) {
        // Another player's requests are theirs to know.
        if (!own && row["state"].AsInt() == Pending) continue;
        entries.Push(Json::Object({{"group", Group(row["group_id"].AsString())}, {"state", row["state"]}}));
    }
    return Json::Object({{"user_groups", entries}});
}

Json Guilds::ListGroups(const Call& call) const {
    const int limit = std::clamp(call.body["limit"].IntOr(MaxPage), 1, MaxPage);
    const std::string pattern = call.body["name"].StringOr();
    if (pattern.size() > 64) throw Refused("The name is too long");
    const int maxMembers = call.body["members"].IntOr(MaxMembers);
    const std::string text = FoldedName(SearchedText(pattern));
    // The members are counted, and the page cut, by the database as it walks an index, and of the guilds that it
    // walks it looks at the first few hundred at most, so that a search costs as much as the page it gives, not as
    // the number of guilds: a page that no guild fills (at most no member, or -1) walked every guild and counted
    // every guild's members. The page's guilds come whole with it.
    std::vector<Json> rows;
    if (text.empty()) {
        rows = _database.Rows(
            "SELECT * FROM (SELECT id, name, description, open, metadata, create_time, (SELECT COUNT(*) FROM "
            "group_users WHERE group_id = newest.id AND state < 3) AS edge_count FROM (SELECT * FROM groups ORDER BY "
            "create_time DESC, id LIMIT ?) AS newest) WHERE edge_count <= ? ORDER BY create_time DESC, id LIMIT ?",
            {SearchedAtMost, maxMembers, limit});
    } else if (const std::optional<std::string> phrase = NameIndexPhrase(text)) {
        // A text that many names hold ("uil") matches thousands: of them, the newest few hundred are looked at, in
        // the index's own order, so that a search costs no more than that however many guilds there are.
        rows = _database.Rows(
            "SELECT id FROM (SELECT groups.id AS id, groups.name AS name FROM group_search JOIN groups ON "
            "groups.rowid = group_search.rowid WHERE group_search MATCH ? ORDER BY group_search.rowid DESC LIMIT ?) "
            "AS found WHERE (SELECT COUNT(*) FROM group_users WHERE group_id = found.id AND state < 3) <= ? "
            "ORDER BY name, id LIMIT ?",
            {*phrase, SearchedAtMost, maxMembers, limit});
    } else {
        // Too short for the index of three-letter runs: the names are walked in their order, and of those that
        // hold the text the first few hundred are looked at, up to the page.
        rows = _database.Rows(
            "SELECT id FROM (SELECT id, name FROM groups WHERE search_name LIKE ? ESCAPE '\\' ORDER BY name, id "
            "LIMIT ?) AS found WHERE (SELECT COUNT(*) FROM group_users WHERE group_id = found.id AND state < 3) <= ? "
            "ORDER BY name, id LIMIT ?",
            {"%" + EscapedLike(text) + "%", SearchedAtMost, maxMembers, limit});
    }
    Json groups = Json::Array();
    for (const Json& row : rows) groups.Push(row.Find("edge_count") ? GroupOf(row) : Group(row["id"].AsString()));
    return Json::Object({{"groups", groups}});
}

Json Guilds::ListGroupUsers(const Call& call) const {
    const std::string groupId = CheckedId(call, "group_id");
    Group(groupId);
    const bool manager = StateOf(groupId, call.userId) >= 0 && StateOf(groupId, call.userId) <= SubLeader;
    const int limit = std::clamp(call.body["limit"].IntOr(MaxMembers), 1, MaxPage);
    Json users = Json::Array();
    for (const Json& row : _database.Rows(
             "SELECT user_id, state FROM group_users WHERE group_id = ? ORDER BY state, update_time, user_id LIMIT ?",
             {groupId, limit})) {
        if (row["state"].AsInt() == Pending && !manager) continue;
        Json user = _social.PublicUser(row["user_id"].AsString());
        user.Set("metadata", user["metadata"].Dump());
        users.Push(Json::Object({{"user", user}, {"state", row["state"]}}));
    }
    return Json::Object({{"group_users", users}});
}

Json Guilds::JoinGroup(const Call& call) {
    JoinGuild(call.userId, CheckedId(call, "group_id"));
    return Json::Object();
}

Json Guilds::LeaveGroup(const Call& call) {
    const std::string groupId = CheckedId(call, "group_id");
    const int state = StateOf(groupId, call.userId);
    if (state < 0) throw NotAllowed();
    if (state == Pending) {
        ForgetRequest(groupId, call.userId);
        return Json::Object();
    }
    const std::vector<Json> members = Members(groupId);
    if (members.size() == 1) {
        Dissolve(groupId, call.userId);
        return Json::Object();
    }
    const auto leaders = std::ranges::count_if(members, [](const Json& m) { return m["state"].AsInt() == Leader; });
    if (state == Leader && leaders == 1) {
        throw ApiError(Code::FailedPrecondition, "A leader hands the guild over before leaving");
    }
    Remove(groupId, call.userId, "leave_users", Realtime::Leave, call.userId);
    return Json::Object();
}

Json Guilds::DeleteGroup(const Call& call) {
    const std::string groupId = CheckedId(call, "group_id");
    RequireRank(groupId, call.userId, Leader);
    if (Members(groupId).size() > 1) throw ApiError(Code::FailedPrecondition, "Other members remain");
    Dissolve(groupId, call.userId);
    return Json::Object();
}

Json Guilds::AddUsers(const Call& call) {
    const std::string groupId = CheckedId(call, "group_id");
    RequireRank(groupId, call.userId, SubLeader);
    for (const std::string& target : TargetsOf(call)) {
        // Only a player who asked can be taken in.
        if (StateOf(groupId, target) != Pending) throw Refused("No such request");
        if (static_cast<int>(Members(groupId).size()) >= MaxMembers) throw Refused("The guild is full");
        if (!GuildOf(target).empty()) throw ApiError(Code::FailedPrecondition, "Already in a guild");
        Accept(call.userId, groupId, target);
    }
    return Json::Object();
}

Json Guilds::PromoteUsers(const Call& call) {
    const std::string groupId = CheckedId(call, "group_id");
    RequireRank(groupId, call.userId, Leader);
    const std::vector<std::string> targets = TargetsOf(call);
    for (const std::string& target : targets) {
        const int state = StateOf(groupId, target);
        if (state != Member && state != SubLeader) throw Refused("Cannot promote that player");
        // A guild has one leader: a hand-over names the one sub-leader who takes the guild, and nobody else.
        if (state == SubLeader && targets.size() > 1) throw Refused("A hand-over names one player only");
    }
    for (const std::string& target : targets) {
        if (StateOf(groupId, target) == Member) {
            SetState(groupId, target, SubLeader);
        } else {
            // The leader steps down to sub-leader in the same transaction.
            SetState(groupId, target, Leader);
            SetState(groupId, call.userId, SubLeader);
        }
    }
    return Json::Object();
}

Json Guilds::DemoteUsers(const Call& call) {
    const std::string groupId = CheckedId(call, "group_id");
    RequireRank(groupId, call.userId, Leader);
    for (const std::string& target : TargetsOf(call)) {
        if (StateOf(groupId, target) != SubLeader) throw Refused("Cannot demote that player");
        SetState(groupId, target, Member);
    }
    return Json::Object();
}

Json Guilds::KickUsers(const Call& call) {
    const std::string groupId = CheckedId(call, "group_id");
    const int rank = RequireRank(groupId, call.userId, SubLeader);
    for (const std::string& target : TargetsOf(call)) {
        const int state = StateOf(groupId, target);
        if (state < 0 || state == Pending || state <= rank) throw NotAllowed();
        Remove(groupId, target, "kick_users", Realtime::Kicked, call.userId);
    }
    return Json::Object();
}

Json Guilds::BanUsers(const Call& call) {
    const std::string groupId = CheckedId(call, "group_id");
    const int rank = RequireRank(groupId, call.userId, SubLeader);
    for (const std::string& target : TargetsOf(call)) {
        // Only a member below the caller, or a player who asked to join, can be banned.
        const int state = StateOf(groupId, target);
        if (state < 0) throw Refused("No such player in the guild");
        if (state != Pending && state <= rank) throw NotAllowed();
        Json meta = Meta(groupId);
        Json banned = meta["ban_users"].IsArray() ? meta["ban_users"] : Json::Array();
        if (std::ranges::find(banned.Items(), Json(target)) == banned.Items().end()) {
            if (banned.Items().size() >= MaxBans) throw ApiError(Code::FailedPrecondition, "The ban list is full");
            banned.Push(target);
        }
        SetMeta(groupId, meta.Set("ban_users", banned));
        if (state == Pending) {
            ForgetRequest(groupId, target);
        } else {
            Remove(groupId, target, "", Realtime::Ban, call.userId);
            _realtime.CloseSessionsOf(target);
        }
    }
    return Json::Object();
}

}  // namespace orvale::backend
