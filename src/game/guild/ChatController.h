#pragma once

#include "engine/base/JsonMapping.h"
#include "engine/core/Reactive.h"
#include "engine/core/Task.h"
#include "game/guild/ChatRecords.h"
#include "game/net/NetWorkController.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace orvale {

class UserData;
class RealtimeSocket;
struct GuildLocal;
struct ProfileDataLocal;
struct GuildNotificationData;

/// The guild chat: one socket to the server and, on it, the guild's channel. Every message that arrives becomes an
/// entry of the guild controller's chat list; its side effects keep the guild's energy requests, join requests and
/// packages in step.
class ChatController final : public Object {
public:
    static inline Ref<ChatController> Instance;
    static constexpr int HistoryLimit = 60;
    /// Bytes of UTF-8 text in one line.
    static constexpr int MaxMessageBytes = 100;
    /// After an outage the chat tries again, first after this wait, then after twice the last, up to the longest.
    static constexpr double FirstRetrySec = NetWorkController::FirstRetrySeconds;
    static constexpr double LongestRetrySec = NetWorkController::LongestRetrySeconds;
    /// How long a request waits for the server's answer, on the wall clock: a game whose clock runs ahead of the wall
    /// (a bot's, a test's) does not give up on a server that is only busy.
    static constexpr double AnswerTimeoutSec = 10;

    explicit ChatController(UserData& userData);
    ~ChatController() override;

    bool IsConnected() const;
    /// True while the socket is open.
    const ReactiveProperty<bool>& JoinGuildChat() const { return _joinGuildChat; }
    /// True while the chat cannot reach the server and waits to try again: what the player sends meanwhile waits,
    /// marked, and goes once it is back.
    const ReactiveProperty<bool>& Away() const { return _away; }

    /// With `forced`, a new socket and the history; otherwise only when none is open. A chat that cannot open keeps
    /// trying by itself until it is back, the player leaves the guild or the game disconnects it.
    Task<> ReConnect(bool forced);
    Task<bool> Connect();
    Task<bool> JoinChannel(std::string guildID);
    /// A disconnect by the game is not followed by a reconnect.
    void Disconnect();
    /// Whether it is waiting to try again after an outage.
    bool IsRetrying() const { return _retryingAt == _disconnects; }
    /// On an account switch.
    void Logout();
    /// The first call after a channel join reads the newest page, with what the player may still act on (open energy
    /// requests and their helps, unclaimed packages); each later call reads the next older page, until the oldest.
    Task<> RequestHistory(int limit);
    /// True once the server has taken the line. False when it was not sent: a blank text, no guild or a refusal, or
    /// a chat that cannot reach the server, which keeps the line (`LastKept`) and sends it once the channel is back.
    Task<bool> Send(std::string message, bool isEmotion);
    /// Whether the last line that Send did not send waits to be sent.
    bool LastKept() const { return _lastKept; }
    /// A line that could not go yet. Its name goes with it each time it is sent, so that the server writes it once.
    struct WaitingLine {
        std::string clientId;
        ChatMessageData content;
        std::string typed;
        /// The guild it was typed to: it goes to no other.
        std::string guildId;
    };
    /// The lines that wait for the server, oldest first.
    const std::vector<WaitingLine>& WaitingLines() const { return _waiting; }
    /// Asks the open channel for the server's time, by which the guild's ages are judged. False without an answer.
    Task<bool> ReadServerClock();
    /// The text of the last line sent, as the server wrote it down (it hides links and words that are not allowed).
    const std::string& LastRelayed() const { return _lastRelayed; }
    /// A help, an energy request, a package or its claim: as Send, it waits for a chat that cannot reach the server
    /// (`LastKept`), and goes with the lines once it is back.
    template <class T>
    Task<bool> SendCustomMessage(ChatMessageType messageType, T extraParam) {
        return SendKept(ChatMessageData{messageType, ToJsonText(extraParam), ProfileImage()});
    }
    /// Whether something of that kind waits to be sent.
    bool Waits(ChatMessageType type) const;
    Task<> CheckNotifications();
    void LeaveGuild();
    /// The server takes the nickname from the account, so a channel needs nothing.
    void ChangeNickName(const std::string&) {}

    // Message handling; OnMessage runs for each message that arrives, and the history read runs the same.
    void OnMessage(const ChannelMessage& message);
    /// False only for the player's own text line, which scrolls the list to its end.
    bool AddMessage(const ChannelMessage& message);
    bool ParseChatMessage(const ChannelMessage& message);
    bool AddRequestJoinMessage(const GuildNotificationData& data);
    /// While the channel is away and the list holds none of its lines, the lines that the save keeps from the last
    /// read (with the player's own energy request), until the server's history replaces them.
    void ShowSavedLines();

private:
    /// Puts it among the waiting lines and sends them: true once the server has it.
    Task<bool> SendKept(ChatMessageData content);
    /// A text or an emoticon, which the list shows while it waits.
    static bool IsLine(const WaitingLine& line);
    /// The server's answer to one request, or nothing when it refused or the socket went.
    Task<std::optional<Json>> Ask(std::string type, Json body);
    /// The seconds that a refusal of pace asks for before the frame comes again; 0 for any other answer.
    static double RestAsked(const Json& reply);
    void OnFrame(const std::string& frame);
    void OnOpen();
    void OnClose();
    /// The server said nothing on the chat's socket, or its machine turned the socket away: the game takes it for away,
    /// as when its calls go unanswered.
    void NoteAway(const std::string& why);
    /// The socket opened: a server that the chat found away answers again.
    void NoteAnswer();
    int ProfileImage() const;
    Task<> LeaveGuildTask();
    /// Closes the socket and fails what waits for its answers; the list stays as it is until the channel is back.
    void DropSocket();
    bool IsJoined() const { return IsConnected() && !_channelGuildId.empty(); }
    bool WantsChat() const;
    /// Starts the retries unless they run already.
    void KeepTrying();
    Task<> RetryLoop();
    /// One try of the loop's: true once the chat is joined, or is no longer wanted since the loop began.
    Task<bool> ReconnectOnce(int disconnects);
    /// The game disconnected again since, or the chat is no longer wanted.
    bool StoppedSince(int disconnects) const;
    Task<> ExpireAnswer(std::string cid);
    /// Sends the waiting lines in the order they were typed, while the channel answers.
    Task<> SendWaiting();
    /// Puts the waiting lines into the chat's list, marked, and takes out those that went.
    void ShowWaiting();
    /// The waiting lines go into the save, and the save to the disk, so that a game killed meanwhile keeps them.
    void KeepWaiting();
    /// A line read from the server goes into the save's last lines.
    void KeepLine(const ChannelMessage& message);

    UserData& _userData;
    std::shared_ptr<ProfileDataLocal> _profile;
    std::shared_ptr<GuildLocal> _guild;
    std::unique_ptr<RealtimeSocket> _socket;
    Lifetime _socketEvents{this};
    std::string _channelGuildId;
    ReactiveProperty<bool> _joinGuildChat{false};
    ReactiveProperty<bool> _away{false};
    bool _connecting = false;
    /// Counts the game's disconnects: retries started before the last one stop.
    int _disconnects = 0;
    /// The count of disconnects when the retries under way started; -1 when none are.
    int _retryingAt = -1;
    /// Set when the player opens the guild: the retries try at once.
    bool _tryNow = false;
    /// An outage is told once, until the chat is back.
    bool _outageTold = false;
    /// Set while the game takes its server for away because the chat found it silent or turned away.
    bool _awayNoted = false;
    /// Set by each channel join, cleared by the history read that follows it.
    bool _historyPending = false;
    /// Where the next older page of the history starts; empty once the oldest page is filed.
    std::string _historyCursor;
    bool _historyReading = false;
    std::string _knownUserId;
    int _nextCid = 0;
    std::string _lastRelayed;
    std::map<std::string, TaskSource<std::optional<Json>>> _pending;
    std::vector<WaitingLine> _waiting;
    bool _sendingWaiting = false;
    bool _lastKept = false;
    /// Set while the save's lines are put into the list: they only show, and act on nothing.
    bool _fromSave = false;
    /// The waiting lines that a call of Send waits for, and of them those that the server refused.
    std::set<std::string> _awaited, _refused;
};

}  // namespace orvale
