#include "fuzz/Readers.h"

#include "backend/Backend.h"
#include "driver/Saves.h"
#include "engine/base/Crypto.h"
#include "engine/base/Design.h"
#include "engine/base/Strings.h"
#include "game/board/design/ItemDesign.h"
#include "game/data/CryptoUtil.h"
#include "game/data/DataLoad.h"
#include "game/data/UserData.h"
#include "game/data/UserProfileAssistant.h"
#include "game/data/UserProfileSaveController.h"
#include "game/friends/NakamaFriendApi.h"
#include "game/net/CountryCodeUtils.h"
#include "game/net/NakamaStorageApi.h"
#include "game/net/NetWorkController.h"
#include "game/offers/DeepLinkRewardController.h"
#include "game/profile_mail/MailPackets.h"
#include "game/quests/QuestDesign.h"
#include "platform/AssetSystem.h"
#include "platform/Network.h"
#include "platform/SignIn.h"

namespace orvale {
namespace {

void Require(bool kept, const std::string& promise) {
    if (!kept) throw std::logic_error("Broken promise: " + promise);
}

/// Splits off the first line.
std::string TakeLine(std::string_view& text) {
    const std::string line(text.substr(0, text.find('\n')));
    text.remove_prefix(std::min(text.size(), line.size() + 1));
    return line;
}

template <class T>
T Finish(const Task<T>& task) {
    constexpr int SecondsAllowed = 200;
    for (int second = 0; second < SecondsAllowed && !task.IsDone(); ++second) Clock::Frame(1);
    Require(task.IsDone(), "every request ends");
    return task.Result();
}

/// The input is the save's JSON. The file around it is signed, so no damage gets past that.
class SaveReader final : public Reader {
    std::vector<std::string> Seeds() override {
        const Json whole = Json::Parse(Saves::After()->Serialize());
        std::vector seeds{whole.Dump()};
        // In a small input, more of the damage falls on values.
        for (const auto& member : whole.Members()) seeds.push_back(Json::Object({member}).Dump());
        return seeds;
    }

    void Read(std::string_view input) override {
        const auto save = UserProfileSaveController::LoadJson(input);
        if (!save) return;
        UserProfileAssistant::LatestComparison(_other, save);
        UserProfileAssistant::LatestComparison(save, _other);
        const auto again = UserProfileSaveController::LoadJson(save->Serialize());
        Require(again != nullptr, "a save that was read can be written and read again");
        Require(UserProfileAssistant::CompareProgress(*save, *again) == 0, "writing keeps the progress");
    }

    std::shared_ptr<UserData> _other = UserData::Parse();
};

/// A cell of every kind.
struct SampleRow {
    static constexpr std::string_view TableName = "Sample";

    int64_t Whole = 0;
    float Real = 0;
    std::optional<bool> Flag;
    DateTime Date;
    std::vector<std::vector<ItemType>> Lists;
    ORVALE_FIELDS(Whole, Real, Flag, Date, Lists)
};

/// The input is a download of the tables, and is also tried as the text of each of a few tables.
class TableReader final : public Reader {
    std::vector<std::string> Seeds() override {
        const std::string sample =
            "Key\tWhole\tReal\tFlag\tDate\tLists\na\t7\t1.5\ttrue\t2026-03-01 12:00:00\t31;Gold_01/32";
        const std::string download = Json::Object({{"Sample", sample}}).Dump();
        const Json builtIn = Json::Parse(Design::BuiltInText());
        std::vector seeds{sample, download, DataLoad::EncryptData(download), Gzip::Compress(download)};
        for (const char* name : RealTables) {
            std::string_view text = builtIn[name].AsString();
            const std::string header = TakeLine(text);
            seeds.push_back(header + "\n" + TakeLine(text));
        }
        return seeds;
    }

    void Read(std::string_view input) override {
        ResetEngine();
        Design::Clear();
        TryDownload(input);
        // The cipher would turn any damage into noise before the decompressor saw it.
        TryDownload(CryptoUtil::EncryptAes128ToBase64(input).value());
        for (const char* name : RealTables) Design::Install(name, input);
        Design::Install("Sample", input);
        ReadRows();
    }

    static void TryDownload(std::string_view text) {
        const unsigned before = Design::Generation();
        try {
            DataLoad::InitFromJson(text);
        } catch (const std::runtime_error&) {
            return Require(Design::Generation() == before, "refused tables change nothing");
        }
        ReadRows();
    }

    static void ReadRows() {
        Design::All<SampleRow>();
        Design::All<ItemDesign>();
        Design::All<QuestDesign>();
        Design::All<QuestOrderDesign>();
    }

    static constexpr const char* RealTables[] = {"ItemDesign", "QuestDesign", "QuestOrderDesign"};
};

/// The input is three lines: a path, and the status and body that replace the reply to it. The HTTP API's
/// bodies are given in the clear.
class ReplyReader final : public Reader {
    std::vector<std::string> Seeds() override {
        std::vector<std::string> seeds{
            "/game/account\n401\n"
            R"({"code":16,"message":"No"})"};
        ResetEngine();
        Network::TamperWithReplies([&](const HttpRequest& request, HttpResponse& reply) {
            const std::string path = Url::Parse(request.url)->Path();
            const std::string body = IsCommand(path)
                                         ? CryptoUtil::DecryptAes128FromBase64(reply.body, CryptoUtil::NetworkKey())
                                         : reply.body;
            seeds.push_back(path + "\n200\n" + body);
        });
        for (const Call& call : Calls()) call.make();
        Network::TamperWithReplies({});
        return seeds;
    }

    void Read(std::string_view input) override {
        const std::string path = TakeLine(input);
        const int status = Strings::TryParseInt(TakeLine(input)).value_or(200);
        const auto call = std::ranges::find(Calls(), path, &Call::path);
        if (call == Calls().end()) return;

        std::string body(input);
        if (IsCommand(path)) body = CryptoUtil::EncryptAes128ToBase64(body, CryptoUtil::NetworkKey()).value();
        Network::TamperWithReplies([&](const HttpRequest& request, HttpResponse& reply) {
            if (Url::Parse(request.url)->Path() == path) reply = {status, body};
        });
        call->make();
        Network::TamperWithReplies({});
    }

    struct Call {
        std::string path;
        /// None of these may throw: start-up would stop at the title for good.
        void (*make)();
    };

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

    static bool IsCommand(const std::string& path) { return path.starts_with("/api/"); }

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

    static void CheckVersion() {
        Finish(NetWorkController::AsyncPost<VersionResponse>(VersionRequest("US"))).GetVersionCheckResult(1);
    }

    static void Upload() { Finish(NakamaStorageApi::Instance().SaveUserData(*UserData::Parse())); }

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

    static void UpdateCatalog() {
        AssetSystem& assets = AssetSystem::Instance();
        Finish(assets.UpdateCatalog());
        Require(assets.DownloadSize(assets.Locations({"All"})) >= 0, "no download has a negative size");
    }
};

/// The input is three lines: path, Authorization header and body. A word after "$" stands for a credential that could
/// never be guessed, and the HTTP API's bodies are given in the clear.
class RequestReader final : public Reader {
public:
    RequestReader() {
        const Json session = Json::Parse(Send("/session/device\nKey $key\n"
                                              R"({"device_id":"the-first-device"})")
                                             .body);
        const Json account = Json::Parse(Send("/sign-in\n\n"
                                              R"({"provider":"google","name":"Ada"})")
                                             .body);
        _secrets.insert(_secrets.end(), {{"$session", session["token"].AsString()},
                                         {"$refresh", session["refresh_token"].AsString()},
                                         {"$id", account["id"].AsString()},
                                         {"$proof", account["token"].AsString()}});
        _secrets.emplace_back("$geo", _config.geoKey);
        StoreOtherPlayersSave();
    }

private:
    static constexpr std::string_view OtherPlayersSave = "the save of somebody else";

    std::vector<std::string> Seeds() override {
        const auto game = [](std::string call, std::string body) {
            return "/game/" + call + "\nBearer $session\n" + body;
        };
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
            game("friend/add", R"({"ids":["resident-02"],"usernames":["Old Tobin"]})"),
            game("friend/list", R"({"state":1,"limit":20,"cursor":"20"})"),
            game("notification/list", R"({"limit":10,"cursor":"3"})"),
            game("notification/delete", R"({"ids":["x"]})"),
            game("user/get", R"({"ids":["resident-03"]})"),
            game("function/create_group", R"({"name":"Reed Club","desc":"hi","open":false,"meta":{"logo":4}})"),
            game("function/group_info", R"({"guild_id":"x"})"),
            game("group/list", R"({"name":"%Lan%","limit":30,"members":29})"),
            game("group/join", R"({"group_id":"x"})"),
            game("group/kick", R"({"group_id":"x","user_ids":["resident-04"]})"),
            "/api/redeem/mail\n\n"
            R"({"device_id":"the-first-device"})",
            "/api/guildBingo/submit\n\n"
            R"({"device_id":"the-first-device","groupId":"x","mid":3,"items":["huapen_02"]})",
        };
    }

    void Read(std::string_view input) override {
        const HttpResponse reply = Send(input);
        Require(reply.status < 500, "no request is an internal error");
        Require(!Strings::Contains(reply.body, OtherPlayersSave), "nobody reads another player's save");
        Require(reply.Ok() || Json::TryParse(reply.body), "a refusal is JSON");
    }

    HttpResponse Send(std::string_view input) {
        std::string text(input);
        for (const auto& [word, secret] : _secrets) text = Strings::Replace(text, word, secret);
        std::string_view rest = text;
        const std::string path = TakeLine(rest);
        const std::string authorization = TakeLine(rest);
        const std::string& key = _config.networkKey;
        const std::string body =
            path.starts_with("/api/") ? Base64::Encode(Crypto::EncryptAes128(rest, key, key)) : std::string(rest);
        return _server.Handle({"POST", "http://test" + path, {{"Authorization", authorization}}, body});
    }

    void StoreOtherPlayersSave() {
        const Json device = Json::Object({{"device_id", Crypto::ToHex(Crypto::RandomBytes(16))}});
        const Json session = Json::Parse(Send("/session/device\nKey $key\n" + device.Dump()).body);
        const Json upload = Json::Object({{"data", Json::Object({{"save_player_data", OtherPlayersSave}})}});
        Require(Send("/game/function/set_user_data\nBearer " + session["token"].AsString() + "\n" + upload.Dump()).Ok(),
                "a save can be stored");
    }

    backend::Config _config = backend::Config::FromSettings();
    backend::Backend _server{_config};
    std::vector<std::pair<std::string, std::string>> _secrets{{"$key", _config.serverKey}};
};

/// The input is one frame on the guild channels' socket, from a member of a guild with one other member.
class FrameReader final : public Reader {
public:
    FrameReader() {
        _leader = SignIn("the-first-device");
        const std::string other = SignIn("the-second-device");
        const Json created = Call(_leader, "function/create_group", R"({"name":"Reed Club","desc":"hi","open":true})");
        _group = created["payload"]["guild_id"].StringOr();
        Require(!_group.empty(), "a guild can be founded");
        Call(other, "group/join", Json::Object({{"group_id", _group}}).Dump());
        _session = _server.OpenRealtime(_leader, [this](const std::string& frame) { _heard.push_back(frame); });
    }

private:
    std::vector<std::string> Seeds() override {
        const auto chat = [](std::string type, std::string content) {
            return Json::Object({{"MessageType", type}, {"MessageContent", content}, {"ProfileImage", 3}}).Dump();
        };
        const auto send = [](const std::string& content) {
            return Json::Object(
                       {{"cid", "1"},
                        {"channel_message_send", Json::Object({{"group_id", "$group"}, {"content", content}})}})
                .Dump();
        };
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
            send(R"({"messagetype":4,"messagecontent":"x"})"),
        };
    }

    void Read(std::string_view input) override {
        std::string frame = Strings::Replace(std::string(input), "$group", _group);
        _heard.clear();
        _server.Receive(_session, frame);
        for (const std::string& heard : _heard) {
            const auto reply = Json::TryParse(heard);
            Require(reply.has_value(), "every frame sent is JSON");
            const Json* message = reply->Find("channel_message");
            if (!message) continue;
            const std::string content = (*message)["content"].StringOr();
            const auto envelope = Json::TryParse(content);
            if (!envelope || !envelope->IsObject()) continue;
            const std::string text = (*envelope)["MessageContent"].StringOr();
            Require(text.find('<') == std::string::npos && text.find('>') == std::string::npos,
                    "no chat line reaches a game as markup");
        }
    }

    std::string SignIn(const std::string& device) {
        const HttpResponse reply = _server.Handle({"POST",
                                                   "http://test/session/device",
                                                   {{"Authorization", "Key " + _config.serverKey}},
                                                   Json::Object({{"device_id", device}}).Dump()});
        return Json::Parse(reply.body)["token"].AsString();
    }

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
    std::vector<std::string> Seeds() override {
        return {"id=spring-gift&Diamond=30&expire=2030-01-01T00:00:00", "id=x&Gold=-5", "id=y&None=10",
                "id=z&Energy=99999999999", "Diamond=3%26Gold%3D4"};
    }

    void Read(std::string_view input) override {
        DeepLinkdRewardInfo link(DeepLinkdRewardInfo::ParseQuery(input));
        try {
            const auto& reward = link.Reward();
            if (!reward) return;
            Require(reward->Count >= 1, "a link never gives less than one");
            Require(reward->Currency() != Currencies::None, "a link's reward names something");
        } catch (const FormatError&) {
            // An amount that is no whole number is refused.
        }
        (void)DeepLinkRewardController::FindPayload("orvale://gift?dldata=" + std::string(input));
    }
};

}  // namespace

std::unique_ptr<Reader> Reader::Create(std::string_view name) {
    if (name == "save") return std::make_unique<SaveReader>();
    if (name == "table") return std::make_unique<TableReader>();
    if (name == "reply") return std::make_unique<ReplyReader>();
    if (name == "request") return std::make_unique<RequestReader>();
    if (name == "frame") return std::make_unique<FrameReader>();
    if (name == "link") return std::make_unique<LinkReader>();
    throw std::invalid_argument("There is no reader called " + std::string(name));
}

}  // namespace orvale
