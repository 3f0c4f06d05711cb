#pragma once

#include "game/shop/ShopSection.h"
#include "game/ui/BasePopup.h"

namespace orvale {

class Button;
class RecycleList;
class ShopItemView;
class UserData;

/// The shop: a list of what is on sale, one section a tab. Its arguments, both optional, are the tab to bring
/// into view (std::string) and a ShopFrom.
class ShopPopup final : public BasePopup {
public:
    /// Glides the shop to the tab. False while it is not on screen.
    static bool ScrollIfOpen(const std::string& tab);

    void Construct(UserData& userData);
    void Show(bool instantAction = false, const ViewArgs& args = {}) override;

    /// These three build the sections anew, and leave the list at the tab, at its top, or where it is.
    void ShowTab(const std::string& tab);
    void ResetView() { ShowTab({}); }
    void RebuildInPlace();
    void RefreshActiveCellViews();
    /// A tab that has no section stands for the top.
    void JumpToData(const std::string& tabType, float time);

    /// Empty while the card's section is out of view.
    Ref<ShopItemView> GetItem(const std::string& shopKey) const;
    Ref<Button> GetHideButton() const { return _close; }
    ShopFrom GetShopFrom() const { return _shopFrom; }

private:
    void Bind(Refs& refs) override;
    void OnDisable() override;
    void OnStartShow() override;
    void OnStartHide() override;
    std::optional<int> SectionIndex(const std::string& tab) const;
    /// How far into the section at `index` the list's view reaches, from the section's top.
    float ReachInto(int index) const;

    UserData* _userData = nullptr;
    Ref<RecycleList> _scroller;
    Ref<Button> _close;
    ShopSection::List _sections;
    std::string _tabTarget;
    ShopFrom _shopFrom = ShopFrom::Lobby;
    double _openTime = 0;
};

}  // namespace orvale
