/*
 * Fills in the two board descriptions that let one set of quest code serve both the farm and the
 * flower garden. The templates turn a row or message type into a plain function, so a description
 * can hold ordinary function pointers and its users need not name the concrete type. The views
 * keep a reference to one of the two constants and go through it for rows, the saved record and
 * update messages. Both boards use the same record type but take it from different fields of the
 * user data.
 */
#include "game/farm_garden/quest_board/QuestBoardKind.h"

#include "engine/core/MessageBus.h"
#include "game/data/UserData.h"
#include "game/farm_garden/FarmBoardQuestLocal.h"
#include "game/farm_garden/quest_board/BoardQuestDesign.h"

namespace orvale {
namespace {

// Gathers pointers to the store's own rows, seen as Base, which Row must derive from. The vector
// is new at each call but the rows are not copied, so the pointers hold only while the design
// store keeps them in place.
template <class Row, class Base>
std::vector<const Base*> RowsOf() {
    std::vector<const Base*> rows;
    for (const Row& row : Design::All<Row>()) rows.push_back(&row);
    return rows;
}

// Quest rows are keyed by text, so id 12 looks up "12".
template <class Row>
const BoardQuestDesign* QuestOf(int id) {
    return Design::Find<Row>(std::to_string(id));
}

// Null means that the table has no such row. LevelRow turns that into an error, while the popup
// uses it to find the last level.
template <class Row>
const BoardLevelDesign* LevelRowOf(std::string_view key) {
    return Design::Find<Row>(std::string(key));
}

template <class Message>
void PublishOf(FarmBoardUpdate::UpdateType type) {
    MessageBus::Publish(Message{type});
}

// Drops the message itself, so both boards give the same stream type: a subscriber learns that
// something changed, not what.
template <class Message>
Stream<> UpdatesOf() {
    return MessageBus::Receive<Message>().AsUnit();
}

}  // namespace

// Designated initialisers must follow the order of the struct's fields, and a function pointer
// left out would be null. A new field therefore needs its line in both constants.
const QuestBoardKind QuestBoardKind::Farm{
    .Board = MergeBoardIdent::Farm,
    .ViewName = "FarmBoardQuest",
    .QuestTable = "FarmBoardQuestDesign",
    .LevelTable = "FarmBoardLevelDesign",
    .Quests = &RowsOf<FarmBoardQuestDesign, BoardQuestDesign>,
    .Quest = &QuestOf<FarmBoardQuestDesign>,
    .FindLevelRow = &LevelRowOf<FarmBoardLevelDesign>,
    .Seeds = &RowsOf<FarmSeedsDesign, SeedsDesign>,
    .Record = [](UserData& userData) -> FarmBoardQuestLocal& { return *userData.FarmBoardQuestLocal; },
    .Publish = &PublishOf<FarmBoardUpdate>,
    .Updates = &UpdatesOf<FarmBoardUpdate>,
    .QuestCoin = CoinEarnedBy::FarmBoardQuest_Complete,
    .LevelJewel = JewelEarnedBy::FarmBoardQuest,
    .RefreshSpent = JewelSpent::FarmBoardQuest_Refresh,
    .RefreshArgument = "FarmBoardQuest",
    .RefreshAd = RewardAdsType::FarmTask_Refresh,
    .ButtonCategory = MissiongameButtonCategory::FarmQuest,
    .PassExpAtlas = AtlasType::AtlasPeriodicalPass,
    .PassExpSprite = "tuxiang_icon_zhiwu_Xp",
    .NativeSizeRewards = true,
    .ReportsToAnalytics = false,
    .PointCategory = EventPointEarnedCategory::FarmBoard_Task,
};

const QuestBoardKind QuestBoardKind::Flower{
    .Board = MergeBoardIdent::FlowerGarden,
    .ViewName = "FlowerBoardQuest",
    .QuestTable = "FlowerBoardQuestDesign",
    .LevelTable = "FlowerBoardLevelDesign",
    .Quests = &RowsOf<FlowerBoardQuestDesign, BoardQuestDesign>,
    .Quest = &QuestOf<FlowerBoardQuestDesign>,
    .FindLevelRow = &LevelRowOf<FlowerBoardLevelDesign>,
    .Seeds = &RowsOf<FlowerSeedsDesign, SeedsDesign>,
    .Record = [](UserData& userData) -> FarmBoardQuestLocal& { return *userData.FlowerBoardQuestLocal; },
    .Publish = &PublishOf<FlowerBoardUpdate>,
    .Updates = &UpdatesOf<FlowerBoardUpdate>,
    .QuestCoin = CoinEarnedBy::FlowerBoardQuest_Complete,
    .LevelJewel = JewelEarnedBy::FlowerBoardQuest,
    .RefreshSpent = JewelSpent::FlowerBoardQuest_Refresh,
    .RefreshArgument = "FlowerBoardQuest",
    .RefreshAd = RewardAdsType::FlowerTask_Refresh,
    .ButtonCategory = MissiongameButtonCategory::FlowerQuest,
    .PassExpAtlas = AtlasType::AtlasUIMerge,
    .PassExpSprite = "Icon_Book_roll",
    .NativeSizeRewards = false,
    .ReportsToAnalytics = true,
    .PointCategory = EventPointEarnedCategory::FlowerBoard_Task,
};

// For callers that cannot go on without the row. Those that can handle a missing one call
// FindLevelRow and test the pointer.
const BoardLevelDesign& QuestBoardKind::LevelRow(std::string_view key) const {
    if (const BoardLevelDesign* row = FindLevelRow(key)) return *row;
    throw DesignError(std::string(LevelTable) + " has no row " + std::string(key));
}

}  // namespace orvale
