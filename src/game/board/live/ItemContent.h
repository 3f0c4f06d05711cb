#pragma once

#include "engine/core/Object.h"
#include "engine/core/Reactive.h"
#include "engine/core/Stream.h"
#include "game/board/BoardView.h"
#include "game/board/IItemContent.h"
#include "game/board/records/MergeItemLocal.h"
#include "game/foundation/Coord.h"
#include "game/foundation/GlobalVars.h"

#include <memory>
#include <optional>
#include <vector>

namespace orvale {

class BuffChargingController;
class IItemFeature;
struct ItemDesign;
class ItemFeature;
struct ItemSpawnInfo;
class MergeBoardContent;

/// A live item: the rules that every item shares, and the features that its table row and its state give it.
class ItemContent final : public IItemContent {
public:
    ItemContent(MergeBoardContent& board, ItemLocalPtr record);
    ~ItemContent() override;

    MergeBoardContent& Board() const { return _board; }
    /// Whether the ad buff for its kind of generator is running.
    bool HasChargingBuff() const;
    /// The same, asking buffs that the caller has at hand: finding them takes longer than the answer.
    bool HasChargingBuff(const BuffChargingController& buffs) const;

    // Each runs the hook of that name in every feature, in the order in which they were installed.
    void HandlerInitialize(const ItemSpawnInfo& spawnInfo);
    void Process(double deltaTime);
    void LateProcess();
    void Dispose();
    void Removed();

    const ItemLocalPtr& ItemLocal() const override { return _record; }
    const ItemDesign& Data() const override { return _data; }
    std::optional<orvale::Coord> Coord() const override;
    void SetCoord(orvale::Coord cell) override;
    int Index() const override;
    bool IsUnlockArea() const override;
    bool PossibleMove() const override;
    bool PossibleMerge() const override;
    bool ProcessAble() const override { return _record->IsUsable() && !GlobalVars::BoardEditor; }
    bool InventoryCanBeAdded() const override;
    Stream<bool> Notice() const override;
    Stream<bool> GuildBingoNotice() const override;
    Stream<bool> ObservableApply() const override { return _boostShown; }
    bool TakesBoosts() const override { return _takesBoosts; }
    void BoosterProcess(double deltaTime) override;
    Ref<IMergeItemFacade> Facade() const override { return _facade; }

private:
    std::vector<IItemFeature*> Features() const override;
    void InstallFeatures();
    void InstallWorkingFeatures();
    template <class Feature>
    void Install();

    MergeBoardContent& _board;
    const ItemLocalPtr _record;
    const ItemDesign& _data;
    std::vector<std::unique_ptr<ItemFeature>> _features;
    Ref<IMergeItemFacade> _facade;
    bool _takesBoosts = false;
    bool _boostedThisStep = false;
    ReactiveProperty<bool> _boostShown;
};

}  // namespace orvale
