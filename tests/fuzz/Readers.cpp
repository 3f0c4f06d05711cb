/*
 * Turns arbitrary text into work for the game's own parsers, network calls and backend, and throws
 * when a promise about the outcome is broken. Reader::Create picks one reader by name; its Seeds
 * supplies well-formed inputs, and its Read takes one input, well-formed or damaged. Input that
 * the code under test may refuse ends a Read quietly, while a broken promise or an unexpected
 * exception leaves it. Readers of replies put a hook on the network that swaps the body of chosen
 * answers, then run game calls through Finish, which advances the clock. The request and frame
 * readers instead drive a backend object directly.
 */
#include "fuzz/Readers.h"

#include "backend/Backend.h"
#include "driver/Saves.h"
#include "engine/base/Crypto.h"
#include "engine/base/Design.h"
#include "engine/base/JsonMapping.h"
#include "engine/base/Paths.h"
#include "engine/base/Settings.h"
#include "engine/base/Strings.h"
#include "game/board/design/ItemDesign.h"
#include "game/data/CryptoUtil.h"
#include "game/data/DataLoad.h"
#include "game/data/UserData.h"
#include "game/data/UserProfileAssistant.h"
#include "game/data/UserProfileSaveController.h"
#include "game/friends/NakamaFriendApi.h"
#include "game/guild/ChatController.h"
#include "game/guild/ChatRecords.h"
#include "game/guild/GuildController.h"
#include "game/guild/NakamaGuildApi.h"
#include "game/guild/bingo/GuildBingoPopup.h"
#include "game/net/CountryCodeUtils.h"
#include "game/net/NakamaStorageApi.h"
#include "game/net/NetWorkController.h"
#include "game/net/UidController.h"
#include "game/offers/DeepLinkRewardController.h"
#include "game/profile_mail/MailBoxController.h"
#include "game/profile_mail/MailDataLocal.h"
#include "game/profile_mail/MailPackets.h"
#include "game/profile_mail/ProfileDataLocal.h"
#include "game/quests/QuestDesign.h"
#include "game/ui/Indicator.h"
#include "platform/AssetSystem.h"
#include "platform/Network.h"
#include "platform/SignIn.h"
#include "support/NoIndicator.h"

namespace orvale {
namespace {

// Throws a logic_error, so handlers that take a runtime_error for an ordinary refusal let a broken
// promise through. Keep it out of try blocks that catch every std::exception, where it would be
// swallowed.
void Require(bool kept, const std::string& promise) {
    if (!kept) throw std::logic_error("Broken promise: " + promise);
}

/// Splits off the first line.
std::string TakeLine(std::string_view& text) {
    // Without a newline find gives npos, and substr then takes the whole text. The line is a copy,
    // so it stays valid whatever becomes of the view.
    const std::string line(text.substr(0, text.find('\n')));
    // The extra one skips the newline. A last line has none: for "abc" the line has 3 characters,
    // and min(3, 4) removes 3, as removing more than the view holds is undefined. Further calls on
    // the emptied view give empty lines.
    text.remove_prefix(std::min(text.size(), line.size() + 1));
    return line;
}

// Runs a task to its end by stepping the clock in frames of one second, at most 200 of them, so a
// request that never completes is a broken promise and not a hang. A task already done costs no
// frame. The result is asked for only once the task is done.
template <class T>
T Finish(const Task<T>& task) {
    constexpr int SecondsAllowed = 200;
    for (int second = 0; second < SecondsAllowed && !task.IsDone(); ++second) Clock::Frame(1);
    Require(task.IsDone(), "every request ends");
    return task.Result();
}

/// The input is the save's JSON. The file around it is signed, so no damage gets past that.
class SaveReader final : public Reader {
    // Gives the whole save first and then one small object for each top-level member, so a save
    // with members A and B yields three seeds: both together, A alone and B alone.
    std::vector<std::string> Seeds() override {
        const Json whole = Json::Parse(Saves::After()->Serialize());
        std::vector seeds{whole.Dump()};
        // In a small input, more of the damage falls on values.
        for (const auto& member : whole.Members()) seeds.push_back(Json::Object({member}).Dump());
        return seeds;
    }

    // A null save means the input was refused, which is allowed. An accepted one has to survive
    // comparison, writing and a second reading.
    void Read(std::string_view input) override {
        const auto save = UserProfileSaveController::LoadJson(input);
        if (!save) return;
        // Compared in both orders, so the damaged save is met once as the first argument and once
        // as the second. Nothing is asked of the answers, only that neither call throws.
        UserProfileAssistant::LatestComparison(_other, save);
        UserProfileAssistant::LatestComparison(save, _other);
        const auto again = UserProfileSaveController::LoadJson(save->Serialize());
        Require(again != nullptr, "a save that was read can be written and read again");
        // Zero means that neither save is ahead. The text of the two may differ; it is the
        // progress that must not be lost by writing.
        Require(UserProfileAssistant::CompareProgress(*save, *again) == 0, "writing keeps the progress");
    }

    // Made once from no save text, and the counterpart in the comparisons of each Read.
    std::shared_ptr<UserData> _other = UserData::Parse();
};

/// A cell of every kind.
struct SampleRow {
    // Has to stay the name that Seeds uses as the key in its download and that Read passes to
    // Design::Install, or the sample rows would not be found.
    static constexpr std::string_view TableName = "Sample";

    int64_t Whole = 0;
    float Real = 0;
    std::optional<bool> Flag;
    DateTime Date;
    std::vector<std::vector<ItemType>> Lists;
    // The names here match the column titles in the header of the sample seed. A new kind of cell
    // needs a field, an entry here and a column there.
    ORVALE_FIELDS(Whole, Real, Flag, Date, Lists)
};

/// The input is a download of the tables, and is also tried as the text of each of a few tables.
class TableReader final : public Reader {
    // The same sample table goes in as bare text, as a JSON download, enciphered and compressed,
    // so that damage can start from each form a reader of tables may meet.
    std::vector<std::string> Seeds() override {
        const std::string sample =
            "Key\tWhole\tReal\tFlag\tDate\tLists\na\t7\t1.5\ttrue\t2026-03-01 12:00:00\t31;Gold_01/32";
        const std::string download = Json::Object({{"Sample", sample}}).Dump();
        const Json builtIn = Json::Parse(Design::BuiltInText());
        std::vector seeds{sample, download, DataLoad::EncryptData(download), Gzip::Compress(download)};
        for (const char* name : RealTables) {
            // TakeLine moves this view on: the first call leaves it at the first row, and the
            // second takes that row. A seed is thus a real header with a single real row, small
            // enough for damage to hit something that matters.
            std::string_view text = builtIn[name].AsString();
            const std::string header = TakeLine(text);
            seeds.push_back(header + "\n" + TakeLine(text));
        }
        return seeds;
    }

    // The engine and the tables are cleared first, so an outcome depends on this input alone and
    // not on tables that an earlier one installed.
    void Read(std::string_view input) override {
        ResetEngine();
        Design::Clear();
        TryDownload(input);
        // The cipher would turn any damage into noise before the decompressor saw it.
        TryDownload(CryptoUtil::EncryptAes128ToBase64(input).value());
        // Here the input is no download but the raw text of a table, installed under each name in
        // turn, so the same text is read against every row type.
        for (const char* name : RealTables) Design::Install(name, input);
        Design::Install("Sample", input);
        ReadRows();
    }

    // Tries the text as a download. A runtime_error is the accepted way to refuse one; any other
    // exception leaves Read as a failure.
    static void TryDownload(std::string_view text) {
        // Taken before the attempt, so that the handler can tell whether a refused download had
        // already replaced some tables.
        const unsigned before = Design::Generation();
        try {
            DataLoad::InitFromJson(text);
        } catch (const std::runtime_error&) {
            // Require returns nothing, so this return only skips the reading of rows after a
            // refusal.
            return Require(Design::Generation() == before, "refused tables change nothing");
        }
        ReadRows();
    }

    // Asks for all rows of each type and drops them. It runs outside the try block of TryDownload,
    // so tables that were accepted must also be readable without an exception.
    static void ReadRows() {
        Design::All<SampleRow>();
        Design::All<ItemDesign>();
        Design::All<QuestDesign>();
        Design::All<QuestOrderDesign>();
    }

    // Each name has a row type that ReadRows asks for. Seeds looks the same names up in the
    // built-in tables, so a name added here has to exist there and needs its type added to
    // ReadRows.
    static constexpr const char* RealTables[] = {"ItemDesign", "QuestDesign", "QuestOrderDesign"};
};

/// The input is three lines: a path, and the status and body that replace the reply to it. The HTTP API's
/// bodies are given in the clear.
class ReplyReader final : public Reader {
    // Begins with one refusal written by hand, then records the real answers while each listed
    // call runs once. A call that makes several requests gives several seeds.
    std::vector<std::string> Seeds() override {
        std::vector<std::string> seeds{
            "/game/account\n401\n"
            R"({"code":16,"message":"No"})"};
        ResetEngine();
        // The hook appends to a local vector by reference, so it is taken off again before the
        // function returns.
        Network::TamperWithReplies([&](const HttpRequest& request, HttpResponse& reply) {
            const std::string path = Url::Parse(request.url)->Path();
            // Commands answer enciphered. The seed keeps the plain text, where damage changes
            // values, and Read enciphers it again before the game sees it.
            const std::string body = IsCommand(path)
                                         ? CryptoUtil::DecryptAes128FromBase64(reply.body, CryptoUtil::NetworkKey())
                                         : reply.body;
            seeds.push_back(path + "\n200\n" + body);
        });
        for (const Call& call : Calls()) call.make();
        Network::TamperWithReplies({});
        return seeds;
    }

    // For the seed "/game/account", "401" and a JSON body, the path selects SignInAnew, whose
    // request to that path is then answered with status 401 and that body.
    void Read(std::string_view input) override {
        const std::string path = TakeLine(input);
        // A status that is no number counts as 200, so damage to this line still leaves the body
        // to be tried.
        const int status = Strings::TryParseInt(TakeLine(input)).value_or(200);
        // The path has to equal a listed one exactly. Recorded seeds whose path has no call of its
        // own end here, as do inputs with a damaged path.
        const auto call = std::ranges::find(Calls(), path, &Call::path);
        if (call == Calls().end()) return;

        std::string body(input);
        if (IsCommand(path)) body = CryptoUtil::EncryptAes128ToBase64(body, CryptoUtil::NetworkKey()).value();
        // Only answers to the chosen path are replaced. Other requests of the same call, such as
        // the sign-in before a download, keep their real answers, so the call gets as far as the
        // one under test.
        Network::TamperWithReplies([&](const HttpRequest& request, HttpResponse& reply) {
            if (Url::Parse(request.url)->Path() == path) reply = {status, body};
        });
        call->make();
        Network::TamperWithReplies({});
    }

    // Ties a path to a game call that is expected to request it. The function takes nothing and
    // returns nothing; its outcome shows in what it requires or throws.
    struct Call {
        std::string path;
        /// None of these may throw: start-up would stop at the title for good.
        void (*make)();
    };

    // Serves both sides: Seeds runs each call to record answers, and Read looks the call up by
    // path. Two paths may share a call, as with the two requests answered during a sign-in.
    static const std::vector<Call>& Calls() {
        static const std::vector<Call> calls{{"/session/device", &SignInAnew},
                                             {"/game/account", &SignInAnew},
                                             {"/geo/json/", &LookUpCountry},
                                             {"/api/version", &CheckVersion},
                                             {"/game/function/set_user_data", &Upload},
                                             {"/game/function/save_download", &Download},
                                             {"/content/android/catalog.json", &UpdateCatalog},
                                             {"/sign-in", [] { Finish(SignIn::Instance().LogInAs("google", "Ada")); }},
                                             {"/game/friend/list", &ListFriends},
                                             {"/game/notification/list", &ListNotifications},
                                             {"/game/function/find_random_suggestions", &FindSuggestions},
                                             {"/api/redeem/mail", &FetchMails}};
        return calls;
    }

    // The prefix alone decides whether a body is enciphered. Seeds and Read both ask here, so that
    // what one opens the other seals again.
    static bool IsCommand(const std::string& path) { return path.starts_with("/api/"); }

    // Dropping the session first makes the sign-in start afresh and not rest on an earlier one. A
    // failed sign-in is fine; only a successful one must yield an account with an id. The session
    // is dropped again at the end, as it may come from a damaged answer.
    static void SignInAnew() {
        NakamaSessionApi& session = NakamaSessionApi::Instance();
        session.Invalidate();
        if (Finish(session.Authenticate())) Require(!session.Account()->User.Id.empty(), "a player has an id");
        session.Invalidate();
    }

    static void LookUpCountry() {
        Finish(CountryCodeUtils::AsyncCountryCodeUtils());
        // The answer is kept for the run.
        if (!CountryCodeUtils::GetCode().empty()) ResetEngine();
    }

    // Also works out the verdict on the version from whatever was parsed, so a reply that parses
    // into odd values is put to use and not merely accepted.
    static void CheckVersion() {
        Finish(NetWorkController::AsyncPost<VersionResponse>(VersionRequest("US"))).GetVersionCheckResult(1);
    }

    static void Upload() { Finish(NakamaStorageApi::Instance().SaveUserData(*UserData::Parse())); }

    // Signs in and waits for it before asking for the save, because the request is made under a
    // session. The friend calls below keep the same order, and none of them stops if the sign-in
    // fails.
    static void Download() {
        Finish(NakamaSessionApi::Instance().Authenticate());
        Finish(NakamaStorageApi::Instance().LoadUserData());
    }

    static void ListFriends() {
        Finish(NakamaSessionApi::Instance().Authenticate());
        Finish(NakamaFriendApi::Instance().GetFriends());
    }

    static void ListNotifications() {
        Finish(NakamaSessionApi::Instance().Authenticate());
        Finish(NakamaFriendApi::Instance().GetNotifications(10, ""));
    }

    static void FindSuggestions() {
        Finish(NakamaSessionApi::Instance().Authenticate());
        Finish(NakamaFriendApi::Instance().FindSuggestions(""));
    }

    static void FetchMails() {
        Finish(NetWorkController::AsyncPost<GetMailsResponse>(GetMailsRequest())).ParseMessageList();
    }

    // Goes on to use the catalog after updating it: the size is summed over the locations found
    // for "All", so damaged sizes or entries are reached even when the update itself raised
    // nothing.
    static void UpdateCatalog() {
        AssetSystem& assets = AssetSystem::Instance();
        Finish(assets.UpdateCatalog());
        Require(assets.DownloadSize(assets.Locations({"All"})) >= 0, "no download has a negative size");
    }
};

/// The game's side of a conversation with the backend: the input is four lines, the name of one of the game's calls,
/// a path, and the status and body that replace every reply to that path while the call runs. The HTTP API's bodies
/// are given in the clear. Each call is made by a player who has a profile and leads a guild of two.
class CallReader : public Reader {
public:
    struct Call {
        // The first line of an input selects the call by this name, so the names within one reader
        // have to differ; the first match wins.
        std::string name;
        /// None may throw, and each ends: the screens that make them have no other way out.
        std::function<void()> make;
    };

    // Derived classes pass functions that capture the object while it is still under construction.
    // They are only stored here and run later from Seeds or Read, when the derived members exist.
    explicit CallReader(std::vector<Call> calls) : _calls(std::move(calls)) {
        // The players' devices share one server.
        Settings::Override("backendFolder", _root + "/server");
    }

protected:
    // Filled by Prepare and read by the calls when they run, so a call must not copy them at
    // construction, when both are still empty. The first is the guild's id, the second the id of
    // the other player.
    std::string _guild, _member;

    std::vector<std::string> Seeds() override {
        std::vector<std::string> seeds;
        for (const Call& call : _calls) {
            // Comes before the hook is set, so the sign-ins and the founding of the guild are not
            // recorded as seeds of this call.
            Prepare();
            Network::TamperWithReplies([&](const HttpRequest& request, HttpResponse& reply) {
                const std::string path = Url::Parse(request.url)->Path();
                const std::string body = IsCommand(path)
                                             ? CryptoUtil::DecryptAes128FromBase64(reply.body, CryptoUtil::NetworkKey())
                                             : reply.body;
                // The call's name goes first because the same path can be requested by several
                // calls. The status is the one really received.
                seeds.push_back(call.name + "\n" + path + "\n" + std::to_string(reply.status) + "\n" + body);
            });
            call.make();
            Network::TamperWithReplies({});
        }
        return seeds;
    }

    // An unknown call ends the Read before any work is done. An unknown path does not: the call
    // then runs with its real answers, since no request matches.
    void Read(std::string_view input) override {
        const std::string name = TakeLine(input);
        const std::string path = TakeLine(input);
        const int status = Strings::TryParseInt(TakeLine(input)).value_or(200);
        const auto call = std::ranges::find(_calls, name, &Call::name);
        if (call == _calls.end()) return;
        // Has to precede the hook, or a damaged answer could spoil the very sign-in or guild that
        // the call depends on.
        Prepare();
        std::string body(input);
        if (IsCommand(path)) body = CryptoUtil::EncryptAes128ToBase64(body, CryptoUtil::NetworkKey()).value();
        Network::TamperWithReplies([&](const HttpRequest& request, HttpResponse& reply) {
            if (Url::Parse(request.url)->Path() == path) reply = {status, body};
        });
        // Removes the hook even if the call throws. The hook refers to the path, status and body
        // above; this guard is declared after them and so is destroyed first, before they go.
        const Finally untampered{[] { Network::TamperWithReplies({}); }};
        call->make();
    }

private:
    static bool IsCommand(const std::string& path) { return path.starts_with("/api/"); }

    /// A damaged reply may leave the session or the guild behind; each call starts from a sound one.
    void Prepare() {
        NakamaSessionApi& session = NakamaSessionApi::Instance();
        // The usual case: with both ids known and a session still held, the players of an earlier
        // call are used again, which spares two sign-ins for each input.
        if (!_member.empty() && !_guild.empty() && session.Session()) return;
        // The second player signs in first and the leader last, so the session left over belongs
        // to the leader, who makes the calls. Each has a data folder of their own, and the engine
        // is reset between them so that they count as two devices.
        ResetEngine();
        Paths::SetData(_root + "/second");
        _member = SignInWithProfile("Bea Marsh");
        ResetEngine();
        Paths::SetData(_root + "/first");
        SignInWithProfile("Ada Reed");
        // The guild is founded once for each reader. If only the session was lost, both players
        // sign in again but the known guild is kept.
        if (_guild.empty()) {
            const auto created = Finish(NakamaGuildApi::Instance().CreateGuildAsync({"Reed Club", "hi", true, {}}));
            Require(created && !created->guild_id.empty(), "a guild can be founded");
            _guild = created->guild_id;
        }
    }

    // Leaves the engine signed in as the named player and returns that player's id. The sign-in
    // must come first, as the save and the profile are sent under its session.
    static std::string SignInWithProfile(const std::string& name) {
        NakamaSessionApi& session = NakamaSessionApi::Instance();
        Require(Finish(session.Authenticate()), "a player can sign in");
        // A town once saved, as guilds ask of their members.
        const Json save = Json::Object({{"data", Json::Object({{"save_player_data", "town"}})}, {"level", 8}});
        Finish(session.Client().RpcAsync(session.Session(), "set_user_data", save));
        Finish(NakamaFriendApi::Instance().CreateProfile(name, 3, ""));
        // Calls that ask for the player's own id, such as the guild listing "mine", read it from
        // this controller.
        UidController::Instance().SetId(session.Session()->UserId);
        return session.Session()->UserId;
    }

    std::vector<Call> _calls;
    // Taken at construction, before Prepare points the data path at a player's folder. Read later,
    // it would nest the folders inside one another and the players would no longer share a server
    // folder.
    std::string _root = Paths::Data();
};

/// Guild replies: listings, a guild's page, joins, kicks and the guild's notifications.
class GuildReader final : public CallReader {
public:
    // The answers are dropped: the calls have only to end and not to throw. Those that name the
    // guild or its other player capture the reader and look the ids up when they run, after
    // Prepare has set them.
    GuildReader()
        : CallReader({
              {"list", [] { Finish(Api().ListGuildAsync(30)); }},
              {"search", [] { Finish(Api().SearchGuildAsync("Reed", 30)); }},
              {"mine", [] { Finish(Api().ListUserGroupsAsync(UidController::Instance().Id())); }},
              {"info", [this] { Finish(Api().GuildInfoAsync({_guild})); }},
              {"notifications", [] { Finish(Api().GetGuildNotifications()); }},
              {"join", [this] { Finish(Api().JoinGuildAsync(_guild)); }},
              {"modify",
               [this] { Finish(Api().ModifyGuildAsync(_guild, "by the lake", GuildType::Type_Public, 1, 2)); }},
              {"promote", [this] { Finish(Api().GuildSetUserCoLeaderAsync(_guild, _member)); }},
              {"kick", [this] { Finish(Api().GuildKickUserAsync(_guild, _member)); }},
              {"create", [] { Finish(Api().CreateGuildAsync({"Second Club", "", false, {}})); }},
          }) {}

private:
    static NakamaGuildApi& Api() { return NakamaGuildApi::Instance(); }
};

/// Friend replies: the lists, suggestions, presents and visits.
class FriendReader final : public CallReader {
public:
    // As with the guild calls, only an orderly end is asked for. The "users" call mixes a real id
    // with one that is no player's, so one answer covers both.
    FriendReader()
        : CallReader({
              {"friends", [] { Finish(Api().GetFriends()); }},
              {"notifications", [] { Finish(Api().GetNotifications(10, "")); }},
              {"suggestions", [] { Finish(Api().FindSuggestions("Bea")); }},
              {"users", [this] { Finish(Api().GetUsers({_member, "nobody"})); }},
              {"add", [this] { Finish(Api().AddFriend(_member)); }},
              {"gift", [this] { Finish(Api().SendGift(_member, "Present")); }},
              {"visit", [this] { Finish(Api().VisitFriend(_member)); }},
              {"name", [] { Finish(Api().CheckUserName("Ada Reed")); }},
              {"metadata",
               [] {
                   // The one call that lets a bad reply through, to the friends' sign-in, which refuses it.
                   try {
                       // Only a runtime_error is accepted as the refusal. A request that never
                       // ends still breaks the promise in Finish, which is a logic_error and
                       // passes this handler.
                       Finish(Api().GetMetadata());
                   } catch (const std::runtime_error&) {
                   }
               }},
          }) {}

private:
    static NakamaFriendApi& Api() { return NakamaFriendApi::Instance(); }
};

/// Bingo replies: the card, a delivery and a line's reward. Each reply's card becomes the card shown.
class BingoReader final : public CallReader {
public:
    BingoReader()
        : CallReader({
              {"card", [this] { Finish(GuildBingoPopup::PostGuildBingoInfo(_scope)); }},
              {"deliver", [this] { Finish(GuildBingoPopup::PostGuildBingoSubmit(_scope, 1, {"huapen_02"})); }},
              {"reward", [this] { Finish(GuildBingoPopup::PostGuildBingoReward(_scope, 0)); }},
          }) {}

private:
    // Adds a look at the resulting card to the shared Read. By then the replacing of answers is
    // over, and what is examined is whatever card is current, which may date from an earlier input
    // if this one brought none.
    void Read(std::string_view input) override {
        CallReader::Read(input);
        if (const auto card = GuildBingoPopup::BingoData) {
            Require(GuildBingoPopup::RedCount() >= 0, "a card counts no fewer than no lines");
            // Looks up the picture for each reward on the card, since a damaged id or count may
            // pass the parser and fail only when it is shown.
            for (const auto& line : card->rewardInfo)
                for (const auto& reward : line.rewardInfo) (void)GuildBingoPopup::GetSprite(reward.id, reward.cnt);
        }
    }

    // Handed to each request as its scope. It is built after the base class, which is soon enough
    // because the calls run only once the reader is complete.
    Lifetime _scope;
};

/// The input is one message of a guild channel, as the server delivers it: its content is the envelope that a game
/// wrote, and that envelope's content a text, an emoticon or a payload record.
class ChatReader final : public Reader {
public:
    // The player's name is set before the controllers are built on the save, so they find a named
    // player from the start.
    ChatReader() {
        _save->ProfileData->NickName.SetValue("Ada Reed");
        _guild = std::make_unique<GuildController>(*_save, _indicator);
        _chat = std::make_unique<ChatController>(*_save);
    }

private:
    std::vector<std::string> Seeds() override {
        int count = 0;
        // Wraps text three deep: the content goes into an envelope, the envelope's text into the
        // message's content, and the message into JSON. The counter gives each message an id of
        // its own, starting with "m1", as the entries of a braced list are evaluated in order.
        const auto message = [&count](int code, ChatMessageType type, std::string content) {
            const ChatMessageData envelope{type, std::move(content), 3};
            return ToJsonText(ChannelMessage{"m" + std::to_string(++count), "c1", "g1", code, "u2", "Bea Marsh",
                                             envelope.ToText(), "2026-03-01T12:00:00Z", ""});
        };
        using enum ChatMessageType;
        // The first seven are ordinary messages, one for each kind of content; the two after them
        // carry other message codes. The last is written by hand with several fields left out and
        // content that is not an envelope.
        return {
            message(0, CHAT_MESSAGE, "see you at the lake"),
            message(0, CHAT_MESSAGE, "Emoticon_3"),
            message(0, REQ_ENERGY, ToJsonText(HelpVerifyor("u2", "", "k1"))),
            message(0, HELP_ENERGY, ToJsonText(HelpVerifyor("u2", "u1", "k1"))),
            message(0, BUY_PACKAGE, ToJsonText(PackageReqVerifyor("Guild_Offer_1", "k2"))),
            message(0, BENEFIT_PACKAGE, ToJsonText(PackageGetVerifyor("Guild_Offer_1", "u1", "k2"))),
            message(0, BINGO_NOTICE, R"({"bid":1,"reward_id":"Gold","reward_cnt":5})"),
            message(3, CHAT_MESSAGE, "{}"),
            message(6, CHAT_MESSAGE, ""),
            R"({"message_id":"m9","code":51,"sender_id":"u3","content":"{\"user_name\":\"Cai\"}"})",
        };
    }

    // Text that is not JSON, or JSON that does not fit a message, is dropped. Whatever does fit
    // must then be handled without an exception, which is why OnMessage stands outside the try
    // block.
    void Read(std::string_view input) override {
        const auto json = Json::TryParse(input);
        if (!json) return;
        ChannelMessage message;
        try {
            message = FromJson<ChannelMessage>(*json);
        } catch (const std::exception&) {
            // As the chat's socket does, a frame that is no message is dropped.
            return;
        }
        // Each message is read into an empty list, as the first of a history.
        _guild->DicGuildChatList().clear();
        _chat->OnMessage(message);
        // Moves the clock on by a fiftieth of a second, so work that waits for the next frame
        // happens under this input and not under a later one.
        Clock::Frame(0.02);
    }

    // The save and the indicator are declared before the controllers built with them. Members are
    // destroyed in reverse order, so the controllers go first.
    std::shared_ptr<UserData> _save = UserData::Parse(R"({"Gold":1})");
    NoIndicator _indicator;
    std::unique_ptr<GuildController> _guild;
    std::unique_ptr<ChatController> _chat;
};

/// The input is the mailbox's reply from the HTTP API, in the clear; its mails are listed, shown and remembered.
class MailReader final : public Reader {
    std::vector<std::string> Seeds() override {
        GetMailsResponse reply;
        // This mail has two rewards, texts and a duration; the next has a product and a single
        // reward and leaves the rest at its defaults. Both travel in one reply, so the list has
        // more than one entry.
        reply.Mails.push_back({.ID = 7,
                               .Amount = 1,
                               .Duration = 86400,
                               .Switch = true,
                               .payloads = {{"1001", 30}, {"1000", 500}},
                               .titles = {{"en", "Spring gift"}},
                               .descriptions = {{"en", "For the <b>lake</b>"}}});
        reply.Mails.push_back({.ID = 8, .Amount = 2, .Product = "Shop_Energy_1", .payloads = {{"huapen_02", 1}}});
        return {ToJsonText(reply)};
    }

    void Read(std::string_view input) override {
        const auto json = Json::TryParse(input);
        if (!json) return;
        GetMailsResponse reply;
        try {
            reply = FromJson<GetMailsResponse>(*json);
        } catch (const std::exception&) {
            return;
        }
        // The mailbox is shared by all inputs, so the mails of the previous one are cleared before
        // the new list is set.
        MailBoxController::CleanUp();
        MailBoxController::SetMailList(&reply);
        MailBoxController::CheckMailCount();
        // No list is an allowed outcome, and there is then nothing to show or remember.
        if (!MailBoxController::MailDatas) return;
        MailDataLocal saved;
        for (const MailBoxData& mail : *MailBoxController::MailDatas) {
            // The two lists run in parallel and are read with the same index. The first seed mail,
            // with rewards of 30 and 500, has to give two keys and two counts; a missing count
            // would make a later lookup run past the end.
            Require(mail.ItemKeyList.size() == mail.ItemCountList.size(), "every reward of a mail has its count");
            (void)mail.GetMainIcon();
            for (size_t i = 0; i < mail.ItemKeyList.size(); ++i) (void)mail.GetIcon(i);
            saved.AddMid(mail.UniqueServerID, mail.ExpiredDateTicks);
        }
        // The claimed ids are written out and read back as in a real save, and the copy is what
        // gets asked, so an id that is lost or altered by the JSON is noticed.
        const auto again = FromJson<MailDataLocal>(Json::Parse(ToJsonText(saved)));
        for (const MailBoxData& mail : *MailBoxController::MailDatas)
            Require(again.ContainsMid(mail.UniqueServerID), "a claimed mail is remembered across a save");
        Require(MailBoxController::MailCount->Value() >= 0, "no mailbox counts fewer than no mails");
    }
};

/// The input is three lines: path, Authorization header and body. A word after "$" stands for a credential that could
/// never be guessed, and the HTTP API's bodies are given in the clear.
class RequestReader final : public Reader {
public:
    RequestReader() {
        // At this point "$key" is the only word that Send can replace, and it is all this request
        // needs. The tokens gained here and from the sign-in below become words only after both
        // answers are in.
        const Json session = Json::Parse(Send("/session/device\nKey $key\n"
                                              R"({"device_id":"the-first-device"})")
                                             .body);
        const Json account = Json::Parse(Send("/sign-in\n\n"
                                              R"({"provider":"google","name":"Ada"})")
                                             .body);
        // Inputs hold these words in place of the real values, which are issued anew by each
        // server. A stored input therefore still reaches the code behind the sign-in in a later
        // run.
        _secrets.insert(_secrets.end(), {{"$session", session["token"].AsString()},
                                         {"$refresh", session["refresh_token"].AsString()},
                                         {"$id", account["id"].AsString()},
                                         {"$proof", account["token"].AsString()}});
        _secrets.emplace_back("$geo", _config.geoKey);
        StoreOtherPlayersSave();
    }

private:
    // Stored once by another player and then searched for in each reply. It is distinctive enough
    // not to turn up in an answer by chance.
    static constexpr std::string_view OtherPlayersSave = "the save of somebody else";

    std::vector<std::string> Seeds() override {
        // Puts a call in the three-line form with the player's session. game("account", "") gives
        // the path "/game/account", the header "Bearer $session" and an empty body.
        const auto game = [](std::string call, std::string body) {
            return "/game/" + call + "\nBearer $session\n" + body;
        };
        // Seeds with fewer than three lines are valid: for "/content/android/catalog.json"
        // TakeLine finds the path, then an empty header, and the body is empty too.
        return {
            "/session/device\nKey $key\n"
            R"({"device_id":"the-first-device"})",
            "/session/refresh\nKey $key\n"
            R"({"refresh_token":"$refresh"})",
            "/sign-in\n\n"
            R"({"provider":"facebook","name":"Bea"})",
            "/geo/json/?fields=1&key=$geo",
            "/content/android/catalog.json",
            "/content/android/config/1.txt",
            "/promotion/Harbo.json",
            "/promotion/promo_heronwick_icon.png",
            "/promotion/common/api.php\n\ndevice=desktop&app_key=orvale-lakeside&cmd=teleport",
            "/api/user/changeUserGroup\n\n"
            R"({"device_id":"the-first-device","group":2})",
            game("account", ""),
            game("link/google", R"({"token":"$proof"})"),
            game("unlink/device", R"({"device_id":"the-first-device"})"),
            game("function/unlink_google", "{}"),
            game("function/hijack_google_link", R"({"google_id":"$id"})"),
            game("function/set_user_data", R"({"data":{"save_player_data":"x"},"level":3,"play_time":1})"),
            game("function/save_upload", R"({"data":{"a":"b"}})"),
            game("function/save_download", R"({"keys":["save_player_data"]})"),
            game("function/filter_users", R"({"limit":5,"offset":0})"),
            game("function/set_as_secondary_device", R"({"device_id":"the-first-device","google_user_id":"$id"})"),
            game("function/sync_data_with_auth",
                 R"({"provider":"googlesign","userId":"$id","token":"$proof","keys":["save_player_data"]})"),
            game("function/create_profile", R"({"user_name":"Ada Reed","profile_image":3})"),
            game("function/check_user_name", R"({"user_name":"see www now"})"),
            game("function/find_random_suggestions", R"({"search":"Tob_n%"})"),
            game("function/friend_check", R"({"userIds":["resident-01","nobody"]})"),
            game("function/send_gift", R"({"user_id":"resident-02","gift_id":"Present"})"),
            game("friend/add", R"({"ids":["resident-02"],"usernames":["Tobin Alder"]})"),
            game("friend/list", R"({"state":1,"limit":20,"cursor":"20"})"),
            game("notification/list", R"({"limit":10,"cursor":"3"})"),
            game("notification/delete", R"({"ids":["x"]})"),
            game("user/get", R"({"ids":["resident-03"]})"),
            game("function/create_group", R"({"name":"Reed Club","desc":"hi","open":false,"meta":{"logo":4}})"),
            game("function/group_info", R"({"guild_id":"x"})"),
            game("group/list", R"({"name":"%Lan%","limit":30,"members":29})"),
            game("group/join", R"({"group_id":"x"})"),
            game("group/kick", R"({"group_id":"x","user_ids":["resident-04"]})"),
            game("function/update_group", R"({"guild_id":"x","desc":"by the lake","open":true,"meta":{"logo":2}})"),
            game("function/reject_join_user", R"({"guild_id":"x","uid":"resident-05"})"),
            game("function/group_notifications", "{}"),
            game("group/list_user", R"({"user_id":"$id"})"),
            game("group/users", R"({"group_id":"x","limit":30})"),
            game("group/add", R"({"group_id":"x","user_ids":["resident-04"]})"),
            game("group/promote", R"({"group_id":"x","user_ids":["resident-04"]})"),
            game("group/demote", R"({"group_id":"x","user_ids":["resident-04"]})"),
            game("group/ban", R"({"group_id":"x","user_ids":["resident-04"]})"),
            game("group/leave", R"({"group_id":"x"})"),
            game("group/delete", R"({"group_id":"x"})"),
            game("function/update_account", R"({"display_name":"Ada","avatar_url":"","profile_image":2})"),
            game("function/get_metadata", "{}"),
            game("function/find_user_by_tag", R"({"tag":"ABCD1234"})"),
            game("function/update_user_stats", R"({"level":4,"play_time":60})"),
            game("function/claim_social_reward", "{}"),
            game("function/send_social_network_invite", R"({"network":"mail"})"),
            game("function/set_servoorvale_id", R"({"id":"x"})"),
            game("function/update_social_map", "{}"),
            game("friend/delete", R"({"ids":["resident-02"]})"),
            game("friend/block", R"({"ids":["resident-02"]})"),
            "/api/redeem/mail\n\n"
            R"({"device_id":"the-first-device"})",
            "/api/guildBingo/prewviewInfo\n\n"
            R"({"device_id":"the-first-device"})",
            "/api/guildBingo/info\n\n"
            R"({"device_id":"the-first-device","groupId":"x"})",
            "/api/guildBingo/rewardBingo\n\n"
            R"({"device_id":"the-first-device","groupId":"x","step":0})",
            "/api/guildBingo/rank\n\n"
            R"({"device_id":"the-first-device","groupId":"x"})",
            "/api/guildBingo/rewardRank\n\n"
            R"({"device_id":"the-first-device","groupId":"x","steps":[0,1]})",
            "/api/guildBingo/submit\n\n"
            R"({"device_id":"the-first-device","groupId":"x","mid":3,"items":["huapen_02"]})",
        };
    }

    // Holds for every input, however damaged: a request may be refused, but not by an internal
    // error, nor with another player's save, nor in a form the game cannot read.
    void Read(std::string_view input) override {
        const HttpResponse reply = Send(input);
        Require(reply.status < 500, "no request is an internal error");
        // Learnt from the check itself, the words may come in the request, and be quoted back.
        Require(!Strings::Contains(reply.body, OtherPlayersSave) || Strings::Contains(input, OtherPlayersSave),
                "nobody reads another player's save");
        // A command's refusal is sealed as its answer would be, but for a body that cannot be opened at all.
        Require(reply.Ok() || Json::TryParse(reply.body) || Json::TryParse(Opened(input, reply.body)),
                "a refusal is JSON");
    }

    /// A command's reply as the game reads it: commands answer sealed under the network key, refusals too.
    std::string Opened(std::string_view input, const std::string& body) const {
        // The kind of request is judged by its path, as in Send. Other bodies are not sealed and
        // are returned unchanged.
        if (!input.starts_with("/api/")) return body;
        const std::string& key = _config.networkKey;
        try {
            // Undoes what Send does to a command's body, in reverse order and with the same
            // arguments; the two have to be changed together.
            return Crypto::DecryptAes128(Base64::Decode(body), key, key);
        } catch (const std::exception&) {
            return {};
        }
    }

    // Turns an input into a request and gives it straight to the backend in this process, without
    // a network. The constructor uses it as well, so it must work with only some of the words
    // known.
    HttpResponse Send(std::string_view input) {
        std::string text(input);
        // Done on the whole text before it is split or enciphered, so a word works in the path,
        // the header and the body alike.
        for (const auto& [word, secret] : _secrets) text = Strings::Replace(text, word, secret);
        std::string_view rest = text;
        const std::string path = TakeLine(rest);
        const std::string authorization = TakeLine(rest);
        const std::string& key = _config.networkKey;
        // The input stays readable and is sealed only here. Damage thus reaches the command's own
        // checks and does not end at the deciphering.
        const std::string body =
            path.starts_with("/api/") ? Base64::Encode(Crypto::EncryptAes128(rest, key, key)) : std::string(rest);
        return _server.Handle({"POST", "http://test" + path, {{"Authorization", authorization}}, body});
    }

    // Gives the backend a second player with a recognisable save, for Read to look for in the
    // replies.
    void StoreOtherPlayersSave() {
        // Sixteen random bytes make 32 hexadecimal digits, so an input cannot sign in as this
        // device except by guessing them.
        const Json device = Json::Object({{"device_id", Crypto::ToHex(Crypto::RandomBytes(16))}});
        const Json session = Json::Parse(Send("/session/device\nKey $key\n" + device.Dump()).body);
        const Json upload = Json::Object({{"data", Json::Object({{"save_player_data", OtherPlayersSave}})}});
        // The token is put in directly and is never given a "$" word. Were it one of the words, an
        // input could read this save with good right and the promise in Read would mean nothing.
        Require(Send("/game/function/set_user_data\nBearer " + session["token"].AsString() + "\n" + upload.Dump()).Ok(),
                "a save can be stored");
    }

    // Declared ahead of the server and the words because both are initialised from it, and members
    // are built in order of declaration.
    backend::Config _config = backend::Config::FromSettings();
    backend::Backend _server{_config};
    std::vector<std::pair<std::string, std::string>> _secrets{{"$key", _config.serverKey}};
};

/// The input is one frame on the guild channels' socket, from a member of a guild with one other member.
class FrameReader final : public Reader {
public:
    // Each step rests on the one before: sign-ins give the tokens, saved towns allow a guild, the
    // guild's id allows the second player to join, and only then is the leader's socket opened.
    FrameReader() {
        _leader = SignIn("the-first-device");
        const std::string other = SignIn("the-second-device");
        // Towns once saved, as guilds ask of their members.
        for (const std::string& player : {_leader, other})
            Call(player, "function/set_user_data", R"({"data":{"save_player_data":"town"},"level":8})");
        const Json created = Call(_leader, "function/create_group", R"({"name":"Reed Club","desc":"hi","open":true})");
        // A refused or unreadable answer yields an empty id here, so failures of the unchecked
        // calls before it come to light in the next line.
        _group = created["payload"]["guild_id"].StringOr();
        Require(!_group.empty(), "a guild can be founded");
        Call(other, "group/join", Json::Object({{"group_id", _group}}).Dump());
        // Whatever the server sends to the leader is collected in order, for Read to examine. The
        // session lasts as long as the reader and is not reopened between inputs.
        _session = _server.OpenRealtime(_leader, [this](const std::string& frame) { _heard.push_back(frame); });
    }

private:
    std::vector<std::string> Seeds() override {
        // Builds the envelope that a game writes around a chat line or a record. Its text becomes
        // a plain string inside the frame that send builds.
        const auto chat = [](std::string type, std::string content) {
            return Json::Object({{"MessageType", type}, {"MessageContent", content}, {"ProfileImage", 3}}).Dump();
        };
        const auto send = [](const std::string& content) {
            return Json::Object(
                       {{"cid", "1"},
                        {"channel_message_send", Json::Object({{"group_id", "$group"}, {"content", content}})}})
                .Dump();
        };
        // Besides joining, history and leaving, the frames carry one message of each kind. One
        // line holds markup on purpose, and the last envelope spells its keys in lower case.
        return {
            R"({"cid":"1","channel_join":{"group_id":"$group"}})",
            R"({"cid":"2","channel_history":{"group_id":"$group","limit":5}})",
            R"({"channel_leave":{"group_id":"$group"}})",
            send(chat("CHAT_MESSAGE", "see <b>www</b> now")),
            send(chat("CHAT_MESSAGE", "Emoticon_3")),
            send(chat("REQ_ENERGY", R"({"sender_uid":"$me","requestMessageKey":"k1"})")),
            send(chat("HELP_ENERGY", R"({"sender_uid":"$me","target_uid":"$me","requestMessageKey":"k1"})")),
            send(chat("BUY_PACKAGE", R"({"packageKey":"Guild_Offer_1","requestMessageKey":"k2"})")),
            send(chat("BINGO_NOTICE", R"({"bid":1,"reward_id":"Gold","reward_cnt":5})")),
            send(chat("BENEFIT_PACKAGE", R"({"key":"Guild_Offer_1","target_uid":"$me","requestMessageKey":"k2"})")),
            send(R"({"messagetype":4,"messagecontent":"x"})"),
        };
    }

    void Read(std::string_view input) override {
        // The guild's id is known only once it has been founded, so the seeds carry a word for it.
        // A damaged word is left as it stands and names no guild.
        std::string frame = Strings::Replace(std::string(input), "$group", _group);
        // Drops what was heard during the previous input, so that a broken promise is blamed on
        // the frame that caused it.
        _heard.clear();
        _server.Receive(_session, frame);
        for (const std::string& heard : _heard) {
            const auto reply = Json::TryParse(heard);
            Require(reply.has_value(), "every frame sent is JSON");
            const Json* message = reply->Find("channel_message");
            if (!message) continue;
            const std::string content = (*message)["content"].StringOr();
            const auto envelope = Json::TryParse(content);
            // Content that is not a JSON object is no envelope, so it has no chat line to check.
            if (!envelope || !envelope->IsObject()) continue;
            const std::string text = (*envelope)["MessageContent"].StringOr();
            // Either bracket alone is refused. The seed "see <b>www</b> now" may be altered or
            // dropped by the server, but must not arrive with its brackets.
            Require(text.find('<') == std::string::npos && text.find('>') == std::string::npos,
                    "no chat line reaches a game as markup");
        }
    }

    // Returns the token of a new session for the device, which Call then sends as the bearer.
    // Sign-in is the one request here that carries the server key.
    std::string SignIn(const std::string& device) {
        const HttpResponse reply = _server.Handle({"POST",
                                                   "http://test/session/device",
                                                   {{"Authorization", "Key " + _config.serverKey}},
                                                   Json::Object({{"device_id", device}}).Dump()});
        return Json::Parse(reply.body)["token"].AsString();
    }

    // The status is not looked at, and an answer that is no JSON becomes an empty value, so
    // callers have to check what they need from it.
    Json Call(const std::string& token, const std::string& operation, const std::string& body) {
        const HttpResponse reply =
            _server.Handle({"POST", "http://test/game/" + operation, {{"Authorization", "Bearer " + token}}, body});
        return Json::TryParse(reply.body).value_or(Json());
    }

    backend::Config _config = backend::Config::FromSettings();
    backend::Backend _server{_config};
    std::string _leader, _group;
    std::shared_ptr<backend::RealtimeSession> _session;
    std::vector<std::string> _heard;
};

/// The input is the deciphered query of a community link.
class LinkReader final : public Reader {
    // The cases are a full link with id and expiry, a negative amount, the currency None, an
    // amount beyond 32 bits, and escaped separators: "Diamond=3%26Gold%3D4" unescapes to
    // "Diamond=3&Gold=4".
    std::vector<std::string> Seeds() override {
        return {"id=spring-gift&Diamond=30&expire=2030-01-01T00:00:00", "id=x&Gold=-5", "id=y&None=10",
                "id=z&Energy=99999999999", "Diamond=3%26Gold%3D4"};
    }

    void Read(std::string_view input) override {
        DeepLinkdRewardInfo link(DeepLinkdRewardInfo::ParseQuery(input));
        try {
            const auto& reward = link.Reward();
            // A query without a usable reward is allowed and ends the check.
            if (!reward) return;
            // So "id=x&Gold=-5" may end in no reward or in a reward of at least one, but never in
            // one that takes gold away.
            Require(reward->Count >= 1, "a link never gives less than one");
            Require(reward->Currency() != Currencies::None, "a link's reward names something");
        } catch (const FormatError&) {
            // An amount that is no whole number is refused.
        }
        (void)DeepLinkRewardController::FindPayload("orvale://gift?dldata=" + std::string(input));
    }
};

}  // namespace

// The caller owns the reader. Construction may already do real work: the request and frame readers
// sign players in, and a failure there is thrown from here. An unknown name is an
// invalid_argument, so null is never returned.
std::unique_ptr<Reader> Reader::Create(std::string_view name) {
    if (name == "save") return std::make_unique<SaveReader>();
    if (name == "table") return std::make_unique<TableReader>();
    if (name == "reply") return std::make_unique<ReplyReader>();
    if (name == "request") return std::make_unique<RequestReader>();
    if (name == "frame") return std::make_unique<FrameReader>();
    if (name == "link") return std::make_unique<LinkReader>();
    if (name == "guild") return std::make_unique<GuildReader>();
    if (name == "friend") return std::make_unique<FriendReader>();
    if (name == "bingo") return std::make_unique<BingoReader>();
    if (name == "chat") return std::make_unique<ChatReader>();
    if (name == "mail") return std::make_unique<MailReader>();
    throw std::invalid_argument("There is no reader called " + std::string(name));
}

}  // namespace orvale
