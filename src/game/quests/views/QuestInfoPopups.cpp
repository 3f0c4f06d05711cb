#include "game/quests/views/QuestInfoPopups.h"

#include "engine/base/Design.h"
#include "engine/core/MessageBus.h"
#include "engine/ui/Sprite.h"
#include "game/analytics/AnalyticsController.h"
#include "game/board/BoardMessages.h"
#include "game/board/MergeBoardController.h"
#include "game/board/design/DataItem.h"
#include "game/board/records/MergeBoardLocal.h"
#include "game/board/records/MergeItemLocal.h"
#include "game/board_view/panel/JewelSpendCheck.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/CollectionUtils.h"
#include "game/foundation/LocText.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/inventory/ItemSources.h"
#include "game/lobby_event/LobbyEventController.h"
#include "game/local_event/EventDataLocal.h"
#include "game/local_event/LocalEventDesign.h"
#include "game/local_event/quests/OpenEventViews.h"
#include "game/quests/CustomQuestController.h"
#include "game/quests/QuestController.h"
#include "game/quests/QuestData.h"
#include "game/shop/ShopFrom.h"
#include "game/tutorial/GuideController.h"
#include "game/ui/BubbleupNoticeView.h"
#include "game/ui/ScreenController.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"

namespace orvale {
namespace {

using ReactiveAssistant::OnClickSoundAsObservable;

/// Each of these opens the lemon restaurant.
constexpr std::array LemonQuests{100000, 100010, 100020, 100030};

/// The player is shown how to complete quests before being offered a short cut.
bool KnowsHowToComplete() { return GuideController::Instance->IsFinish(TutorialStep::QuestClear200002); }

bool LacksCurrency(const QuestProgressItem& quest) {
    return std::any_of(quest.Items.begin(), quest.Items.end(),
                       [](const QuestItem& need) { return need.Type == ItemType::None && !need.IsComplete(); });
}

bool LacksOnlyCoins(const QuestProgressItem& quest) {
    return std::all_of(quest.Items.begin(), quest.Items.end(), [](const QuestItem& need) {
        return need.IsComplete() || need.Currencies == Currencies::Coin || need.Currencies == Currencies::Diamond;
    });
}

void ReportFirstTaps(int questId) {
    if (questId == 1000) AnalyticsController::ReportProgress(FirstProgress::First_Quest_Tapped);
    if (questId == 1020) AnalyticsController::ReportProgress(FirstProgress::Second_Quest_Tapped);
}

void CountLobbyClick(LobbyHUDButtonCategory category) {
    if (ScreenController::Instance->ScreenState().Value() == ScreenState::Lobby)
        AnalyticsController::CountButton(category);
}

}  // namespace

ORVALE_COMPONENT(QuestInfoItemPopup)
ORVALE_COMPONENT(QuestInfoLevelPopup)

std::vector<ItemCategory> ChainsToward(ItemType need) {
    std::vector<ItemCategory> chains{DataItem::GetCategory(need)};
    for (const ItemType source : ItemSources::Find(chains.front()))
        if (!AppCommonUtils::Contains(chains, DataItem::GetCategory(source)))
            chains.push_back(DataItem::GetCategory(source));
    return chains;
}

bool WayWaitsInStack(const MergeBoardLocal& board, ItemType need) {
    const std::vector<ItemCategory> chains = ChainsToward(need);
    const auto leads = [&chains](const ItemLocalPtr& item) {
        return item && AppCommonUtils::Contains(chains, DataItem::GetCategory(item->ItemType));
    };
    return std::ranges::any_of(board.Stack.Items(), leads) && std::ranges::none_of(board.BoardItems, leads);
}

void QuestInfoPopup::Bind(Refs& refs) {
    refs("textTitle", _textTitle);
    refs("textDesc", _textDesc);
    refs("areaIcon", _icon);
    refs("rewards", _rewards);
    refs("buttonComplete", _buttonComplete);
    refs("buttonNotComplete", _buttonNotComplete);
}

void QuestInfoPopup::Construct(QuestController& quests, CustomQuestController& customQuests, UserData& user) {
    _questManager = &quests;
    _customQuestController = &customQuests;
    _user = &user;
}

void QuestInfoPopup::Show(bool instantAction, const ViewArgs& args) {
    _quest = ArgAt<QuestProgressPtr>(args).value_or(_quest);
    if (!_quest) return AppUtils::Error("A quest popup was opened without a quest");

    const bool isCustom = _quest->As<ICustomQuestProgress>();
    const auto rewards = isCustom ? CustomQuestController::GetReward(_quest->Id) : QuestData::GetRewardData(_quest->Id);
    _textTitle->SetQuest(*_quest);
    _textDesc->SetQuest(*_quest);
    _icon->SetPicture(*_quest);
    QuestRewardView::ShowAll(_rewards, rewards);
    GetNode()->Set("hasRewards", !rewards.empty());
    ShowGoal();
    BasePopup::Show(instantAction, args);
    FollowProgress();
}

void QuestInfoPopup::OnStartShow() {
    BasePopup::OnStartShow();
    // Back in sight after a popup that opened over it, the collection of an item it needs say: what came meanwhile,
    // coins collected there, shows at once, and whatever comes next follows.
    if (!_quest) return;
    if (const QuestProgressPtr row = Rebuilt()) _quest = row;
    ShowGoal();
    FollowProgress();
}

void QuestInfoPopup::OnStartHide() {
    BasePopup::OnStartHide();
    _whileShown.Clear();
}

void QuestInfoPopup::FollowProgress() {
    _whileShown.Clear();
    // Coins or items may come while the popup stands open: a reward claimed elsewhere, a merge on the board.
    Stream<> changes = _questManager->ObservableQuest();
    if (_quest->As<ICustomQuestProgress>())
        changes = Merge(changes, _customQuestController->ObservableQuestComplete(_quest->Id).AsUnit());
    changes.Subscribe(_whileShown, [this] {
        if (const QuestProgressPtr row = Rebuilt()) {
            _quest = row;
            ShowGoal();
        }
    });
}

QuestProgressPtr QuestInfoPopup::Rebuilt() const {
    if (const auto* slot = _quest->As<ICustomQuestProgress>()) {
        const auto* data = Design::Find<CustomQuestDesign>(_quest->Id);
        return data ? _customQuestController->GetQuestProgress(*data, slot->AreaKey, slot->ObjIndex) : nullptr;
    }
    const QuestDesign* data = QuestData::GetData(_quest->Id);
    if (!data) return nullptr;
    if (_quest->As<QuestProgressLevel>()) return _questManager->GetQuestProgressLevel(*data);
    const IQuestProgress& row = *_quest;
    if (typeid(row) == typeid(QuestProgressItem) && !data->NeedItem.empty())
        return _questManager->GetQuestProgressItem(*data);
    return nullptr;
}

std::string QuestInfoPopup::Picture() const { return _icon->GetComponent<Sprite>()->SpriteName(); }

bool QuestInfoPopup::Complete() {
    const auto* slot = _quest->As<ICustomQuestProgress>();
    const QuestProgressPtr quest = _quest;
    // First, since completing may open the next popup at once. A list that stays in sight under this popup, as the
    // quests' does when this one opens over it by itself at the end of a visit, closes with it: taken off the stack
    // while on screen, it would stay open with nothing that knows of it, and the back key would not close it.
    const Ref<UIView> self = GetComponent<UIView>();
    for (const Ref<UIView>& view : UIView::VisibleViews()) {
        if (view != self && ViewManager().Contains(view) && UIViewController::CheckCantHide(view->ViewName()))
            view->Hide(true);
    }
    ClearStack();
    Hide();

    const bool completed = slot ? _customQuestController->CompleteQuest(quest->Id, slot->AreaKey, slot->ObjIndex)
                                : _questManager->CompleteQuest(quest->Id);
    if (!completed) return false;
    QuestRewardView::EffectReward(_rewards);
    GameSoundController::PlaySfx(SFX::xu_shiming_wanquande);
    if (LobbyEventController::Instance) {
        const int points = slot ? CustomQuestController::GetQuestEventPoints(quest->Id)
                                : QuestController::GetQuestEventPoints(quest->Id);
        LobbyEventController::Instance->AddCurrentEventPoint(points, quest->Id, _buttonComplete->GetNode()->Position(),
                                                             EventPointEarnedCategory::Main_Task);
    }
    return true;
}

void QuestInfoItemPopup::Bind(Refs& refs) {
    QuestInfoPopup::Bind(refs);
    refs("items", _items);
    refs("buttonCantComplete_Event", _buttonCantComplete_Event);
    refs("buttonNotComplete_Event", _buttonNotComplete_Event);
    refs("buttonJewelConversionCoin", _buttonJewelConversionCoin);
    refs("jewelConversionCoinText", _jewelConversionCoinText);
    refs("currentGoldText", _currentGoldText);
    refs("missingCoinsText", _missingCoinsText);
    refs("jewelOffer", _jewelOffer);
    refs("handIcon", _handIcon);
    refs.Optional("targetEventCellViews", _targetEventCellViews);
    refs.Optional("buttonEventInfo", _buttonEventInfo);
    refs.Optional("canEarnEventPointsObjView", _canEarnEventPointsObjView);
    refs.Optional("sourceNote", _sourceNote);
}

void QuestInfoItemPopup::Awake() {
    OnClickSoundAsObservable(_buttonComplete).Subscribe(this, [this] { OnClickComplete(false); });
    OnClickSoundAsObservable(_buttonJewelConversionCoin).Subscribe(this, [this] { OnClickComplete(true); });
    Merge(OnClickSoundAsObservable(_buttonNotComplete), OnClickSoundAsObservable(_buttonNotComplete_Event))
        .Subscribe(this, [this] { OnClickNotComplete(); });
    // The hand stays on the stack until what the need comes from is out.
    MessageBus::Receive<ItemStackPop>().Subscribe(this, [this](const ItemStackPop& popped) {
        if (!AppCommonUtils::Contains(_pointedChains, DataItem::GetCategory(popped.ItemType))) return;
        _pointedChains.clear();
        MessageBus::Publish(GuideHand{false, GuideHandType::MainPlate_StackButton});
    });
    if (_buttonEventInfo) {
        // How the event that the quest concerns is played.
        OnClickSoundAsObservable(_buttonEventInfo).Subscribe(this, [this] {
            const std::string event = EventOfQuest();
            UIViewController::ShowView(event == "CityMan"    ? ViewDB::TutorialEventCityManStart
                                       : event == "Fortress" ? ViewDB::TutorialEventFortressStart
                                                             : ViewDB::TutorialLemon);
        });
    }
    OnClickSoundAsObservable(_buttonCantComplete_Event).Subscribe(this, [this] {
        CountLobbyClick(LobbyHUDButtonCategory::ETC);
        ExplainEventObstacle();
    });
}

void QuestInfoItemPopup::ShowGoal() {
    const auto& quest = dynamic_cast<const QuestProgressItem&>(*_quest);
    const bool isReady = quest.IsComplete();
    const bool waitsForEvent = IsMainQuest() && QuestController::IsEventAlreadyProgress(quest.Id);

    // The marks of the event that the quest opens or pays into; the lemon grove's for event coins.
    const std::string event = EventOfQuest();
    const QuestDesign* row = IsMainQuest() ? QuestData::GetData(quest.Id) : nullptr;
    const bool concernsEvent = row && (!event.empty() || std::ranges::count(row->NeedItem, "EventCoin") > 0);
    for (const auto& mark : _targetEventCellViews) {
        if (concernsEvent) mark->CheckTargetEvent(event);
        else mark->GetNode()->SetActive(false);
    }
    if (_buttonEventInfo) _buttonEventInfo->SetActive(concernsEvent);
    QuestScrollerRowCellItemItemInfoView::ShowAll(_items, quest);
    // Only what stands on the board counts: one that lies in storage must be put there first.
    GetNode()->Set("storedNeed", std::ranges::any_of(quest.Items, &QuestScrollerRowCellItemItemInfoView::IsStored));
    ShowSources(quest);
    _buttonComplete->SetActive(isReady && !waitsForEvent);
    _buttonCantComplete_Event->SetActive(isReady && waitsForEvent);
    _buttonNotComplete->SetActive(!isReady && !LacksCurrency(quest));
    _buttonNotComplete_Event->SetActive(!isReady && LacksCurrency(quest));
    _handIcon->SetActive(isReady && !KnowsHowToComplete());
    ShowJewelOffer();
    SetText(GetPoint());
    if (isReady && IsMainQuest()) ReportFirstTaps(quest.Id);
}

void QuestInfoItemPopup::ShowSources(const QuestProgressItem& quest) {
    if (!_sourceNote) return;
    std::vector<ItemType> missing;
    for (const QuestItem& need : quest.Items)
        if (need.Type != ItemType::None && !need.IsComplete()) missing.push_back(need.Type);
    GetNode()->Set("sourceNeed", !missing.empty());
    if (missing.empty()) return;
    // One item missing is named with what gives it, the first of the sources that its book lists; several, or one that
    // no table gives, are left to their books.
    const std::vector<ItemType> sources =
        missing.size() == 1 ? ItemSources::Find(DataItem::GetCategory(missing.front())) : std::vector<ItemType>{};
    if (sources.empty()) return AppUtils::LocFormat(_sourceNote, "Quest_NeedSources");
    // Named as the player has it now: a box merged into the next, which gives the item too, is that box.
    AppUtils::LocFormat(
        _sourceNote, "Quest_NeedSource", DataItem::GetNameLoc(missing.front()),
        DataItem::GetNameLoc(ItemSources::Held(sources.front(), DataItem::GetCategory(missing.front()))));
}

int QuestInfoItemPopup::GetPoint() {
    const auto& events = LobbyEventController::Instance;
    if (!events || events->GetCurrentEvents(EventPointEarnedCategory::Main_Task).empty()) return 0;
    return IsMainQuest() ? QuestController::GetQuestEventPoints(_quest->Id)
                         : CustomQuestController::GetQuestEventPoints(_quest->Id);
}

void QuestInfoItemPopup::SetText(int point) {
    if (_canEarnEventPointsObjView) _canEarnEventPointsObjView->SetText(point);
}

void QuestInfoItemPopup::ShowJewelOffer() {
    const QuestNeeds needs = IsMainQuest() ? QuestData::GetNeedItem(_quest->Id) : QuestNeeds();
    const int price = needs.JewelsForMissingCoins();
    _jewelOffer->SetActive(price > 0 && KnowsHowToComplete());
    // Grey while items are missing too, yet a tap says what to do first.
    _buttonJewelConversionCoin->GetNode()->Set("greyed", !LacksOnlyCoins(*_quest->As<QuestProgressItem>()));
    _jewelConversionCoinText->SetText(price);
    // Beside the purse, what the diamonds pay for: a price in diamonds under a coin task reads as a mistake alone.
    AppUtils::LocFormat(_missingCoinsText, "Quest_ForMissingCoins", needs.MissingCoins());
    _currentGoldText->SetText(_user->Gold.Value());
}

std::string QuestInfoItemPopup::EventOfQuest() const {
    const QuestDesign* row = IsMainQuest() ? QuestData::GetData(_quest->Id) : nullptr;
    if (!row) return {};
    if (row->LocalEvent) return row->LocalEvent.Key;
    return row->NeedEvent;
}

bool QuestInfoItemPopup::ExplainEventObstacle() const {
    const QuestDesign* data = IsMainQuest() ? QuestData::GetData(_quest->Id) : nullptr;
    if (!data || !data->OpensEvent()) return false;

    const EventDataLocal& events = *_user->EventDataLocal;
    if (const LocalEventDesign* running = QuestController::IsEventAlreadyProgress(data->Id)) {
        const char* term = events.CheckGetReward() ? "UIEvent_AlreadyProgressGetReward" : "UIEvent_AlreadyProgress";
        BubbleupNoticeView::Toast(AppUtils::LocFormat(term, AppUtils::LocFormat(running->NameKey)));
        return true;
    }
    const DateTime restsUntil = events.GetLatestFinishedTime(data->LocalEvent.Key).AddHours(data->LocalEvent->Cooltime);
    const TimeSpan rest = restsUntil - AppUtils::GetGameTime();
    if (data->LocalEvent->Cooltime <= 0 || rest <= TimeSpan::Zero()) return false;
    const std::string time = Format("{0}:{1}", static_cast<int>(rest.TotalHours()), rest.ToString("mm':'ss"));
    BubbleupNoticeView::Toast(AppUtils::LocFormat("UIEvent_StillCooltime", time));
    return true;
}

void QuestInfoItemPopup::OnClickComplete(bool isJewelConversionCoin) {
    if (!IsShown() || ExplainEventObstacle()) return;
    if (isJewelConversionCoin && !LacksOnlyCoins(*_quest->As<QuestProgressItem>())) {
        BubbleupNoticeView::ToastBeside(_buttonJewelConversionCoin, AppUtils::LocFormat("Quest_JewelsForCoinsOnly"));
        return;
    }
    if (isJewelConversionCoin && AskBeforeSpending()) return;
    Finish(isJewelConversionCoin);
}

bool QuestInfoItemPopup::AskBeforeSpending() {
    // Nothing to pay, or more than the player has, goes on at once: it spends nothing, and a short purse leads to
    // the shop.
    const int price = QuestData::GetNeedItem(_quest->Id).JewelsForMissingCoins();
    if (price <= 0 || _user->Jewel.Value() < price) return false;
    const auto check = UIViewController::GetView<JewelSpendCheck>(ViewDB::JewelCheck);
    if (!check) return true;
    const QuestDesign* row = QuestData::GetData(_quest->Id);
    const std::string title = row ? AppUtils::LocFormat(row->Title) : "";
    // The diamonds pay for the coins that are missing; those the player holds are spent as well, and the question says
    // so.
    std::string question = AppUtils::LocFormat("Quest_JewelCheck", title, JewelSpendCheck::Diamonds(price));
    const QuestNeeds needs = QuestData::GetNeedItem(_quest->Id);
    if (const std::string coinsToo = JewelSpendCheck::CoinsToo(_user->Gold.Value(), needs.MissingCoins());
        !coinsToo.empty())
        question += "\n" + coinsToo;
    check->Ask(Picture(), question, price, [self = Ref(this), id = _quest->Id] {
        // The answer counts only for the quest that asked, while it still lacks nothing but coins.
        if (!self || !self->IsShown() || !self->_quest || self->_quest->Id != id) return;
        const auto* needs = self->_quest->As<QuestProgressItem>();
        if (needs && LacksOnlyCoins(*needs)) self->Finish(true);
    });
    return true;
}

void QuestInfoItemPopup::Finish(bool isJewelConversionCoin) {
    const int id = _quest->Id;
    const bool isMainQuest = IsMainQuest();
    if (Complete()) {
        if (isMainQuest && AppCommonUtils::Contains(LemonQuests, id))
            AnalyticsController::LogEvent_RESTAURANT_STARTS(QuestData::GetData(id));
        MessageBus::Publish(LimitVipPointChange{});
    } else if (isJewelConversionCoin && QuestData::GetNeedItemWithJewel(id).Lacks(Currencies::Diamond)) {
        UIViewController::ShowView(ViewDB::Shop, {std::string("Diamonds"), ShopFrom::Lobby});
    }
}

void QuestInfoItemPopup::OnClickNotComplete() {
    CountLobbyClick(LobbyHUDButtonCategory::Find);
    // A need whose way waits in the reward stack is not to be found on the board: the hand shows the stack.
    _pointedChains.clear();
    const MergeBoardLocal& board = *_user->GetBoard(MergeBoardIdent::Main);
    const auto* needs = _quest ? _quest->As<QuestProgressItem>() : nullptr;
    for (const QuestItem& need : needs ? needs->Items : std::vector<QuestItem>{}) {
        if (need.Type == ItemType::None || need.IsComplete() || !WayWaitsInStack(board, need.Type)) continue;
        for (const ItemCategory chain : ChainsToward(need.Type))
            if (!AppCommonUtils::Contains(_pointedChains, chain)) _pointedChains.push_back(chain);
    }
    ScreenController::Instance->Transition(ScreenState::MissionGame, [pointing = !_pointedChains.empty()] {
        MergeBoardController::Instance->Init(MergeBoardIdent::Main);
        MessageBus::Publish(GuideHand{pointing, GuideHandType::MainPlate_StackButton});
    });
    if (IsShown()) Hide();
}

void QuestInfoLevelPopup::Bind(Refs& refs) {
    QuestInfoPopup::Bind(refs);
    refs("textLevel", _textLevel);
}

void QuestInfoLevelPopup::Awake() {
    OnClickSoundAsObservable(_buttonComplete).Subscribe(this, [this] {
        if (IsShown()) Complete();
    });
    _buttonNotComplete->OnClick().Subscribe(
        this, [] { BubbleupNoticeView::Toast(AppUtils::LocFormat("LevelNotEnough_Tips_01")); });
}

void QuestInfoLevelPopup::ShowGoal() {
    _textLevel->SetText(dynamic_cast<const QuestProgressLevel&>(*_quest).LevelGoal);
    _buttonComplete->SetActive(_quest->IsComplete());
    _buttonNotComplete->SetActive(!_quest->IsComplete());
}

}  // namespace orvale
