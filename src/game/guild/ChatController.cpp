#include "game/guild/ChatController.h"

#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/core/Log.h"
#include "engine/core/MessageBus.h"
#include "engine/net/HttpTransport.h"
#include "game/data/UserData.h"
#include "game/data/UserProfileSaveController.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/MainThreadDispatcher.h"
#include "game/foundation/TimeUtil.h"
#include "game/guild/ContentCheck.h"
#include "game/guild/GuildController.h"
#include "game/guild/GuildHelpListController.h"
#include "game/guild/GuildIdController.h"
#include "game/guild/GuildLocal.h"
#include "game/guild/GuildMessages.h"
#include "game/guild/NakamaGuildApi.h"
#include "game/guild/views/GuildViews.h"
#include "game/net/NakamaSessionApi.h"
#include "game/net/NetWorkController.h"
#include "game/net/ServerClock.h"
#include "game/net/UidController.h"
#include "game/profile_mail/ProfileDataLocal.h"
#include "game/ui/BubbleupNoticeView.h"
#include "game/ui/UIViewController.h"
#include "platform/Network.h"
#include "platform/RealtimeSocket.h"

#include <algorithm>
#include <chrono>

namespace orvale {
namespace {

constexpr int JoinRequestCode = -5;
/// The server's answer to a socket's handshake.
constexpr int SwitchingProtocols = 101;
/// The server's code for a line that came too soon after the others.
constexpr int TooManyLinesCode = 8;
/// Where the chat's list keeps a line that waits to be sent, by its name.
constexpr std::string_view WaitingKey = "waiting:";

std::string MyId() { return UidController::Instance().Id(); }

bool IsBlank(std::string_view text) {
    return std::ranges::all_of(text, [](unsigned char c) { return std::isspace(c); });
}

/// One toast however many lines were refused while it shows.
void ToastTooFast() {
    const std::string text = AppUtils::LocFormat("UIGuildChat_TooFast");
    if (const auto& view = BubbleupNoticeView::Instance) {
        const std::vector<std::string> live = view->LiveTexts();
        if (std::ranges::find(live, text) != live.end()) return;
    }
    BubbleupNoticeView::Toast(text);
}

GuildController* Guild() { return GuildController::Instance ? GuildController::Instance.Get() : nullptr; }

/// The chat's socket is an exchange with the game's server as its calls are.
std::string SocketUrl() { return Network::ServerUrl() + "/ws"; }

}  // namespace

ChatController::ChatController(UserData& userData)
    : _userData(userData), _profile(userData.ProfileData), _guild(userData.Guild) {
    Instance = this;
    // A switch of account takes the guild, its chat and the helps that wait with it.
    UidController::UserIdUpdate::Receive().Subscribe(this, [this] {
        if (MyId() == _knownUserId) return;
        _knownUserId = MyId();
        Logout();
    });
    _knownUserId = MyId();
    // The lines that a game ended before the server took them wait again, under the names they had.
    if (_guild) {
        for (const GuildLocal::WaitingChatLine& kept : _guild->ChatWaiting) {
            try {
                _waiting.push_back({kept.clientId, ChatMessageData::Parse(kept.content), kept.typed, kept.guildId});
            } catch (const std::exception& error) {
                Log::Warning(std::string("ChatController dropped a waiting line it cannot read: ") + error.what());
            }
        }
    }
}

ChatController::~ChatController() = default;

void ChatController::KeepWaiting() {
    if (!_guild) return;
    std::vector<GuildLocal::WaitingChatLine> kept;
    for (const WaitingLine& line : _waiting)
        kept.push_back({line.clientId, line.guildId, line.content.ToText(), line.typed});
    if (kept.size() == _guild->ChatWaiting.size() &&
        std::ranges::equal(kept, _guild->ChatWaiting, {}, &GuildLocal::WaitingChatLine::clientId,
                           &GuildLocal::WaitingChatLine::clientId)) {
        return;
    }
    _guild->ChatWaiting = std::move(kept);
    if (UserProfileSaveController::Instance) UserProfileSaveController::Instance->Save(true);
}

void ChatController::KeepLine(const ChannelMessage& message) {
    if (!_guild || message.message_id.empty() || message.message_id.starts_with(WaitingKey)) return;
    auto& lines = _guild->ChatLines;
    if (std::ranges::any_of(lines, [&](const ChannelMessage& line) { return line.message_id == message.message_id; }))
        return;
    const auto timeOf = [](const ChannelMessage& line) {
        return DateTimeOffset::TryParse(line.create_time).value_or(DateTimeOffset());
    };
    const auto at = std::ranges::upper_bound(lines, timeOf(message), {}, timeOf);
    lines.insert(at, message);
    // The newest lines, as many as a history read gives, and the player's own last energy request before them.
    const auto ownRequest = [](const ChannelMessage& line) {
        if (line.sender_id != MyId() || line.code != 0) return false;
        try {
            return ChatExtensions::GetChatMessageData(line).MessageType == ChatMessageType::REQ_ENERGY;
        } catch (const std::exception&) {
            return false;
        }
    };
    if (static_cast<int>(lines.size()) <= HistoryLimit) return;
    const auto lastRequest = std::ranges::find_if(lines.rbegin(), lines.rend(), ownRequest);
    std::optional<ChannelMessage> request;
    if (lastRequest != lines.rend()) request = *lastRequest;
    lines.erase(lines.begin(), lines.end() - HistoryLimit);
    if (request && std::ranges::none_of(
                       lines, [&](const ChannelMessage& line) { return line.message_id == request->message_id; })) {
        lines.insert(lines.begin(), *request);
    }
}

void ChatController::ShowSavedLines() {
    auto* guild = Guild();
    if (!guild || !_guild || IsJoined() || GuildIdController::Instance().Id.empty()) return;
    auto& list = guild->DicGuildChatList();
    if (std::ranges::any_of(list, [](const auto& item) { return !item.first.starts_with(WaitingKey); })) return;
    {
        _fromSave = true;
        const Finally done([this] { _fromSave = false; });
        for (const ChannelMessage& line : _guild->ChatLines) {
            try {
                AddMessage(line);
            } catch (const std::exception& error) {
                Log::Warning("ChatController skipped a saved line " + line.message_id + ": " + error.what());
            }
        }
    }
    ShowWaiting();
    guild->GuildChatRefresh();
    MessageBus::Publish(GuildChatChanged{true});
}

bool ChatController::IsConnected() const { return _socket && _socket->IsConnected(); }

int ChatController::ProfileImage() const { return _profile ? _profile->Profile.Value() : 0; }

Task<> ChatController::ReConnect(bool forced) {
    if (!forced && _socket && (_connecting || _socket->IsConnected())) {
        CheckNotifications();
        co_return;
    }
    // Opening the guild while the chat waits to try again tries at once.
    if (!forced && IsRetrying()) {
        _tryNow = true;
        co_return;
    }
    if (forced) Disconnect();
    else DropSocket();
    // A server that the game knows to be away is tried as the retries try it, at once: meanwhile the player may talk,
    // the lines waiting, where a first try would hold the field until the socket gave up.
    if (!NetWorkController::IsNetworkAvailable() && WantsChat()) {
        _tryNow = true;
        KeepTrying();
        co_return;
    }
    if (!co_await Connect()) {
        KeepTrying();
        co_return;
    }
    CheckNotifications();
    // The list was emptied for the new channel, so its history is read again after every join.
    RequestHistory(HistoryLimit);
    SendWaiting();
}

bool ChatController::WantsChat() const {
    return !GuildIdController::Instance().Id.empty() && _profile && !_profile->NickName.Value().empty();
}

void ChatController::KeepTrying() {
    if (!IsRetrying() && WantsChat()) RetryLoop();
}

Task<> ChatController::RetryLoop() {
    // Retries started before the game's last disconnect stop; those after it start anew.
    const int disconnects = _disconnects;
    _retryingAt = disconnects;
    _away.SetValue(true);
    const Finally done([this, disconnects] {
        if (_retryingAt != disconnects) return;
        _retryingAt = -1;
        _away.SetValue(false);
    });
    if (StoppedSince(disconnects) || IsJoined()) co_return;
    // The waits are the network's, on the wall clock. The player opening the guild, the network coming back or the
    // game's server answering again ends one early.
    co_await NetWorkController::RetryAfterWaits(
        this, [this, disconnects] { return ReconnectOnce(disconnects); },
        [this, disconnects] { return _tryNow || StoppedSince(disconnects); });
}

bool ChatController::StoppedSince(int disconnects) const { return disconnects != _disconnects || !WantsChat(); }

Task<bool> ChatController::ReconnectOnce(int disconnects) {
    const auto stopped = [this, disconnects] { return StoppedSince(disconnects); };
    _tryNow = false;
    if (stopped()) co_return true;
    if (_connecting || IsJoined()) co_return IsJoined();
    DropSocket();
    if (!co_await Connect()) co_return stopped();
    CheckNotifications();
    RequestHistory(HistoryLimit);
    SendWaiting();
    // The guild may have changed while the chat was away: its members, their levels, its leader.
    if (auto* guild = Guild()) guild->ReqGuildInfo(GuildIdController::Instance().Id);
    co_return stopped() || IsJoined();
}

Task<bool> ChatController::Connect() {
    if (_connecting || (_socket && _socket->IsConnected())) {
        Log::Error("ChatController chat is already connected");
        co_return false;
    }
    const std::string id = GuildIdController::Instance().Id;
    if (id.empty()) co_return false;
    co_return co_await JoinChannel(id);
}

Task<bool> ChatController::JoinChannel(std::string guildID) {
    if (!_profile || _profile->NickName.Value().empty()) co_return false;
    _connecting = true;
    const Finally done([this] { _connecting = false; });
    _socketEvents.Clear();
    _socket = std::make_unique<RealtimeSocket>();
    RealtimeSocket& socket = *_socket;
    socket.OnFrame().Subscribe(_socketEvents, [this](const std::string& frame) { OnFrame(frame); });
    socket.OnClosed().Subscribe(_socketEvents, [this] { OnClose(); });
    auto& session = NakamaSessionApi::Instance();
    if (!session.IsAuthenticated() && !co_await session.Authenticate()) co_return false;
    // A server that cannot be reached is no fault of the game's: the chat says so once and keeps trying.
    if (!session.Session() || !co_await socket.ConnectAsync(session.Session()->AuthToken)) {
        if (!std::exchange(_outageTold, true)) Log::Warning("ChatController could not open the guild chat");
        if (_socket.get() == &socket && socket.WasSilent()) NoteAway("The guild chat's server said nothing");
        // As a call would: a game that makes none meanwhile, playing on the board, learns this way that what it does
        // waits for the server's return, and sends it within seconds of that rather than at the save's next turn.
        if (_socket.get() == &socket && socket.WasRefused()) NoteAway("The guild chat's server refused the connection");
        co_return false;
    }
    if (_socket.get() != &socket) co_return false;
    NoteAnswer();
    OnOpen();
    const auto joined = co_await Ask("channel_join", Json::Object({{"group_id", guildID}}));
    if (!joined) {
        if (!std::exchange(_outageTold, true)) Log::Warning("ChatController could not join the guild channel");
        co_return false;
    }
    ServerClock::Observe((*joined)["channel"]["server_time"].StringOr());
    if (_outageTold) Log::Info("ChatController: the guild chat is back");
    _outageTold = false;
    // What the list held is read again: the history of the channel, with what came while the chat was away.
    if (auto* guild = Guild()) guild->DicGuildChatList().clear();
    ShowWaiting();
    _channelGuildId = guildID;
    _historyPending = true;
    _historyCursor.clear();
    co_return true;
}

Task<bool> ChatController::ReadServerClock() {
    if (!IsConnected() || _channelGuildId.empty()) co_return false;
    // Joining the channel it is in changes nothing, and its answer carries the server's time.
    const auto joined = co_await Ask("channel_join", Json::Object({{"group_id", _channelGuildId}}));
    if (!joined) co_return false;
    ServerClock::Observe((*joined)["channel"]["server_time"].StringOr());
    co_return true;
}

void ChatController::Disconnect() {
    ++_disconnects;
    _away.SetValue(false);
    _tryNow = false;
    DropSocket();
    if (auto* guild = Guild()) guild->DicGuildChatList().clear();
}

void ChatController::DropSocket() {
    if (_socket) {
        _socketEvents.Clear();
        _socket->Close();
        _socket.reset();
        _channelGuildId.clear();
        _joinGuildChat.SetValue(false);
    }
    for (auto& [cid, pending] : std::exchange(_pending, {})) pending.SetResult(std::nullopt);
}

void ChatController::Logout() {
    _waiting.clear();
    KeepWaiting();
    Disconnect();
    GuildIdController::Instance().SetId("");
    GuildIdController::Instance().SetLogo(0);
    GuildHelpListController::ClearGetHelpMembers();
    if (auto* guild = Guild()) guild->InitGuildInfo();
}

void ChatController::NoteAway(const std::string& why) {
    // While the game knows its server away, the waits to try again ask it every few seconds whether it is back, and
    // its answer ends them: what the player did meanwhile goes within seconds of its return.
    _awayNoted = true;
    NetWorkController::NoteExchange(SocketUrl(), HttpResponse::NoReply(why));
}

void ChatController::NoteAnswer() {
    // Only an absence that the chat told of is ended by the chat: the game's calls tell of their own.
    if (std::exchange(_awayNoted, false)) NetWorkController::NoteExchange(SocketUrl(), {.status = SwitchingProtocols});
}

void ChatController::OnOpen() { _joinGuildChat.SetValue(true); }

void ChatController::OnClose() {
    _joinGuildChat.SetValue(false);
    _channelGuildId.clear();
    for (auto& [cid, pending] : std::exchange(_pending, {})) pending.SetResult(std::nullopt);
    KeepTrying();
}

Task<std::optional<Json>> ChatController::Ask(std::string type, Json body) {
    Json frame = Json::Object();
    frame.Set(type, std::move(body));
    // A frame that the server refused for its pace comes back once the server reads the socket again, as often as
    // the answer's own time allows.
    double waited = 0;
    for (;;) {
        if (!IsConnected()) co_return std::nullopt;
        const RealtimeSocket* socket = _socket.get();
        const std::string cid = std::to_string(++_nextCid);
        TaskSource<std::optional<Json>> answer;
        _pending.emplace(cid, answer);
        frame.Set("cid", cid);
        _socket->Send(frame.Dump());
        ExpireAnswer(cid);
        std::optional<Json> reply = co_await answer.GetTask();
        const double rest = reply ? RestAsked(*reply) : 0;
        if (rest <= 0) co_return reply;
        waited += rest;
        if (waited > AnswerTimeoutSec) {
            Log::Warning("ChatController: the server asks for more rest than an answer may wait");
            co_return std::nullopt;
        }
        co_await WaitOnTheWall(this, rest);
        if (_socket.get() != socket) co_return std::nullopt;
    }
}

double ChatController::RestAsked(const Json& reply) {
    const Json* error = reply.Find("error");
    return error ? (*error)["retry_after_ms"].DoubleOr(0) / 1000 : 0;
}

Task<> ChatController::ExpireAnswer(std::string cid) {
    const RealtimeSocket* socket = _socket.get();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(AnswerTimeoutSec);
    // The wait is the wall's as much as the game's: a game whose clock runs ahead of the wall (a bot's, a test's)
    // would otherwise give up on a server that is only busy, and miss what it says meanwhile on the dropped socket.
    co_await Delay(AnswerTimeoutSec, TimeKind::Real);
    while (_pending.contains(cid) && std::chrono::steady_clock::now() < deadline) co_await NextFrame();
    if (const auto found = _pending.find(cid); found != _pending.end()) {
        const auto pending = found->second;
        _pending.erase(found);
        // A socket whose server does not answer has lost it, though nothing closed it (the server stopped, or the
        // network went without a word): the chat opens another. It is dropped before the caller hears of the lost
        // answer, so that the caller finds the chat away and says so.
        if (_socket.get() == socket && IsConnected()) {
            Log::Warning("ChatController: the server did not answer, so the chat connects again");
            NoteAway("The guild chat's server did not answer");
            DropSocket();
            KeepTrying();
        }
        pending.SetResult(std::nullopt);
    }
}

void ChatController::OnFrame(const std::string& text) {
    Json frame;
    try {
        frame = Json::Parse(text);
    } catch (const std::exception& error) {
        Log::Error(std::string("ChatController could not read a frame: ") + error.what());
        return;
    }
    if (const Json* cid = frame.Find("cid")) {
        const auto found = _pending.find(cid->StringOr());
        if (found != _pending.end()) {
            const auto pending = found->second;
            _pending.erase(found);
            if (RestAsked(frame) > 0) {
                // Refused for the player's pace: Ask sends it again once the server reads again.
                pending.SetResult(frame);
            } else if (const Json* error = frame.Find("error")) {
                Log::Warning("ChatController: the server refused: " + error->Dump());
                if ((*error)["code"] == Json(TooManyLinesCode)) MainThreadDispatcher::Dispatch(&ToastTooFast);
                pending.SetResult(std::nullopt);
            } else {
                pending.SetResult(frame);
            }
        }
        return;
    }
    if (const Json* message = frame.Find("channel_message")) {
        try {
            const auto read = FromJson<ChannelMessage>(*message);
            // Frames come on the socket's schedule; the chat list changes on the main thread's.
            MainThreadDispatcher::Dispatch([self = Ref<ChatController>(this), read] {
                // A line that comes live was written just now, by the server's clock.
                ServerClock::Observe(read.create_time);
                if (self) self->OnMessage(read);
            });
        } catch (const std::exception& error) {
            Log::Error(std::string("ChatController could not read a message: ") + error.what());
        }
        return;
    }
    if (const Json* notification = frame.Find("notification")) {
        if ((*notification)["code"].IntOr(0) == JoinRequestCode) CheckNotifications();
    }
}

void ChatController::OnMessage(const ChannelMessage& message) {
    bool keep = true;
    KeepLine(message);
    try {
        keep = AddMessage(message);
    } catch (const std::exception& error) {
        Log::Error("ChatController skipped message " + message.message_id + ": " + error.what());
        return;
    }
    MessageBus::Publish(GuildChatChanged{keep});
    if (auto* guild = Guild()) {
        guild->CheckPendingShow();
        const auto& list = guild->DicGuildChatList();
        if (const auto line = list.find(message.message_id); line != list.end()) guild->FollowSender(line->second);
    }
}

bool ChatController::AddMessage(const ChannelMessage& message) {
    auto* guild = Guild();
    if (!guild) return true;
    auto& list = guild->DicGuildChatList();
    if (list.contains(message.message_id)) return true;
    switch (static_cast<ChatMessageType>(message.code)) {
        case ChatMessageType::CHAT_MESSAGE: return ParseChatMessage(message);
        case ChatMessageType::JOIN:
        case ChatMessageType::ADDED_TO_GROUP:
        case ChatMessageType::JOIN_REJECT:
            if (_fromSave) break;
            guild->RemoveJoinReq(message.second_user_id);
            if (message.second_user_id == MyId() && GuildIdController::Instance().EmptyId()) {
                UIViewController::GetView<UIView>("Guild", false);
                MessageBus::Publish(GuildViewRebuild{});
            }
            if (static_cast<ChatMessageType>(message.code) != ChatMessageType::JOIN_REJECT) guild->ReloadMembers();
            break;
        case ChatMessageType::LEAVE:
        case ChatMessageType::KICKED_FROM_GROUP:
            guild->RemoveEnergyReq(message.sender_id);
            if (!_fromSave) guild->ReloadMembers();
            break;
        case ChatMessageType::BAN:
        case ChatMessageType::GUILD_NOTICE: break;
        default: return true;
    }
    list[message.message_id] = std::make_shared<GuildChatNoticeData>(message);
    return true;
}

bool ChatController::ParseChatMessage(const ChannelMessage& message) {
    auto& guild = *Guild();
    auto& list = guild.DicGuildChatList();
    const ChatMessageData data = ChatExtensions::GetChatMessageData(message);
    const bool mine = message.sender_id == MyId();
    switch (data.MessageType) {
        case ChatMessageType::CHAT_MESSAGE:
            list[message.message_id] = std::make_shared<GuildChatData>(message, data);
            return !mine;
        case ChatMessageType::REQ_ENERGY: {
            auto entry =
                std::make_shared<GuildChatEnergyData>(message, data, mine ? ChatType::Energy : ChatType::EnergyRequest);
            if (mine) {
                _guild->TrySetHelpTime(entry->CreateTime);
                MainThreadDispatcher::Dispatch([] { MessageBus::Publish(GuildRequestTimerChanged{}); });
            }
            guild.RemoveEnergyReq(message.sender_id);
            if (!mine) {
                entry->AbleHelp = !_guild->HasSetHelp(entry->Key);
                if (entry->AbleHelp && !_fromSave) guild.AddPendingShow(*entry);
            }
            list[message.message_id] = entry;
            return true;
        }
        case ChatMessageType::HELP_ENERGY: {
            const auto args = FromJsonExact<SendExtraArgs>(Json::Parse(data.MessageContent));
            const auto request = guild.FindEnergyRequestUser(args);
            if (!request) return true;
            request->HelpCnt = args.receiveCount;
            if (mine) {
                request->AbleHelp = false;
                if (request->Type == ChatType::EnergyRequest) request->HelpReward = true;
            }
            // A help is the requester's to claim once per request and helping member; the player's own does not count.
            if (request->Type == ChatType::Energy && !mine && !_fromSave &&
                !_guild->IsHelpReceived(request->Key, message.sender_id)) {
                GuildHelpListController::AddHelp(GetHelpMembers(
                    request->Key, DateTimeAssistant::ToUnixTimeMilliseconds(request->CreateTime), message.sender_id,
                    message.username, guild.FindMemberPic(message.sender_id), message.message_id));
            }
            return true;
        }
        case ChatMessageType::BUY_PACKAGE: {
            const bool received = mine || _guild->HasPackage(message.message_id);
            auto entry = std::make_shared<GuildChatPackageData>(message, data, ChatType::Package, received);
            if (!received && !_fromSave) guild.AddPendingShow(*entry);
            list[message.message_id] = entry;
            return true;
        }
        case ChatMessageType::BENEFIT_PACKAGE: {
            if (!mine) return true;
            const auto args = FromJsonExact<SendExtraArgs>(Json::Parse(data.MessageContent));
            if (const auto package = guild.FindPackage(args); package && !_guild->HasPackage(package->Key)) {
                package->Reward = true;
            }
            return true;
        }
        case ChatMessageType::BINGO_NOTICE:
            list[message.message_id] = std::make_shared<GuildChatBingoNoticeData>(message);
            return true;
        default: return true;
    }
}

Task<> ChatController::RequestHistory(int limit) {
    if (!_socket || _channelGuildId.empty() || _historyReading) co_return;
    if (!_historyPending && _historyCursor.empty()) co_return;
    Json request = Json::Object({{"group_id", _channelGuildId}, {"limit", limit}});
    if (!_historyPending) request.Set("cursor", _historyCursor);
    _historyReading = true;
    const Finally done([this] { _historyReading = false; });
    const std::string channel = _channelGuildId;
    const auto reply = co_await Ask("channel_history", std::move(request));
    // A page of a channel that was left while it came has nothing to add to the new one.
    if (!reply || channel != _channelGuildId) co_return;
    std::vector<ChannelMessage> messages;
    for (const char* list : {"channel_messages", "open_messages"}) {
        const Json& items = (*reply)[list];
        if (!items.IsArray()) continue;
        for (const Json& item : items.Items()) {
            try {
                messages.push_back(FromJson<ChannelMessage>(item));
            } catch (const std::exception& error) {
                Log::Error(std::string("ChatController skipped a history line: ") + error.what());
            }
        }
    }
    std::ranges::stable_sort(messages, [](const ChannelMessage& a, const ChannelMessage& b) {
        const auto timeA = DateTimeOffset::TryParse(a.create_time);
        const auto timeB = DateTimeOffset::TryParse(b.create_time);
        return timeA.value_or(DateTimeOffset()) < timeB.value_or(DateTimeOffset());
    });
    for (const auto& message : messages) OnMessage(message);
    _historyPending = false;
    const Json& cursor = (*reply)["cursor"];
    _historyCursor = cursor.IsString() ? cursor.AsString() : "";
    if (auto* guild = Guild()) guild->GuildChatRefresh();
    MainThreadDispatcher::Dispatch([] { MessageBus::Publish(GuildHistoryAdded{}); });
}

Task<bool> ChatController::Send(std::string message, bool isEmotion) {
    if (!isEmotion) {
        // The mask leaves a space after every word; what is left of a blank text is nothing to send.
        message = std::string(Strings::Trim(ContentCheck::Instance().SensitiveWordsReplace_V2(message, '*')));
    }
    if (message.empty() || IsBlank(message)) co_return false;
    message = AppUtils::ByteSubstring(message, 0, MaxMessageBytes);
    co_return co_await SendKept(ChatMessageData{ChatMessageType::CHAT_MESSAGE, message, ProfileImage()});
}

Task<bool> ChatController::SendKept(ChatMessageData content) {
    _lastKept = false;
    if (GuildIdController::Instance().Id.empty()) co_return false;
    // It waits until the server has it, a line in the list, and is sent again after an outage, once.
    const std::string clientId = Guid::New();
    _waiting.push_back(
        {clientId, std::move(content), ServerClock::Now().ToIso8601(), GuildIdController::Instance().Id});
    KeepWaiting();
    _awaited.insert(clientId);
    co_await SendWaiting();
    _awaited.erase(clientId);
    const bool refused = _refused.erase(clientId) > 0;
    _lastKept = std::ranges::any_of(_waiting, [&](const WaitingLine& line) { return line.clientId == clientId; });
    co_return !refused && !_lastKept;
}

Task<> ChatController::SendWaiting() {
    if (_waiting.empty()) co_return;
    if (_sendingWaiting) {
        // The lines go one at a time, in their order: the sending under way takes this one with the others.
        const std::string last = _waiting.back().clientId;
        co_await WaitWhile([this, last] {
            return _sendingWaiting &&
                   std::ranges::any_of(_waiting, [&](const WaitingLine& line) { return line.clientId == last; });
        });
        co_return;
    }
    _sendingWaiting = true;
    const Finally done([this] {
        _sendingWaiting = false;
        ShowWaiting();
    });
    ShowWaiting();
    if (_connecting) co_await WaitWhile([this] { return _connecting; });
    // A chat that is away is tried again at once; one that waits to retry tries now, and sends the lines once back.
    if (!IsJoined()) co_await ReConnect(false);
    while (!_waiting.empty() && IsJoined()) {
        const WaitingLine line = _waiting.front();
        // A line typed to a guild that the player has left since goes nowhere.
        if (!line.guildId.empty() && line.guildId != _channelGuildId) {
            _waiting.erase(_waiting.begin());
            KeepWaiting();
            ShowWaiting();
            continue;
        }
        const auto ack = co_await Ask("channel_message_send", Json::Object({{"group_id", _channelGuildId},
                                                                            {"content", line.content.ToText()},
                                                                            {"client_id", line.clientId}}));
        // No answer: the chat is away, and the line waits for it to come back.
        if (!ack && !IsConnected()) break;
        std::erase_if(_waiting, [&](const WaitingLine& waiting) { return waiting.clientId == line.clientId; });
        KeepWaiting();
        ShowWaiting();
        if (!ack) {
            // Refused: the player hears of it, and may send it again.
            if (_awaited.contains(line.clientId)) _refused.insert(line.clientId);
            else if (IsLine(line)) GuildViews::Toast("UIGuildChat_NotSent");
            else GuildViews::Toast("UIGuildChat_ActionNotSent");
            continue;
        }
        const Json& written = (*ack)["channel_message_ack"];
        ServerClock::Observe(written["create_time"].StringOr());
        try {
            _lastRelayed = ChatMessageData::Parse(written["content"].StringOr()).MessageContent;
        } catch (const std::exception&) {
            _lastRelayed = line.content.MessageContent;
        }
        // A line sent again is answered with what the server wrote the first time, which the chat may have missed.
        try {
            OnMessage(FromJson<ChannelMessage>(written));
        } catch (const std::exception& error) {
            Log::Error(std::string("ChatController could not read an acknowledgement: ") + error.what());
        }
    }
}

void ChatController::ShowWaiting() {
    auto* guild = Guild();
    if (!guild) return;
    auto& list = guild->DicGuildChatList();
    bool changed =
        std::erase_if(list, [this](const auto& item) {
            if (!item.first.starts_with(WaitingKey)) return false;
            const std::string id = item.first.substr(WaitingKey.size());
            return std::ranges::none_of(_waiting, [&](const WaitingLine& line) { return line.clientId == id; });
        }) > 0;
    for (const WaitingLine& line : _waiting) {
        // A help, a request or a claim that waits is told where it was made, not written into the list.
        if (!IsLine(line)) continue;
        const std::string key = std::string(WaitingKey) + line.clientId;
        if (list.contains(key)) continue;
        ChannelMessage message;
        message.message_id = key;
        message.sender_id = MyId();
        message.username = _profile ? _profile->NickName.Value() : "";
        message.create_time = line.typed;
        message.content = line.content.ToText();
        auto entry = std::make_shared<GuildChatData>(message, line.content);
        entry->Waiting = true;
        list[key] = entry;
        changed = true;
    }
    if (changed) MessageBus::Publish(GuildChatChanged{false});
}

bool ChatController::IsLine(const WaitingLine& line) {
    return line.content.MessageType == ChatMessageType::CHAT_MESSAGE;
}

bool ChatController::Waits(ChatMessageType type) const {
    return std::ranges::any_of(_waiting, [type](const WaitingLine& line) { return line.content.MessageType == type; });
}

Task<> ChatController::CheckNotifications() {
    const auto reply = co_await NakamaGuildApi::Instance().GetGuildNotifications();
    if (!reply || !reply->Data) co_return;
    bool added = false;
    for (const auto& entry : *reply->Data) added = AddRequestJoinMessage(entry) || added;
    if (added) MainThreadDispatcher::Dispatch([] { MessageBus::Publish(GuildChatChanged{false}); });
}

bool ChatController::AddRequestJoinMessage(const GuildNotificationData& data) {
    auto* guild = Guild();
    if (!guild) return false;
    const GuildMemberType role = guild->FindMemberType(MyId());
    if (role != GuildMemberType::Leader && role != GuildMemberType::SubLeader) return false;
    bool added = false;
    if (!guild->AbleJoinRequestUser(data.Sender_Id)) {
        auto entry = std::make_shared<GuildChatJoinRequestData>(data);
        guild->DicGuildChatList()[data.Id] = entry;
        guild->AddPendingShow(*entry);
        added = true;
    }
    guild->CheckJoinRequestCnt();
    return added;
}

void ChatController::LeaveGuild() { LeaveGuildTask(); }

Task<> ChatController::LeaveGuildTask() {
    auto* guild = Guild();
    if (!guild) co_return;
    co_await guild->ReqGuildLeave();
    if (GuildIdController::Instance().EmptyId()) co_await guild->ReqGuildList(true);
    UIViewController::GetView<UIView>("Guild", false);
    MessageBus::Publish(GuildViewRebuild{});
}

}  // namespace orvale
