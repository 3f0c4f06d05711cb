#pragma once

#include "engine/base/DateTime.h"
#include "engine/core/Object.h"
#include "engine/core/Reactive.h"
#include "game/farm_garden/FarmLocal.h"
#include "game/farm_garden/factories/FactorySide.h"

#include <memory>
#include <optional>

namespace orvale {

class FactoryQuestViewController;
class FundController;
class Node;

/// Opening a closed factory for diamonds.
class FarmFactoryOpen {
public:
    static constexpr int OpenJewel = 80;

    FarmFactoryOpen(FarmFactoryLocal& record, const FactorySide& side, FundController& funds)
        : _record(record), _side(side), _funds(funds) {}

    int GetOpenJewel() const { return OpenJewel; }
    const ReactiveProperty<bool>& IsOpen() const { return _record.IsOpen; }
    /// False when it is open already, or when the player lacks the diamonds (who is then told so).
    bool TryOpen();

private:
    FarmFactoryLocal& _record;
    const FactorySide& _side;
    FundController& _funds;
};

/// The products of a finished request, and the countdown to them.
class FarmFactoryProduct {
public:
    explicit FarmFactoryProduct(FarmFactoryLocal& record, const FactorySide& side) : _record(record), _side(side) {}

    /// One product, drawn from the factory's category; none when there is nothing to collect.
    std::optional<ItemType> TabProduct();
    const ReactiveProperty<int>& ObservableRemainTime() const { return _remainSeconds; }
    const ReactiveProperty<int>& ObservableProductAmount() const { return _record.ProductAmount; }
    bool InProduction() const { return _remainSeconds.Value() > 0; }
    void ProductComplete();

    void HandlerInitialize() { HandlerProcess(0); }
    void HandlerProcess(float deltaTime);

private:
    FarmFactoryLocal& _record;
    const FactorySide& _side;
    ReactiveProperty<int> _remainSeconds;
};

/// The two items that the factory asks for, and the start of the work when they are handed in.
class FarmFactoryQuest {
public:
    FarmFactoryQuest(FarmFactoryLocal& record, const FactorySide& side, FactoryQuestViewController& marks)
        : _record(record), _side(side), _marks(marks) {}

    const ReactiveList<ItemType>& QuestItems() const { return _record.QuestItems; }
    /// Open, with nothing to collect and nothing in the works: idle or asking.
    bool PossibleQuest() const;
    /// Both asked-for items are free on the board.
    bool IsComplete() const;
    /// Starts the work; the caller takes the items.
    void Complete();
    int NumberProgress() const { return _record.NumberProgress; }

    void HandlerInitialize() { HandlerProcess(0); }
    void HandlerProcess(float deltaTime);

private:
    void Draw();

    FarmFactoryLocal& _record;
    const FactorySide& _side;
    FactoryQuestViewController& _marks;
};

/// Finishing the work at once for a price that falls as the work goes on.
class FarmFactoryTimeSkip {
public:
    FarmFactoryTimeSkip(FarmFactoryLocal& record, const FactorySide& side, FundController& funds,
                        FarmFactoryProduct& product)
        : _record(record), _side(side), _funds(funds), _product(product) {}

    const ReactiveProperty<int>& TimeSkipJewel() const { return _price; }
    bool TrySpeedUp();
    /// The whole price at the start, never below 1 while the work lasts, 0 when there is none.
    int CurrentPrice() const;

    void HandlerInitialize() { _price = CurrentPrice(); }
    void HandlerProcess(float) { _price = CurrentPrice(); }

private:
    FarmFactoryLocal& _record;
    const FactorySide& _side;
    FundController& _funds;
    FarmFactoryProduct& _product;
    ReactiveProperty<int> _price;
};

/// One factory while its board is open. The features run in the order product, request, time skip,
/// so a production that ended while the board was closed is collected before a new request is drawn.
class FarmFactoryContent final : public Object {
public:
    FarmFactoryContent(std::shared_ptr<FarmFactoryLocal> record, const FactorySide& side, FundController& funds,
                       FactoryQuestViewController& marks);

    void Initialize();
    void Process(float deltaTime);
    void Dispose() { Scope().Dispose(); }

    orvale::FarmFactoryOpen& FarmFactoryOpen() { return _open; }
    orvale::FarmFactoryProduct& FarmFactoryProduct() { return _product; }
    orvale::FarmFactoryTimeSkip& FarmFactoryTimeSkip() { return _timeSkip; }
    orvale::FarmFactoryQuest& FarmFactoryQuest() { return _quest; }
    FactoryQuestViewController& QuestMarks() const { return _marks; }
    const FactorySide& Side() const { return _side; }
    const FarmFactoryLocal& Record() const { return *_record; }

    /// Places one product on a free cell of the open board, or on its stack when the board is full.
    void HandOutProduct(Ref<Node> spawnPoint);

private:
    std::shared_ptr<FarmFactoryLocal> _record;
    const FactorySide& _side;
    FactoryQuestViewController& _marks;
    orvale::FarmFactoryProduct _product;
    orvale::FarmFactoryQuest _quest;
    orvale::FarmFactoryOpen _open;
    orvale::FarmFactoryTimeSkip _timeSkip;
};

}  // namespace orvale
