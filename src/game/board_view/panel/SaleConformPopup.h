#pragma once

#include "game/foundation/ItemType.h"
#include "game/ui/BasePopup.h"

namespace orvale {

class Button;
class IContentPossible;
class IMergeBoardController;
class Label;
class Sprite;

/// Asks before the first sale of a valuable kind of item.
class SaleConformPopup final : public BasePopup {
public:
    void Construct(IMergeBoardController& boards, IContentPossible& gates) {
        _boards = &boards;
        _gates = &gates;
    }

    /// `saleType` is the item's SaleConform: 1 for a rare low level, 2 for a high one.
    void Ask(ItemType type, int saleType, std::function<void()> onSale);

private:
    void Bind(Refs& refs) override;
    void Awake() override;
    void OnStartHide() override;
    void Answer(bool sell);

    IMergeBoardController* _boards = nullptr;
    IContentPossible* _gates = nullptr;
    Ref<Button> _buttonSale, _buttonClose;
    Ref<Label> _textDesc, _textDescBottom;
    Ref<Sprite> _icon;
    ItemType _item = ItemType::None;
    std::function<void()> _onSale;
    /// Each showing is reported once, however it ends.
    bool _checkAppEvent = false;
};

}  // namespace orvale
