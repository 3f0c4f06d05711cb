#pragma once

#include "engine/core/Container.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Object.h"
#include "engine/core/Reactive.h"
#include "game/farm_garden/factories/FactoryQuestViewController.h"
#include "game/farm_garden/factories/FarmFactoryContent.h"

#include <memory>

namespace orvale {

/// The live factories of one side board, from its opening to its closing. They advance on the fixed
/// step only while the board is open, and catch up from their saved times when it opens again.
class FactoryContentController : public Object {
public:
    /// A live factory for each saved one, brought up to date at once.
    void Init();
    /// Ends the factories and every view subscription made on `Disposable`.
    void Clear();
    void FixedTick();
    void Dispose() { Clear(); }

    /// The factories made at this position from now on.
    Stream<Ref<FarmFactoryContent>> ObservableGetContainer(int index) const;
    const ReactiveList<std::shared_ptr<FarmFactoryContent>>& Contents() const { return _contents; }
    MergeBoardIdent Board() const { return _side.board; }

    /// The factory views subscribe into this; it ends when the board is left.
    Lifetime Disposable{this};

protected:
    FactoryContentController(UserData& userData, const FactorySide& side, Lazy<FundController> funds)
        : _userData(userData), _side(side), _funds(funds) {}
    /// Asked for only when the board opens, since the two controllers need each other.
    virtual FactoryQuestViewController& Marks() const = 0;

private:
    UserData& _userData;
    const FactorySide& _side;
    Lazy<FundController> _funds;
    ReactiveList<std::shared_ptr<FarmFactoryContent>> _contents;
};

class FarmFactoryContentController final : public FactoryContentController {
public:
    static inline Ref<FarmFactoryContentController> Instance;

    FarmFactoryContentController(UserData& userData, Lazy<FundController> funds,
                                 Lazy<FarmFactoryQuestViewController> marks);

private:
    FactoryQuestViewController& Marks() const override { return *_marks; }

    Lazy<FarmFactoryQuestViewController> _marks;
};

class FlowerGardenFactoryContentController final : public FactoryContentController {
public:
    static inline Ref<FlowerGardenFactoryContentController> Instance;

    FlowerGardenFactoryContentController(UserData& userData, Lazy<FundController> funds,
                                         Lazy<FlowerGardenFactoryQuestViewController> marks);

private:
    FactoryQuestViewController& Marks() const override { return *_marks; }

    Lazy<FlowerGardenFactoryQuestViewController> _marks;
};

}  // namespace orvale
