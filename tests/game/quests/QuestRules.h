#pragma once

#include "engine/base/Design.h"
#include "engine/core/Container.h"
#include "game/board/design/DataItem.h"
#include "game/board/records/MergeBoardLocal.h"
#include "game/city/touch/InteractableController.h"
#include "game/data/UserData.h"
#include "game/economy/EnergyController.h"
#include "game/economy/FundController.h"
#include "game/economy/LevelController.h"
#include "game/economy/RewardController.h"
#include "game/inventory/ItemCollectionController.h"
#include "game/offers/SubscribeVIPController.h"
#include "game/quests/AdditionalItemRewardController.h"
#include "game/quests/CustomQuestController.h"
#include "game/quests/QuestController.h"
#include "game/quests/QuestLocal.h"
#include "game/quests/QuestOrderController.h"
#include "game/quests/QuestPassRateController.h"
#include "support/Testing.h"

namespace orvale {

/// The controllers that quests need to run and pay, as a game binds them; fixtures add their own.
inline void BindQuestGame(Container& game) {
    game.Bind<QuestPassRateController>();
    game.Bind<ItemCollectionController>().Eager();
    game.Bind<InteractableController>();
    game.Bind<SubscribeVIPController>().Eager();
    game.Bind<FundController>();
    game.Bind<EnergyController>();
    game.Bind<LevelController>();
    game.Bind<RewardController>();
    game.Bind<AdditionalItemRewardController>();
    game.Bind<QuestController>();
}

/// The quest controllers without a city, over an empty main board and tables that each test writes itself.
struct QuestRules : testing::Test {
    using Ids = std::vector<int>;

    static constexpr ItemType Glove = ItemType::huayuan_shoutao_01;
    static constexpr ItemType Tool = ItemType::huayuan_gongju_01;

    QuestRules() {
        Design::Install("Game_BaseDesign", "Key|Var_1\nQuest_CoinJewel_ConversionFactor|100");
        Design::Install("OrderActorDesign", "Key|Actor\n1|hob");
        Design::Install("AdditionalItemRewardDesign", "Key");
        Design::Install("MapAreaDesign", "Key");
        Design::Install("ProfileImageDesign", "Key");
        Table("QuestDesign", "", {"200000"});
        Table("QuestOrderDesign", "", {"1000"});
        user->Init();
        user->Jewel = 0;
        for (ItemLocalPtr& item : Board().BoardItems) item = nullptr;
    }

    /// Each row begins with its id, which is also its key. "@G" and "@T" stand for the glove and the tool.
    static void Table(std::string_view name, const std::string& columns, const std::vector<std::string>& rows) {
        std::string text = "Key|Id|" + columns;
        for (const std::string& row : rows) {
            const std::string cells =
                Strings::Replace(Strings::Replace(row, "@G", EnumName(Glove)), "@T", EnumName(Tool));
            text += "\n" + row.substr(0, row.find('|')) + "|" + cells;
        }
        Design::Install(name, text);
    }

    /// As a start of the game does; again for a restart.
    void Start() {
        game.reset();
        game = std::make_unique<Container>();
        game->BindReference(*user);
        BindQuestGame(*game);
        game->Bind<QuestOrderController>();
        game->Bind<CustomQuestController>().Eager();
        game->Initialize();
    }

    MergeBoardLocal& Board(MergeBoardIdent board = MergeBoardIdent::Main) { return *user->GetBoard(board); }
    MergeItemLocal& Put(int x, int y, ItemType type) {
        return *(Board().BoardItems(x, y) = MergeItemLocalFactory::CreateDefault(type));
    }
    bool Holds(int x, int y) { return Board().BoardItems(x, y) != nullptr; }

    QuestController& Quests() { return game->Resolve<QuestController>(); }
    QuestOrderController& Orders() { return game->Resolve<QuestOrderController>(); }
    CustomQuestController& CustomQuests() { return game->Resolve<CustomQuestController>(); }

    std::shared_ptr<UserData> user = UserData::Parse("{}");
    std::unique_ptr<Container> game;
};

}  // namespace orvale
