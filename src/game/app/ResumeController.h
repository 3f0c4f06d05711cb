#pragma once

#include "engine/core/Container.h"
#include "engine/core/Task.h"
#include "game/foundation/Enums.h"

namespace orvale {

class IMergeBoardController;
class QuestController;
class ScreenController;
class UserData;

/// A start opens where the player was when the game last stopped, however it stopped: on the board they were on, or
/// in the town, which opens at the current task (the quests see to that). The place is kept on the device, written
/// as the player moves, so that even a kill cannot lose it.
class ResumeController final : public Object {
public:
    static inline Ref<ResumeController> Instance;

    ResumeController(UserData& userData, ScreenController& screens, Lazy<IMergeBoardController> boards,
                     QuestController& quests);
    void Initialize();

    /// A save that is loaded anew starts in the town.
    static void Forget();
    /// The start has gone back where the player was, or found that it stays in the town.
    bool HasSettled() const { return _settled; }

private:
    Task<> ReturnAsync();
    /// Whether a start may open that board now, as a button of the town would.
    bool MayReturnTo(MergeBoardIdent board) const;

    UserData& _userData;
    ScreenController& _screens;
    Lazy<IMergeBoardController> _boards;
    QuestController& _quests;
    bool _settled = false;
};

}  // namespace orvale
