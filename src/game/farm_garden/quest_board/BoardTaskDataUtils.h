#pragma once

#include "game/foundation/ItemType.h"

namespace orvale {

struct BoardQuestDesign;
struct DataFarmBoard;
struct FarmBoardQuestLocal;
struct QuestBoardKind;

/// The draws of a quest board: which quest a slot receives, which seed a quest pays, and whether a delivered
/// slot becomes an ad slot.
class BoardTaskDataUtils {
public:
    explicit constexpr BoardTaskDataUtils(const QuestBoardKind& kind) : _kind(kind) {}

    /// 0 when no quest fits the slot at the board's level. A slot does not ask for the item of its last quest
    /// twice in a row, unless nothing else fits.
    int GetNewQuestID(int slotIndex, int beforeId) const;
    ItemType GetRandomSeeds() const;
    const BoardQuestDesign* GetData(int questId) const;
    bool IsAdsType(const DataFarmBoard& slot, const FarmBoardQuestLocal& record) const;

private:
    const QuestBoardKind& _kind;
};

extern const BoardTaskDataUtils FarmBoardTaskDataUtils;
extern const BoardTaskDataUtils FlowerBoardTaskDataUtils;

}  // namespace orvale
