#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Stream.h"
#include "game/board/ItemFeatures.h"
#include "game/board/records/MergeItemLocal.h"
#include "game/foundation/Coord.h"
#include "game/foundation/ItemType.h"

#include <optional>
#include <vector>

namespace orvale {

class IMergeItemFacade;
class Node;
struct ItemDesign;

/// An item that is alive on the open board, or in the inventory beside it.
///
/// Once it is removed, or its board closes, its scope ends and every Ref to it tests false. A plain
/// reference stays safe to read until the end of that frame.
class IItemContent : public Object {
public:
    virtual const ItemLocalPtr& ItemLocal() const = 0;
    virtual const ItemDesign& Data() const = 0;
    orvale::ItemType ItemType() const { return ItemLocal()->ItemType; }

    /// None while it is stored, or on its way out of the inventory.
    virtual std::optional<orvale::Coord> Coord() const = 0;
    virtual void SetCoord(orvale::Coord cell) = 0;
    /// Grows row by row; -1 without a cell.
    virtual int Index() const = 0;

    virtual bool IsUnlockArea() const = 0;
    virtual bool PossibleMove() const = 0;
    virtual bool PossibleMerge() const = 0;
    virtual bool ProcessAble() const = 0;
    virtual bool InventoryCanBeAdded() const = 0;

    /// Whether a quest of this board asks for the item, and whether the guild's bingo does.
    virtual Stream<bool> Notice() const = 0;
    virtual Stream<bool> GuildBingoNotice() const = 0;
    /// True while a booster next to it is giving it time.
    virtual Stream<bool> ObservableApply() const = 0;
    /// Whether a booster beside it gives it time at all.
    virtual bool TakesBoosts() const = 0;
    virtual void BoosterProcess(double deltaTime) = 0;

    /// Empty on a board without a screen.
    virtual Ref<IMergeItemFacade> Facade() const = 0;
    /// The node of its view, if it has one.
    Ref<Node> View() const;
    /// The world position of its view, if it has one.
    std::optional<Vec2> ViewPosition() const;

    /// The item's first feature of that kind, or null.
    template <class Feature>
    Feature* TryResolve() const {
        const auto all = ResolveAll<Feature>();
        return all.empty() ? nullptr : all.front();
    }

    template <class Feature>
    std::vector<Feature*> ResolveAll() const {
        std::vector<Feature*> all;
        for (IItemFeature* feature : Features()) {
            if (auto* match = dynamic_cast<Feature*>(feature)) {
                all.push_back(match);
            }
        }
        return all;
    }

    IItemBubble* Bubble() const { return TryResolve<IItemBubble>(); }
    IItemBooster* Booster() const { return TryResolve<IItemBooster>(); }
    IItemMixer* ItemMixer() const { return TryResolve<IItemMixer>(); }
    /// These two list the waits in the order in which they are shown.
    std::vector<IItemProductProgress*> ProductProgress() const { return ResolveAll<IItemProductProgress>(); }
    std::vector<IItemSpeedUp*> SpeedUp() const { return ResolveAll<IItemSpeedUp>(); }

protected:
    virtual std::vector<IItemFeature*> Features() const = 0;
};

}  // namespace orvale
