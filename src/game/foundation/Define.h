#pragma once

/// Fixed sizes, durations and ids of the game.
namespace orvale::Define {

constexpr int BoardCol = 7;
constexpr int BoardRow = 8;
constexpr int BoardRowExpand = 9;
constexpr int BoardEventRow = 7;
constexpr int BoardFlowerGardenRow = 7;
constexpr int BoardFarmRow = 7;
constexpr int BoardSeasonRow = 8;
constexpr int BoardCityRow = 8;
constexpr int BoardFortressRow = 8;
constexpr int BoardEventRowExpand = 8;
constexpr int BoardRowMax = 9;

// "Cow" is the number of columns.
constexpr int FlowerGardenInventoryCow = 4;
constexpr int FlowerGardenInventoryRow = 6;
constexpr int FlowerGardenInventoryItemViewMax = 10;
constexpr int FarmInventoryCow = 4;
constexpr int FarmInventoryRow = 6;
constexpr int FarmInventoryItemViewMax = 10;

// Item views, in canvas units and seconds.
constexpr float ItemMoveSpeed = 500.0f;
constexpr float ItemMoveDuration = 0.4f;
constexpr float ItemJumpMoveDuration = 0.6f;
constexpr float ItemJumpMoveDurationMin = 0.56875f;
constexpr float ItemJumpMoveDurationMax = 1.25f;
constexpr float ItemJumpMoveDurationSecond = 0.95f;
constexpr float ItemWidth = 140.0f;
constexpr float ItemHeight = 140.0f;

// Warehouse slots of a new player.
constexpr int BagDefaultAmount = 5;
constexpr int AdBagDefaultAmount = 0;

constexpr int FirstQuestId = 200000;
constexpr int FirstQuestOrderId = 1000;

/// The folder of this platform on the content server.
constexpr const char* Platform = "android";

// Quests that open a board.
constexpr int FlowerGarden_QuestId = 210041;
constexpr int LemonTree_QuestId = 100000;
constexpr int CityMan_QuestId = 100100;
constexpr int Farm_QuestId = -200037;

}  // namespace orvale::Define
