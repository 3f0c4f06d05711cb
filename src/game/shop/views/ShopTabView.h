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

    void SetView(ShopPopup& screen, std::shared_ptr<ShopSection> section);
    /// Renews what has run out and shows stock and prices anew.
    void RefreshCellView();
    /// Empty when the section has no card of that shop key.
    Ref<ShopItemView> GetItem(const std::string& key) const;

private:
    void Bind(Refs& refs) override;
    void Awake() override;
    void OnEnable() override;

    std::string TabName() const;
    void SpawnItems();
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
    bool _isCounting = false;
};

}  // namespace orvale
