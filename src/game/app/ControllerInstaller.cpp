/*
 * Registers the game's controllers and a few of their helpers with the dependency container, so
 * that they can be obtained from it instead of being created by hand. Each line hands over one
 * concrete type; some add an interface that the type stands for, an Eager mark or an order number
 * for initialising. No controller is called here and none is passed to another. What differs
 * between them lies in these marks, so changing one can shift when a controller comes to life, not
 * just how it is found.
 */
#include <climits>

#include "engine/core/Container.h"
#include "game/ads/AdGiftController.h"
#include "game/ads/HarboController.h"
#include "game/ads/InterstitialAdsController.h"
#include "game/ads/TimeSkipRewardAdController.h"
#include "game/analytics/AppEventScreenController.h"
#include "game/analytics/GameAppEventController.h"
#include "game/app/GameInstaller.h"
#include "game/app/GameSoundController.h"
#include "game/app/MemoryGCController.h"
#include "game/app/ResumeController.h"
#include "game/app/downloads/ContentsDownloadController.h"
#include "game/app/notifications/LocalNotificationController.h"
#include "game/board_view/BoardEffectController.h"
#include "game/city/touch/ColliderTouchController.h"
#include "game/city/touch/InteractableController.h"
#include "game/decorations/ChangeObjectController.h"
#include "game/decorations/LobbyObjectController.h"
#include "game/economy/BuffChargingController.h"
#include "game/economy/EnergyController.h"
#include "game/economy/FundController.h"
#include "game/economy/GetEffectController.h"
#include "game/economy/LevelController.h"
#include "game/economy/ProductBuffController.h"
#include "game/economy/RewardController.h"
#include "game/farm_garden/entry/FlowerGardenSwitch.h"
#include "game/farm_garden/factories/FactoryQuestViewController.h"
#include "game/farm_garden/quest_board/BoardQuestController.h"
#include "game/farm_garden/records/FarmController.h"
#include "game/farm_garden/storage/BoardStorageController.h"
#include "game/friends/FriendsController.h"
#include "game/guild/ChatController.h"
#include "game/guild/GuildController.h"
#include "game/lobby_event/LobbyEventController.h"
#include "game/lobby_event/MissionGameEventManager.h"
#include "game/local_event/LocalEventController.h"
#include "game/local_event/dialogue/EventCityBoardQuestController.h"
#include "game/local_event/dialogue/LocalEventDialogueController.h"
#include "game/local_event/lemon/EventQuestController.h"
#include "game/offers/DeepLinkRewardController.h"
#include "game/offers/SubscribeVIPController.h"
#include "game/offers/SubscriptionWatcher.h"
#include "game/offers/VipGiftController.h"
#include "game/offers/piggy_bank/PiggyBankController.h"
#include "game/profile_mail/MailBoxController.h"
#include "game/profile_mail/ProfileImageController.h"
#include "game/profile_mail/UnsentNameController.h"
#include "game/quests/AdditionalItemRewardController.h"
#include "game/quests/CustomQuestController.h"
#include "game/quests/QuestController.h"
#include "game/quests/QuestOrderController.h"
#include "game/quests/QuestPassRateController.h"
#include "game/season/periodical/PeriodicalEventController.h"
#include "game/season/season_pass/SeasonPassController.h"
#include "game/season/season_pass/SeasonPassQuestController.h"
#include "game/season/season_pass/SeasonPassStepController.h"
#include "game/shop/BillingController.h"
#include "game/shop/ShopController.h"
#include "game/shop/targeted/TargetedOffers.h"
#include "game/tutorial/FirstViewController.h"
#include "game/tutorial/GuideController.h"
#include "game/tutorial/GuideStepList.h"
#include "game/ui/BackButtonController.h"
#include "game/ui/ScreenController.h"
#include "game/ui/UIViewController.h"

namespace orvale {

// Keeps nothing of its own: the bindings all go into the caller's container. A new controller
// needs its header among the includes and one line here; none of the types is bound twice.
void ControllerInstaller::Install(Container& container) {
    container.Bind<ContentsDownloadController>();
    // Eager asks for the controller up front, without waiting for something else to request it.
    // Dropping the mark could delay or prevent whatever the controller starts when it is built.
    container.Bind<SeasonPassController>().Eager();
    container.Bind<SeasonPassStepController>().Eager();
    container.Bind<ProductBuffController>();
    // The flower garden and the farm have separate types for inventory, controller, board quests
    // and factory quest view. Each is bound by itself, so a change to one side's binding leaves
    // the other as it was.
    container.Bind<FlowerGardenInventoryController>().Eager();
    container.Bind<FlowerGardenController>().Eager();
    container.Bind<FarmInventoryController>().Eager();
    container.Bind<FarmController>().Eager();
    container.Bind<QuestPassRateController>();
    container.Bind<PiggyBankController>().Eager();
    container.Bind<ShopController>().Eager();
    container.Bind<BillingController>();
    container.Bind<TargetedOffers>();
    // The second type is the interface that this class is bound to, so code can depend on
    // IBoardEffectController without knowing the class. The class has to implement it.
    container.Bind<BoardEffectController, IBoardEffectController>();
    // An interface and the Eager mark can be combined: this one controller answers for
    // IContentPossible and is also asked for up front.
    container.Bind<GuideController, IContentPossible>().Eager();
    container.Bind<GuideServices>();
    container.Bind<GuideStepList>();
    container.Bind<ScreenController>();
    container.Bind<InteractableController>().Eager();
    container.Bind<EnergyController>();
    container.Bind<FundController>().Eager();
    container.Bind<LevelController>().Eager();
    container.Bind<RewardController>().Eager();
    container.Bind<AdditionalItemRewardController>();
    container.Bind<FlowerBoardQuestController>().Eager();
    container.Bind<FarmBoardQuestController>().Eager();
    container.Bind<FlowerGardenSwitch>();
    container.Bind<EventQuestController>().Eager();
    container.Bind<EventCityBoardQuestController>().Eager();
    container.Bind<FlowerGardenFactoryQuestViewController>().Eager();
    container.Bind<FarmFactoryQuestViewController>().Eager();
    // The marks hold for a single binding and are not taken from its neighbours: this controller
    // and the next have none, though the event quest controllers above are Eager.
    container.Bind<QuestController>();
    container.Bind<QuestOrderController>();
    container.Bind<LocalEventDialogueController>().Eager();
    container.Bind<UIViewController>();
    container.Bind<GetEffectController>().Eager();
    container.Bind<GameSoundController>();
    container.Bind<LocalNotificationController>().Eager();
    container.Bind<MailBoxController>().Eager();
    container.Bind<LocalEventController>().Eager();
    container.Bind<FriendsController>().Eager();
    container.Bind<ChangeObjectController>().Eager();
    container.Bind<CustomQuestController>().Eager();
    container.Bind<LobbyEventController>().Eager();
    container.Bind<PeriodicalEventController>();
    container.Bind<MissionGameEventManager>();
    container.Bind<LobbyObjectController>().Eager();
    container.Bind<SeasonPassQuestController>().Eager();
    container.Bind<BackButtonController>();
    container.Bind<GameAppEventController>();
    // An explicit place in the initialising order. Only this binding and DeepLinkRewardController
    // set one here; the others keep the container's default.
    container.Bind<AppEventScreenController>().InitOrder(-1);
    container.Bind<InterstitialAdsController>().Eager();
    container.Bind<AdGiftController>().Eager();
    container.Bind<SubscribeVIPController>().Eager();
    container.Bind<SubscriptionWatcher>();
    container.Bind<VipGiftController>().Eager();
    // INT_MAX is the largest int, so no other binding can be given a higher number, only an equal
    // one. It is what <climits> is included for.
    container.Bind<DeepLinkRewardController, IDeepLinkRewardController>().InitOrder(INT_MAX);
    container.Bind<ProfileImageController>().Eager();
    container.Bind<UnsentNameController>().Eager();
    container.Bind<FirstViewController>();
    container.Bind<ResumeController>();
    container.Bind<ChatController>().Eager();
    container.Bind<TimeSkipRewardAdController>().Eager();
    container.Bind<MemoryGCController>();
    container.Bind<ColliderTouchController>().Eager();
    container.Bind<GuildController>().Eager();
    container.Bind<BuffChargingController>().Eager();
    container.Bind<HarboController>();
}

}  // namespace orvale
