/*
 * Runs the piggy bank offer from opening to purchase. Show takes the shop key, fills the jar,
 * rewards, countdown and description from saved and design data, and then lets the base popup
 * appear. A purchase goes through ShopController and, on success, closes the popup and saves; the
 * countdown closes it as well when time runs out. A second small popup records when the player
 * first saw the jar's tutorial.
 */
#include "engine/base/Design.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Button.h"
#include "game/app/GameSoundController.h"
#include "game/data/UserData.h"
#include "game/data/UserProfileSaveController.h"
#include "game/data/UserProfileSaveServerController.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/LocText.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/foundation/TimeUtil.h"
#include "game/lobby_event/LobbyEventController.h"
#include "game/offers/PiggyBankDataLocal.h"
#include "game/offers/piggy_bank/PiggyBankController.h"
#include "game/offers/piggy_bank/Shop_PiggyBankDesign.h"
#include "game/offers/piggy_bank/views/PiggyBankJar.h"
#include "game/offers/piggy_bank/views/PiggyBankSliderView.h"
#include "game/offers/views/RewardCells.h"
#include "game/shop/ShopController.h"
#include "game/shop/ShopLocal.h"
#include "game/shop/views/ShopItemView.h"
#include "game/ui/BasePopup.h"
#include "game/ui/BubbleupNoticeView.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"
#include "game/ui/widgets/ScreenFitWidgets.h"

namespace orvale {
namespace {

// How long the shop item's button stays disabled after Show receives a key.
constexpr double PurchaseLockSeconds = 0.5;

}  // namespace

/// The offer of a piggy bank: its jar and gauge, what it holds, its threshold and its time left.
class PiggyBankPopup : public BasePopup {
public:
    void Construct(UserData& userData, PiggyBankController& piggyBank) {
        _userData = &userData;
        _piggyBank = &piggyBank;
    }

    void Show(bool instantAction, const ViewArgs& args) override {
        // Without a string argument the key of the previous Show stays in use: the jar, rewards
        // and timer are refreshed, but the shop item and slider are not given a key again.
        if (ArgAt<std::string>(args)) {
            _targetKey = ArgAt<std::string>(args).value_or("");
            _uiItemShop->SetView(DataShop::GetData(_targetKey));
            _uiItemShop->SetButtonEnable(false);
            // The item's own on state is combined with the threshold check, so SetView must have
            // run first. The button can only be turned off here, never on against the item's own
            // state.
            _uiItemShop->SetButton(_piggyBank->IsPiggyBankPurchasable(_targetKey) && _uiItemShop->IsButtonOn());
            _sliderPiggyBank->SetKey(_targetKey);
            Clock::After(this, PurchaseLockSeconds, [this] { _uiItemShop->SetButtonEnable(true); });
        }
        // PiggyBankFX plays its change only from OnEnable, so the jar gets its level and ratio
        // before the base popup is shown.
        SetView();
        SetItems();
        StartTimer(_userData->Shop->GetAdvanced(_targetKey).ExpiredTime);
        SetDescription();
        BasePopup::Show(instantAction, args);
    }

protected:
    virtual void SetView() {
        const auto saved = _userData->PiggyBankData->GetData(_targetKey);
        const auto* design = Design::Find<Shop_PiggyBankDesign>(_targetKey);
        // Without a save entry or a design the jar is drawn empty at level 0, and the threshold
        // tag is left as it was.
        if (!saved || !design) return SetLevel(0, 0);
        // Both the ratio below and SetMinPurchasable divide by MaxPoint, so a cap of 0 or less
        // stops here with the saved level and an empty jar.
        if (design->MaxPoint <= 0) {
            AppUtils::Error("Shop_PiggyBankDesign " + _targetKey + " has no MaxPoint above 0");
            return SetLevel(saved->Level, 0);
        }
        // The casts matter, as integer division would give 0 until the jar is full. With 900 of
        // 3000 points the ratio is 0.3, which is fill stage 1.
        SetLevel(saved->Level, static_cast<float>(saved->CurrentAmount) / static_cast<float>(design->MaxPoint));
        SetMinPurchasable(design->MinPurchasablePoint, design->MaxPoint);
    }
    // Hook for derived popups, run last in Purchase and only after a successful one.
    virtual void AfterPurchaseAction() {}

private:
    void Bind(Refs& refs) override {
        refs("uifxPiggyBank", _uifxPiggyBank);
        refs("uiItemShop", _uiItemShop);
        refs("uiItemInfos", _uiItemInfos);
        refs("sliderPiggyBank", _sliderPiggyBank);
        refs("btn_Purchase", _btnPurchase);
        refs("goItemBG", _goItemBG);
        refs("goMinTag", _goMinTag);
        refs("textTimer", _textTimer);
        refs("textDesc", _textDesc);
        refs("textMinPurcahsablePoint", _textMinPurcahsablePoint);
        refs("uiRateBetweenObj", _uiRateBetweenObj);
        refs.Optional("descTerm", _descTerm);
        refs.Optional("tutorialButton", _tutorialButton);
    }

    void Awake() override {
        _btnPurchase->OnClick().Subscribe(this, [this] { OnPurchaseButtonClicked(); });
        // How the jar works is told only on asking: nothing else opens that page.
        if (_tutorialButton) {
            ReactiveAssistant::OnClickSoundAsObservable(_tutorialButton).Subscribe(this, [] {
                UIViewController::ShowView(ViewDB::TutorialSummerPiggyBank);
            });
        }
    }

    void SetItems() {
        const ShopData entry = DataShop::GetData(_targetKey);
        const size_t items = entry ? entry->ItemKey.size() : 0;
        // The cells are a fixed set that is reused: with three cells and two rewards the third is
        // hidden, and rewards beyond the last cell are not shown. A reward without a matching
        // count shows 0.
        for (size_t i = 0; i < _uiItemInfos.size(); ++i) {
            _uiItemInfos[i]->GetNode()->SetActive(i < items);
            if (i < items)
                _uiItemInfos[i]->SetView(entry->ItemKey[i], i < entry->ItemCount.size() ? entry->ItemCount[i] : 0);
        }
        _goItemBG->SetActive(items > 0);
    }

    void SetDescription() {
        const ShopData entry = DataShop::GetData(_targetKey);
        if (!_descTerm.empty() && entry) AppUtils::LocFormat(_textDesc, _descTerm, entry->LobbyEventPoint);
    }

    void SetLevel(int level, float ratio) {
        _uifxPiggyBank->SetLevel(level);
        _uifxPiggyBank->SetPointRate(ratio);
    }

    // Moves the threshold tag along the gauge, changing only its x. A minimum of 600 with a cap of
    // 3000 puts it at rate 0.2. The cap must be above 0, which SetView checks before calling.
    void SetMinPurchasable(int min, int max) {
        _goMinTag->SetActive(min > 0);
        _textMinPurcahsablePoint->SetText(std::to_string(min));
        const Vec2 at = _goMinTag->Position();
        _goMinTag->SetPosition({_uiRateBetweenObj->GetPosX(static_cast<float>(min) / static_cast<float>(max)), at.y});
    }

    void StartTimer(DateTime end) {
        // MinValue stands for an offer without an end, so no countdown starts.
        if (end == DateTime::MinValue()) return;
        // Ends the countdown of an earlier Show, so that two never run side by side.
        _timer.Clear();
        if (end <= AppUtils::GetGameTime()) return TimerComplete();
        SetRemainTime(end - AppUtils::GetGameTime());
        // The time left is worked out from the fixed end on each tick, not counted down, so a late
        // or skipped tick adds no drift.
        TimeUtil::IntervalRemainTime().Subscribe(_timer, [this, end] { SetRemainTime(end - AppUtils::GetGameTime()); });
    }

    void SetRemainTime(TimeSpan timeSpan) {
        // The cast drops the fraction and the 1 makes up for it: 59.4 s left reads as 60. With 0.7
        // s left the result is 1, so the popup closes once less than a whole second remains.
        const auto seconds = static_cast<int>(timeSpan.TotalSeconds()) + 1;
        AppUtils::LocSetFont(_textTimer, AppUtils::GetTwoDuration_Sec(static_cast<float>(seconds)));
        if (seconds <= 1) TimerComplete();
    }

    void TimerComplete() {
        _timer.Clear();
        Hide();
    }

    void OnPurchaseButtonClicked() {
        // Checked anew on each click, whatever state Show gave the shop item's button. When the
        // bank may not be bought yet, the player gets a hint and no purchase starts.
        if (!_piggyBank->IsPiggyBankPurchasable(_targetKey)) {
            BubbleupNoticeView::Toast(AppUtils::LocFormat("Season_PiggyBank_PurchaseTip"));
            return;
        }
        Purchase();
    }

    Task<> Purchase() {
        GameSoundController::PlayClick();
        // The entry the shop item displays comes first; the lookup by key serves when it holds
        // none.
        const ShopData entry = _uiItemShop->GetShopData() ? _uiItemShop->GetShopData() : DataShop::GetData(_targetKey);
        // A purchase that does not succeed ends here, with the popup still open and nothing saved.
        if (!co_await ShopController::Instance->TryPurchase(entry, std::string(GetView()->ViewName()))) co_return;
        if (LobbyEventController::Instance && entry) {
            // The jar paid the points it held; the purchase has added them.
            LobbyEventController::Instance->ShowEventPointAddFX(_piggyBank->GetPoints(_targetKey), entry->InAppKey,
                                                                _btnPurchase->GetNode()->Position(),
                                                                EventPointEarnedCategory::Shop);
        }
        // The button stays disabled until a later Show with a key turns it on again after the lock
        // time.
        _uiItemShop->SetButtonEnable(false);
        Hide();
        UserProfileSaveController::Instance->Save(true);
        // This request is not awaited, so AfterPurchaseAction must not count on its result.
        UserProfileSaveServerController::Instance->RequestAsync();
        AfterPurchaseAction();
    }

    UserData* _userData = nullptr;
    PiggyBankController* _piggyBank = nullptr;
    Ref<PiggyBankFX> _uifxPiggyBank;
    Ref<ShopItemView> _uiItemShop;
    std::vector<Ref<MultipleItemInfoView>> _uiItemInfos;
    Ref<PiggyBankSliderView> _sliderPiggyBank;
    Ref<Button> _btnPurchase, _tutorialButton;
    Ref<Node> _goItemBG, _goMinTag;
    Ref<Label> _textTimer, _textDesc, _textMinPurcahsablePoint;
    Ref<RatePosBetweenObjView> _uiRateBetweenObj;
    std::string _descTerm;
    std::string _targetKey;
    // Holds the countdown's subscription, apart from those tied to the popup itself, so it can be
    // ended alone.
    Lifetime _timer{this};
};

/// Introduces the summer pearl jar, once.
class TutorialSummerPiggyBankPopup final : public BasePopup {
public:
    void Construct(UserData& userData) { _userData = &userData; }

private:
    void OnStartShow() override {
        BasePopup::OnStartShow();
        // Only the first showing is recorded; later ones keep the original time.
        if (!_userData->FirstViewTime.Contains(ViewDB::TutorialSummerPiggyBank))
            _userData->FirstViewTime.Add(ViewDB::TutorialSummerPiggyBank, AppUtils::GetGameTime());
    }

    UserData* _userData = nullptr;
};

ORVALE_COMPONENT(PiggyBankPopup)
ORVALE_COMPONENT(TutorialSummerPiggyBankPopup)

}  // namespace orvale
