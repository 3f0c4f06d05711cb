#pragma once

#include "game/shop/BaseShopData.h"
#include "game/shop/ShopFrom.h"

namespace orvale {

struct ShopItemBoardCollection;

/// The entries of one tab as the shop lists them, and the period for which it offers them.
class ShopSection {
public:
    using Row = std::vector<ShopData>;
    using List = std::vector<std::shared_ptr<ShopSection>>;

    /// What is on sale now, in the order of the place that the shop was opened from. No section is empty.
    static List Build(ShopFrom from);
    /// All event sale tabs share one section.
    static std::string KeyOf(const std::string& tab);
    /// When a period of the tab that began now would end.
    static DateTime NextRefreshTime(const std::string& tab);

    /// Lays the entries out in rows of three card widths, with a short row on top.
    explicit ShopSection(std::vector<ShopData> entries);

    const std::string& Tab() const { return _tab; }
    const std::vector<Row>& Rows() const { return _rows; }
    const BaseShopData& First() const { return *_rows.front().front(); }
    /// Not set for a tab without a period.
    DateTime EndTime() const { return _endTime; }

    /// Brings the tab's saved stock up to the clock, and fills the slots with what they sell now.
    /// `notOverlapped` names store packs that are not to be offered again.
    void SetTabDatas(std::vector<std::string> notOverlapped = {});
    /// New goods for the tab's slots, within the same period.
    void Reroll();

private:
    std::vector<ShopData> Entries() const;
    void SetNewItem(bool isNew);
    void Renew(ShopItemBoardCollection& slots) const;

    void SetDailyDatas();
    void SetEventSpecialDatas();
    void SetSaleDatas();
    void SetInAppFlashSaleDatas(std::vector<std::string> notOverlapped);
    void SetLimitedDatas();
    void SetPeriodicalPassEnd();
    void StartProduct(const std::vector<ShopData>& candidates, int index);

    std::string _tab;
    std::vector<Row> _rows;
    DateTime _endTime;
};

}  // namespace orvale
