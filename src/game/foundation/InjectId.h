/*
 * Gives each injected object's id text a constant, so that the code that binds an object and the
 * code that asks for it can share one spelling. A misspelt constant stops the build, while a
 * misspelt literal would only be a different id. The texts are all different, and a new one must
 * be too, or two objects would claim the same id. Each source file that includes this gets its own
 * pointers, so ids must be compared by their text, not by address.
 */
#pragma once

/// The ids under which scenes bind their objects in the container.
namespace orvale::InjectId {

constexpr const char* MissionGame = "MissionGame";
constexpr const char* Board = "Board";
constexpr const char* Facade = "Facade";
constexpr const char* BoardEffectParent = "BoardEffectParent";
constexpr const char* MergeItemParent = "MergeItemParent";
constexpr const char* MergeItemMoveParent = "MergeItemMoveParent";
constexpr const char* TestRunnerEditMode = "TestRunnerEditMode";
constexpr const char* StackButton = "StackButton";
// The text carries a prefix that the constant lacks: anything that writes the id out needs
// "RectTransformWarehouseButton", and "WarehouseButton" would not match.
constexpr const char* WarehouseButton = "RectTransformWarehouseButton";
constexpr const char* ShopButton = "ShopButton";
constexpr const char* RectTransformLevel = "RectTransformLevel";
constexpr const char* RectTransformGold = "RectTransformGold";
constexpr const char* RectTransformJewel = "RectTransformJewel";
constexpr const char* RectTransformEnergy = "RectTransformEnergy";
constexpr const char* RectTransformMainBoardButton = "RectTransformMainBoardButton";
constexpr const char* RectTransformEventBoardButton = "RectTransformEventBoardButton";
constexpr const char* RectTransformFlowerBoardButton = "RectTransformFlowerBoardButton";
constexpr const char* RectTransformFarmBoardButton = "RectTransformFarmBoardButton";
constexpr const char* RectTransformLobbyHUDButton = "RectTransformLobbyHUDButton";
constexpr const char* RectTransformGetEffectParent = "RectTransformGetEffectParent";
constexpr const char* RectTransformOpenChest = "RectTransformOpenChest";
constexpr const char* RectTransformSpeedChest = "RectTransformSpeedChest";
constexpr const char* RectTransformQuestButton = "RectTransformQuestButton";
// The text begins with the whole of RectTransformQuestButton's, so the two are told apart only by
// comparing full texts, not prefixes.
constexpr const char* RectTransformQuestButtonMissionGame = "RectTransformQuestButtonMissionGame";
constexpr const char* RectTransformInventoryButton = "RectTransformInventoryButton";
constexpr const char* FlowerGardenStorageButton = "FlowerGardenStorageButton";
constexpr const char* RectTransformQuestRewardCompleteButton = "RectTransformQuestRewardCompleteButton";
constexpr const char* TopUI = "TopUI";
constexpr const char* RectTransformSettingButton = "RectTransformSettingButton";
constexpr const char* RectTransformMailboxButton = "RectTransformMailboxButton";
constexpr const char* RectTransformEventBoardButtonMissionGame = "RectTransformEventBoardButtonMissionGame";
constexpr const char* RectTransformEventCoinMissionGame = "RectTransformEventCoinMissionGame";
constexpr const char* RectTransformFriendsButton = "RectTransformFriendsButton";
constexpr const char* FriendsSlider = "FriendsSlider";
constexpr const char* FriendsMailBox = "FriendsMailBox";
constexpr const char* RectTransformFlowerQuestButtonMissionGame = "RectTransformFlowerQuestButtonMissionGame";
constexpr const char* RectTransformHalloweenPoint = "RectTransformHalloweenPoint";
constexpr const char* RectTransformCityManEventBoardButton = "RectTransformCityManEventBoardButton";
constexpr const char* RectTransformFortressEventBoardButton = "RectTransformFortressEventBoardButton";
constexpr const char* RectTransformSeasonXPMissionGame = "RectTransformSeasonXPMissionGame";
constexpr const char* RectTransformFlowerBoosterLobby = "RectTransformFlowerBoosterLobby";
constexpr const char* UICanvasViewPopup = "UICanvasViewPopup";
// Left and right have ids of their own beside the plain RectTransformLobbyHUDButton, so binding
// one does not supply the others.
constexpr const char* RectTransformLobbyHUDButtonLeft = "RectTransformLobbyHUDButtonLeft";
constexpr const char* RectTransformLobbyHUDButtonRight = "RectTransformLobbyHUDButtonRight";
constexpr const char* RectTransformFlowerBoardQuestPeriodicalPassPoint =
    "RectTransformFlowerBoardQuestPeriodicalPassPoint";
constexpr const char* RectTransformFarmBoardQuestPeriodicalPassPoint = "RectTransformFarmBoardQuestPeriodicalPassPoint";
constexpr const char* ShowAppearEffectSummerMansion = "ShowAppearEffectSummerMansion";
constexpr const char* RectTransformBookButton = "RectTransformBookButton";
// The text has a small g in "guildButton", unlike the constant. A case-sensitive comparison takes
// the two spellings for different ids, so use the constant rather than typing its name as a
// string.
constexpr const char* RectTransformGuildButton = "RectTransformguildButton";
constexpr const char* RecycleButton = "RecycleButton";
constexpr const char* RectTransformFarmQuestButtonMissionGame = "RectTransformFarmQuestButtonMissionGame";
// The text is just "TaskButton", without the constant's prefix, so the constant's name used as a
// string would be another id.
constexpr const char* RectTransTaskButton = "TaskButton";

}  // namespace orvale::InjectId
