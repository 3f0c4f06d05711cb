/*
 * Lists the player's friends and handles giving to or taking from all of them at once, while
 * presents taken fill a bar that pays rewards. The two bulk actions pick the rows that qualify,
 * ask the server about real friends, mark the rows and then play effects on the visible cells.
 * AddPresent raises CurrentPresentCount, whose subscription starts Follow, which slides the bar
 * and tries the payout. A payout lowers that count and raises CurrentPresentIndex, whose
 * subscription loads the next goal and rewards. Both values live in FriendsDataLocal, outside the
 * view.
 */
#include "engine/anim/Tweens.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecycleList.h"
#include "engine/ui/Slider.h"
#include "game/analytics/AnalyticsController.h"
#include "game/app/GameSoundController.h"
#include "game/data/GameBaseData.h"
#include "game/data/UserData.h"
#include "game/economy/EnergyController.h"
#include "game/economy/FundController.h"
#include "game/economy/GetEffectController.h"
#include "game/economy/RewardController.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/friends/FriendsDataLocal.h"
#include "game/friends/NakamaFriendService.h"
#include "game/friends/views/FriendsItemView.h"
#include "game/friends/views/FriendsPopup.h"
#include "game/lobby_event/LobbyEventController.h"
#include "game/net/views/ServerWait.h"
#include "game/shop/DataShop.h"
#include "game/shop/ShopController.h"
#include "game/ui/BubbleupNoticeView.h"
#include "game/ui/Indicator.h"
#include "game/ui/views/DialogPopup.h"

// The friends popup's list, with the bar that turns presents taken into rewards.
namespace orvale {

class Friends_MyListView final : public Friends_BaseListView {
public:
    static inline Ref<Friends_MyListView> FriendsMyListView;

    // Bind has to come first, because the label and the slider are written here.
    void Construct(UserData& userData, FriendsController& friends, IIndicator& indicator, RewardController& rewards,
                   ShopController& shop, LobbyEventController& lobbyEvents) {
        Friends_BaseListView::Construct(userData, friends, indicator);
        _lobbyEventManager = &lobbyEvents;
        FriendsMyListView = this;
        _rewardManager = &rewards;
        _shop = &shop;
        FriendsDataLocal& saved = *userData.FriendsData;
        // This subscription is the one caller of SetMaxPresent, so a new goal and its rewards are
        // loaded by changing the index, not by a direct call.
        saved.CurrentPresentIndex.Subscribe(this, [this](int) {
            SetMaxPresent();
            ShowGoal();
        });
        // The saved count is treated as already shown: the bar is set to it without a slide, and
        // the first Follow starts from this number.
        _beforePresentCount = Count();
        ShowCount(_beforePresentCount);
        Sliderbar()->SetValue(Ratio());
        // The bar follows a second later, and pays once it is full.
        saved.CurrentPresentCount.Subscribe(this, [this](int) { Follow().CancelWith(_following); });
    }

    // A bar that is already full when the page opens is paid here, without waiting for another
    // present to change the count. The buttons come last, as they depend on the rows the base has
    // just loaded.
    Task<> SetViewAsync() override {
        co_await Friends_BaseListView::SetViewAsync();
        OnTryGetPresentClicked();
        SetButtons();
    }

    void OnRowsChanged() override { SetButtons(); }
    void OnReloaded() override {
        Friends_BaseListView::OnReloaded();
        SetButtons();
    }

    /// One slot: take every present that waits, else give to everyone who can still be given one today.
    void SetButtons() {
        // Exactly one of the three buttons ends up active. With 2 presents waiting, the receive
        // button shows 2 and both give buttons are hidden, even if some friends can still be given
        // to. With none waiting, givable alone decides between the on and off buttons.
        int receivable = 0;
        bool givable = false;
        for (const auto& row : _datas) {
            receivable += CanReceive(*row);
            givable = givable || CanGive(*row);
        }
        Btn_ReceiveAll->SetActive(receivable > 0);
        Text_ReceiveAll->SetText(receivable);
        Btn_GiveAllOn->SetActive(receivable == 0 && givable);
        Btn_GiveAllOff->SetActive(receivable == 0 && !givable);
    }

    Task<> OnSendPresentsToAllFriends() {
        // Kept so that the code after a wait can tell whether the view still exists.
        const Ref<Friends_MyListView> self = this;
        auto waiting = ServerWait::Hold(Btn_GiveAllOn);
        if (!waiting) co_return;
        // The targets are copied out because _datas can be refilled while the server is being
        // asked; the shared pointers keep these rows alive until the loop is done.
        std::vector<std::shared_ptr<IFriendData>> targets;
        for (const auto& row : _datas) {
            if (CanGive(*row)) targets.push_back(row);
        }
        int real = 0;
        for (const auto& row : targets) real += row->FriendType == FriendType::Real;
        if (real > 0) AnalyticsController::LogEvent_FRIENDS_GIFT_EVERYONE(real);
        // Only the presents that went out land on their cells.
        std::vector<std::string> sentIds;
        // Fetched before the first wait, so the loop needs no member of the view afterwards and
        // can finish even if the view goes away.
        FriendsDataLocal& saved = Saved();
        bool failed = false;
        for (const auto& row : targets) {
            if (row->FriendType == FriendType::Real) {
                // A row given to on its own cell meanwhile is that tap's; and a server that did not answer one
                // present is not asked the others.
                const auto asking = FriendsItemView::AskServer(row->UniqueID);
                // After one failure the remaining real friends are skipped, but the loop goes on,
                // since fake friends need no server and are still given their presents.
                if (!asking || failed) continue;
                ++saved.AppEventData.SendPresentCountYesterday;
                // A row without a user gets a bare one carrying just the id, which is what the
                // gift is addressed by.
                auto user = row->User ? row->User : std::make_shared<UserModel>();
                if (user->Id.empty()) user->Id = row->UniqueID;
                const auto [sent, code] = co_await NakamaFriendService::Instance().SendGiftToUser(user, "0");
                if (!sent) {
                    failed = true;
                    continue;
                }
            }
            row->AddInteraction(FriendsController::InteractionGiveKey, true);
            sentIds.push_back(row->UniqueID);
        }
        waiting.reset();
        if (failed) BubbleupNoticeView::Toast(AppUtils::LocFormat("MailBox_NetworkFailDescription"));
        // By now the presents are recorded on their rows; what follows is display and the tutorial
        // step, which need a living view.
        if (!self) co_return;
        co_await PlayOnCells(sentIds, true);
        SetButtons();
        Saved().TryTutorial(6);
    }

    // Takes fake friends' presents on the spot and real friends' presents with a single server
    // request. If that request fails, the fakes still count: with 2 fakes and 3 reals the total is
    // 2, and the 3 real presents stay in PresentList to be taken later.
    Task<> OnReceivePresentsFromAllFriends() {
        const Ref<Friends_MyListView> self = this;
        auto waiting = ServerWait::Hold(Btn_ReceiveAll);
        if (!waiting) co_return;
        std::vector<std::shared_ptr<IFriendData>> fakes, reals;
        // Holds the claim on each real friend until the server has answered. Letting go earlier
        // would allow a tap on a cell to ask for the same present while this request is under way.
        std::vector<Finally> asking;
        for (const auto& row : _datas) {
            if (!CanReceive(*row)) continue;
            if (row->FriendType == FriendType::Fake) {
                fakes.push_back(row);
            } else if (auto asked = FriendsItemView::AskServer(row->UniqueID)) {
                // A present taken on its own cell meanwhile is that tap's.
                asking.push_back(std::move(*asked));
                reals.push_back(row);
            }
        }
        FriendsDataLocal& saved = Saved();
        saved.AppEventData.ReceivePresentCountYesterday += static_cast<int>(reals.size());
        int total = 0;
        std::vector<std::string> openedIds;
        for (const auto& row : fakes) {
            openedIds.push_back(row->UniqueID);
            row->AddInteraction(FriendsController::InteractionReceiveKey, true);
            saved.PresentList.Remove(row->UniqueID);
            ++total;
        }
        std::vector<std::string> keys;
        for (const auto& row : reals) {
            std::shared_ptr<FriendsPresent> present;
            if (saved.GetPresent(row->UniqueID, present)) keys.push_back(present->requestKey);
        }
        // With no keys there is nothing to ask, and the step counts as taken without a request.
        const bool taken = keys.empty() || co_await NakamaFriendService::Instance().RespondGiftRequest(keys);
        if (taken) {
            for (const auto& row : reals) {
                row->AddInteraction(FriendsController::InteractionReceiveKey, true);
                saved.PresentList.Remove(row->UniqueID);
                ++total;
                openedIds.push_back(row->UniqueID);
            }
        } else {
            BubbleupNoticeView::Toast(AppUtils::LocFormat("MailBox_NetworkFailDescription"));
        }
        asking.clear();
        waiting.reset();
        // The presents are already off the list, so they must be counted even when the view is
        // gone. AddPresent needs the view, so the total goes through the saved data instead.
        if (!self) co_return FriendsItemView::CountPresentsTaken(saved, total);
        AddPresent(total, Btn_ReceiveAll->GetNode()->Position());
        co_await PlayOnCells(openedIds, false);
        SetButtons();
        Saved().TryTutorial(5);
    }

    /// Pays the bar's reward when it is full; what is left over stays on the bar.
    bool OnTryGetPresentClicked() {
        // Returns false when no goal is loaded or the bar is short of it. With 12 presents against
        // a goal of 10, one reward is paid and 2 stay. Lowering the count starts Follow again, so
        // a remainder that also fills the next goal is paid on that later pass.
        FriendsDataLocal& saved = Saved();
        if (maxPresentCount <= 0 || Count() < maxPresentCount) return false;
        GameSoundController::PlayClick();
        GameSoundController::PlaySfx(SFX::xu_qingqiao_huoli);
        // The goal is subtracted and the rewards are paid before the index moves, because the
        // index subscription replaces maxPresentCount, rewardList and rewardCount with those of
        // the next step.
        saved.CurrentPresentCount = Count() - maxPresentCount;
        std::string keys;
        for (size_t i = 0; i < rewardList.size(); ++i) {
            const int amount = i < rewardCount.size() ? rewardCount[i] : 0;
            Pay(rewardList[i], amount);
            keys += (keys.empty() ? "" : ",") + rewardList[i];
        }
        if (!rewardList.empty()) Fly(rewardList.front());
        saved.CurrentPresentIndex = saved.CurrentPresentIndex.Value() + 1;
        ++saved.AppEventData.RewardReceiveCount;
        AnalyticsController::LogEvent_FRIENDS_GET_REWARD(keys, saved.AppEventData.RewardReceiveCount);
        return true;
    }

    Ref<Node> PresentBar() const override { return Slider_Gift ? Slider_Gift->GetNode() : Ref<Node>(); }

    /// For the developer's tools: presents as if opened.
    void SetPresentDebug(int num) { AddPresent(num, {}); }

    // The base raises the saved count, which sets the bar moving; the same number of points goes
    // to the lobby event.
    void AddPresent(int count, Vec2 fromPos) override {
        Friends_BaseListView::AddPresent(count, fromPos);
        _lobbyEventManager->AddCurrentFriendEventPoint(count, fromPos);
        GameSoundController::PlaySfx(SFX::xu_qingqiao_huoli);
    }

private:
    /// One cell after another, a quarter second apart: the present flies to or from each visible friend.
    Task<> PlayOnCells(const std::vector<std::string>& ids, bool sent) {
        const Ref<Friends_MyListView> self = this;
        for (const std::string& id : ids) {
            if (!self) co_return;
            for (const Ref<Node>& node : Scroller().ActiveCells()) {
                const auto cell = node ? node->GetComponent<FriendsItemView>() : nullptr;
                if (!cell || !cell->GetData() || cell->GetData()->UniqueID != id) continue;
                cell->UpdateFamiliarity();
                // The effect is started and not awaited, so the effects of neighbouring cells may
                // overlap.
                sent ? cell->SendEffectAsync() : cell->GetEffectAsync();
                co_await Delay(FriendsController::GetAllPresentsSec);
            }
        }
    }

    void Bind(Refs& refs) override {
        Friends_BaseListView::Bind(refs);
        refs("sliderGift", Slider_Gift);
        refs("textGiftCount", Text_GiftCount);
        refs("imgPresent", Img_Present);
        refs("btnGiveAllOn", Btn_GiveAllOn);
        refs("btnGiveAllOff", Btn_GiveAllOff);
        refs("btnReceiveAll", Btn_ReceiveAll);
        refs("textReceiveAll", Text_ReceiveAll);
    }

    void Awake() override {
        Friends_BaseListView::Awake();
        ReactiveAssistant::OnClickSoundAsObservable(Btn_GiveAllOn).Subscribe(this, [this] {
            OnSendPresentsToAllFriends();
        });
        ReactiveAssistant::OnClickSoundAsObservable(Btn_ReceiveAll).Subscribe(this, [this] {
            OnReceivePresentsFromAllFriends();
        });
        ReactiveAssistant::OnClickSoundAsObservable(Btn_GiveAllOff).Subscribe(this, [] {
            BubbleupNoticeView::Toast(AppUtils::LocFormat("Friends_Gift_Sended_Tips_01"));
        });
    }

    // Both must hold: the row still allows the interaction, and a present from that friend is in
    // the saved list.
    bool CanReceive(const IFriendData& row) const {
        std::shared_ptr<FriendsPresent> present;
        return row.CheckCanInteractionFriend(FriendsController::InteractionReceiveKey) &&
               Saved().GetPresent(row.UniqueID, present);
    }
    bool CanGive(const IFriendData& row) const { return FriendsController::CanGive(row, Saved()); }

    Ref<Slider> Sliderbar() const { return Slider_Gift; }
    int Count() const { return Saved().CurrentPresentCount.Value(); }
    // Can exceed 1 when more presents are held than the goal needs, so Follow caps it before
    // sliding. Without a goal it is 0, which also avoids dividing by zero.
    float Ratio() const { return maxPresentCount > 0 ? static_cast<float>(Count()) / maxPresentCount : 0; }
    void ShowCount(int count) { Text_GiftCount->SetText(Format("{0} / {1}", count, maxPresentCount)); }
    void ShowGoal() {
        // The closed present while the bar fills, the one that glows once it is full.
        const bool full = maxPresentCount > 0 && Count() >= maxPresentCount;
        if (Img_Present.size() >= 2) {
            Img_Present[0]->SetActive(!full);
            Img_Present[1]->SetActive(full);
        }
        ShowCount(Count());
    }

    void SetMaxPresent() {
        FriendsDataLocal& saved = Saved();
        // Rows are numbered from 1 and the index from 0, so index 0 reads
        // Friends_PresentRewardKeys1.
        const Game_BaseDesign* row =
            GameBaseData::GetData(Format("Friends_PresentRewardKeys{0}", saved.CurrentPresentIndex.Value() + 1));
        // Setting the index back to 0 fires the subscription, which calls this method again and
        // loads the first row. That row is checked beforehand, as without it the reset would lead
        // straight back here.
        if (!row) {
            // Past the last reward the bar starts from the first again.
            if (!GameBaseData::GetData("Friends_PresentRewardKeys1")) return Log::Error("No friend gift reward data!");
            saved.CurrentPresentIndex = 0;
            return;
        }
        maxPresentCount = row->Var_1;
        // A row that names no rewards changes the goal alone; the rewards loaded before stay in
        // force.
        if (!row->Var_2.empty()) {
            rewardList = row->Var_2;
            rewardCount = row->Var_3;
        }
    }

    Task<> Follow() {
        co_await Delay(1);
        ShowGoal();
        // ShowGoal has just written the new count, so the old one is put back while the bar
        // slides. Going from 3 to 5 of 10, the text reads "3 / 10" during the slide to 0.5 and "5
        // / 10" after it.
        const int from = _beforePresentCount;
        _beforePresentCount = Count();
        ShowCount(from);
        co_await Tweens::Slide(Sliderbar(), std::min(1.f, Ratio()), 0.6f);
        ShowCount(_beforePresentCount);
        OnTryGetPresentClicked();
    }

    // The names are tried in order: currencies, then shop products, then item types. A shop
    // product is granted once whatever the amount, while an item is granted one at a time, amount
    // times.
    void Pay(const std::string& key, int amount) {
        if (key == "Coin") return FundController::Instance->AddGold(amount, CoinEarnedBy::ETC);
        if (key == "Diamond") return FundController::Instance->AddJewel(amount, JewelEarnedBy::Friend, {"Present"});
        if (key == "Energy") return EnergyController::Instance->AddEnergy(amount);
        if (DataShop::GetData(key) != nullptr) return _shop->PurchasedMsg_Force(key);
        const auto item = EnumFromName<ItemType>(key);
        if (!item) return Log::Error("The friends' present reward names no reward: " + key);
        for (int i = 0; i < amount; ++i) _rewardManager->GetReward(*item, false, false, EarnedBy::FriendPresent);
    }

    // Follows the same split as Pay, so a key added there needs a matching branch here. A key that
    // fits neither branch shows nothing.
    void Fly(const std::string& key) {
        const Vec2 from = Img_Present.size() >= 2 ? Img_Present[1]->Position() : GetNode()->Position();
        if (key == "Coin" || key == "Diamond" || key == "Energy" || DataShop::GetData(key) != nullptr) {
            GetEffectController::Get("friends_present", from);
        } else if (const auto item = EnumFromName<ItemType>(key)) {
            GetEffectController::Get(*item, from, false);
        }
    }

    RewardController* _rewardManager = nullptr;
    ShopController* _shop = nullptr;
    LobbyEventController* _lobbyEventManager = nullptr;
    Ref<Slider> Slider_Gift;
    Ref<Label> Text_GiftCount;
    std::vector<Ref<Node>> Img_Present;
    Ref<Button> Btn_GiveAllOn;
    Ref<Button> Btn_GiveAllOff;
    Ref<Button> Btn_ReceiveAll;
    Ref<Label> Text_ReceiveAll;
    // Stays 0 until a goal row is found, and 0 means that nothing can be paid.
    int maxPresentCount = 0;
    // Paired by position with rewardCount; a reward without a matching count is paid with amount
    // 0.
    std::vector<std::string> rewardList;
    std::vector<int> rewardCount;
    // The count the bar last moved to, from which the next slide's text starts.
    int _beforePresentCount = 0;
    Lifetime _following{this};
};

ORVALE_COMPONENT(Friends_MyListView)

}  // namespace orvale
