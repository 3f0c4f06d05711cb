#include "engine/anim/Animator.h"
#include "engine/core/MessageBus.h"
#include "game/board/MergeBoardController.h"
#include "game/data/UserData.h"
#include "game/economy/GetEffectController.h"
#include "game/economy/LevelController.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/lobby_event/pass/views/LobbyEventMultipleViews.h"
#include "game/shop/DataShop.h"
#include "game/shop/PurchasedMsg.h"
#include "game/shop/ShopLocal.h"
#include "game/shop/views/ShopEventPoints.h"
#include "game/ui/UIViewController.h"

namespace orvale {

/// The offer of the main board's last row, which lies over that row until it is bought.
class ItemContentsView final : public Component {
public:
    void Construct(MergeBoardController& boards, LevelController& levels, UserData& userData) {
        _boards = &boards;
        _userData = &userData;
        AnyOf(boards.BoardIdent(), levels.OnBeingLevelUp).Subscribe(this, [this] { OnRefreshState(); });
        MessageBus::Receive<PurchasedMsg>().DelayFrame(1).Subscribe(this, [this](const PurchasedMsg& purchase) {
            if (purchase.ShopKey == "BoardExpand_0" && ActiveInHierarchy()) PlayAnimRefresh();
        });
    }

private:
    static constexpr int FirstLevel = 4;
    static constexpr float ExpandSeconds = 1.2f;

    void Bind(Refs& refs) override {
        refs("btnBuy", _btnBuy);
        refs.Optional("canEarnEventPointsObjView", _canEarnEventPointsObjView);
    }

    void Awake() override {
        ReactiveAssistant::OnClickSoundAsObservable(_btnBuy).Subscribe(
            this, [] { UIViewController::ShowView(ViewDB::ExpandBoard); });
    }

    void OnEnable() override {
        if (!_shopData) _shopData = DataShop::GetData("BoardExpand_0");
        ShowShopEventPoints(_canEarnEventPointsObjView.Get(), _shopData.get());
        // A frame later, so that the popup opens over the finished screen.
        Clock::AfterFrames(WhileEnabled(), 1, [this] {
            if (_boards->IsShowBuyBoardAnim) PlayAnimRefresh();
            else OfferOnce();
        });
    }

    bool IsShow() const {
        return _userData->Level.Value() >= FirstLevel && !_userData->Shop->CheckBoardExpand() &&
               _userData->MainBoardForceExpand.Value() != 1;
    }

    void OnRefreshState() {
        // One bought in the city is celebrated when the player comes back to the board.
        SetActive(_boards->BoardIdent().Value() == MergeBoardIdent::Main && (IsShow() || _boards->IsShowBuyBoardAnim));
    }

    /// Once, when the player first rests on the board with the offer in sight, not as they come in. One that gave way
    /// to a press begun as it opened, and went with the board before it came again, is made the next time.
    Task<> OfferOnce() {
        if (!IsShow() || _userData->Shop->IsFirstOpenExpandBoard) co_return;
        const Finally unseen([this] {
            if (UIViewController::GaveWay(ViewDB::ExpandBoard)) _userData->Shop->IsFirstOpenExpandBoard = false;
        });
        co_await UIViewController::ShowAtRest(WhileEnabled(), [this] {
            if (!IsShow() || std::exchange(_userData->Shop->IsFirstOpenExpandBoard, true)) return;
            UIViewController::ShowView(ViewDB::ExpandBoard);
        });
    }

    void PlayAnimRefresh() {
        _boards->IsShowBuyBoardAnim = false;
        GetComponent<Animator>()->Play("Expand");
        GetEffectController::SpawnDespawnEffect("FX_Paperconfetti");
        Clock::After(this, ExpandSeconds, [this] { OnRefreshState(); });
    }

    MergeBoardController* _boards = nullptr;
    UserData* _userData = nullptr;
    Ref<Button> _btnBuy;
    Ref<CanEarnEventPointsObjView> _canEarnEventPointsObjView;
    ShopData _shopData;
};

ORVALE_COMPONENT(ItemContentsView)

}  // namespace orvale
