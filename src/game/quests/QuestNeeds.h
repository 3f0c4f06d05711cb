#pragma once

#include <string>
#include <vector>

#include "game/analytics/AnalyticsTypes.h"
#include "game/foundation/Enums.h"
#include "game/foundation/ItemType.h"

namespace orvale {

/// An amount of one item or of one currency. The other of the two is None.
struct QuestItemData {
    ItemType item = ItemType::None;
    Currencies currency = Currencies::None;
    int count = 0;

    bool IsItem() const { return item != ItemType::None; }
    bool operator==(const QuestItemData&) const = default;
};

/// One need as it is shown: how much of it the player has.
struct QuestItem {
    orvale::Currencies Currencies = orvale::Currencies::None;
    ItemType Type = ItemType::None;
    /// Never above Goal.
    int Cur = 0;
    int Goal = 0;

    bool IsComplete() const { return Cur >= Goal; }
};

/// What a quest or an order asks for. Needs of the same thing add up, and what is counted is exactly what is taken.
class QuestNeeds {
public:
    /// The board on which items are looked for.
    enum class Source { MainBoard, OwnBoard };

    QuestNeeds() = default;
    /// From a row with `Id`, `NeedItem` and `NeedItemCount`. Throws a DesignError for a name that is neither an item
    /// nor a currency, or that has no count.
    template <class Row>
    explicit QuestNeeds(const Row& row, Source source = Source::MainBoard) : _source(source) {
        for (size_t i = 0; i < row.NeedItem.size(); ++i)
            _needs.push_back(Parse(row.Id, row.NeedItem[i], row.NeedItemCount, i));
    }

    auto begin() const { return _needs.begin(); }
    auto end() const { return _needs.end(); }
    bool Contains(ItemType item) const;

    bool AreMet() const;
    bool Lacks(Currencies currency) const;
    /// One entry for each need, in the table's order. What is `promised` to needs ahead of these is not counted
    /// again: one item on the board fills one order.
    std::vector<QuestItem> Progress(const std::vector<QuestItemData>& promised = {}) const;
    /// Adds what these needs take to `promised`.
    void Promise(std::vector<QuestItemData>& promised) const;
    /// Check AreMet first.
    void Take(SpentBy reason) const;

    /// The coins asked for beyond those the player holds.
    int MissingCoins() const;
    /// The diamonds that would stand in for the coins the player lacks.
    int JewelsForMissingCoins() const;
    /// The same needs, with the missing coins asked for as diamonds.
    QuestNeeds WithJewel() const;

    /// What delivering them is worth in a lobby event.
    int EventPoints() const;
    /// Lets the handbook show the items as wanted.
    void MarkAsWanted() const;

private:
    static QuestItemData Parse(int id, const std::string& name, const std::vector<int>& counts, size_t index);

    MergeBoardIdent BoardOf(ItemType item) const;
    int Held(const QuestItemData& need) const;
    int Free(const QuestItemData& need, const std::vector<QuestItemData>& promised) const;
    std::vector<QuestItemData> Totals() const;

    std::vector<QuestItemData> _needs;
    Source _source = Source::MainBoard;
};

}  // namespace orvale
