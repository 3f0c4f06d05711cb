#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "game/farm_garden/quest_board/BoardQuestController.h"

#include <optional>

namespace orvale {

class Button;
class Label;
class Layout;
class Sprite;

/// The item a slot asks for, with how many the player holds against how many are needed.
class FarmBoardQuestIcon : public Component {
public:
    void Construct();
    Task<> SetView(FarmQuestData data);
    void OnInfoButtonClicked();

private:
    void Bind(Refs& refs) override;

    Ref<Sprite> _imgIcon;
    Ref<Label> _textCurrentCount, _textGoalCount;
    Ref<Button> _btnInfo;
    Ref<Node> _goComplete;
    Ref<Layout> _horizontalLayoutGroup;
    std::optional<FarmQuestData> _dataFarmQuest;
};

class FlowerBoardQuestIcon final : public FarmBoardQuestIcon {};

}  // namespace orvale
