/*
 * Draws the item that an order asks for, with the held and needed counts and colours that tell
 * whether the order can be filled. SetView keeps the data, updates the picture and texts at once
 * and rebuilds the row of counts a frame later. The info button then opens the popup for the item
 * kept last.
 */
#include "game/farm_garden/quest_board/views/BoardQuestIcon.h"

#include "engine/base/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Sprite.h"
#include "game/data/AtlasConfig.h"
#include "game/inventory/views/ItemInfoPopup.h"

namespace orvale {
namespace {

constexpr Color CompleteColor = Color::Rgb(0x89ff72), MissingColor = Color::Rgb(0xffffff);
constexpr Color CompleteOutline = Color::Rgb(0x138228), MissingOutline = Color::Rgb(0x825413);

}  // namespace

ORVALE_COMPONENT(FarmBoardQuestIcon)
ORVALE_COMPONENT(FlowerBoardQuestIcon)

void FarmBoardQuestIcon::Bind(Refs& refs) {
    refs("image", _imgIcon);
    refs("currentCount", _textCurrentCount);
    refs("goalCount", _textGoalCount);
    refs("info", _btnInfo);
    // These two parts may be absent from a layout, so SetView tests them before use.
    refs.Optional("complete", _goComplete);
    refs.Optional("counts", _horizontalLayoutGroup);
}

void FarmBoardQuestIcon::Construct() {
    _btnInfo->OnClick().Subscribe(this, [this] { OnInfoButtonClicked(); });
}

Task<> FarmBoardQuestIcon::SetView(FarmQuestData data) {
    // Kept for the info button, which does nothing until an order has been set.
    _dataFarmQuest = data;
    _imgIcon->SetSprite(AtlasConfig::GetItemIcon(data.Type));
    _textCurrentCount->SetText(data.Cur);
    // The slash belongs to the goal's label: 3 held of 5 reads "3" and "/5".
    _textGoalCount->SetText(Format("/{0}", data.Goal));
    const bool complete = data.IsComplete();
    for (const Ref<Label>& text : {_textCurrentCount, _textGoalCount}) {
        text->SetColor(complete ? CompleteColor : MissingColor);
        text->SetOutlineColor(complete ? CompleteOutline : MissingOutline);
    }
    if (_goComplete) _goComplete->SetActive(complete);
    // Waits a frame after the texts change, so that the row is laid out for the new counts.
    co_await NextFrame();
    if (_horizontalLayoutGroup) _horizontalLayoutGroup->Rebuild();
}

void FarmBoardQuestIcon::OnInfoButtonClicked() {
    if (_dataFarmQuest) ItemInfoPopup::CheckAndShow(_dataFarmQuest->Type, true);
}

}  // namespace orvale
