#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/Enums.h"

#include <string>
#include <vector>

namespace orvale {

class Button;
class EventDialogueQuestInfoItemView;
class IMergeBoardController;
class Label;
class LocalEventDialogueController;
class ShopController;
class Sprite;
class UserData;
struct LocalEventDialogueQuestDesign;

/// What one story request pays: items, coins, diamonds and experience, and their flight to the counters.
class EventQuestRewardItemView final : public Component {
public:
    void SetData(const LocalEventDialogueQuestDesign& row);
    /// Flies the rewards of the row last shown.
    void ShowGetFX();

private:
    void Bind(Refs& refs) override;

    Ref<Label> _textCoin, _textJewel, _textXP;
    Ref<Node> _goCoin, _goJewel, _goXP;
    std::vector<Ref<Node>> _goItems;
    std::vector<Ref<Sprite>> _imgItems;
    std::vector<Ref<Label>> _textItems;
    const LocalEventDialogueQuestDesign* _data = nullptr;
};

/// The needs of the next story requests, each with how much of it the player has.
class EventNextQuestNeedsItemView final : public Component {
public:
    void Construct(LocalEventDialogueController& chain, UserData& userData);
    /// The needs of the first three rows.
    void SetDatas(const std::vector<const LocalEventDialogueQuestDesign*>& rows);

private:
    void Bind(Refs& refs) override;

    LocalEventDialogueController* _chain = nullptr;
    std::vector<Ref<EventDialogueQuestInfoItemView>> _questInfos;
    std::vector<Ref<Node>> _goList;
};

/// The offer to make an event board larger, on that board, until it is bought.
class LemonTreeItemContentsView final : public Component {
public:
    void Construct(IMergeBoardController& boards, ShopController& shop);
    bool isShow() const;

private:
    void Bind(Refs& refs) override;
    void Awake() override;

    MergeBoardIdent _ident = MergeBoardIdent::LemonTree;
    Ref<Button> _btnBuy;
    ShopController* _shop = nullptr;
};

}  // namespace orvale
