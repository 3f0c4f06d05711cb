#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "game/foundation/ItemType.h"

#include <string>

namespace orvale {

class Button;
class Label;
class Node;
class Refs;
class Sprite;

/// An item's picture, with whichever of `itemName`, `level`, `web`, `question` and `info` its template has.
/// The template ItemInfoTile is the usual one.
class ItemInfoView final : public Component {
public:
    /// "Coin", "Diamond", "Energy" or an item type's name.
    void SetItemInfo(const std::string& key);
    void SetItemInfo(ItemType type);
    /// Pale unless the item has been found; with `checkHas`, a question mark unless it has been met.
    void SetItemInfo(ItemType type, bool checkHas);

    /// Just the picture.
    void SetAll();
    void SetLevel(bool shown);
    void SetWeb(bool shown);
    void SetQuestion(bool shown);
    Vec2 GetIconPos() const;

    /// Shows a picture as the collection knows the item: pale and grey while it is only wanted.
    static void ShowCollectionState(Sprite& icon, ItemType type);

private:
    void Bind(Refs& refs) override;
    void Awake() override;
    void OnInfoButtonClicked() const;

    Ref<Sprite> _icon;
    Ref<Label> _name;
    Ref<Label> _level;
    Ref<Node> _web;
    Ref<Node> _question;
    Ref<Button> _info;
    bool _isShowJumpSelect = true;
    /// None while there is nothing to look up.
    ItemType _type = ItemType::None;
};

}  // namespace orvale
