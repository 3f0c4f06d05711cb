#pragma once

#include "engine/base/TimeSpan.h"
#include "engine/core/Reactive.h"
#include "engine/core/Stream.h"
#include "game/foundation/Enums.h"
#include "game/foundation/ItemType.h"

#include <vector>

namespace orvale {

// What a live item may be able to do. Ask for one with IItemContent::TryResolve. A pointer to a
// feature is good for as long as a Ref to its item is.

class IItemFeature {
public:
    virtual ~IItemFeature() = default;
};

class IItemTap : public virtual IItemFeature {
public:
    virtual const ReactiveProperty<bool>& PossibleTap() const = 0;
    /// May remove the item.
    virtual void Tap() = 0;
};

class IItemShowEnergy : public virtual IItemFeature {
public:
    /// True while a tap would cost energy.
    virtual Stream<bool> ShowEnergy() const = 0;
};

/// A wait that the item's view shows.
class IItemProductProgress : public virtual IItemFeature {
public:
    /// From 0 to 1; 1 when there is nothing to wait for and -1 while the item may not work.
    virtual const ReactiveProperty<float>& Progress() const = 0;
    virtual const ReactiveProperty<bool>& ActiveProgress() const = 0;
    /// Whether time spent now would bring it on, shown or not.
    virtual bool Charging() const { return ActiveProgress().Value(); }
};

/// A wait that can be skipped for diamonds.
class IItemPaidSkip : public virtual IItemFeature {
public:
    virtual const ReactiveProperty<bool>& PossibleSpeedUp() const = 0;
    /// The price now.
    virtual int JewelSpeedUp() const = 0;
    virtual void TrySpeedUp() = 0;
    virtual TimeSpan LeftTime() const = 0;
};

/// A producer's charging.
class IItemSpeedUp : public virtual IItemPaidSkip {};

/// A chest's opening.
class IItemSpeedUpChest : public virtual IItemPaidSkip {
public:
    /// The tutorial's chest, which is skipped for free.
    virtual bool TryTutorialing() const = 0;
};

/// A wait that can be skipped by watching an ad.
class IItemSpeedUpAd : public virtual IItemFeature {
public:
    virtual const ReactiveProperty<bool>& PossibleSpeedUpAd() const = 0;
    virtual void TrySpeedUpAd() = 0;
};

/// The ad offers of all the item's waits as one.
class IItemSpeedUpAdCtrl : public virtual IItemFeature {
public:
    virtual Stream<bool> ObservablePossibleSpeedUp() const = 0;
    virtual void TrySpeedUpAd() = 0;
};

class IItemChest : public virtual IItemFeature {
public:
    virtual const ReactiveProperty<orvale::ChestState>& ChestState() const = 0;
    virtual TimeSpan OpenTime() const = 0;
    /// Does nothing unless the chest is closed and usable and no other is opening.
    virtual void TryOpen() = 0;
    virtual orvale::ItemType ItemType() const = 0;
};

class IItemBubble : public virtual IItemFeature {
public:
    virtual TimeSpan Left() const = 0;
    virtual int Jewel() const = 0;
    virtual bool IsPossibleSpeedUpAd() const = 0;
    virtual void TryUnlock() = 0;
};

class IItemLock : public virtual IItemFeature {
public:
    virtual int Jewel() const = 0;
    virtual void TryUnlock() = 0;
};

class IItemMixer : public virtual IItemFeature {
public:
    struct Need {
        ItemType Type;
        int Current;
        int Count;
    };
    struct Result {
        bool Taken = false;
        bool Complete = false;
    };

    /// What it turns into.
    virtual ItemType MergeItemType() const = 0;
    virtual bool PossibleMixer(ItemType type) const = 0;
    virtual std::vector<Need> GetInfo() const = 0;
    virtual Result TryMixer(ItemType type) = 0;
};

class IItemBooster : public virtual IItemFeature {
public:
    virtual void Active() = 0;
    virtual bool IsActive() const = 0;
    /// Signals when it is switched on, and at the end of its first frame when it was loaded that way.
    virtual Stream<> ObservableActive() const = 0;
};

class IItemTimerChange : public virtual IItemFeature {
public:
    virtual Stream<float> Progress() const = 0;
};

// An item can wait for two things at once. These pick the one to show and skip: the first in the
// item's list that is running, which puts a generator before a self-producer.

namespace ItemProductProgressAssistant {

using List = std::vector<IItemProductProgress*>;

IItemProductProgress* OrderActiveProgress(const List& waits);
float Progress(const List& waits);
bool PossibleActiveProgress(const List& waits);
Stream<bool> ObservableActiveProgress(const List& waits);
Stream<float> ObservableProgress(const List& waits);

}  // namespace ItemProductProgressAssistant

namespace ItemSpeedUpAssistant {

using List = std::vector<IItemSpeedUp*>;

IItemSpeedUp* OrderPossible(const List& waits);
bool PossibleSpeedUp(const List& waits);
Stream<bool> ObservablePossibleSpeedUp(const List& waits);

}  // namespace ItemSpeedUpAssistant

namespace ItemSpeedUpAdAssistant {

using List = std::vector<IItemSpeedUpAd*>;

IItemSpeedUpAd* OrderPossible(const List& waits);
Stream<bool> ObservablePossibleSpeedUp(const List& waits);

}  // namespace ItemSpeedUpAdAssistant

}  // namespace orvale
