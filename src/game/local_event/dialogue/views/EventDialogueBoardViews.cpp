// Beside the story boards: the customer who asks for the next request, the marker of a choice that waits, and the
// story's button with its progress.

#include "engine/base/Design.h"
#include "engine/base/Enum.h"
#include "engine/base/Format.h"
#include "engine/core/Container.h"
#include "engine/core/Log.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "game/app/GameSoundController.h"
#include "game/board/MergeBoardController.h"
#include "game/city_objects/CharacterDesign.h"
#include "game/city_objects/CharacterEnums.h"
#include "game/data/AtlasConfig.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/inventory/views/ItemInfoPopup.h"
#include "game/lobby_event/LobbyEventController.h"
#include "game/local_event/EventDataLocal.h"
#include "game/local_event/LocalEventController.h"
#include "game/local_event/LocalEventDesign.h"
#include "game/local_event/LocalEventDialogueQuestDesign.h"
#include "game/local_event/board/EventBoardSideViews.h"
#include "game/local_event/dialogue/EventCityBoardQuestController.h"
#include "game/local_event/dialogue/LocalEventDialogueController.h"
#include "game/local_event/dialogue/LocalEventDialogueQuestData.h"
#include "game/local_event/dialogue/views/EventDialogueViews.h"
#include "game/tutorial/IContentPossible.h"
#include "game/ui/ScreenController.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"

#include <cmath>

namespace orvale {
namespace {

using Row = LocalEventDialogueQuestDesign;

/// True on each frame in which the player stands on `board`'s screen; false whenever they leave the board screen.
struct OnBoard {
    Stream<> entered;
    Stream<> left;
};

// Combines the screen with the board, so a change of either can report an entry. Leaving looks at
// the screen alone: a change of board while the screen stays MissionGame does not signal it.
OnBoard WatchBoard(ScreenController& screens, IMergeBoardController& boards, MergeBoardIdent board) {
    const auto here = screens.ScreenState().CombineLatest(
        boards.BoardIdent(),
        [board](ScreenState screen, MergeBoardIdent on) { return screen == ScreenState::MissionGame && on == board; });
    return {
        here.WhereTrue().AsUnit().BatchFrame(),
        screens.ScreenState().Where([](ScreenState screen) { return screen != ScreenState::MissionGame; }).AsUnit()};
}

/// Handing in the request from the board, owned by the story so that it finishes when its customer is gone. One at
/// a time; the needs are looked at again just before they are taken.
Task<> CompleteOnBoard(Owner, LocalEvent event, Ref<LocalEventDialogueController> chain,
                       std::shared_ptr<EventDataLocal> record) {
    // The row is read once and kept, because the chain's current request changes as soon as the
    // story is moved on below.
    const Row* row = chain->GetCurrentQuestData();
    if (!row || !chain->IsCompletableQuest(row)) co_return;
    // The guard is a local of the coroutine, so it lives across each co_await below until the task
    // ends, by whichever co_return.
    const LocalEventDialogueController::CompletionGuard guard(*chain);
    if (!guard.acquired) co_return;

    // The story shows its lines up to the request; lines passed this way pay nothing.
    record->SetDialogueID(row->Index);
    GameSoundController::PlaySfx(SFX::xu_shiming_wanquande);

    Ref<EventDialoguePopup> popup;
    // ShowView<CityManDialoguePopup> hands back the popup itself. The fortress popup is reached
    // through its static Instance, which its Construct sets, so the task first waits for the view
    // if there is no instance yet.
    if (event == LocalEvent::CityMan) {
        popup = UIViewController::ShowView<CityManDialoguePopup>(ViewDB::CityManDialogue);
    } else if (event == LocalEvent::Fortress) {
        UIViewController::ShowView(ViewDB::FortressDialogue);
        if (!FortressDialoguePopup::Instance)
            co_await UIViewController::Instance->WaitUntilShowForce(ViewDB::FortressDialogue);
        popup = FortressDialoguePopup::Instance;
    } else {
        // Other events have no story screen here, so the task ends before any need is taken or any
        // point is paid.
        co_return;
    }
    if (!popup) co_return;
    // The list loads over several frames, and GetLastDialogueItem searches cells that GetCellView
    // enters as they are bound. Asked too early, it could hand back a cell of the popup's last
    // showing, or none.
    co_await popup->WaitUntilReload();
    // The popup may have gone during the wait, so its reference is tested again before use, as the
    // cell's is below.
    const Ref<EventDialogueItemView> cell = popup ? popup->GetLastDialogueItem() : Ref<EventDialogueItemView>();
    if (!cell) co_return;
    if (const auto strip = cell->GetNode()->GetComponentInChildren<EventQuestRewardItemView>()) strip->ShowGetFX();

    if (!chain || !chain->IsCompletableQuest(row)) co_return;
    // From here to SetDialogueID nothing suspends, so the needs are taken, the points given and
    // the story moved on in one go. A co_await in between would let other code see a request that
    // is paid but still current.
    chain->CompleteQuest(*row);
    if (LobbyEventController::Instance)
        LobbyEventController::Instance->AddCurrentEventPoint(
            chain->GetQuestEventPoints(row), row->Index,
            cell->GetCompleteBtn() ? cell->GetCompleteBtn()->GetNode()->Position() : Vec2{},
            row->LocalEventKey == EnumName(LocalEvent::Fortress) ? EventPointEarnedCategory::Fortress_Task
                                                                 : EventPointEarnedCategory::CityMan_Task);
    // The story moves on before the effect, because StartGetRewardFX ends by binding the cell
    // again through SetView, which compares the row with the place reached.
    record->SetDialogueID(chain->GetNextIndex(*row));
    if (cell) co_await cell->StartGetRewardFX();
}

}  // namespace

/// The portrait of the one who asks.
class EventDialogueQuestCustomerProfileView final : public Component {
public:
    // Shows the actor as a large illustration where the atlas has one for the expression, and
    // otherwise as a profile icon. One of the two images is switched on and the other off, so
    // nothing of an earlier row stays behind. A row without an actor hides the view.
    void SetData(const Row& row) {
        if (row.Actor.empty()) {
            GetNode()->SetActive(false);
            _imageIllust->GetNode()->SetActive(false);
            _imageProfile->GetNode()->SetActive(false);
            return;
        }
        GetNode()->SetActive(true);
        const CharacterDesign* character = Design::Find<CharacterDesign>(row.Actor);
        if (!character) {
            Log::Error(row.Actor + " does not exist in character table!");
            return;
        }
        // An expression that cannot be read is logged and leaves 0 in use, the first expression.
        int expression = 0;
        if (const auto parsed = EnumFromName<DialogueExpressionType>(row.Expression)) {
            expression = static_cast<int>(*parsed);
        } else {
            Log::Error(Format("{0} expression {1} matching!, {2}", row.Key, row.Expression, "no such expression"));
        }
        // Expressions count from 0 but sprite names from 1, so expression 2 asks for the
        // illustration's name with "_3" at its end. An empty answer leads on to the profile icon
        // below.
        if (const std::string illust =
                AtlasConfig::GetSceneGameIcon(Format("{0}_{1}", character->Illust, expression + 1));
            !illust.empty()) {
            _imageIllust->GetNode()->SetActive(true);
            _imageProfile->GetNode()->SetActive(false);
            _imageIllust->SetSprite(illust);
            const Ref<Node> node = _imageIllust->GetNode();
            float scale = 0.7f;
            if (row.Actor == "Helena" || row.Actor == "Arthur") scale = 1;
            // This character is drawn smaller and 130 units to the right. The offset is added to
            // the remembered place, not to the node's present position, so repeated calls do not
            // push the picture further each time.
            if (row.Actor == "Conti") {
                scale = 0.5f;
                node->SetLocalPosition(_illustPlace + Vec2{130, 0});
            } else {
                // Puts the picture back in its own place, which an earlier row for the shifted
                // character may have changed.
                node->SetLocalPosition(_illustPlace);
            }
            node->SetScale(scale);
            return;
        }
        _imageIllust->GetNode()->SetActive(false);
        _imageProfile->GetNode()->SetActive(true);
        std::string profile = AtlasConfig::GetSceneGameIcon(Format("{0}_{1}", character->ProfileIcon, expression + 1));
        // A character without an icon for this expression is shown with the first one.
        if (profile.empty()) profile = AtlasConfig::GetSceneGameIcon(character->ProfileIcon + "_1");
        _imageProfile->SetSprite(profile);
    }

private:
    void Bind(Refs& refs) override {
        refs("imageIllust", _imageIllust);
        refs("imageProfile", _imageProfile);
    }
    // Takes the place the template gives the illustration. This has to happen before SetData moves
    // the node, since SetData measures from it.
    void Awake() override { _illustPlace = _imageIllust->GetNode()->LocalPosition(); }

    Ref<Sprite> _imageIllust, _imageProfile;
    Vec2 _illustPlace;
};

/// One need of the customer's request.
class EventDialogueQuestNeedItemView final : public Component {
public:
    void Construct(EventCityBoardQuestController& boardQuests) { _boardQuests = &boardQuests; }
    ItemType Type() const { return _itemType; }

    // Can be called again for another need. The new type replaces the old one in the icon, in the
    // watch on the board and in the info button.
    void SetData(ItemType type, int count) {
        _itemType = type;
        AtlasConfig::SetItemIcon(type, _imageIcon);
        // The watch for the former need has to end first, or two streams would switch the same
        // marks.
        _disposable.Clear();
        // The controller reports whether the amount is held, now and on later changes, so the
        // marks follow the board without this view counting items itself.
        _boardQuests->ObservableHasQuestItem(type, count).Subscribe(_disposable, [this](bool held) { Complete(held); });
        if (_buttonInfo) {
            // Without this, a slot filled twice would answer one press with an info popup for each
            // item it has had.
            _info.Clear();
            ReactiveAssistant::OnClickSoundAsObservable(_buttonInfo).Subscribe(_info, [type] {
                ItemInfoPopup::CheckAndShow(type, true);
            });
        }
    }
    // Switches the marks and nothing else: no item is taken here. It also runs with false, when an
    // item that was held has been used up.
    void Complete(bool held) {
        for (const Ref<Node>& node : _goComplete) node->SetActive(held);
    }
    // Ends the watch on the held amount. The marks stay as they last were, and the info button
    // goes on working, because it has a lifetime of its own.
    void Dispose() { _disposable.Clear(); }

private:
    void Bind(Refs& refs) override {
        refs("goComplete", _goComplete);
        refs("imageIcon", _imageIcon);
        refs.Optional("buttonInfo", _buttonInfo);
    }

    // Set by Construct and used unchecked in SetData, so Construct has to come first.
    EventCityBoardQuestController* _boardQuests = nullptr;
    std::vector<Ref<Node>> _goComplete;
    Ref<Sprite> _imageIcon;
    Ref<Button> _buttonInfo;
    ItemType _itemType = ItemType::None;
    Lifetime _disposable{this};
    Lifetime _info{this};
};

/// The one who stands beside the board with the story's next request.
class EventDialogueQuestCustomer final : public Component {
public:
    static inline Ref<EventDialogueQuestCustomer> Instance;

    void Construct(UserData& userData, EventCityBoardQuestController& boardQuests, LocalEventDialogueController& chain,
                   LobbyEventController&) {
        Instance = this;
        _eventDataLocal = userData.EventDataLocal;
        _boardQuests = &boardQuests;
        _chain = &chain;
    }
    ~EventDialogueQuestCustomer() override {
        // The next customer may be constructed before this one is destroyed. The test keeps the
        // old one's destructor from wiping out the new one's Instance.
        if (Instance.Get() == this) Instance = nullptr;
    }

    // Fills the card from a row that must not be null. GetNeedItem would accept null, but the row
    // is dereferenced further down; EventDialogueQuestCustomerViewController creates no customer
    // when there is no request.
    void SetData(const Row* row) {
        // Slots are hidden first and switched on again as they are used, so a row with fewer needs
        // shows none of the former row's.
        for (const Ref<EventDialogueQuestNeedItemView>& slot : _arrNeedItems) slot->GetNode()->SetActive(false);
        NeedItem.clear();
        const auto needs = LocalEventDialogueQuestData::GetNeedItem(row);
        // Needs beyond the template's slots are not shown and not listed in NeedItem: four item
        // needs on three slots give three entries.
        for (size_t i = 0; i < needs.size() && i < _arrNeedItems.size(); ++i) {
            _arrNeedItems[i]->GetNode()->SetActive(true);
            _arrNeedItems[i]->SetData(needs[i].first, needs[i].second);
            NeedItem.push_back(needs[i].first);
        }
        _eventDialogueQuestCustomerProfile->SetData(*row);
        _ready.Clear();
        // One answer drives both nodes with opposite values, so the card shows either its ready or
        // its not-ready side.
        _boardQuests->ObservableHasAllQuestItem(row).Subscribe(_ready, [this](bool ready) {
            _goComplete->SetActive(ready);
            _goNotComplete->SetActive(!ready);
        });
        // Dropping the former subscription keeps one press from starting the hand-in twice after a
        // second SetData.
        _click.Clear();
        ReactiveAssistant::OnClickSoundAsObservable(_buttonComplete).Subscribe(_click, [this] {
            Complete(*_chain, _eventDataLocal);
        });
        _textTitle->SetText(AppUtils::LocFormat(row->TitleKey));
        if (_textDevId) _textDevId->SetText("");
    }

    // Starts the hand-in and returns without waiting for it. The task gets the chain and the
    // record as arguments and nothing of this object, since moving the story on changes the
    // board's request, and that destroys this customer while the task still runs.
    void Complete(LocalEventDialogueController& chain, std::shared_ptr<EventDataLocal> record) {
        // A name in the template that is no event counts as CityMan.
        const LocalEvent event = EnumFromName<LocalEvent>(_localEvent).value_or(LocalEvent::CityMan);
        CompleteOnBoard(Owner(&chain), event, Ref<LocalEventDialogueController>(&chain), std::move(record));
    }

    // The types on the slots in use, in slot order, rebuilt by each SetData. Currency needs are
    // not among them.
    std::vector<ItemType> NeedItem;

private:
    void Bind(Refs& refs) override {
        refs.Optional("textDevId", _textDevId);
        refs("textTitle", _textTitle);
        refs("arrNeedItems", _arrNeedItems);
        refs("buttonComplete", _buttonComplete);
        refs("goComplete", _goComplete);
        refs("goNotComplete", _goNotComplete);
        refs("eventDialogueQuestCustomerProfile", _eventDialogueQuestCustomerProfile);
        refs("localEvent", _localEvent);
    }

    std::shared_ptr<EventDataLocal> _eventDataLocal;
    EventCityBoardQuestController* _boardQuests = nullptr;
    LocalEventDialogueController* _chain = nullptr;
    Ref<Label> _textDevId, _textTitle;
    std::vector<Ref<EventDialogueQuestNeedItemView>> _arrNeedItems;
    Ref<Button> _buttonComplete;
    Ref<Node> _goComplete, _goNotComplete;
    Ref<EventDialogueQuestCustomerProfileView> _eventDialogueQuestCustomerProfile;
    std::string _localEvent;
    Lifetime _ready{this};
    Lifetime _click{this};
};

/// Follows the board's request while the player stands on the board that `targetBoard` names, and lets it go when
/// they leave the board screen.
class BoardRequestFollower : public Component {
public:
    /// Follows the board's request from now on: `SetData` at once, and again whenever it changes.
    void InitQuest() {
        // Entering may be signalled again without a leave in between, for instance after a visit
        // to another board. The old subscription goes first, or each request would reach SetData
        // more than once.
        _disposable.Clear();
        _boardQuests->Quest().Subscribe(_disposable, [this](const Row* row) { SetData(row); });
    }
    /// Stops following it, and takes down what it showed.
    void Dispose() {
        // The subscription ends before Clear, so that no late request puts back what Clear takes
        // down.
        _disposable.Clear();
        Clear();
    }
    /// The board's request as it is now; none between requests.
    virtual void SetData(const Row* row) = 0;

protected:
    // To be called from a derived class's Construct, after it has set its own fields: a
    // subscription may deliver the present state at once, and that leads straight into InitQuest
    // and the derived SetData.
    void Follow(EventCityBoardQuestController& boardQuests, ScreenController& screens, IMergeBoardController& boards) {
        _boardQuests = &boardQuests;
        // Bind must have read the board's name by now. A name that is no board counts as CityMan.
        const OnBoard watch =
            WatchBoard(screens, boards, EnumFromName<MergeBoardIdent>(_targetBoard).value_or(MergeBoardIdent::CityMan));
        watch.entered.Subscribe(this, [this] { InitQuest(); });
        watch.left.Subscribe(this, [this] { Dispose(); });
    }
    // A derived class with a Bind of its own has to call this one too, as both below do, or the
    // board's name is not read.
    void Bind(Refs& refs) override { refs("targetBoard", _targetBoard); }
    /// Takes down what the request showed.
    virtual void Clear() = 0;

private:
    EventCityBoardQuestController* _boardQuests = nullptr;
    std::string _targetBoard;
    Lifetime _disposable{this};
};

/// Puts the customer of the board's request beside the board while the player is on it.
class EventDialogueQuestCustomerViewController final : public BoardRequestFollower {
public:
    void Construct(EventCityBoardQuestController& boardQuests, IMergeBoardController& boards, ScreenController& screens,
                   Container& container) {
        _container = &container;
        Follow(boardQuests, screens, boards);
    }
    // Replaces the customer instead of refilling it, so no state passes from one request to the
    // next. Null, between requests, leaves the place empty.
    void SetData(const Row* row) override {
        DestroyCustomer();
        if (!row) return;
        // The container goes along so that the new customer gets its controllers through
        // Construct, which SetData depends on.
        if (const Ref<EventDialogueQuestCustomer> customer =
                Instantiate<EventDialogueQuestCustomer>(_customer, _parent, _container))
            customer->SetData(row);
    }
    // Clears all that stands under the parent, so the parent node must hold nothing besides the
    // customer.
    void DestroyCustomer() { _parent->DestroyChildren(); }

private:
    void Bind(Refs& refs) override {
        BoardRequestFollower::Bind(refs);
        refs("customer", _customer);
        refs("customerParent", _parent);
    }
    void Clear() override { DestroyCustomer(); }

    Container* _container = nullptr;
    Prefab _customer;
    Ref<Node> _parent;
};

/// Shown in the customer's place while the story waits for a choice.
class EventDialogueQuestSelectableOnOff final : public BoardRequestFollower {
public:
    void Construct(UserData&, EventCityBoardQuestController& boardQuests, LocalEventDialogueController& chain,
                   ScreenController& screens, IMergeBoardController& boards) {
        _chain = &chain;
        Follow(boardQuests, screens, boards);
    }
    // The marker needs both: no request on the board, and a choice as the story's next step. The
    // chain is asked when the board's request is reported, not whenever the chain itself changes.
    void SetData(const Row* row) override { _marker->SetActive(!row && _chain->IsNextSelectable()); }

private:
    void Bind(Refs& refs) override {
        BoardRequestFollower::Bind(refs);
        refs("marker", _marker);
    }
    void Clear() override { _marker->SetActive(false); }

    LocalEventDialogueController* _chain = nullptr;
    Ref<Node> _marker;
};

/// The story's button on its board, with how far the story has come.
class EventDialogueButton final : public Component {
public:
    void Construct(IContentPossible& contentPossible, IMergeBoardController& boards, UserData& userData,
                   LocalEventController&, LocalEventDialogueController& chain) {
        const std::shared_ptr<EventDataLocal> record = userData.EventDataLocal;
        const LocalEvent event = EnumFromName<LocalEvent>(_localEvent).value_or(LocalEvent::CityMan);
        GetComponent<Button>()->OnClick().Subscribe(this, [event] {
            if (event == LocalEvent::Fortress) UIViewController::ShowView(ViewDB::FortressDialogue);
            else if (event == LocalEvent::CityMan) UIViewController::ShowView(ViewDB::CityManDialogue);
        });
        // Either the place reached or the story's length may change, so both lead to a new text.
        // The percentage is cut, not rounded: 2 of 3 gives 66.67 and shows 66%.
        AnyOf(record->DialogueQuestID, chain.MaxDialogueID()).Subscribe(this, [this, record, &chain] {
            const double percent =
                record->DialogueQuestID.Value() / static_cast<double>(chain.MaxDialogueID().Value()) * 100;
            _textProgress->SetText(Format("{0}%", static_cast<int>(percent)));
        });
        const MergeBoardIdent mine = LocalEventController::GetBoardIdent(_localEvent);
        // The button belongs to one board. A record with an empty EventKey keeps it hidden there
        // too.
        boards.BoardIdent().Subscribe(this, [this, record, mine](MergeBoardIdent board) {
            GetNode()->SetActive(!record->EventKey.Value().empty() && board == mine);
        });
        // This stream carries only whether the button is allowed at present, so the board is read
        // from its current value and the record is tested again.
        contentPossible.ObsPossibleQuestButton().Subscribe(this, [this, record, mine, &boards](bool possible) {
            GetNode()->SetActive(possible && !record->EventKey.Value().empty() && boards.BoardIdent().Value() == mine);
        });
    }

private:
    void Bind(Refs& refs) override {
        refs("localEvent", _localEvent);
        refs("textProgress", _textProgress);
    }

    std::string _localEvent;
    Ref<Label> _textProgress;
};

/// How far the story has come, as a bar.
class EventDialogueSliderView final : public Component {
public:
    void Construct(LocalEventDialogueController& chain, UserData& userData) {
        _chain = &chain;
        _record = userData.EventDataLocal;
        AnyOf(_record->DialogueQuestID, chain.MaxDialogueID()).Subscribe(this, [this] { Refresh(); });
    }

private:
    void Bind(Refs& refs) override {
        refs.Optional("rectPos", _rectPos);
        refs.Optional("rectObj", _rectObj);
    }
    // The story may have moved on while the bar was hidden, so it is brought up to date when it
    // appears.
    void OnEnable() override { Refresh(); }
    void Refresh() {
        const Ref<Slider> slider = GetComponent<Slider>();
        // OnEnable may come before Construct has set the chain and the record, and the node may
        // carry no slider; in each case there is nothing to draw yet.
        if (!_chain || !_record || !slider) return;
        const int max = _chain->MaxDialogueID().Value();
        // The share of the story that is done: 30 of 120 gives 0.25. A maximum below 1 gives an
        // empty bar and avoids dividing by zero, and the cast keeps the division from being cut to
        // a whole number.
        slider->SetValue(max < 1 ? 0.f : static_cast<float>(_record->DialogueQuestID.Value()) / max);
        // Read after SetValue, so that a rectPos that moves with the bar is taken at its new
        // place.
        if (_rectPos && _rectObj) _rectObj->SetPosition(_rectPos->Position());
    }

    LocalEventDialogueController* _chain = nullptr;
    std::shared_ptr<EventDataLocal> _record;
    Ref<Node> _rectPos, _rectObj;
};

/// One of the story's progress rewards along the bar: ticked once the story has passed it.
class EventDialogueProgressRewardItemView final : public Component {
public:
    void Construct(UserData& userData, LocalEventDialogueController& chain) {
        _img = GetComponent<Sprite>();
        _colorGet = Color::Rgb(0x9F9F9F);
        const std::shared_ptr<EventDataLocal> record = userData.EventDataLocal;
        record->DialogueQuestID.Subscribe(this, [this, &chain] {
            // The index counts rewards from 0. With two rewards passed, the views with index 0 and
            // 1 are ticked and the one with index 2 is not.
            CheckGet(index < static_cast<int>(chain.GetPreviousAddRewardQuests().size()));
            Place(chain);
        });
    }
    void CheckGet(bool passed) {
        if (_img) _img->SetColor(passed ? _colorGet : Color::White());
        _goCheck->SetActive(passed);
    }

private:
    /// Along the bar, where its row stands in the story; hidden when the story has fewer progress rewards.
    void Place(const LocalEventDialogueController& chain) {
        int seen = 0;
        for (const Row* row : chain.TargetDatas()) {
            // The counter moves on only for rows with a reward, because || skips its right side
            // for the others. For index 1 the first reward row compares 0 and is passed over, and
            // the second compares 1 and is the one placed.
            if (row->AddRewardItem.empty() || seen++ != index) continue;
            const Node* bar = GetNode()->Parent();
            const float along = static_cast<float>(row->Index) / static_cast<float>(chain.MaxDialogueID().Value());
            GetNode()->SetActive(true);
            // The row's share of the story becomes a distance along the bar, less half the icon's
            // width to centre it: row 40 of 80, on a bar 600 wide with an icon 50 wide, gives 300
            // - 25 = 275.
            GetNode()->SetLayoutPosition(Vec2{along * bar->Width() - GetNode()->Width() / 2, -14});
            return;
        }
        GetNode()->SetActive(false);
    }

    void Bind(Refs& refs) override {
        refs("index", index);
        refs("goCheck", _goCheck);
    }

    // Which of the story's progress rewards this view stands for, in the order of the chain's
    // rows.
    int index = 0;
    Ref<Node> _goCheck;
    Ref<Sprite> _img;
    Color _colorGet;
};

/// On the story's button while no request is next: a choice waits, or the story is told.
class LocalEventDialogueRedBadget final : public Component {
public:
    void Construct(UserData& userData, LocalEventController& localEvent, LocalEventDialogueController& chain) {
        const std::shared_ptr<EventDataLocal> record = userData.EventDataLocal;
        record->NextDialogueQuestID.Subscribe(this, [this, &localEvent, &chain] {
            const LocalEventDesign* held = nullptr;
            // IsEventProgress hands the event back through `held`, so the pointer may be tested
            // only after the call, and && keeps that order. In the next line `running` in turn
            // guards the use of held->Key.
            const bool running = localEvent.IsEventProgress(held) && held;
            GetNode()->SetActive(!chain.GetNextQuestData() && running && held->Key == _localEvent);
        });
    }

private:
    void Bind(Refs& refs) override { refs("localEvent", _localEvent); }

    std::string _localEvent;
};

ORVALE_COMPONENT(EventDialogueQuestCustomerProfileView)
ORVALE_COMPONENT(EventDialogueQuestNeedItemView)
ORVALE_COMPONENT(EventDialogueQuestCustomer)
ORVALE_COMPONENT(EventDialogueQuestCustomerViewController)
ORVALE_COMPONENT(EventDialogueQuestSelectableOnOff)
ORVALE_COMPONENT(EventDialogueButton)
ORVALE_COMPONENT(EventDialogueSliderView)
ORVALE_COMPONENT(EventDialogueProgressRewardItemView)
ORVALE_COMPONENT(LocalEventDialogueRedBadget)

}  // namespace orvale
