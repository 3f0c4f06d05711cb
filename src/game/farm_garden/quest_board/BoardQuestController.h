#pragma once

#include "engine/core/Object.h"
#include "engine/core/Stream.h"
#include "game/foundation/ItemType.h"

#include <memory>

namespace orvale {

class IMergeBoardController;
class QuestPassRateController;
class ScreenController;
class UserData;
struct DataFarmBoard;
struct FarmBoardQuestLocal;
struct QuestBoardKind;

/// Runs a quest board: refills its due slots when the player enters its board, and tells the other features
/// which items the board is asking for and how many of its orders can be filled now.
class BoardQuestController : public Object {
public:
    BoardQuestController(const QuestBoardKind& kind, UserData& userData, QuestPassRateController& passRate,
                         IMergeBoardController& boardManager, ScreenController& screenManager);

    const QuestBoardKind& Kind() const { return _kind; }
    FarmBoardQuestLocal& Record() const { return _board; }

    /// An open slot asks for the type.
    bool IsQuestItem(ItemType type) const;
    Stream<bool> ObservableIsQuestItem(ItemType type) const;
    /// Open slots whose items the player holds now.
    int GetAvailableQuestCount() const;
    Stream<int> ObservableAvailableQuestCount() const;
    /// A signal at every change of the board and at every item that comes or goes on any board.
    Stream<> ObservableChanged() const { return _changed; }

    /// Gives every missing, unknown or due slot a new quest.
    void UpdateBoardQuests();
    /// The slot now at the index, with a quest other than `beforeId`'s where one fits.
    std::shared_ptr<DataFarmBoard> SetNewQuest(int index, int beforeId);
    void OnSetOrderProgress(int count);

private:
    const QuestBoardKind& _kind;
    FarmBoardQuestLocal& _board;
    QuestPassRateController& _passRate;
    Stream<> _changed;
};

class FarmBoardQuestController final : public BoardQuestController {
public:
    static inline Ref<FarmBoardQuestController> Instance;

    FarmBoardQuestController(UserData& userData, QuestPassRateController& passRate, IMergeBoardController& boardManager,
                             ScreenController& screenManager);

    void UpdateFarmBoardQuests() { UpdateBoardQuests(); }
    void OnSetFarmOrderProgress(int count) { OnSetOrderProgress(count); }
};

class FlowerBoardQuestController final : public BoardQuestController {
public:
    static inline Ref<FlowerBoardQuestController> Instance;

    FlowerBoardQuestController(UserData& userData, QuestPassRateController& passRate,
                               IMergeBoardController& boardManager, ScreenController& screenManager);

    void UpdateFlowerBoardQuests() { UpdateBoardQuests(); }
    void OnSetFlowerOrderProgress(int count) { OnSetOrderProgress(count); }
};

/// The controller of the kind's board, or null outside a game scene.
BoardQuestController* QuestBoardOf(const QuestBoardKind& kind);

/// What a slot view shows of a quest: the item, how many the player holds up to the goal, and the goal.
struct FarmQuestData {
    ItemType Type{};
    int Cur = 0;
    int Goal = 0;

    FarmQuestData(ItemType type, int goal);
    void Update();
    static int GetItemCount(ItemType type);
    bool IsComplete() const { return Cur >= Goal; }
};

using FlowerQuestData = FarmQuestData;

}  // namespace orvale
