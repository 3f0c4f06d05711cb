/*
 * Prepares a player, a virtual clock, small design tables and a container of controllers for the
 * local event tests, and gives them short ways to drive a run. The constructor sets the clock and
 * installs the tables before it initialises the player and builds the container. Tests then open
 * an event, move the clock, and read the outcome from the record or the controllers. The player
 * outlives each container, so Start renews the controllers over the same data.
 */
#pragma once

#include "engine/base/Calendar.h"
#include "engine/base/Design.h"
#include "engine/core/Container.h"
#include "game/board/MergeBoardController.h"
#include "game/board/records/MergeBoardLocal.h"
#include "game/data/UserData.h"
#include "game/economy/EnergyController.h"
#include "game/economy/FundController.h"
#include "game/economy/LevelController.h"
#include "game/economy/ProductBuffController.h"
#include "game/economy/RewardController.h"
#include "game/inventory/ItemCollectionController.h"
#include "game/local_event/EventDataLocal.h"
#include "game/local_event/LocalEventController.h"
#include "game/local_event/LocalEventDesign.h"
#include "game/local_event/dialogue/EventCityBoardQuestController.h"
#include "game/local_event/dialogue/LocalEventDialogueController.h"
#include "game/local_event/lemon/EventQuestController.h"
#include "game/offers/SubscribeVIPController.h"
#include "game/quests/QuestLocal.h"
#include "game/quests/QuestPassRateController.h"
#include "support/Testing.h"

namespace orvale {

/// Says which board is open; none is ever built.
class NamedBoard final : public Object, public IMergeBoardController {
public:
    void Init(MergeBoardIdent ident) override { _ident = ident; }
    // Takes just the identity from the record, which is dereferenced and so may not be null.
    void Init(std::shared_ptr<MergeBoardLocal> record) override { _ident = record->BoardIdent; }
    // Nothing assigns the content, so it keeps its default value whichever board is named.
    const ReactiveProperty<Ref<MergeBoardContent>>& BoardContainer() const override { return _content; }
    const ReactiveProperty<MergeBoardIdent>& BoardIdent() const override { return _ident; }

private:
    ReactiveProperty<Ref<MergeBoardContent>> _content;
    // Until a test calls Init, the open board is the main one and not an event's.
    ReactiveProperty<MergeBoardIdent> _ident{MergeBoardIdent::Main};
};

/// A new player with the local event's controllers and small tables, without a scene. Lemon has levels at 0, 100
/// and 250 experience, each paying 5 diamonds, and runs 72 hours; "Castle" ends at its last level (2, at 50).
class LocalEventFixture : public testing::Test {
public:
    static constexpr ItemType Rind = ItemType::ningmengrou_02;
    static constexpr ItemType Leaf = ItemType::ningmeng_yezi_02;

    LocalEventFixture() {
        // Set before anything is opened, because the tests count from this moment: a Lemon run of
        // 72 hours ends on 4 March at 10:00.
        Calendar::UseVirtual(DateTime(2026, 3, 1, 10, 0, 0));
        Design::Install("LevelDesign", "Key|Level|Exp\n1|1|0");
        Design::Install("VipLevelDesign", "Key|Level|ExtraEnergyLimit\n0|0|20");
        Design::Install("LocalEventDesign", "Key|OpenPeriod|Cooltime|EventEndType\nLemon|72|0|0\nCastle|72|0|2");
        // Exp is the total that a level needs, not the step from the level before. Reward and
        // RewardCount are lists matched by position, so Lemon_1 pays 5 diamonds and 10 coins.
        Design::Install("LocalEventLevelDesign",
                        "Key|EventKey|Level|Exp|Reward|RewardCount\n"
                        "Lemon_1|Lemon|1|0|Diamond;Coin|5;10\n"
                        "Lemon_2|Lemon|2|100|Diamond|5\n"
                        "Lemon_3|Lemon|3|250|Diamond;ningmengrou_01|5;2\n"
                        "Castle_1|Castle|1|0|Coin|1\n"
                        "Castle_2|Castle|2|50|Coin|2");
        // Makes order 1 the one that opens when the grove is first set up.
        Design::Install("Game_BaseDesign", "Key|Var_1\nLemonTree_QuestId|1");
        // CompleteOpenQuest links the orders: 1 opens 2 and 3, 2 opens 3 as well, and 3 opens
        // nothing. The Coin need of order 3 is there to be passed over, as it names no board item.
        Design::Install("EventQuestLemonTreeDesign",
                        "Key|Id|NeedItem|NeedItemCount|RewardEventCoin|RewardEventXP|CompleteOpenQuest\n"
                        "1|1|ningmengrou_02;ningmeng_yezi_02|2;1|7|120|2;3\n"
                        "2|2|ningmengrou_02|1|1|1|3\n"
                        "3|3|Coin;ningmeng_yezi_02|5;1|1|1|");
        user->Init();
        // Empty cells give the tests room, and no item counts towards an order unless a test put
        // it there.
        for (ItemLocalPtr& cell : user->GetBoard(MergeBoardIdent::LemonTree)->BoardItems) cell = nullptr;
        Start();
    }

    /// As a start of the game does; again for a restart.
    void Start() {
        // Replaces the container of an earlier start, so references to its controllers should not
        // be kept across this call.
        _container = std::make_unique<Container>();
        _container->BindInstance(user);
        _container->Bind<NamedBoard, IMergeBoardController>();
        _container->Bind<SubscribeVIPController>();
        _container->Bind<EnergyController>();
        _container->Bind<FundController>();
        _container->Bind<LevelController>();
        _container->Bind<RewardController>();
        _container->Bind<ProductBuffController>();
        _container->Bind<QuestPassRateController>();
        _container->Bind<ItemCollectionController>();
        _container->Bind<LocalEventController>();
        _container->Bind<EventQuestController>();
        _container->Bind<EventCityBoardQuestController>();
        _container->Bind<LocalEventDialogueController>();
        // Resolved for their effect alone: the results are dropped, and no accessor of this class
        // hands these two out.
        _container->Resolve<FundController>();
        _container->Resolve<RewardController>();
    }

    /// The clock runs on while a test does: within a second is the same moment.
    static void ExpectMoment(DateTime actual, DateTime expected) {
        // A difference in either direction counts, and a full second already fails.
        EXPECT_LT(std::abs((actual - expected).TotalSeconds()), 1) << actual.ToString() << " " << expected.ToString();
    }

    LocalEventController& Controller() { return _container->Resolve<LocalEventController>(); }
    EventQuestController& Orders() { return _container->Resolve<EventQuestController>(); }
    // Reads through the player at each call, so it gives the current record after a restart too.
    EventDataLocal& Record() { return *user->EventDataLocal; }
    LocalEventDialogueController& Chain() { return _container->Resolve<LocalEventDialogueController>(); }
    EventCityBoardQuestController& BoardQuest() { return _container->Resolve<EventCityBoardQuestController>(); }

    /// As the completion of its opening quest does.
    void Open(const std::string& key, int questId = 100000) {
        // Has the event controller in place before the record gets its event, so that it can
        // follow the run from the start.
        Controller();
        // Looks the key up in the table installed at that moment; a test with its own events has
        // to install them first.
        Record().SetEvent(Design::Get<LocalEventDesign>(key), questId);
    }
    // A negative span sets the clock back.
    void Later(TimeSpan span) { Calendar::Jump(span); }

    // Fills free cells in the order given and keeps what is there, so a second call adds to the
    // first.
    void PutOnLemonBoard(std::initializer_list<ItemType> types) {
        auto left = std::vector<ItemType>(types);
        for (ItemLocalPtr& cell : user->GetBoard(MergeBoardIdent::LemonTree)->BoardItems) {
            if (left.empty()) return;
            if (cell) continue;
            cell = std::make_shared<MergeItemLocal>();
            cell->ItemType = left.front();
            left.erase(left.begin());
        }
        ADD_FAILURE() << "the lemon board is full";
    }
    int CountOnLemonBoard(ItemType type) {
        return MergeBoardLocalExtensions::GetNormalItemCount(user->FindBoard(MergeBoardIdent::LemonTree), type);
    }

    // Declared before the container and therefore destroyed after it, so the player is still there
    // while the controllers go.
    std::shared_ptr<UserData> user = UserData::Parse();

private:
    std::unique_ptr<Container> _container;
};

}  // namespace orvale
