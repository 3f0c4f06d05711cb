/*
 * Turns the save's JSON text into a UserData and back. Parse reads the stored members, refuses
 * gaps in two lists, fills in missing records and values, and then migrates old data. That order
 * matters: the migration reads through sub-records without null tests, and the filling step is
 * what makes them exist. Serialize stamps the record before writing it, while Text and Fingerprint
 * leave it untouched.
 */
#include "engine/base/Enum.h"
#include "engine/base/Json.h"
#include "engine/base/JsonMapping.h"
#include "game/ads/HarboDataLocal.h"
#include "game/ads/TimeSkipRewardAdLocal.h"
#include "game/analytics/AppEventDataLocal.h"
#include "game/app/NotificaltionLocal.h"
#include "game/app/SettingsLocal.h"
#include "game/board/records/MergeBoardLocal.h"
#include "game/board/records/MergeItemLocal.h"
#include "game/city/MapDataLocal.h"
#include "game/city_objects/DialogueDataLocal.h"
#include "game/data/PostProcessDataLocal.h"
#include "game/data/UserData.h"
#include "game/decorations/LobbyObjectDataLocal.h"
#include "game/economy/EnergyBuffLocal.h"
#include "game/economy/ProductBuffLocal.h"
#include "game/economy/RewardHistoryLocal.h"
#include "game/farm_garden/FarmBoardQuestLocal.h"
#include "game/farm_garden/FarmLocal.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/Define.h"
#include "game/foundation/Enums.h"
#include "game/foundation/GlobalVars.h"
#include "game/foundation/ItemType.h"
#include "game/foundation/TimeUtil.h"
#include "game/friends/FriendsDataLocal.h"
#include "game/guild/GuildLocal.h"
#include "game/lobby_event/LobbyEventLocal.h"
#include "game/local_event/EventDataLocal.h"
#include "game/offers/PiggyBankDataLocal.h"
#include "game/offers/SubscribeVIPDataLocal.h"
#include "game/profile_mail/MailDataLocal.h"
#include "game/profile_mail/ProfileDataLocal.h"
#include "game/quests/QuestLocal.h"
#include "game/quests/QuestPassRateDataLocal.h"
#include "game/season/PeriodicalEventLocal.h"
#include "game/season/SeasonPassLocal.h"
#include "game/shop/PurchaseDataLocal.h"
#include "game/shop/PurchaseGroupDataLocal.h"
#include "game/shop/ShopLocal.h"
#include "game/tutorial/GuideLocal.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

namespace orvale {
namespace {

constexpr int StarterPackSlots = 5;

/// Visits the save's members and makes each missing sub-record as if it had been stored empty.
struct MissingRecordFiller {
    // Takes the members that are not shared pointers and leaves them alone. For a shared pointer
    // the compiler prefers the more specialised overload below.
    template <class T>
    void operator()(std::string_view, T&) const {}

    template <class T>
    void operator()(std::string_view, std::shared_ptr<T>& record) const {
        if (!record) {
            ReadJson(Json::Object(), record);
        }
    }
};

template <class Items>
void RequireNoGaps(const Items& items, const std::string& name) {
    // Inventory code reads through these pointers without a test, so a gap has to stop the load
    // here.
    if (std::ranges::count(items, nullptr) > 0) {
        throw JsonError(name + " holds an empty entry");
    }
}

void ApplyDefaults(UserData& data) {
    MissingRecordFiller filler;
    data.VisitFields(filler);
    data.GetBoard(MergeBoardIdent::Main);

    const auto fill = [](auto& member, const auto& value) {
        // A member counts as missing when it equals its type's default, so a stored 0, empty text
        // or default date is replaced as well.
        if (member == std::decay_t<decltype(member)>{}) {
            member = value;
        }
    };
    fill(data.GameVersion, GlobalVars::VersionNumber());
    fill(data.DataVersion, UserData::CompatibleDataVersion);
    fill(data.DateTimeSave, TimeUtil::Now());
    fill(data.FirstInstallVersion, GlobalVars::VersionNumber());
    fill(data.FirstAccessDate, AppUtils::GetGameTime());
    fill(data.RegAppVersion, GlobalVars::Version());
    // GameVersion still holds the version that last wrote the save. A new save has just received
    // the same number in both members and stays at 0, while one installed at version 3 and last
    // written by version 5 becomes 1.
    if (data.IsFirstPlay == 0 && data.FirstInstallVersion != data.GameVersion) {
        data.IsFirstPlay = 1;
    }
}

/// Players from before the last row was sold already had it.
void GrantBoardExpansion(UserData& data) {
    // A new player's save lacks the stored member too, but has not completed this quest and so
    // gets no grant.
    if (data.Quest->Completed.Contains(Define::FirstQuestId)) {
        data.MainBoardForceExpand = 1;
        data.Shop->AddPurchaseCount("BoardExpand_0");
    }
}

template <class Items>
void ReplaceRetiredItem(const Items& items) {
    for (const ItemLocalPtr& item : items) {
        // The list may have null entries. A replaced item no longer matches, so repeating this on
        // each load changes nothing more.
        if (item && item->ItemType == ItemType::Emptyzhongzi_xiaodai_04) {
            item->ItemType = ItemType::xian_01;
        }
    }
}

/// The lemon event was once the only one, with its count in the event record itself.
void MoveLemonHistory(EventDataLocal& events) {
    const std::string lemon = EnumName(LocalEvent::Lemon);
    // PastCompleteCount keeps its value after the move, so the lookup in DetailLocals is what
    // prevents a second entry on later loads.
    if (events.PastCompleteCount > 0 && !events.DetailLocals.Contains(lemon)) {
        auto history = std::make_shared<EventDataDetailLocal>();
        history->PastCompleteCount = events.PastCompleteCount;
        events.DetailLocals.Add(lemon, history);
    }
}

/// The starter pack's slots once counted as bought ones, which raised the price of the next.
void SeparateStarterPackSlots(UserData& data) {
    const bool hasBoughtAnything = !data.Shop->ShopItems.empty() || !data.Shop->RepeatItems.empty();
    // Requiring 0 makes this a one-time step, since the slots are 5 afterwards. An InventoryAmount
    // of 12 becomes 7 bought slots plus 5 from the pack, and the sum stays 12.
    if (hasBoughtAnything && data.InventoryAmountStarterPack.Value() == 0 &&
        data.Shop->GetPurchaseCount("StarterPack_0") >= 1) {
        data.InventoryAmountStarterPack = StarterPackSlots;
        data.InventoryAmount = data.InventoryAmount.Value() - StarterPackSlots;
    }
}

void Migrate(UserData& data, const Json& stored) {
    // Looks at the raw JSON because the filled record cannot tell an absent member from a stored
    // 0. Once the member has been written, the grant is not considered again.
    if (stored["MainBoardForceExpand"].IsNull()) {
        GrantBoardExpansion(data);
    }
    const auto mainBoard = data.GetBoard(MergeBoardIdent::Main);
    ReplaceRetiredItem(mainBoard->BoardItems);
    ReplaceRetiredItem(mainBoard->Stack);
    ReplaceRetiredItem(data.Inventory);
    MoveLemonHistory(*data.EventDataLocal);
    SeparateStarterPackSlots(data);
}

}  // namespace

std::shared_ptr<UserData> UserData::Parse(std::string_view text) {
    const Json stored = Json::Parse(text);
    auto data = std::make_shared<UserData>();
    // Reads through the codec of the base struct, so members that UserData adds itself, such as
    // ShowNotificationReward, take no part in the save.
    JsonCodec<UserDataFields>::Read(stored, *data);
    RequireNoGaps(data->Inventory, "Inventory");
    RequireNoGaps(data->RecycleItem, "RecycleItem");
    ApplyDefaults(*data);
    Migrate(*data, stored);
    return data;
}

std::string UserData::Serialize(size_t expected) { return Serialize(TimeUtil::Now(), expected); }

std::string UserData::Serialize(DateTime stamp, size_t expected) {
    // The stamps go into the record itself and not just into the text, so a later Text call shows
    // them too.
    DateTimeSave = stamp;
    DataVersion = CompatibleDataVersion;
    // A build of version 4 that writes a save last written by version 6 leaves the 6 in place.
    GameVersion = std::max(GameVersion, GlobalVars::VersionNumber());
    return Text(expected);
}

std::string UserData::Text(size_t expected) const { return ToJsonText<UserDataFields>(*this, false, expected); }

std::string UserData::Fingerprint(std::span<const std::string_view> unheeded, size_t expected) const {
    return ToJsonFingerprint<UserDataFields>(*this, unheeded, expected);
}

}  // namespace orvale
