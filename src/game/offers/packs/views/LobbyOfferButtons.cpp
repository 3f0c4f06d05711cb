// The city's side buttons of running offers: targeted offers, the in-app flash sale and the triple pack.
#include "engine/core/Log.h"
#include "engine/core/MessageBus.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Sprite.h"
#include "game/app/GameSoundController.h"
#include "game/data/UserData.h"
#include "game/decorations/LobbyObjectMessages.h"
#include "game/economy/ShownBoard.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/LocText.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/foundation/TimeUtil.h"
#include "game/foundation/UIPoolsManager.h"
#include "game/lobby_event/LobbyEventController.h"
#include "game/offers/packs/OfferTime.h"
#include "game/offers/packs/views/ShopItemAdvancedButton.h"
#include "game/quests/QuestController.h"
#include "game/quests/QuestLocal.h"
#include "game/shop/DataShop.h"
#include "game/shop/PurchasedMsg.h"
#include "game/shop/ShopController.h"
#include "game/shop/ShopFrom.h"
#include "game/shop/ShopLocal.h"
#include "game/shop/Shop_AdvancedDesign.h"
#include "game/shop/targeted/TargetedOffers.h"
#include "game/tutorial/IContentPossible.h"
#include "game/ui/UIViewController.h"
#include "game/ui/lobby/LobbyUIController.h"

namespace orvale {
namespace {

void ShowAll(const std::vector<Ref<Node>>& nodes, bool shown) {
    for (const auto& node : nodes)
        if (node) node->SetActive(shown);
}

/// The first badge says that less than a day is left.
void SetSoonBadge(const std::vector<Ref<Node>>& tags, TimeSpan left) {
    // Strictly less: exactly 24 hours left still hides the badge.
    if (!tags.empty() && tags.front()) tags.front()->SetActive(left < TimeSpan::FromDays(1));
}

bool IsHudAway(const Component& button) {
    const auto hud = button.GetComponent<LobbyHUDButton>();
    // A button without a LobbyHUDButton never counts as away.
    return hud && !hud->IsShowed();
}

}  // namespace

/// Dresses a targeted offer's button: the mark of its main currency, and the look and time text of its theme.
class ShopViewAdvancedButton final : public Component {
public:
    // Currency marks are chosen first, then the theme's time label and decoration. Without a shop
    // entry or an offer row it logs an error and leaves the former look as it was.
    void SetView(const std::string& key) {
        const ShopData entry = DataShop::GetData(key);
        const auto* offer = entry ? Design::Find<Shop_AdvancedDesign>(entry->Key) : nullptr;
        if (!entry || !offer) return Log::Error("No targeted offer " + key + " for its button");

        // The button may have shown another offer before, so all marks go off before one is
        // chosen.
        ShowAll(_goJewelList, false);
        ShowAll(_goCoinList, false);
        ShowAll(_goEnergyList, false);
        // A LobbyIconDecoType2 of 1 suppresses both the currency marks and the theme decoration,
        // but not the time label.
        const bool plain = offer->LobbyIconDecoType2 != 1;
        const auto holds = [&](std::string_view currency) {
            return plain && std::ranges::count(entry->ItemKey, currency) > 0;
        };
        const bool jewel = holds("Diamond"), coin = holds("Coin"), energy = holds("Energy");
        // At most one kind of mark shows, in the order Diamond, Coin, Energy: a pack with Coin and
        // Diamond gets the jewel mark alone.
        ShowAll(_goJewelList, jewel);
        ShowAll(_goCoinList, coin && !jewel);
        ShowAll(_goEnergyList, energy && !jewel && !coin);

        // The first label is the default target of the countdown; a theme with a label of its own
        // replaces it below.
        if (!_textTimes.empty()) _buttonShopItemAdvanced->SetRemainTimeText(_textTimes.front());
        // A button without a background image has no themes, so its labels and decorations stay as
        // they are.
        if (!_imageBG) return;
        const int theme = offer->LobbyIconDecoType;
        for (const auto& text : _textTimes)
            if (text) text->SetActive(false);
        // The theme is an index into the labels: with two of them, theme 1 takes the second, while
        // -1 or 2 selects none and all stay hidden.
        if (theme >= 0 && theme < std::ssize(_textTimes) && _textTimes[theme]) {
            _textTimes[theme]->SetActive(true);
            _buttonShopItemAdvanced->SetRemainTimeText(_textTimes[theme]);
        }
        ShowAll(_goDecoList, false);
        if (plain && theme >= 0 && theme < std::ssize(_goDecoList) && _goDecoList[theme])
            _goDecoList[theme]->SetActive(true);
        // Has to come after the marks are chosen, since it takes them away again. The time label
        // and the decoration stay.
        if (offer->LobbyIconType == 99) {
            ShowAll(_goJewelList, false);
            ShowAll(_goCoinList, false);
            ShowAll(_goEnergyList, false);
        }
    }

private:
    void Bind(Refs& refs) override {
        refs.Optional("imageBG", _imageBG);
        refs.Optional("goDecoList", _goDecoList);
        refs.Optional("goJewelList", _goJewelList);
        refs.Optional("goCoinList", _goCoinList);
        refs.Optional("goEnergyList", _goEnergyList);
        refs.Optional("textTimes", _textTimes);
    }
    void Awake() override { _buttonShopItemAdvanced = GetComponent<ShopItemAdvancedButton>(); }

    Ref<Sprite> _imageBG;
    std::vector<Ref<Node>> _goDecoList, _goJewelList, _goCoinList, _goEnergyList;
    std::vector<Ref<Label>> _textTimes;
    Ref<ShopItemAdvancedButton> _buttonShopItemAdvanced;

    friend class ShopItemAdvancedButton;
};

ORVALE_COMPONENT(ShopViewAdvancedButton)

// ShopItemAdvancedButton

ORVALE_COMPONENT(ShopItemAdvancedButton)

void ShopItemAdvancedButton::Bind(Refs& refs) {
    refs.Optional("tag", _tag);
    refs.Optional("textRemainTime", _textRemainTime);
}

void ShopItemAdvancedButton::Construct(UserData& userData, ShopController& shopManager) {
    _userData = &userData;
    _shopManager = &shopManager;
    _shopLocal = userData.Shop.get();
    _face = GetComponent<ShopViewAdvancedButton>();
    // SetView writes through this reference without a null test, so it is set here and does not
    // depend on the face's Awake having run.
    if (_face) _face->_buttonShopItemAdvanced = this;
    GetComponent<Button>()->OnClick().Subscribe(this, [this] { OnClick(); });
    BaseConstruct();
}

bool ShopItemAdvancedButton::CantEnable() {
    // An empty key means that the button holds no offer at present. The moment of expiry itself
    // already counts as over.
    return _targetKey.empty() || _shopLocal->GetAdvancedExpiredDate(_targetKey) <= AppUtils::GetGameTime();
}

void ShopItemAdvancedButton::SetObject(bool onOff) {
    // Badges start hidden; the next WriteRemainTime puts the first one back when less than a day
    // is left.
    for (const auto& badge : _tag)
        if (badge) badge->SetActive(false);
    // Only showing is held back by an absent HUD button; hiding goes through in any case.
    if (onOff && IsHudAway(*this)) return;
    SetActive(onOff);
    MessageBus::Publish(OnLobbyIconChanged{});
}

IconInfo ShopItemAdvancedButton::Info() {
    // Fractional days: 36 hours left give 1.5, and an end that has passed gives a negative number.
    const double days = (_endTime - AppUtils::GetGameTime()).TotalDays();
    return {GetNode(), ActiveSelf(), false, days};
}

void ShopItemAdvancedButton::LayoutUpdate() {
    if (Node* column = GetNode()->Parent()) Layout::ForceRebuild(column);
}

// Gives the button its offer and may be called again with another one. It drops the old
// subscriptions, takes over the saved expiry, dresses the button, listens for purchases and starts
// the countdown.
void ShopItemAdvancedButton::OpenShopItem(const std::string& targetKey) {
    // Otherwise a purchase or tick meant for the previous offer would act on the new key.
    _offer.Clear();
    _timer.Clear();
    _endTime = _shopLocal->GetAdvancedExpiredDate(targetKey);
    _shopLocal->SetEndTime(targetKey, _endTime);
    _targetKey = targetKey;
    if (_face) _face->SetView(targetKey);

    SetActive(_endTime.IsSet() && _endTime >= AppUtils::GetGameTime() && !IsHudAway(*this));
    MessageBus::Publish(OnLobbyIconChanged{});

    MessageBus::Receive<PurchasedMsg>()
        .DelayFrame(1)
        .Where([this](const PurchasedMsg& bought) {
            if (bought.ShopKey == _targetKey) return true;
            const ShopData entry = DataShop::GetData(bought.ShopKey);
            // Buying a pack counts as well when the pack's own ShopKeyList names this offer.
            return entry && std::ranges::count(entry->ShopKeyList, _targetKey) > 0;
        })
        .Subscribe(_offer, [this] { TryTimerComplete(); });
    // Comes last because it can end the offer at once: TimerComplete then clears the purchase
    // subscription made above, which would outlive the offer if it were made afterwards.
    StartTimer();
}

void ShopItemAdvancedButton::StartTimer() {
    // An unset end gets no countdown; OpenShopItem has already hidden the button in that case.
    if (!_endTime.IsSet()) return;
    if (_endTime <= AppUtils::GetGameTime()) {
        _timer.Clear();
        return TimerComplete();
    }
    // Writes once now, so the label does not show old text until the first tick.
    WriteRemainTime();
    _timer.Clear();
    TimeUtil::IntervalRemainTime().Subscribe(_timer, [this] { WriteRemainTime(); });
}

void ShopItemAdvancedButton::WriteRemainTime() {
    const TimeSpan left = OfferTime::Left(_endTime);
    SetSoonBadge(_tag, left);
    // Rounded down plus one: 12.3 seconds left show 13, and anything under one second gives 1,
    // which ends the offer below.
    const auto seconds = static_cast<int64_t>(left.TotalSeconds()) + 1;
    if (_textRemainTime) _textRemainTime->SetText(AppUtils::GetTwoDuration_Sec(static_cast<float>(seconds)));
    if (seconds <= 1) {
        _timer.Clear();
        TimerComplete();
    }
}

// Decides after a purchase whether the offer goes on. With three packs and one bought, a
// MultiplePack stays for the other two, while a Selectable ends because one choice has been used.
// Offers of other kinds, or with fewer than two packs listed, end at once.
void ShopItemAdvancedButton::TryTimerComplete() {
    const ShopData entry = DataShop::GetData(_targetKey);
    const bool listsPacks = entry && entry->ShopKeyList.size() >= 2;
    const auto purchasable = [this](const std::string& key) {
        const ShopData pack = DataShop::GetData(key);
        // A pack without a shop entry counts as not purchasable.
        return pack && _shopManager->IsPurchasable(*pack);
    };
    if (listsPacks && entry->Has(SaleType::MultiplePack)) {
        if (std::ranges::any_of(entry->ShopKeyList, purchasable)) return;
    } else if (listsPacks && entry->Has(SaleType::Selectable)) {
        if (std::ranges::all_of(entry->ShopKeyList, purchasable)) return;
    }
    TimerComplete();
}

void ShopItemAdvancedButton::TimerComplete() {
    // Ends once: a pooled button that is reused listens for its new offer only.
    _timer.Clear();
    _offer.Clear();
    // A second call finds the key empty and stops before it touches the shop or the pool.
    if (_targetKey.empty()) return;
    // This and the tab lookup need the key, so it is cleared only after them.
    _shopLocal->SetAdvancedPurchase(_targetKey);
    if (const ShopData entry = DataShop::GetData(_targetKey)) _shopManager->RemoveButton(entry->TabID);
    _targetKey.clear();
    if (const auto lobby = LobbyUIController::Instance)
        if (const auto hud = GetComponent<LobbyHUDButton>()) lobby->RemoveLobbyHUDButton(hud);
    // A pooled button goes back to its pool; one placed in the scene is just hidden.
    if (UIPoolsManager::Instance && UIPoolsManager::Instance->IsSpawned(GetNode()))
        UIPoolsManager::Instance->Despawn(GetNode());
    else SetActive(false);
    LayoutUpdate();
    MessageBus::Publish(OnLobbyIconChanged{});
}

void ShopItemAdvancedButton::OnClick() {
    // After the offer has ended the key is empty, and a tap does nothing, not even a sound.
    if (_targetKey.empty()) return;
    GameSoundController::PlayClick();
    const auto* offer = Design::Find<Shop_AdvancedDesign>(_targetKey);
    const ShopData entry = DataShop::GetData(_targetKey);
    if (!offer || !entry) return;
    UIViewController::ShowView(TargetedOffers::ViewOf(*offer, *entry), {_targetKey});
}

/// The city's button of the in-app flash sale: the time left of the sale, or until the next one with a red dot.
class ShopInAppFlashSaleButton final : public LobbyFeatureButton {
public:
    void Construct(IContentPossible& contentPossible, UserData& userData) {
        _contentPossible = &contentPossible;
        _userData = &userData;
        _textRemainTime->SetText("");
        _redDot->SetActive(false);
        _contentPossible->ObsPossibleShopSale().Subscribe(this, [this] { TrySetObject(); });
        GetComponent<Button>()->OnClick().Subscribe(this, [this] { OnClick(); });
    }

    bool CantEnable() override { return !_contentPossible->PossibleShopSale(); }

    void SetObject(bool onOff) override {
        for (const auto& badge : _tag)
            if (badge) badge->SetActive(false);
        SetActive(onOff);
        MessageBus::Publish(OnLobbyIconChanged{});
        // SetObject can run many times, but the ticks are subscribed to once. They pass only while
        // the button is active, so a hidden one does no work.
        if (std::exchange(_ticking, true)) return;
        TimeUtil::IntervalRemainTime().Where([this] { return ActiveSelf(); }).Subscribe(this, [this] { Tick(); });
    }

    /// When the next sale begins: the first refresh hour of today after now, else tomorrow's midnight.
    static DateTime NextRefreshTime() {
        const DateTime now = AppUtils::GetGameTime();
        const auto appeared = DataShop::GetAppearedDatas();
        const auto sale = std::ranges::find_if(
            appeared, [](const ShopData& entry) { return entry->TabID == DataShop::InAppFlashSale; });
        // Without a sale entry the result is now, which is not ahead of the clock, so the next
        // tick simply asks again.
        if (sale == appeared.end()) return now;
        const DateTime today = AppUtils::GetFlooredGameTime_Day();
        // Takes the first hour that lies ahead, so the list must be ascending. With hours 8 and
        // 16, 10:00 gives 16:00 today and 17:00 gives the coming midnight.
        for (const int hour : (*sale)->RefreshHours)
            if (today.AddHours(hour) > now) return today.AddHours(hour);
        return today.AddDays(1);
    }

    /// The shop as seen from where the player is: the main board and the farm share the city's.
    static ShopFrom PlaceOfOpening() {
        const ShopFrom from = ShopFromBoard(ShownBoard());
        return from == ShopFrom::MissionGame || from == ShopFrom::MissionGameFarm ? ShopFrom::Lobby : from;
    }

private:
    void Bind(Refs& refs) override {
        refs("textRemainTime", _textRemainTime);
        refs("redDot", _redDot);
        refs.Optional("tag", _tag);
    }

    void Tick() {
        // While the end lies ahead only the text changes. _endTime starts unset, so the first tick
        // goes on to Recompute, as does the first one after each end.
        if (_endTime > AppUtils::GetGameTime()) return WriteRemainTime();
        _textRemainTime->SetText("");
        _redDot->SetActive(false);
        Recompute();
    }

    void Recompute() {
        const auto& sale = _userData->Shop->GetInAppFlashSaleData(DataShop::InAppFlashSale);
        // A running sale counts down to its own end without a dot; an expired one counts to the
        // next refresh with the dot on. At the exact end neither applies: nothing is written and
        // the following tick decides.
        const bool expired = sale.End < AppUtils::GetGameTime();
        _endTime = expired ? NextRefreshTime() : sale.End;
        _redDot->SetActive(expired);
        if (_endTime > AppUtils::GetGameTime()) WriteRemainTime();
    }

    void WriteRemainTime() {
        const TimeSpan left = _endTime - AppUtils::GetGameTime();
        _textRemainTime->SetText(AppUtils::GetSimpleDuration_Num(static_cast<float>(left.TotalSeconds())));
        SetSoonBadge(_tag, left);
    }

    void OnClick() {
        GameSoundController::PlayClick();
        // The dot stays off until _endTime passes and Recompute sets it anew.
        _redDot->SetActive(false);
        UIViewController::ShowView(ViewDB::Shop, {std::string(DataShop::InAppFlashSale), PlaceOfOpening()});
    }

    IContentPossible* _contentPossible = nullptr;
    UserData* _userData = nullptr;
    Ref<Label> _textRemainTime;
    Ref<Node> _redDot;
    std::vector<Ref<Node>> _tag;
    DateTime _endTime;
    bool _ticking = false;
};

ORVALE_COMPONENT(ShopInAppFlashSaleButton)

/// The city's button of a triple pack: there once its quests are done, for as long as a pack can be bought.
class TriplePackButton : public LobbyFeatureButton {
public:
    void Construct(UserData& userData, ShopController& shopManager, QuestController& questManager) {
        _shopLocal = userData.Shop.get();
        _questLocal = userData.Quest.get();
        _shopManager = &shopManager;
        _questManager = &questManager;
        // Needed before CantEnable, which reports a button without shop data as unavailable.
        if (!_shopBaseData) _shopBaseData = DataShop::GetData(_shopKey);
        SetObject(!CantEnable());
        CheckRedDot();
        GetComponent<Button>()->OnClick().Subscribe(this, [this] { OnButtonClicked(); });
        // A finished quest can open the button and a purchase can close it. Both are looked at
        // five frames later, when dot and visibility are worked out afresh.
        Merge(questManager.ObservableQuestOpenComplete().AsUnit(), MessageBus::Receive<PurchasedMsg>().AsUnit())
            .DelayFrame(5)
            .Subscribe(this, [this] {
                CheckRedDot();
                TrySetObject();
            });
    }

    bool CantEnable() override {
        if (_shopKey.empty() || !_shopBaseData) return true;
        // An entry that requires no quests counts as done, since all_of is true for an empty list.
        const bool questsDone = std::ranges::all_of(
            _shopBaseData->AfterClearQuest, [this](int quest) { return _questLocal->Completed.Contains(quest); });
        // Once the MultiplePack entry itself cannot be bought, its single packs decide: with the
        // quests done and one of three packs left, the button stays; with none left it goes. In
        // every other case the quests alone decide.
        if (_shopBaseData->Has(SaleType::MultiplePack) && !_shopBaseData->ShopKeyList.empty() &&
            !_shopManager->IsPurchasable(*_shopBaseData)) {
            const bool packLeft = std::ranges::any_of(_shopBaseData->ShopKeyList, [this](const std::string& key) {
                const ShopData pack = DataShop::GetData(key);
                return pack && _shopManager->IsPurchasable(*pack);
            });
            return !(questsDone && packLeft);
        }
        return !questsDone;
    }

    void SetObject(bool onOff) override {
        // With the HUD button away the node is not shown, yet the timer below still starts, ready
        // for when it returns.
        if (!onOff || !IsHudAway(*this)) SetActive(onOff);
        if (!onOff) return;
        // The end is read once, at the first start; a later change of it does not reach the
        // running timer.
        if (!_startTimer && _textRemainTime) StartTimer(GetEndTime());
    }

    virtual DateTime GetEndTime() { return _shopLocal->GetEndTime(_shopKey); }

protected:
    std::string _shopKey;

    virtual void OnButtonClicked() {
        if (_shopKey.empty() || !DataShop::GetData(_shopKey)) return;
        GameSoundController::PlayClick();
        UIViewController::ShowView(ViewDB::ChristmasTriplePack);
    }

protected:
    void Bind(Refs& refs) override {
        refs("shopKey", _shopKey);
        refs.Optional("textRemainTime", _textRemainTime);
        refs.Optional("redDot", _goRedDot);
    }

private:
    void CheckRedDot() {
        if (!_goRedDot) return;
        if (!_shopBaseData) _shopBaseData = DataShop::GetData(_shopKey);
        // Follows the entry itself, not its single packs, so the dot can be off while the button
        // is still there.
        _goRedDot->SetActive(_shopBaseData && _shopManager->IsPurchasable(*_shopBaseData));
    }

    void StartTimer(DateTime endTime) {
        // Set before ShowRemain, which may call TrySetObject: if that leads back to SetObject, the
        // flag keeps it from starting a second timer.
        _startTimer = true;
        ShowRemain(endTime);
        Merge(TimeUtil::IntervalRemainTime(), MessageBus::Receive<PurchaseLobbyObjectMsg>().AsUnit())
            .Where([this] { return ActiveSelf(); })
            .Subscribe(this, [this, endTime] { ShowRemain(endTime); });
    }

    void ShowRemain(DateTime endTime) {
        const TimeSpan left = OfferTime::Left(endTime);
        // Without a saved end the button tells no time, rather than a second that never passes.
        if (endTime.IsSet()) AppUtils::LocSetFont(_textRemainTime, OfferTime::Text(left));
        else _textRemainTime->SetText("");
        if (!OfferTime::IsOver(left)) return;
        // Running out does not hide the button by itself; its availability is checked again. An
        // unset end counts as run out, so it gets here on each pass.
        TrySetObject();
    }

    Ref<Label> _textRemainTime;
    Ref<Node> _goRedDot;
    ShopLocal* _shopLocal = nullptr;
    QuestLocal* _questLocal = nullptr;
    ShopData _shopBaseData;
    ShopController* _shopManager = nullptr;
    QuestController* _questManager = nullptr;
    bool _startTimer = false;
};

ORVALE_COMPONENT(TriplePackButton)

/// A season's triple pack: there while the season takes points, counting down to the end of its shop.
class LobbyEventTriplePackButton final : public TriplePackButton {
public:
    bool CantEnable() override {
        const auto events = LobbyEventController::Instance;
        // The season is tested before the base rules, and without an event controller the button
        // is unavailable.
        return !events || !events->CanEarnEventPoint(_lobbyEvent) || TriplePackButton::CantEnable();
    }
    /// The season's shop closes at the player's own end of it, which the tables' last date only bounds.
    DateTime GetEndTime() override {
        const auto events = LobbyEventController::Instance;
        // MinValue stands for no end, for which ShowRemain leaves the label blank.
        return events ? events->GetEventEndTime(EnumName(_lobbyEvent)) : DateTime::MinValue();
    }

private:
    void Bind(Refs& refs) override {
        // The base binds the shop key and labels; without this call the key would stay empty and
        // the button could never be enabled.
        TriplePackButton::Bind(refs);
        refs("lobbyEvent", _lobbyEvent);
    }

    LobbyEvent _lobbyEvent = LobbyEvent::Christmas_0;
};

ORVALE_COMPONENT(LobbyEventTriplePackButton)

}  // namespace orvale
