#pragma once

#include "engine/core/Object.h"
#include "game/analytics/AnalyticsTypes.h"
#include "game/board/BoardMessages.h"
#include "game/board/records/MergeItemLocal.h"
#include "game/farm_garden/factories/FactoryQuestData.h"
#include "game/foundation/Enums.h"
#include "game/foundation/ItemType.h"

#include <memory>
#include <vector>

namespace orvale {

class IItemContent;
class MergeItemContentController;
class Node;
class UserData;
struct Coord;
struct FarmFactoryLocal;

/// A request can be handed in; the flower garden's lesson points at it.
struct FarmFactoryQuestReady {
    Ref<Node> QuestOwner;
};
struct FlowerFactoryQuestReady {
    Ref<Node> QuestOwner;
};
/// A handed-in request has started production.
struct FarmFactoryStartWork {};
struct FlowerFactoryStartWork {};

/// What tells the farm's factories from the flower garden's.
struct FactorySide {
    MergeBoardIdent board;
    /// Every factory's first request.
    ItemType firstQuest[2];
    ItemCategory productCategory;
    const char* analyticsName;
    JewelSpent unlockReason;
    Ref<IItemContent> (MergeItemContentController::*createProduct)(ItemLocalPtr record, Coord cell, Ref<Node> from);
    std::vector<std::shared_ptr<FarmFactoryLocal>>& (*factories)(UserData& userData);
    FactoryRequest (*draw)();
    void (*publishReady)(Ref<Node> owner);
    void (*publishStartWork)();

    static const FactorySide Farm;
    static const FactorySide FlowerGarden;
    static const FactorySide& Of(MergeBoardIdent board);
};

}  // namespace orvale
