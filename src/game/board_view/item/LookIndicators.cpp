// What an item looks like in each of its states: plain, covered, locked, in a bubble.
#include "engine/anim/Tweens.h"
#include "engine/base/Format.h"
#include "engine/ui/Sprite.h"
#include "game/board/ItemSpawnInfo.h"
#include "game/board/random/RandomSeedTools.h"
#include "game/board_view/BoardEffectController.h"
#include "game/board_view/item/ViewFacadeIcon.h"
#include "game/data/AtlasConfig.h"

namespace orvale {

void ViewFacadeIcon::Initialize(IItemContent& item, const ItemSpawnInfo&) {
    constexpr float InBubbleScale = 0.8f;
    constexpr Color Dusty = Color::Rgb(0xb9ada0);
    const MergeItemLocal& record = *item.ItemLocal();
    SetIcon(record.ItemType);
    // The opposite of the test in ViewFacadeVisible, so the picture and the cover are not shown
    // together.
    SetActive(!record.IsHidden());
    GetNode()->SetScale(record.InsideBubble ? InBubbleScale : 1);
    // Tint and grey are set separately, so an item both locked and disabled gets both; the white
    // clears a tint left by an earlier item.
    GetComponent<Sprite>()->SetColor(record.Lock ? Dusty : Color::White());
    GetComponent<Sprite>()->SetGrey(record.IsDisable);
}

// Changes the sprite alone, which lets ScaleMerge swap pictures without touching tint or scale.
void ViewFacadeIcon::SetIcon(ItemType type) { GetComponent<Sprite>()->SetSprite(AtlasConfig::GetItemIcon(type)); }

/// The cover of a hidden item. An item in a row that the board does not have yet is not shown at all.
class ViewFacadeVisible final : public ViewFacadeIndicator {
    void Initialize(IItemContent& item, const ItemSpawnInfo&) override {
        constexpr int Covers = 3;
        const MergeItemLocal& record = *item.ItemLocal();
        // A stored item counts as shown whatever the area test says.
        const bool onShow = record.Stored || item.IsUnlockArea();
        View().GetNode()->SetAlpha(onShow ? 1 : 0);
        // At alpha 0 the view is still active and would otherwise go on catching touches.
        View().GetNode()->SetBlocksRaycasts(onShow);
        SetActive(record.IsHidden());
        if (!record.IsHidden()) return;
        // The choice among the covers is drawn from the record's seed, not from the view, which is
        // reused for other items.
        GetComponent<Sprite>()->SetSprite(
            Format("yin_he_kejiande_limian_{0}", RandomSeedTools::Next(record.RandomSeed(), 1, Covers + 1)));
    }
};

class ViewFacadeLock final : public ViewFacadeIndicator {
    void Initialize(IItemContent& item, const ItemSpawnInfo&) override {
        // A covered item keeps its lock mark hidden until the cover is gone.
        SetActive(item.ItemLocal()->Lock && !item.ItemLocal()->IsHidden());
    }
};

/// The bubble, which bobs with the item in it.
class ViewFacadeBubble final : public ViewFacadeIndicator {
    void Bind(Refs& refs) override { refs("bubble", _bubble); }

    void Initialize(IItemContent& item, const ItemSpawnInfo&) override {
        constexpr Vec2 Bob{0, 10};
        _bubble->SetActive(item.ItemLocal()->InsideBubble);
        // The last bob may have stopped anywhere between 0 and 10, and a new one must start from
        // rest; an item without a bubble simply stays there.
        GetNode()->SetAnchoredPosition({});
        if (!item.ItemLocal()->InsideBubble) return;
        // Rises for 1 s and sinks for 1 s without end, so only the binding stops it when the view
        // lets go of the item.
        Tweens::AnchoredMove(this, Bob, 1).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo).KillWith(Binding());
    }

    Ref<Node> _bubble;
};

class ViewFacadeSpawnEffect final : public ViewFacadeIndicator {
public:
    void Construct(BoardEffectController& effects) { _effects = &effects; }

private:
    void Initialize(IItemContent&, const ItemSpawnInfo& spawnInfo) override {
        const ItemSpawnType kind = spawnInfo.SpawnType;
        // Effects are placed by the cell in spawnInfo, since indicators are initialized before
        // Enter puts the view there. Spawn types not named here, such as Exist, get none.
        if (kind == ItemSpawnType::Merge) _effects->Spawn(PrefabType::Effect_MergeAble, spawnInfo.Coord);
        if (kind == ItemSpawnType::Inventory || kind == ItemSpawnType::UndoSale)
            _effects->SpawnLanding(spawnInfo.Coord);
    }

    BoardEffectController* _effects = nullptr;
};

ORVALE_COMPONENT(ViewFacadeIcon)
ORVALE_COMPONENT(ViewFacadeVisible)
ORVALE_COMPONENT(ViewFacadeLock)
ORVALE_COMPONENT(ViewFacadeBubble)
ORVALE_COMPONENT(ViewFacadeSpawnEffect)

}  // namespace orvale
