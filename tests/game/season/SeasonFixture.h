/*
 * Gives the season tests a player, a starting date, small design tables and a container with the
 * controllers, built anew for each test. Tests change the shared user record directly or through
 * the helpers and then ask a controller, which works on the same record. The season is not running
 * after construction: StartSeason, or the quest followed by Initialize or Tick, opens it.
 */
#pragma once

#include "engine/base/Calendar.h"
#include "engine/base/Design.h"
#include "engine/core/Container.h"
#include "game/board/records/MergeBoardLocal.h"
#include "game/city_objects/DialogueDataLocal.h"
#include "game/data/UserData.h"
#include "game/economy/EconomyFixture.h"
#include "game/economy/EnergyController.h"
#include "game/economy/FundController.h"
#include "game/economy/LevelController.h"
#include "game/economy/ProductBuffController.h"
#include "game/economy/RewardController.h"
#include "game/inventory/ItemCollectionController.h"
#include "game/lobby_event/LobbyEventLocal.h"
#include "game/offers/SubscribeVIPController.h"
#include "game/quests/QuestLocal.h"
#include "game/quests/QuestPassRateController.h"
#include "game/season/SeasonPassLocal.h"
#include "game/season/season_pass/SeasonPassController.h"
#include "game/season/season_pass/SeasonPassQuestController.h"
#include "game/season/season_pass/SeasonPassStepController.h"
#include "support/Testing.h"

namespace orvale {

/// A new player with the season's controllers and small tables of its own, without a scene. The season's
/// window is the calendar's first day to the end of the year; its quest is 1000.
class SeasonFixture : public testing::Test {
public:
    static constexpr int ConditionQuest = 1000;

    SeasonFixture() {
        Calendar::UseVirtual(DateTime(2026, 3, 1, 12, 0, 0));
        Design::Install("LevelDesign", "Key|Level|Exp\n1|1|0");
        Design::Install("VipLevelDesign", "Key|Level|ExtraEnergyLimit\n0|0|20");
        // The 28 days count from the moment the season starts, not from the window's first day, so
        // a late season runs on past EndDate.
        Design::Install("SeasonPassDesign",
                        "Key|Name|StartDate|EndDate|ProgressDay|ConditionQuest|LobbyEvent\n"
                        "W|Winter|20260301|20261231|28|1000|Christmas_0");
        Design::Install("LobbyEventDesign",
                        "Key|EventType|PointStartDate|PointEndDate\nChristmas_0|EventPass|20260301|"
                        "20261231");
        // Lists in NeedItem and NeedItemCount pair up by position: step 2 asks for one lazhu_03
        // and two huaquan_02. NeedXP is a total, not an increase: 10 points reach step 1 and 30
        // reach step 2.
        Design::Install("SeasonPassStepDesign",
                        "Key|Step|NeedXP|Reward|RewardCount|RewardVip|RewardVipCount|NeedItem|NeedItemCount\n"
                        "0|0|0|Coin|10|Diamond|1||\n"
                        "1|1|10|Coin|20|Diamond|2|huaquan_03|1\n"
                        "2|2|30|Coin|30|Diamond|3|lazhu_03;huaquan_02|1;2\n"
                        "3|3|60|Coin|40|Diamond|4||");
        // 200000 leads to 200010, which names 200001 in turn. As 200001 is already open at the
        // start, this circle lets a test complete it first and see that it is not opened again.
        Design::Install("SeasonPassQuestDesign",
                        "Key|Id|NeedItem|NeedItemCount|Reward|RewardCount|CompleteOpenQuest\n"
                        "200000|200000|huaquan_02;lazhu_02|2;1|SeasonXP;Coin|12;5|200010\n"
                        "200001|200001|lazhu_01|1|SeasonXP|3|\n"
                        "200010|200010|huaquan_03|1|Coin|7|200001");
        user->Init();
        // The season's introduction needs the town; the journeys play it.
        user->DialogueData->AddCompletedOneTime(20211220);
        // The container gets the very record the tests hold, so what a test writes to user is what
        // the controllers read.
        _container.BindInstance(user);
        BindEconomy(_container);
        _container.Bind<ProductBuffController>();
        _container.Bind<QuestPassRateController>();
        _container.Bind<ItemCollectionController>();
        _container.Bind<SeasonPassController>();
        _container.Bind<SeasonPassStepController>();
        _container.Bind<SeasonPassQuestController>();
    }

    SeasonPassController& Season() { return _container.Resolve<SeasonPassController>(); }
    SeasonPassStepController& Steps() { return _container.Resolve<SeasonPassStepController>(); }
    SeasonPassQuestController& Quests() { return _container.Resolve<SeasonPassQuestController>(); }
    ProductBuffController& Buff() { return _container.Resolve<ProductBuffController>(); }
    RewardController& Rewards() { return _container.Resolve<RewardController>(); }
    SeasonPassLocal& Record() { return *user->SeasonPass; }

    void CompleteConditionQuest() { user->Quest->Completed.Add(ConditionQuest); }
    /// Starts the season now, as the first tick after the quest would.
    void StartSeason() {
        CompleteConditionQuest();
        Season().Initialize();
    }
    /// Puts plain items into empty cells of the season's board.
    void PutOnSeasonBoard(std::initializer_list<ItemType> types) {
        auto types_left = std::vector<ItemType>(types);
        for (ItemLocalPtr& cell : user->GetBoard(MergeBoardIdent::Season)->BoardItems) {
            if (types_left.empty()) return;
            // Occupied cells are passed over, so the items the board starts with stay where they
            // are.
            if (cell) continue;
            cell = std::make_shared<MergeItemLocal>();
            cell->ItemType = types_left.front();
            types_left.erase(types_left.begin());
        }
        ADD_FAILURE() << "the season's board is full";
    }
    int CountOnSeasonBoard(ItemType type) {
        // An item inside a bubble is not counted, so a count of 0 does not mean that the item has
        // left the board.
        return MergeBoardLocalExtensions::GetNormalItemCount(user->FindBoard(MergeBoardIdent::Season), type);
    }

    std::shared_ptr<UserData> user = UserData::Parse();

private:
    // Declared after the record, so the container goes first when the fixture is destroyed.
    Container _container;
};

}  // namespace orvale
