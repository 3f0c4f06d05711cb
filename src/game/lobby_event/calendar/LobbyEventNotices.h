#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Enum.h"
#include "engine/ui/Label.h"
#include "game/foundation/Enums.h"
#include "game/ui/BasePopup.h"

#include <string>
#include <vector>

namespace orvale {

class UserData;
struct LobbyEventDesign;
struct LobbyEventLocal;
struct QuestLocal;

/// When a notice button is due: before the season's points (`Default`), always (`ShowUpdate`), or also after the
/// start while the season's start quests wait (`ShowCondition`).
ORVALE_ENUM(LobbyEventNoticeView, Default = 0, ShowUpdate = 1, ShowCondition = 2);

/// From the notice's start day, while the view's condition holds.
bool LobbyEventNoticeDue(const LobbyEventDesign& row, LobbyEventNoticeView view, const QuestLocal& quests);
/// Before the shop's end, a start quest waits, and a personal span started now would still fit.
bool CheckShowCondition(const LobbyEventDesign& row, const QuestLocal& quests);
/// The notice's description terms before the start (`index` 1 or 2) and after it (1 to 3); empty for none.
std::string GetDefaultText(const std::string& eventKey, int index);
std::string GetUpdateText(const std::string& eventKey, int index);
/// Halloween's notice is due before its points, and always in a version that does not know the seasons.
bool HalloweenNoticeCanShow();

/// A season's notice: what is coming and when, or once it has begun, what it needs.
class LobbyEventNoticePopup : public BasePopup {
public:
    void Construct(UserData& userData);
    void Show(bool instantAction = false, const ViewArgs& args = {}) override;

protected:
    void Bind(Refs& refs) override;
    void OnStartHide() override;
    virtual void InitializeView() {}

    LobbyEventLocal* _lobbyEventLocal = nullptr;

private:
    void SetText(const LobbyEventDesign& row);
    void StartTimer();
    /// True once the countdown is over.
    bool ShowLeft();

    Ref<Label> Text_RemainTime, Text_Description1, Text_Description2;
    Ref<Node> Go_RemainTime;
    LobbyEvent _lobbyEvent = LobbyEvent::Default;
    QuestLocal* _questLocal = nullptr;
    UserData* _userData = nullptr;
    DateTime _endTime;
    Lifetime _timer{this};
};

/// Halloween's notice. Seeing it is one of the things that let Halloween begin.
class HalloweenNoticePopup final : public LobbyEventNoticePopup {
public:
    /// The quest before which the notice does not show; the table's, once a notice has been made.
    static inline int QuestId = 2010;

    void TryShowAsync();

private:
    void InitializeView() override;
    void OnStartHide() override;
};

}  // namespace orvale
