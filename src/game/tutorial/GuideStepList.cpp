/*
 * Builds the tutorial for one game scene by creating prompts and lessons and tying them to the
 * saved step flags. Prompts start in every scene, while a lesson is skipped once its flag is set.
 * Lessons refer to one another by step, through the links passed to them, and this makes chains
 * such as product, merge and delivery. Finishes are logged for each lesson and also announced
 * together on the message bus. Everything created here lives in `_prompts` until the scene's scope
 * ends.
 */
#include "game/tutorial/GuideStepList.h"

#include "engine/core/MessageBus.h"
#include "game/analytics/AnalyticsController.h"
#include "game/data/UserData.h"
#include "game/foundation/GlobalVars.h"
#include "game/quests/QuestLocal.h"
#include "game/quests/QuestOrderController.h"
#include "game/tutorial/GuideController.h"
#include "game/tutorial/GuideLocal.h"
#include "game/tutorial/TutorialMessages.h"
#include "game/tutorial/steps/BoardSteps.h"
#include "game/tutorial/steps/ChestSteps.h"
#include "game/tutorial/steps/CitySteps.h"
#include "game/tutorial/steps/FlowerGardenSteps.h"
#include "game/tutorial/steps/GuideStepShopPurchase.h"
#include "game/tutorial/steps/QuestSteps.h"
#include "game/tutorial/views/GuideDialog.h"
#include "game/ui/ScreenController.h"

namespace orvale {
namespace {

using enum TutorialStep;

// These ids have to agree with the numbers in the step names: 1000 belongs to Quest1000 and
// QuestClear1000, 1020 to Quest1020 and QuestClear1020.
constexpr int FirstOrder = 1000, SecondOrder = 1020, ThirdOrder = 1030;
constexpr int FirstQuest = 200000, SecondQuest = 200001, ThirdQuest = 200002;
constexpr int LastNudgedQuest = 200009;
/// A player who has come this far without opening a brown chest gets no quick one.
constexpr int BrownChestDeadlineOrder = 1160;
constexpr int IntroEndDialogue = 2000001, QuestListDialogue = 200001;

}  // namespace

// The prompt is stored before Initialize runs, so the list already owns it when it subscribes to
// anything. The vector holds pointers, so a prompt keeps its address as more are added, which
// matters to callbacks that captured it.
template <class Prompt, class... Args>
void GuideStepList::Start(Args&&... args) {
    _prompts.push_back(std::make_unique<Prompt>(_game, std::forward<Args>(args)...));
    _prompts.back()->Initialize();
}

template <class Step, class... Args>
void GuideStepList::Add(TutorialStep step, Args&&... args) {
    // A finished step gets neither an object nor a finish event, so a restart does not log it
    // again.
    if (_game.Guide.IsFinish(step)) return;
    Start<Step>(step, std::forward<Args>(args)...);
    // First ends the subscription after one finish, so the event is logged once.
    _game.Guide.GetStep(step).WhereTrue().First().Subscribe(
        this, [step] { AnalyticsController::LogEvent_Tutorial_Finish(ToText(step)); });
}

void GuideStepList::Initialize() {
    // The board editor runs without prompts, lessons or announcements.
    if (GlobalVars::BoardEditor) return;
    // The steps must stop with the scene, while what they watch still stands.
    Scope().Add([this] { _prompts.clear(); });

    AddPrompts();
    // This waits for the first time in this scene that the board screen is shown, and then stops
    // listening.
    _game.Screens.ScreenState()
        .First([](ScreenState screen) { return screen == ScreenState::MissionGame; })
        .Subscribe(this, [] { AnalyticsController::ReportProgressV2(FirstProgress_V2::First_Load_MissionGame); });
    AddMergeLessons();
    AddProductLessons();
    AddQuestLessons();
    AddFeatureLessons();
    // This comes last because it looks at unfinished flags: a step that was finished while the
    // lessons were being added is left out.
    AnnounceFinishes();
}

// Prompts have no saved step, so they go through Start instead of Add and are created again in
// each scene.
void GuideStepList::AddPrompts() {
    using Then = GuideStepDialogueAfterOpenBoard::Then;
    Start<GuideStepDialogueAfterOpenBoard>(IntroEndDialogue, Then::PointAtBoard, FirstQuest);
    Start<GuideStepDialogueAfterOpenBoard>(QuestListDialogue, Then::OpenQuestList);
    Start<GuideStepMoveToMerge>(LastNudgedQuest);
}

void GuideStepList::AddMergeLessons() {
    using enum ItemType;
    // These lessons all serve the first order. GuideStepMerge ends one when two of its item are
    // merged, or as soon as order 1000 can be filled or is cleared, so a player who gets ahead is
    // not held to the remaining merges.
    const auto spoken = [this](TutorialStep step, ItemType item, const char* text, GuideLinks links = {}) {
        Add<GuideStepMerge>(step, item, FirstOrder, text, links);
    };
    spoken(Merge_1_GardenToolBox01, huayuan_gongjuxiang_01, "TUTORIAL_MergeGardenToolBox01",
           {.AppEventV2 = FirstProgress_V2::First_Merge_Finished});
    spoken(Merge_1_GardenToolBox02, huayuan_gongjuxiang_02, "TUTORIAL_MergeGardenToolBox02");
    // The toolbox merges stop at 03 because GuideStepProduct points at toolboxes from 04 upwards.
    spoken(Merge_1_GardenToolBox03, huayuan_gongjuxiang_03, "TUTORIAL_MergeGardenToolBox03");
    spoken(Merge_1_GardenGloves01, huayuan_shoutao_01, "TUTORIAL_MergeGardenGloves01");
    spoken(Merge_1_GardenGloves02, huayuan_shoutao_02, "TUTORIAL_MergeGardenGloves02");

    // An empty text makes GuideStepMerge show the hand without a dialogue, and the hand then
    // returns at quiet moments, not right after a drag.
    const auto silent = [this](TutorialStep step, ItemType item, int order, TutorialStep after, TutorialStep until) {
        Add<GuideStepMerge>(step, item, order, "", GuideLinks{.PreSolving = after, .TakeUntil = until});
    };
    silent(Merge_2_GardenTool01, huayuan_gongju_01, SecondOrder, ProductItem2, QuestClear200001);
    silent(Merge_2_GardenTool02, huayuan_gongju_02, SecondOrder, Merge_2_GardenTool01, QuestClear200001);
    // The same tool is asked for in two steps, since one matching merge finishes a step. The links
    // chain them: ProductItem3, then the first pair, the second pair, and last huayuan_gongju_02.
    silent(Merge_3_GardenTool01, huayuan_gongju_01, ThirdOrder, ProductItem3, QuestClear200002);
    silent(Merge_3_GardenTool02, huayuan_gongju_01, ThirdOrder, Merge_3_GardenTool01, QuestClear200002);
    silent(Merge_3_GardenTool03, huayuan_gongju_02, ThirdOrder, Merge_3_GardenTool02, QuestClear200002);
}

// A range counts scripted toolbox products: the lesson points while from <= made < end, and
// finishes when made equals end. The ranges 0 to 1, 1 to 4 and 4 to 9 join without a gap and ask
// for one, three and five products. The third number in {4, 9, 1} sets from where the spoken line
// counts as done: at made = 4, 4 > 1 already holds, so no line is shown.
void GuideStepList::AddProductLessons() {
    using Range = GuideStepProduct::Range;
    // An order id of 0 means that no order can cut this lesson short.
    Add<GuideStepProduct>(ProductItem1, Range{0, 1}, 0, "TUTORIAL_ProductItem1");
    Add<GuideStepProduct>(ProductItem2, Range{1, 4}, SecondOrder, "TUTORIAL_ItemRecharge",
                          GuideLinks{.PreSolving = QuestClear200000,
                                     .TakeUntil = Quest1020,
                                     .AppEventOnStart = FirstProgress::Second_Tutorial_Started});
    // The third order's lesson says what the second's did: a player who tapped the toolbox then has learnt it, and the
    // hand alone asks for the tap.
    Add<GuideStepProduct>(ProductItem3, Range{4, 9, 1}, ThirdOrder, "TUTORIAL_ItemRecharge",
                          GuideLinks{.PreSolving = QuestClear200001, .TakeUntil = Quest1030});
}

// The second and third delivery lessons are each linked to the clearing of the order before, and
// have no texts of their own.
void GuideStepList::AddQuestLessons() {
    using Texts = GuideStepQuestOrderComplete::Texts;
    Add<GuideStepQuestOrderComplete>(Quest1000, FirstOrder,
                                     Texts{"TUTORIAL_Deliver orders", GuideDialog::GoToLobbyTerm});
    Add<GuideStepQuestOrderComplete>(Quest1020, SecondOrder, Texts{}, GuideLinks{.PreSolving = QuestClear1000});
    Add<GuideStepQuestOrderComplete>(Quest1030, ThirdOrder, Texts{}, GuideLinks{.PreSolving = QuestClear1020});

    // Orders and quests share the type QuestLocal, so the compiler does not notice a mix-up. Ids
    // such as 1000 belong with `orders`, and ids such as 200000 with `quests`.
    const QuestLocal &orders = *_game.User.QuestOrder, &quests = *_game.User.Quest;
    Add<GuideStepQuestClear>(QuestClear1000, orders, FirstOrder);
    Add<GuideStepQuestClear>(QuestClear1020, orders, SecondOrder);
    Add<GuideStepQuestClear>(QuestClear1030, orders, ThirdOrder);
    Add<GuideStepQuestClear>(QuestClear200000, quests, FirstQuest);
    Add<GuideStepQuestClear>(QuestClear200001, quests, SecondQuest);
    Add<GuideStepQuestClear>(QuestClear200002, quests, ThirdQuest);
}

/// UnlockBook has no step: the order counter and the book finish it themselves.
void GuideStepList::AddFeatureLessons() {
    Add<GuideStepStackItem>(StackItemBlueChest01, ItemType::lansede_xiongbu_01);
    Add<GuideStepLevelUp>(LevelUp);
    Add<GuideStepShopPurchase>(ShopPurchase);
    Add<GuideStepShowClickInventory>(UnlockShopInven);
    Add<GuideStepOpenChest>(OpenChest);
    Add<GuideStepFlowerGardenFactoryFirstQuestReady>(FlowerGarden_FactoryFirstQuestReady);
    Add<GuideStepFlowerGardenFactoryFirstWork>(FlowerGarden_FactoryFirstWork);
    Add<GuideStepFlowerGardenSpawnMaxFlower>(FlowerGarden_SpawnMaxFlower);
    Add<GuideStepFlowerGardenFactoryFirstInventory>(FlowerGarden_FirstInventory, _gardenStorage);
    // This must stand before the Add below, which then finds the step finished and skips it. A
    // player who has cleared order 1160 thus gets no lesson and no finish event for it.
    if (_game.Orders.IsQuestOrderClear(BrownChestDeadlineOrder)) _game.Guide.SetFinish(OpenBrownChest);
    Add<GuideStepOpenBrownChest>(OpenBrownChest);
}

// All steps of the enum are watched, including UnlockBook, which has no lesson here. GetStep gives
// a step without an entry its flag, so there is something to observe.
void GuideStepList::AnnounceFinishes() {
    std::vector<Stream<bool>> finishes;
    for (const TutorialStep step : EnumValues<TutorialStep>()) {
        if (!_game.Guide.IsFinish(step)) finishes.push_back(_game.Guide.GetStep(step).Changes());
    }
    // Finishes within one frame are gathered into a single message: two steps that end together
    // publish one TutorialStepFinish. It carries no step, so a receiver has to read the flags
    // itself.
    Merge(finishes).BatchFrame().Subscribe(this, [] { MessageBus::Publish(TutorialStepFinish{}); });
}

}  // namespace orvale
