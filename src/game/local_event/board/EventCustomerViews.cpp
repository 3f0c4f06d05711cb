// The lemon grove's customers: each open order stands in a slot beside the board, and is served by a tap once the
// board holds everything it asks for.

#include "engine/anim/Tweens.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Task.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/app/GameSoundController.h"
#include "game/app/Invalidate.h"
#include "game/board/MergeBoardController.h"
#include "game/board/design/DataItem.h"
#include "game/data/AtlasConfig.h"
#include "game/economy/GetEffectController.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/inventory/views/ItemInfoPopup.h"
#include "game/lobby_event/LobbyEventController.h"
#include "game/local_event/LocalEventController.h"
#include "game/local_event/lemon/EventQuestController.h"
#include "game/local_event/lemon/EventQuestData.h"
#include "game/ui/ScreenController.h"

#include <algorithm>
#include <functional>

namespace orvale {
namespace {

constexpr float PopTime = 0.25f;

// False as well while there is no board controller, so callers need no null check of their own.
bool OnEventBoard() {
    const IMergeBoardController* boards = MergeBoardController::Instance.Get();
    return boards && LocalEventController::IsEventBoard(boards->BoardIdent().Value());
}

// Null when the grove has no such quest; both callers test for it.
const IDesignEventQuest* Row(int id) { return EventQuestData::GetData(MergeBoardIdent::LemonTree, id); }

}  // namespace

/// One need on a customer's card, with its done mark while the board can supply it.
class EventNeedItemView final : public Component {
public:
    void Construct(EventQuestController& quests) { _quests = &quests; }

    void SetData(ItemType type, int count) {
        _itemType = type;
        AtlasConfig::SetItemIcon(type, _imageIcon);
        _count->SetText(Format("{0}", count));
        _count->GetNode()->SetActive(count > 1);
        // Drops the subscription for the former need, which would otherwise go on switching the
        // marks of the new one.
        _tracking.Clear();
        _quests->ObservableHasQuestItem(type, count).Subscribe(_tracking, [this](bool met) {
            for (const Ref<Node>& mark : _goComplete) mark->SetActive(met);
            // The info button gives way to the done mark: a need that is met no longer offers its
            // item's popup.
            _buttonInfo->GetNode()->SetActive(!met);
        });
    }
    // Freezes the marks as they are. EventCustomer calls this before it completes the quest.
    void Dispose() { _tracking.Clear(); }
    ItemType GetItemType() const { return _itemType; }

private:
    void Bind(Refs& refs) override {
        refs("goComplete", _goComplete);
        refs("imageIcon", _imageIcon);
        refs("buttonInfo", _buttonInfo);
        refs("count", _count);
    }
    void Awake() override {
        ReactiveAssistant::OnClickSoundAsObservable(_buttonInfo).Subscribe(this, [this] {
            ItemInfoPopup::CheckAndShow(_itemType, true);
        });
    }

    EventQuestController* _quests = nullptr;
    std::vector<Ref<Node>> _goComplete;
    Ref<Sprite> _imageIcon;
    Ref<Button> _buttonInfo;
    Ref<Label> _count;
    ItemType _itemType = ItemType::None;
    // Apart from the component's own lifetime, so the need can be let go while the view lives on.
    Lifetime _tracking{this};
};

/// One customer: the order of one quest, served by a tap once the board holds its needs.
class EventCustomer final : public Component {
public:
    // Taps are wired before SetEventId names an order, and the test for id 0 holds them off until
    // then. First stands behind Where, so that an early tap does not use up the one serving.
    void Construct(EventQuestController& quests, ScreenController& screens) {
        _quests = &quests;
        // Taps before the board holds everything only sound; the first one after serves, once.
        ReactiveAssistant::OnClickSoundAsObservable(_buttonClick)
            .Where([this] { return _eventQuestId != 0 && _quests->IsQuestComplete(_eventQuestId); })
            .First()
            .Subscribe(this, [this] { Complete(); });
        // Clears what the prefab carries there. Construct must therefore run before SetEventId,
        // whose need views this would remove.
        _transformNeedItemParent->DestroyChildren();
        screens.ScreenState().Subscribe(this, [this](ScreenState state) {
            // Any other screen removes the customer at once, even in the middle of leaving.
            if (state != ScreenState::MissionGame) GetNode()->Destroy();
        });
    }

    void SetEventId(int eventQuestId, std::function<void(int)> showDialog) {
        // Away from an event board nothing is set: the id stays 0 and taps do nothing.
        if (!OnEventBoard()) return;
        _onShowDialog = std::move(showDialog);
        // A node named "Customer" with quest 7 becomes "Customer_7".
        GetNode()->SetName(Format("{0}_{1}", GetNode()->Name(), eventQuestId));
        _textDevId->SetText("");
        _eventQuestId = eventQuestId;

        const IDesignEventQuest* row = Row(eventQuestId);
        if (!row) return;
        // An actor without a picture keeps the sprite the card already has.
        if (const std::string picture = CustomerPicture(row->Actor()); !picture.empty())
            _imageCustomer->SetSprite(picture);
        if (!_imageCustomer->SpriteName().empty()) _imageCustomer->SetNativeSize();
        _textRewardCoin->SetText(Format("{0}", row->RewardEventCoin()));
        _textDialog->SetText(AppUtils::LocFormat(row->CompleteDialogue()));
        // Each need gets its own view, which follows the board by itself; the call after it ties
        // the card's colour to the need.
        for (const auto& [type, count] : EventQuestData::GetNeedItem(MergeBoardIdent::LemonTree, eventQuestId)) {
            const Ref<EventNeedItemView> view = Instantiate<EventNeedItemView>(_needPrefab, _transformNeedItemParent);
            view->SetData(type, count);
            OnSetQuestState(type, count);
        }
        // Comes after the id is set, because GetPoint looks the points up by it.
        SetText(GetPoint());
    }

    int GetPoint() const {
        LobbyEventController* lobby = LobbyEventController::Instance.Get();
        // Without a running event that earns from Lemon_Task the points are 0, which makes SetText
        // hide the badge.
        if (!lobby || lobby->GetCurrentEvents(EventPointEarnedCategory::Lemon_Task).empty()) return 0;
        return _quests->GetQuestEventPoints(_eventQuestId);
    }
    void SetText(int point) {
        _points->SetText(Format("+{0}", point));
        // Hides the parent, so the label's surroundings go with it: 5 shows "+5", while 0 shows
        // nothing.
        _points->GetNode()->Parent()->SetActive(point > 0);
    }

    /// The card is green while the board holds this need; with several needs the last one decides.
    void OnSetQuestState(ItemType type, int count) {
        // Leaves one subscription at a time, so two needs cannot repaint the card against each
        // other.
        _colouring.Clear();
        _quests->ObservableHasQuestItem(type, count).Subscribe(_colouring, [this](bool met) { Colour(met); });
    }
    void Dispose() { _colouring.Clear(); }

    int EventQuestId() const { return _eventQuestId; }

private:
    /// Green while the board holds the need.
    void Colour(bool met) {
        // Set before the check below, so a card without the three images still gets its "ready"
        // state.
        GetNode()->Set("ready", met);
        if (!_imageBg || !_imageFrame || !_imageLine) return;
        _imageBg->SetSprite(
            AtlasConfig::GetSprite(AtlasType::AtlasUIPasture, met ? "Ui_pasture_tesk_green" : "Ui_pasture_tesk"));
        _imageFrame->SetSprite(met ? AtlasConfig::GetSprite(AtlasType::AtlasUIPasture, "UI_frame_Ranch_Green")
                                   : AtlasConfig::GetSprite(AtlasType::AtlasUIMain, "UI_frame"));
        _imageLine->SetColor(met ? Color::Rgb(0x6ea175) : Color::Rgb(0xd8b48e));
    }

    void Bind(Refs& refs) override {
        refs("textRewardCoin", _textRewardCoin);
        refs("textDevId", _textDevId);
        refs("textDialog", _textDialog);
        refs("imageCustomer", _imageCustomer);
        refs("imageXP", _imageXP);
        refs("imageCoin", _imageCoin);
        refs("needPrefab", _needPrefab);
        refs("transformNeedItemParent", _transformNeedItemParent);
        refs("transformQuest", _transformQuest);
        refs("transformDialog", _transformDialog);
        refs("buttonClick", _buttonClick);
        refs("points", _points);
        // A card may lack these three. Colour then leaves the images alone.
        refs.Optional("imageBg", _imageBg);
        refs.Optional("imageFrame", _imageFrame);
        refs.Optional("imageLine", _imageLine);
    }

    void Start() override {
        // Starts from nothing and pops up to full size; OutBack overshoots a little before it
        // settles.
        GetNode()->SetScale(0);
        Tweens::Scale(GetNode(), 1, PopTime).SetEase(Ease::OutBack);
        _transformDialog->SetScale(0);
        _transformDialog->SetActive(true);
    }

    static std::string CustomerPicture(const std::string& actor) {
        std::string name = "customer_lemon_" + actor;
        // The lookup name is all lower case: actor "Anna" gives "customer_lemon_anna". The
        // parameter is unsigned char because tolower is undefined for negative values.
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
        return AtlasConfig::GetEventCustomer(name);
    }

    void Complete() {
        // The needs stop following the board before CompleteQuest runs, so changes it makes there
        // cannot take the done marks away again.
        for (const Ref<EventNeedItemView>& need :
             _transformNeedItemParent->GetComponentsInChildren<EventNeedItemView>())
            need->Dispose();
        const int id = _eventQuestId;
        const Vec2 from = _buttonClick->GetNode()->Position();
        // The positions in the result serve as starting points for the flights below.
        const auto taken = _quests->CompleteQuest(id);
        const auto needs = _transformNeedItemParent->GetComponentsInChildren<EventNeedItemView>();
        for (const auto& item : taken) {
            // Matches by type and takes the first hit, so two pieces of one type fly to the same
            // need. A type without a view gets no flight.
            const auto view = std::ranges::find(needs, item.type, &EventNeedItemView::GetItemType);
            if (view != needs.end()) GetEffectController::Get(item.type, item.position, *view);
        }
        // Without a lobby controller the serving goes on and simply adds no points.
        if (LobbyEventController::Instance) {
            LobbyEventController::Instance->AddCurrentEventPoint(_quests->GetQuestEventPoints(id), id, from,
                                                                 EventPointEarnedCategory::Lemon_Task);
        }
        if (GameSoundController::Instance) GameSoundController::PlaySfx(SFX::xu_qingqiao_jingyan);
        // Not awaited: Complete returns while the farewell plays on.
        Leave();
    }

    /// The rest of the serving is the customer's own: it ends with it, and takes the customer away however it ends.
    Task<> Leave() {
        // Stands first so that it covers every way out of the coroutine. It holds its own
        // reference to the node and tests it, since a screen change may have destroyed the node
        // already.
        const Finally gone([node = GetNode()] {
            if (node) node->Destroy();
        });
        // The card takes no more taps during the farewell.
        GetNode()->SetBlocksRaycasts(false);
        // The waits and tweens from here add up to 5: 1 + 0.25 + 2.5 + 0.25 + 1. The slot stays
        // taken for all of it, since the node is destroyed only at the end.
        co_await Delay(1);
        GetEffectController::Get(_imageXP->SpriteName(), _imageXP->GetNode()->Position(),
                                 FindInjected("RectTransformEventButton"));
        GetEffectController::Get(_imageCoin->SpriteName(), _imageCoin->GetNode()->Position(),
                                 FindInjected("RectTransformEventCoin"), Invalidate::TargetType::EventCoin);
        // The order folds away before the bubble opens, and the next wait gives time to read
        // before the customer shrinks.
        co_await Tweens::Scale(_transformQuest, 0, PopTime).SetEase(Ease::InBack);
        if (_onShowDialog) _onShowDialog(_eventQuestId);
        co_await Delay(2.5);
        co_await Tweens::Scale(GetNode(), 0, PopTime).SetEase(Ease::InBack);
        co_await Delay(1);
    }

    EventQuestController* _quests = nullptr;
    Ref<Label> _textRewardCoin, _textDevId, _textDialog, _points;
    Ref<Sprite> _imageCustomer, _imageXP, _imageCoin, _imageBg, _imageFrame, _imageLine;
    Prefab _needPrefab;
    Ref<Node> _transformNeedItemParent, _transformQuest, _transformDialog;
    Ref<Button> _buttonClick;
    // 0 means that no order has been given yet.
    int _eventQuestId = 0;
    std::function<void(int)> _onShowDialog;
    Lifetime _colouring{this};
};

/// A place beside the board where one customer stands.
class EventCustomerSlotView final : public Component {
public:
    // Goes by the node's children, not by _customer: the slot is free again once the customer's
    // node is gone, and nobody has to report it.
    bool IsEmpty() const { return GetNode() && GetNode()->ChildCount() == 0; }
    void Set(Ref<EventCustomer> customer) { _customer = std::move(customer); }

private:
    Ref<EventCustomer> _customer;
};

/// The row of customer slots beside the lemon grove's board, and the bubble in which the served ones speak.
class EventCustomerViewController final : public Component {
public:
    void Construct(EventQuestController& quests, ScreenController& screens, IMergeBoardController& boards) {
        _quests = &quests;
        _boards = &boards;
        // Entering the mission screen starts the arrivals; any other screen calls them off.
        screens.ScreenState().BatchFrame().Subscribe(
            this, [this](ScreenState state) { state == ScreenState::MissionGame ? InitQuest() : Dispose(); });
        // Switches the whole row, so the customers are out of sight on other boards.
        boards.BoardIdent().Subscribe(
            this, [this](MergeBoardIdent board) { SetActive(board == MergeBoardIdent::LemonTree); });
    }

    void ShowDialog(int eventQuestId) {
        if (!_textDialog || !_transformDialog || !OnEventBoard()) return;
        const IDesignEventQuest* row = Row(eventQuestId);
        if (!row) return;
        _textDialog->SetText(AppUtils::LocFormat(row->CompleteDialogue()));
        // Ends a tween still running from the previous speaker before the scale is reset;
        // otherwise it would go on writing the scale against the new one.
        Tweens::Kill(_transformDialog);
        _transformDialog->SetScale(0);
        Tweens::Scale(_transformDialog, 1, PopTime).SetDelay(0.15f).SetEase(Ease::OutBack);
    }

    // Ends the subscription to new quests and also the arrivals still waiting, since both hang on
    // _cts.
    void Dispose() { _cts.Clear(); }

private:
    void Bind(Refs& refs) override {
        refs("customerPrefab", _customerPrefab);
        refs("slots", _slots);
        refs("transformDialog", _transformDialog);
        refs("textDialog", _textDialog);
    }

    void InitQuest() {
        // Without this a second entry would subscribe twice and bring each customer in twice.
        Dispose();
        const ReactiveList<int>* opened = _quests->QuestOpened();
        // With no list there is nothing to follow either; the next entry to the mission screen
        // asks again.
        if (!opened) return;
        // Orders already open come in after 0.5, those added later after 5. The arrivals wait side
        // by side, not one after another.
        for (const int id : opened->Items()) AddQuest(id, 0.5);
        opened->ObserveAdd().Subscribe(_cts,
                                       [this](const ReactiveList<int>::Event& added) { AddQuest(added.Value, 5); });
    }

    // Passes _cts as the Owner, so that Dispose can stop an arrival while the controller lives on.
    // Arrive is static and gets the controller as `self` for this reason.
    Task<> AddQuest(int eventQuestId, double delay) { return Arrive(_cts, this, eventQuestId, delay); }

    static Task<> Arrive(Owner, EventCustomerViewController* self, int eventQuestId, double delay) {
        co_await Delay(delay);
        // While all slots are taken the arrival looks again every 0.2, so orders beyond the number
        // of slots wait for someone to leave.
        Ref<EventCustomerSlotView> slot;
        while (!(slot = self->EmptySlot())) co_await Delay(0.2);
        // No co_await lies between finding the slot and filling it, so two waiting arrivals cannot
        // take the same one.
        const Ref<EventCustomer> customer = Instantiate<EventCustomer>(self->_customerPrefab, slot);
        slot->Set(customer);
        // The served customer hands its id back through this, and the shared bubble speaks its
        // line.
        customer->SetEventId(eventQuestId, [self](int id) { self->ShowDialog(id); });
        if (self->_transformDialog) {
            // Folded to nothing but active, so ShowDialog only has to scale it up.
            self->_transformDialog->SetScale(0);
            self->_transformDialog->SetActive(true);
        }
    }

    // The first free slot in bound order: with slots 0 and 2 free it gives 0. An empty reference
    // tells Arrive to keep waiting.
    Ref<EventCustomerSlotView> EmptySlot() const {
        for (const Ref<EventCustomerSlotView>& slot : _slots)
            if (slot && slot->IsEmpty()) return slot;
        return {};
    }

    EventQuestController* _quests = nullptr;
    IMergeBoardController* _boards = nullptr;
    Prefab _customerPrefab;
    std::vector<Ref<EventCustomerSlotView>> _slots;
    Ref<Node> _transformDialog;
    Ref<Label> _textDialog;
    Lifetime _cts{this};
};

ORVALE_COMPONENT(EventNeedItemView)
ORVALE_COMPONENT(EventCustomer)
ORVALE_COMPONENT(EventCustomerSlotView)
ORVALE_COMPONENT(EventCustomerViewController)

}  // namespace orvale
