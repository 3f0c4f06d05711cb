#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "game/foundation/ItemType.h"

namespace orvale {

class Button;
class Label;
class Refs;
class Sprite;

/// One member of a chain in the handbook. A tap claims its coins; after that, a producer's shows what it gives.
class UnlockItemInfoView final : public Component {
public:
    static constexpr int PerRow = 4;

    void SetView(ItemType type, bool selected, bool isLast);

private:
    void Bind(Refs& refs) override;
    void Awake() override;
    void OnClick();

    Ref<Button> _button;
    Ref<Sprite> _icon;
    Ref<Label> _level;
    ItemType _type = ItemType::None;
    bool _listsContents = false;
};

}  // namespace orvale
