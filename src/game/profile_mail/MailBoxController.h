#pragma once

#include "engine/core/Reactive.h"
#include "engine/core/Task.h"
#include "game/profile_mail/MailBoxData.h"

#include <memory>
#include <optional>
#include <vector>

namespace orvale {

class UserData;
struct MailDataLocal;

/// The mailbox's list and its count of unclaimed mails. The list is kept across scenes, since the title fetches it
/// before the game scene exists; each game scene merges what the save remembers into it.
class MailBoxController final : public Object {
public:
    static inline Ref<MailBoxController> Instance;
    /// Absent until the first fetch or the first added mail.
    static inline std::optional<std::vector<MailBoxData>> MailDatas;
    /// Absent until something counts.
    static inline std::shared_ptr<ReactiveProperty<int>> MailCount;

    explicit MailBoxController(UserData& userData);

    /// Null for a list that could not be read, or that the title did not ask for (`asked` false) since the server
    /// had not answered it in time: only a server asked that fails is a fault.
    static void SetMailList(const GetMailsResponse* reply, bool asked = true);
    static void SetMail(const MailBoxData& mail);
    /// Marks expired mails received and counts those left to claim.
    static void CheckMailCount();
    /// The welcome letter.
    static void AddUpdateData();
    static void AddDummyData();
    static void CleanUp();

    /// Records the claim, marks it received and pays it. A received mail pays nothing; returns whether it paid.
    static bool Claim(MailBoxData& mail, MailDataLocal& saved, Vec2 position);

private:
    /// Merges what the save remembers of each mail into the list.
    void ApplySaved();
    /// Asks for the list again, after the title's fetch got no answer; keeps the game's own letters.
    Task<bool> FetchAgain();

    /// Whether the title's fetch failed, so that the game scene asks again until the server answers.
    static inline bool _listFailed = false;
    UserData& _userData;
};

}  // namespace orvale
