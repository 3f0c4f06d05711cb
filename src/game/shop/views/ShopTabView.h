#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Templates.h"
#include "game/shop/ShopSection.h"

namespace orvale {

class Button;
class ShopController;
class ShopItemView;
class ShopPopup;
class ShopRowItemView;

/// One section of the shop's list: its title, its countdown, its rows of cards and its paid refresh.
class ShopTabView final : public Component {
public:
    /// The list is laid out before any section exists.
    static float HeightOf(const ShopSection& section);

    void Construct(ShopController& shop) { _shop = &shop; }

    /// `reach` is how far into the section the list's view reaches, as ShowRowsWithin takes it.
    void SetView(ShopPopup& screen, std::shared_ptr<ShopSection> section, float reach);
    /// Renews what has run out and shows stock and prices anew.
    void RefreshCellView();
    /// Gives their cards to the rows that may begin within `reach` of the section's top; those below it keep none
    /// until the list brings them nearer. The shop opens on a section whose top only just shows at the bottom of the
    /// view, and its cards, the costliest part, would be made for nothing.
    void ShowRowsWithin(float reach);
    /// Empty when the section has no card of that shop key.
    Ref<ShopItemView> GetItem(const std::string& key);

private:
    void Bind(Refs& refs) override;
    void Awake() override;
    void OnEnable() override;

    std::string TabName() const;
    void SpawnItems();
    /// Fills a row with its cards, of the section's height.
    void ShowRow(size_t index);
    void Redraw();
    void SetRefresh();
    void SetRemainTime();
    void TimerComplete();
    Task<> OnRefreshBtnClicked();

    ShopController* _shop = nullptr;
    Ref<Node> _rowParent;
    Ref<Button> _refresh;
    Ref<ShopPopup> _screen;
    std::shared_ptr<ShopSection> _section;
    NodePool _rowPool{Prefab("ShopRowItemView")};
    std::vector<Ref<ShopRowItemView>> _rows;
    /// How many of the rows, from the top, show their entries.
    size_t _filled = 0;
    bool _isCounting = false;
};

}  // namespace orvale
