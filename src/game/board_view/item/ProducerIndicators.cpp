// The marks of items that do something: produce, wait, open or boost.
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Rest.h"
#include "game/board/ItemChestController.h"
#include "game/board/design/DataItem.h"
#include "game/board/features/ItemReachingProduct.h"
#include "game/board_view/item/ItemFacade.h"

namespace orvale {

/// The first click selects an item; the next ones tap it.
class ViewFacadeTap final : public ViewFacadeIndicator {
    void Initialize(IItemContent& item, const ItemSpawnInfo&) override {
        IItemTap* tap = item.TryResolve<IItemTap>();
        if (!tap) return;
        View().OnClick().WhereTrue().Subscribe(Binding(), [tap, record = item.ItemLocal()] {
            if (!record->Stored) tap->Tap();
        });
    }
};

/// The clock face of an item that is charging or opening.
class ViewFacadeTimer final : public ViewFacadeIndicator {
    /// The face is a few pixels across, so finer steps would only repaint it for nothing.
    static constexpr float Steps = 48;

    void Bind(Refs& refs) override { refs("ring", _ring); }

    void Initialize(IItemContent& item, const ItemSpawnInfo&) override {
        SetActive(false);
        const auto waits = item.ProductProgress();
        if (waits.empty()) return;
        ItemProductProgressAssistant::ObservableActiveProgress(waits).DistinctUntilChanged().Subscribe(
            Binding(), [this](bool waiting) { waiting ? Show() : Hide(); });
        Clock::EveryUpdate().Subscribe(Binding(), [this, waits] {
            if (ActiveSelf())
                _ring->SetFillAmount(std::round(ItemProductProgressAssistant::Progress(waits) * Steps) / Steps);
        });
    }

    void Show() {
        SetActive(true);
        GetNode()->SetScale(0);
        Tweens::Kill(this);
        Tweens::Scale(this, 1, 0.15f).KillWith(Binding()).OnComplete([this] {
            Tweens::Scale(this, 1.2f, 2).SetLoops(-1, LoopType::Yoyo).KillWith(Binding());
        });
    }

    void Hide() {
        Tweens::Kill(this);
        Tweens::Scale(this, 0, 0.15f).KillWith(Binding()).OnComplete([this] { SetActive(false); });
    }

    Ref<Sprite> _ring;
};

/// Every few seconds, an item that has something to give throbs and sparkles; on a board at rest, one item at a time
/// now and then.
class ReadyPulse : public ViewFacadeIndicator {
protected:
    void Bind(Refs& refs) override {
        refs("pulse", _pulse);
        refs("readySparkle", _sparkle);
    }

    void PulseWhile(Stream<bool> ready, ItemLocalPtr record) {
        constexpr float Interval = 4;
        ready.DistinctUntilChanged()
            .Switch([](bool isReady) { return isReady ? Clock::Interval(Interval).StartWith() : Stream<>(); })
            .Where([record] { return !record->Stored && !record->IsDisable && turns.Take(); })
            .Subscribe(Binding(), [this] { FireEffect(); });
    }

private:
    static inline Rest::Turns turns{8};

    void FireEffect() {
        Tween::Value(_pulse, 1.f, 1.05f, 0.35f, [this](float scale) { _pulse->SetScale(scale); })
            // At rest it throbs once.
            .SetLoops(Rest::Now() ? 2 : 6, LoopType::Yoyo)
            .SetDecoration()
            .OnKill([this] { _pulse->SetScale(1); })
            .KillWith(Binding());
        _sparkle->Play();
    }

    Ref<Node> _pulse;
    Ref<ParticleSystem> _sparkle;
};

/// The bolt on a generator whose tap costs energy.
class ViewFacadeEnergy final : public ReadyPulse {
    void Initialize(IItemContent& item, const ItemSpawnInfo&) override {
        SetActive(false);
        const auto* energy = item.TryResolve<IItemShowEnergy>();
        if (!energy) return;
        if (!DataItem::IsFlowerGardenFixedItem(item.ItemType())) ShowWhile(this, energy->ShowEnergy());
        PulseWhile(energy->ShowEnergy(), item.ItemLocal());
    }
};

class ViewFacadeSelfReachingProductEffect final : public ReadyPulse {
    void Initialize(IItemContent& item, const ItemSpawnInfo&) override {
        const auto* producer = item.TryResolve<ItemSelfReachingProduct>();
        if (producer) PulseWhile(producer->ActiveProgress().Select(std::logical_not()), item.ItemLocal());
    }
};

/// Marks a chest that could start opening, and one that is open.
class ViewFacadeChest final : public ViewFacadeIndicator {
public:
    void Construct(ItemChestController& chests) { _chests = &chests; }

private:
    void Bind(Refs& refs) override {
        refs("possibleOpen", _possibleOpen);
        refs("possibleTap", _possibleTap);
    }

    void Initialize(IItemContent& item, const ItemSpawnInfo&) override {
        const auto* chest = item.TryResolve<IItemChest>();
        const auto state =
            chest && !item.ItemLocal()->IsDisable ? Stream<ChestState>(chest->ChestState()) : Stream<ChestState>();
        ShowWhile(_possibleOpen,
                  state.CombineLatest(_chests->OpeningChest(), [](ChestState now, const Ref<IItemChest>& opening) {
                      return now == ChestState::NotOpen && !opening;
                  }));
        ShowWhile(_possibleTap, state.Select([record = item.ItemLocal()](ChestState now) {
            return now == ChestState::Opened && !record->Stored;
        }));
    }

    ItemChestController* _chests = nullptr;
    Ref<Node> _possibleOpen, _possibleTap;
};

/// The aura of a running booster.
class ViewFacadeActiveBooster final : public ViewFacadeIndicator {
    void Initialize(IItemContent& item, const ItemSpawnInfo&) override {
        GetNode()->DestroyChildren();
        if (!item.Booster()) return;
        item.Booster()->ObservableActive().First().Subscribe(Binding(), [this] { Instantiate("BoosterAura", this); });
    }
};

/// The glow of an item that a booster is hurrying.
class ViewFacadeApplyBooster final : public ViewFacadeIndicator {
    void Initialize(IItemContent& item, const ItemSpawnInfo&) override { ShowWhile(this, item.ObservableApply()); }
};

/// Marks an item whose wait an ad would end.
class ViewFacadeSpeedUpAd final : public ViewFacadeIndicator {
    void Initialize(IItemContent& item, const ItemSpawnInfo&) override {
        const auto* offers = item.TryResolve<IItemSpeedUpAdCtrl>();
        ShowWhile(this, offers ? offers->ObservablePossibleSpeedUp() : Stream<bool>());
    }
};

ORVALE_COMPONENT(ViewFacadeTap)
ORVALE_COMPONENT(ViewFacadeTimer)
ORVALE_COMPONENT(ViewFacadeEnergy)
ORVALE_COMPONENT(ViewFacadeSelfReachingProductEffect)
ORVALE_COMPONENT(ViewFacadeChest)
ORVALE_COMPONENT(ViewFacadeActiveBooster)
ORVALE_COMPONENT(ViewFacadeApplyBooster)
ORVALE_COMPONENT(ViewFacadeSpeedUpAd)

}  // namespace orvale
