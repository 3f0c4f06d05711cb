// What the item panel says about the selected item.
#include "engine/core/MessageBus.h"
#include "engine/ui/Sprite.h"
#include "game/board/ItemChestController.h"
#include "game/board/ItemSaleController.h"
#include "game/board/design/DataItem.h"
#include "game/board_view/panel/SelectionView.h"
#include "game/data/AtlasConfig.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/inventory/views/ItemInfoPopup.h"

namespace orvale {

class ActiveBySelectItem final : public SelectionView {
    void Show(IItemContent&) override { SetActive(true); }
    void ShowNothing() override { SetActive(false); }
};

class ActiveByNonSelectdItem final : public SelectionView {
    void Show(IItemContent&) override { SetActive(false); }
    void ShowNothing() override { SetActive(true); }
};

/// What the panel says while nothing is selected: how to learn about an item, or, after a tap on a crate, what a crate
/// is and how it opens.
class NothingSelectedText final : public SelectionView {
    void Awake() override {
        MessageBus::Receive<CoveredItemTapped>().Subscribe(this, [this] { Say("StatusBar_CoveredItemDesc"); });
    }
    void Show(IItemContent&) override { Say(Idle); }
    void ShowNothing() override { Say(Idle); }

    void Say(std::string_view term) { GetComponent<Label>()->SetTerm(term); }

    static constexpr std::string_view Idle = "StatusBar_NothingSelected";
};

class SelectItemIconView final : public SelectionView {
    void Show(IItemContent& item) override {
        GetComponent<Sprite>()->SetSprite(AtlasConfig::GetItemIcon(item.ItemType()));
    }
};

class SelectItemNameView final : public SelectionView {
    void Show(IItemContent& item) override {
        // The mark stands apart from the name: "[Locked]Pocket Change" read as one broken word.
        const std::string lock = item.ItemLocal()->Lock ? "[" + AppUtils::LocFormat("ItemLocked") + "] " : "";
        GetComponent<Label>()->SetText(lock + DataItem::GetNameLoc(item.ItemType()));
    }
};

class SelectItemInfoButton final : public SelectionView {
    void Show(IItemContent& item) override {
        ReactiveAssistant::OnClickSoundAsObservable(GetComponent<Button>())
            .Subscribe(WhileSelected(), [type = item.ItemType()] { ItemInfoPopup::CheckAndShow(type); });
    }
};

/// The item's level, and what it is waiting for or else what it is.
class SelectItemDescView final : public SelectionView {
public:
    void Construct(ItemChestController& chests) { _chests = &chests; }

private:
    void Bind(Refs& refs) override { refs("preLevel", _preLevel); }

    void Show(IItemContent& item) override {
        const auto* chest = item.TryResolve<IItemChest>();
        AnyOf(_chests->OpeningChest(), ItemSpeedUpAssistant::ObservablePossibleSpeedUp(item.SpeedUp()),
              chest ? Stream<ChestState>(chest->ChestState()) : Stream<ChestState>())
            .BatchFrame()
            .Subscribe(WhileSelected(), [this, &item] { GetComponent<Label>()->SetText(GetText(item)); });
    }

    std::string GetText(const IItemContent& item) const {
        if (item.ItemLocal()->IsDisable) return {};
        const ItemType type = item.ItemType();
        const std::string term = StatusTerm(item);
        std::string text = term.empty() ? DataItem::GetDescLoc(type) : AppUtils::LocFormat(term);
        // Its panel never offers to sell it, and a full board's notice may send the player looking.
        if (term.empty() && ItemSaleController::NeverParted(item))
            text = AppUtils::LocFormat("StatusBar_NeverSoldDesc", text);
        if (!_preLevel) return text;
        const std::string level = DataItem::IsMaxLevel(type) ? "Max" : std::to_string(DataItem::GetLevel(type));
        // A separator, not a comma: the description is a sentence of its own and begins with a capital.
        return AppUtils::LocFormat("Tooltip_LevelAndText", AppUtils::LocFormat("Tooltip_Level", level), text);
    }

    std::string StatusTerm(const IItemContent& item) const {
        if (item.ItemLocal()->InsideBubble) return "StatusBar_BubbleBreakDesc";
        if (item.ItemLocal()->Lock) return "StatusBar_UnlockItemDesc";
        if (ItemSpeedUpAssistant::PossibleSpeedUp(item.SpeedUp()))
            return "ItemDescCooldown_" + DataItem::GetName(item.ItemType());
        const auto* chest = item.TryResolve<IItemChest>();
        if (!chest) return {};
        const Ref<IItemChest> opening = _chests->OpeningChest().Value();
        switch (chest->ChestState().Value()) {
            case ChestState::Opening: return opening == chest ? "StatusBar_OpeningChestDesc" : "";
            case ChestState::Opened: return "StatusBar_ChestCanBeTapDesc";
            default: return opening ? "StatusBar_OnlyOneChestOpen" : "";
        }
    }

    ItemChestController* _chests = nullptr;
    bool _preLevel = false;
};

/// One ingredient of a mixer: how many it has of how many it needs.
class SelectItemMixerInfoView final : public Component {
public:
    void Show(const IItemMixer::Need& need) {
        SetActive(true);
        _item = need.Type;
        _image->SetSprite(AtlasConfig::GetItemIcon(need.Type));
        _text->SetText(Format("{0}/{1}", need.Current, need.Count));
    }

private:
    void Bind(Refs& refs) override {
        _image = GetComponentInChildren<Sprite>();
        refs("amount", _text);
    }

    void Awake() override {
        ReactiveAssistant::OnClickSoundAsObservable(GetComponent<Button>()).Subscribe(this, [this] {
            ItemInfoPopup::CheckAndShow(_item);
        });
    }

    Ref<Sprite> _image;
    Ref<Label> _text;
    ItemType _item = ItemType::None;
};

class SelectItemMixerRootView final : public SelectionView {
    void Show(IItemContent& item) override {
        SetActive(item.ItemMixer() != nullptr);
        if (!item.ItemMixer()) return;
        const std::vector<IItemMixer::Need> needs = item.ItemMixer()->GetInfo();
        const auto infos = GetComponentsInChildren<SelectItemMixerInfoView>();
        for (size_t i = 0; i < infos.size(); ++i)
            i < needs.size() ? infos[i]->Show(needs[i]) : infos[i]->SetActive(false);
    }
};

ORVALE_COMPONENT(ActiveBySelectItem)
ORVALE_COMPONENT(ActiveByNonSelectdItem)
ORVALE_COMPONENT(NothingSelectedText)
ORVALE_COMPONENT(SelectItemIconView)
ORVALE_COMPONENT(SelectItemNameView)
ORVALE_COMPONENT(SelectItemInfoButton)
ORVALE_COMPONENT(SelectItemDescView)
ORVALE_COMPONENT(SelectItemMixerInfoView)
ORVALE_COMPONENT(SelectItemMixerRootView)

}  // namespace orvale
