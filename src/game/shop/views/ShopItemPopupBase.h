#pragma once

#include "engine/core/Task.h"
#include "game/ui/BasePopup.h"

namespace orvale {

class ShopItemView;
class Sprite;

/// A popup that sells one entry on its card `shopItem`, and closes once that is bought. The template may name
/// the entry in `targetKey`.
class ShopItemPopupBase : public BasePopup {
public:
    /// The pictures of the entry's rewards, in their order, from which the rewards fly once bought.
    const std::vector<Ref<Sprite>>& GetImages() const { return _imageItems; }
    Ref<ShopItemView> GetItem() const { return _shopItem; }
    const std::string& TargetKey() const { return _targetKey; }

protected:
    void Bind(Refs& refs) override;
    void Awake() override;
    void OnStartShow() override;

    /// Runs at every showing, once the card is filled.
    virtual void InitializeView() {}
    virtual void AfterPurchaseAction() {}
    /// How the popup leaves once its entry is bought: at once, by default.
    virtual void AfterPurchased();

    virtual Task<> OnPurchaseButtonClicked(Ref<ShopItemView> card);
    /// The card through which something was bought in this showing, if any.
    Ref<ShopItemView> BoughtCard() const { return _boughtCard; }
    /// Shows, from the bought card's button, the lobby-event points that the purchase has added.
    void ShowBoughtEventPoints() const;

    std::string _targetKey;
    Ref<ShopItemView> _shopItem;
    std::vector<Ref<Sprite>> _imageItems;

private:
    void EnableButtons(bool enable);

    /// Whether a showing on a new day restarts the counts of the entry's tab: those of the entries that
    /// refresh daily, or with `renewsEveryEntry` all of them.
    bool _renewsDaily = false;
    bool _renewsEveryEntry = false;
    Ref<ShopItemView> _boughtCard;
    Lifetime _armDelay{this};
};

}  // namespace orvale
