/*
 * Evaluates the conditions of the map objects against the saved user data, the shop, the game
 * clock and the camera. A test keeps no result: it reads the current state at each call, so
 * whoever uses it has to call it again after a change. Quests and map flags offer a stream for
 * that; for purchases, time and zoom the caller needs a signal of its own.
 */
#include "game/city_objects/conditions/Conditions.h"

#include "engine/scene/Refs.h"
#include "game/city/MapDataLocal.h"
#include "game/city/camera/CameraController.h"
#include "game/data/UserData.h"
#include "game/decorations/LobbyObjectDataLocal.h"
#include "game/foundation/AppUtils.h"
#include "game/quests/QuestLocal.h"
#include "game/shop/ShopController.h"

namespace orvale {

void ActiveByQuestData::Read(const Value& value) {
    Refs::Read(value["questId"], questId);
    Refs::Read(value["activeQuestType"], activeQuestType);
}

bool ActiveByQuestData::CheckCondition() const {
    const QuestLocal& quests = *UserData::Instance->Quest;
    switch (activeQuestType) {
        case ActiveQuestType::IsOpened: return quests.Opened.Contains(questId);
        case ActiveQuestType::IsCleared: return quests.Completed.Contains(questId);
        case ActiveQuestType::BeforeCleared: return !quests.Completed.Contains(questId);
        case ActiveQuestType::BeforeOpened:
            // A completed quest counts as past its opening even if it is no longer in `Opened`, so
            // both collections are asked.
            return !quests.Completed.Contains(questId) && !quests.Opened.Contains(questId);
        default: return false;
    }
}

Stream<> ActiveByQuestData::Changes() {
    const QuestLocal& quests = *UserData::Instance->Quest;
    // A quest that leaves one collection and enters the other changes both counts. Batching merges
    // these into one notification, so listeners do not act on the state in between.
    return AnyOf(quests.Opened.ObserveCountChanged(), quests.Completed.ObserveCountChanged()).BatchFrame();
}

void ActiveByPurchaseData::Read(const Value& value) {
    Refs::Read(value["shopKey"], shopKey);
    Refs::Read(value["activePurchaseType"], activePurchaseType);
}

bool ActiveByPurchaseData::CheckCondition() const {
    const ShopData entry = DataShop::GetData(shopKey);
    // A key without a shop entry fails for every kind, BeforePurchased included, although nothing
    // was bought under it.
    if (!entry) return false;
    const int purchases = ShopController::Instance->GetPurchaseCount(shopKey);
    switch (activePurchaseType) {
        case ActivePurchaseType::EverPurchased: return purchases > 0;
        case ActivePurchaseType::IsSoldOut: return ShopController::Instance->IsPurchasable(*entry);
        case ActivePurchaseType::BeforePurchased: return purchases == 0;
        default: return false;
    }
}

bool ActiveByPurchaseData::ActivityCheckCondition() const {
    return activePurchaseType != ActivePurchaseType::None && UserData::Instance->LobbyObjectData->HaveObject(shopKey);
}

void ActiveByTimeData::Read(const Value& value) {
    Refs::Read(value["date"], date);
    Refs::Read(value["activeTimeType"], activeTimeType);
}

bool ActiveByTimeData::CheckCondition() const {
    // The comparison is strict: at exactly the midnight of `date` it is no longer before, so After
    // already holds. None equals neither result.
    const bool isBefore = AppUtils::GetGameTime() < AppUtils::GetDateParse(date);
    return activeTimeType == (isBefore ? ActiveTimeType::Before : ActiveTimeType::After);
}

void ActiveByZoomData::Read(const Value& source) {
    Refs::Read(source["value"], value);
    Refs::Read(source["activeTimeType"], activeTimeType);
}

bool ActiveByZoomData::CheckCondition() const {
    // A size equal to the limit counts as Bigger: with `value` 5, a size of 4.9 is Smaller and 5.0
    // is Bigger.
    return activeTimeType ==
           (CameraController::GetScreenSize() < value ? ActiveZoomType::Smaller : ActiveZoomType::Bigger);
}

void ActiveByMapAdditionalData::Read(const Value& source) {
    Refs::Read(source["key"], key);
    Refs::Read(source["value"], value);
}

bool ActiveByMapAdditionalData::CheckCondition() const { return MapFlags().CheckValue(key, value); }

Stream<> ActiveByMapAdditionalData::Changes() { return MapFlags().ETCDatas.ObserveChange(); }

MapAdditionalDataLocal& MapFlags() { return UserData::Instance->MapData->MapAdditionalData; }

}  // namespace orvale
