// What shows that an item is selected or wanted, and the lock on one in an ad slot of the inventory.
#include "engine/anim/Tweens.h"
#include "engine/core/MessageBus.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/ads/AdsController.h"
#include "game/board/BoardMessages.h"
#include "game/board_view/BoardSlotController.h"
#include "game/board_view/item/ItemFacade.h"
#include "game/data/UserData.h"
#include "game/foundation/InjectId.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/inventory/ItemInventoryController.h"
#include "game/tutorial/views/HintPlacement.h"

namespace orvale {
namespace {

/// Whether the item is selected and not in the player's hand.
Stream<bool> Highlighted(const ItemFacade& view) {
    return view.PropSelect().CombineLatest(view.Dragged(),
                                           [](bool selected, bool dragged) { return selected && !dragged; });
}

/// A signal at once, and whenever any item enters or leaves the inventory.
Stream<> StoreChanges() { return MessageBus::Receive<ItemStored>().AsUnit().StartWith(); }

}  // namespace

/// The four corners around the selected item's cell: grey when the item can merge no further.
class ViewFacadeSelectIndicator final : public ViewFacadeIndicator {
    void Initialize(IItemContent&, const ItemSpawnInfo&) override {
        Highlighted(View()).DistinctUntilChanged().Subscribe(Binding(), [this](bool selected) { Select(selected); });
        MessageBus::Receive<ForceDirtyItemSelectIndicator>().Subscribe(Binding(), [this] { Select(ActiveSelf()); });
    }

    void Select(bool selected) {
        SetActive(selected);
        if (!selected) return;
        for (const Ref<Sprite>& corner : GetComponentsInChildren<Sprite>())
            corner->SetGrey(!View().ItemContent()->PossibleMerge());
        Tweens::Kill(this);
        GetNode()->SetScale(0.25f);
        GetNode()->SetAlpha(0);
        Tweens::Scale(this, 1, 0.3f).SetEase(Ease::OutBack);
        Tweens::Fade(this, 1, 0.2f);
    }

    /// The frame waits on the cell while the item flies there.
    void LateUpdate() override {
        const Ref<IItemContent> item = View().ItemContent();
        const auto cell = item ? item->Coord() : std::nullopt;
        if (!cell) return SetActive(false);
        GetNode()->SetPosition(BoardSlotController::Instance->GetPosition(*cell));
    }
};

/// The bounce of a clicked item.
class ViewFacadeSelectAnimation final : public ViewFacadeIndicator {
    void Initialize(IItemContent&, const ItemSpawnInfo&) override {
        GetNode()->SetScale(1);
        View().OnClick().Where([this] { return View().PropSelect().Value(); }).Subscribe(Binding(), [this] {
            Tweens::Kill(this);
            GetNode()->SetScale(1);
            Tweens::PunchScale(this, 0.25f, 0.7f).KillWith(Binding());
        });
    }
};

/// The green cell and tick of an item that an order or quest asks for.
class ViewFacadeQuestNotice final : public ViewFacadeIndicator {
    void Bind(Refs& refs) override {
        refs("questMark", _main);
        refs("questBG", _questBG);
        refs("questGlow", _questGlow);
        refs.Optional("bingoMark", _bingo);
    }

    void Initialize(IItemContent& item, const ItemSpawnInfo&) override {
        const Stream<bool> wanted = item.Notice().CombineLatest(
            StoreChanges(), [record = item.ItemLocal()](bool notice, Unit) { return notice && !record->Stored; });
        ShowWhile(_main, wanted);
        ShowWhile(_questBG, wanted.CombineLatest(View().Dragged(),
                                                 [](bool isWanted, bool dragged) { return isWanted && !dragged; }));
        ShowWhile(_questGlow, wanted.CombineLatest(Highlighted(View()), std::logical_and()));
        if (!_bingo) return;
        // The guild bingo's mark, from level 6, where no order or quest already marks the item.
        const bool levelled = UserData::Instance && UserData::Instance->Level.Value() >= 6;
        ShowWhile(_bingo, item.GuildBingoNotice().CombineLatest(
                              wanted, [levelled](bool bingo, bool quest) { return levelled && bingo && !quest; }));
    }

    Ref<Node> _main, _questBG, _questGlow, _bingo;
};

/// The rays of a selected open chest, and the lock and unlock panel of an item in an ad slot.
class ViewFacadeMoveIndicator final : public ViewFacadeIndicator {
public:
    void Construct(ItemInventoryController& inventory) { _inventory = &inventory; }

private:
    void Bind(Refs& refs) override {
        refs("openedChestRays", _openedChestRays);
        refs("lockIcon", _lockIcon);
    }

    void Initialize(IItemContent& item, const ItemSpawnInfo&) override {
        const auto* chest = item.TryResolve<IItemChest>();
        const auto isOpen = [](ChestState state, bool highlighted) {
            return highlighted && state == ChestState::Opened;
        };
        ShowWhile(_openedChestRays,
                  chest ? chest->ChestState().CombineLatest(Highlighted(View()), isOpen) : Stream<bool>());

        const auto isLocked = [record = item.ItemLocal()] { return record->StoredState < 0; };
        ShowWhile(_lockIcon, AnyOf(StoreChanges(), MessageBus::Receive<ItemInventoryInfoChanged>()).Select(isLocked));
        AnyOf(View().OnClick(), View().GetNode()->OnBeginDrag()).Where(isLocked).Subscribe(Binding(), [this] {
            _unlockPanel ? _unlockPanel->Destroy() : OpenUnlockPanel();
        });
    }

    void OpenUnlockPanel() {
        // On the board's top layer, since the strip would clip it.
        const Ref<Node> panel = _unlockPanel =
            Instantiate("ItemUnlockPanel", BoardSlotController::Instance->MoveLayer());
        const Rect item = View().GetNode()->WorldRect();
        const Vec2 half = panel->WorldRect().Size() / 2;
        const Vec2 above = Rect{half, Canvas::Size() - half}.Clamp({item.Center().x, item.max.y + half.y});
        // Above the item, off the item itself and the words and buttons of the item panel over the strip, which
        // speak of the item selected on the board: nearest to there where they run across it.
        std::vector<Rect> keepClear{item};
        if (const Ref<Node> board = FindInjected(InjectId::MissionGame); board && board->ActiveInHierarchy())
            if (const Ref<Node> itemPanel = board->FindDeep("itemPanel"); itemPanel && itemPanel->ActiveInHierarchy()) {
                for (const Ref<Label>& label : itemPanel->GetComponentsInChildren<Label>(false))
                    if (label->GetNode()->ActiveInHierarchy() && !label->Text().empty())
                        keepClear.push_back(HintPlacement::TextOf(*label));
                for (const Ref<Button>& button : itemPanel->GetComponentsInChildren<Button>(false))
                    if (button->GetNode()->ActiveInHierarchy()) keepClear.push_back(button->GetNode()->WorldRect());
            }
        const Rect wanted{above - half, above + half};
        const Rect place = HintPlacement::Beside(wanted, keepClear, Rect{{}, Canvas::Size()});
        panel->SetPosition(place.Center());

        const ItemLocalPtr record = View().ItemContent()->ItemLocal();
        const auto adButton = panel->FindDeep("unlockAd")->GetComponent<Button>();
        // An ad may finish loading, or be used up elsewhere, while the panel is open.
        AdsController::Instance().IsLoadedReward().Subscribe(
            panel, [this, adButton] { adButton->SetInteractable(_inventory->IsAdAvailable()); });
        adButton->OnClick().Subscribe(panel, [this, record] { _inventory->UnlockForAd(record); });
        ReactiveAssistant::OnClickSoundAsObservable(panel->FindDeep("unlockJewel")->GetComponent<Button>())
            .Subscribe(panel, [this, record] { _inventory->UnlockForJewel(record); });

        const auto pressesElsewhere = Input::OnAnyDown().Where([this, panel](const PointerEvent& press) {
            return !press.hit || !(press.hit->IsChildOf(panel) || press.hit->IsChildOf(&View()));
        });
        AnyOf(pressesElsewhere, _inventory->InventoryScrollAction, MessageBus::Receive<ItemInventoryInfoChanged>(),
              View().GetNode()->OnDisabled())
            .Subscribe(panel, [panel] { panel->Destroy(); });
    }

    ItemInventoryController* _inventory = nullptr;
    Ref<Node> _openedChestRays, _lockIcon, _unlockPanel;
};

ORVALE_COMPONENT(ViewFacadeSelectIndicator)
ORVALE_COMPONENT(ViewFacadeSelectAnimation)
ORVALE_COMPONENT(ViewFacadeQuestNotice)
ORVALE_COMPONENT(ViewFacadeMoveIndicator)

}  // namespace orvale
