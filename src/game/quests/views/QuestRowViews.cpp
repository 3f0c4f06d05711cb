/*
 * Fills the parts of a quest's row: its needs, picture, area progress, title and description. Main
 * and custom quests have separate tables, so the parts first ask whether the progress is an
 * ICustomQuestProgress and then look up the row by id in the right one. The views are filled again
 * for other quests, so a missing row has to clear or hide what was there.
 */
#include "game/quests/views/QuestRowViews.h"

#include "engine/ui/Sprite.h"
#include "game/city/SceneGame.h"
#include "game/city/map/MapController.h"
#include "game/data/AtlasConfig.h"
#include "game/economy/CurrenciesData.h"
#include "game/foundation/CollectionUtils.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/inventory/ItemInventoryController.h"
#include "game/inventory/views/ItemInfoPopup.h"
#include "game/quests/QuestController.h"
#include "game/quests/QuestData.h"

namespace orvale {
namespace {

constexpr Color MissingColor = Color::Rgb(0x81654D);
// Dark enough to read on the green card of a met need, as on cream.
constexpr Color MetColor = Color::Rgb(0x3F6B12);
/// So that the first of many quests shows on the bar.
constexpr float LeastVisibleProgress = 0.02f;

/// Null for a custom quest, whose ids are another table's.
const QuestDesign* MainQuestOf(const IQuestProgress& row) {
    // Also null when the table has no row for the id, so callers test the result even for a main
    // quest.
    return row.As<ICustomQuestProgress>() ? nullptr : QuestData::GetData(row.Id);
}

Color NeedTint(const QuestDesign* quest) {
    const std::string event = quest ? quest->LocalEvent.Key : "";
    if (event == "Lemon" || event == "Fortress") return Color::Rgb(0xB86FCE);
    return event == "CityMan" ? Color::Rgb(0x6F8ECE) : Color::White();
}

Color DescriptionColor(const QuestDesign* quest) {
    // Unlike NeedTint, this asks that the quest opens the event; one that merely belongs to it
    // keeps the ordinary colour.
    const std::string event = quest && quest->OpensEvent() ? quest->LocalEvent.Key : "";
    if (event == "CityMan" || event == "Fortress") return Color::Rgb(0x336696);
    return Color::Rgb(event == "Lemon" ? 0x587150 : 0xA45A34);
}

/// Shows the term that `pick` takes from the quest's row, in whichever table that is.
template <class Pick>
void ShowTerm(Label& label, const IQuestProgress& quest, Pick pick) {
    const auto* custom = quest.As<ICustomQuestProgress>() ? Design::Find<CustomQuestDesign>(quest.Id) : nullptr;
    // A custom quest without a row ends at the empty text below, since MainQuestOf gives null for
    // it. It never borrows the term of a main quest with the same id.
    if (custom) label.SetTerm(pick(*custom));
    else if (const QuestDesign* main = MainQuestOf(quest)) label.SetTerm(pick(*main));
    else label.SetText("");
}

}  // namespace

ORVALE_COMPONENT(QuestScrollerRowCellItemItemInfoView)
ORVALE_COMPONENT(QuestScrollerCellItemIconView)
ORVALE_COMPONENT(QuestScrollerCellItemProgressView)
ORVALE_COMPONENT(QuestTitleText)
ORVALE_COMPONENT(QuestDescText)

std::string IconOf(const QuestItem& need) {
    // A need with ItemType::None is one of currency. Its icon is chosen with the goal, not with
    // the count so far, and so stays the same while the count grows.
    return need.Type != ItemType::None ? AtlasConfig::GetItemIcon(need.Type)
                                       : CurrenciesData::GetCurrencyIcon(need.Currencies, need.Goal);
}

void QuestScrollerRowCellItemItemInfoView::Bind(Refs& refs) {
    _buttonInfo = GetComponent<Button>();
    refs("itemBG", _itemBG);
    refs("image", _image);
    refs("textCount", _textCount);
    refs("objInfo", _objInfo);
    refs("goComplete", _goComplete);
    refs("inventoryMark", _inventoryMark);
}

void QuestScrollerRowCellItemItemInfoView::Awake() {
    ReactiveAssistant::OnClickSoundAsObservable(_buttonInfo).Subscribe(this, [this] {
        // Reads _item at the moment of the tap, so this one subscription serves whatever need
        // SetData puts here later. A need of currency has no page to open.
        if (_item.Type != ItemType::None) ItemInfoPopup::CheckAndShow(_item.Type, true);
    });
}

void QuestScrollerRowCellItemItemInfoView::ShowAll(const List& views, const QuestProgressItem& quest) {
    for (size_t i = 0; i < views.size(); ++i) {
        views[i]->SetActive(i < quest.Items.size());
        // For a custom quest MainQuestOf gives null, which leaves the card with the white tint.
        if (i < quest.Items.size()) views[i]->SetData(quest.Items[i], MainQuestOf(quest));
    }
}

bool QuestScrollerRowCellItemItemInfoView::IsStored(const QuestItem& need) {
    return need.Type != ItemType::None && !need.IsComplete() &&
           ItemInventoryController::Instance->ContainsItemType(need.Type);
}

void QuestScrollerRowCellItemItemInfoView::SetData(const QuestItem& item, const QuestDesign* questData) {
    _item = item;
    // Governs only the info mark. The tap handler looks at the type alone, so a need that is
    // already met still opens its page.
    const bool lacksItem = item.Type != ItemType::None && !item.IsComplete();
    _itemBG->SetColor(NeedTint(questData));
    _image->SetSprite(IconOf(item));
    _objInfo->SetActive(lacksItem);
    _inventoryMark->SetActive(IsStored(item));
    _goComplete->SetActive(item.IsComplete());
    _textCount->SetColor(item.IsComplete() ? MetColor : MissingColor);
    _textCount->SetText(AppCommonUtils::ToCostString(item.Cur) + "/" + AppCommonUtils::ToCostString(item.Goal));
}

void QuestScrollerCellItemIconView::SetIcon(const IQuestProgress& data) {
    std::string icon;
    if (const auto* slot = data.As<ICustomQuestProgress>()) {
        icon = AtlasConfig::GetQuestIcon(QuestData::TryGetAreaKey(slot->AreaKey).value_or(""));
    } else if (const QuestDesign* quest = QuestData::GetData(data.Id)) {
        // Only the main area of a chapter has an emblem of its own.
        icon = AtlasConfig::GetQuestIcon(quest->CompleteAreaKey);
        if (icon.empty()) icon = AtlasConfig::GetQuestIcon(quest->AreaGroupKey);
    }
    // Set even when no icon was found, so that a view used again does not keep the last quest's
    // emblem.
    GetComponent<Sprite>()->SetSprite(icon);
}

std::string QuestScrollerCellItemIconView::RestoredPicture(const QuestDesign& quest) {
    const MapController* map = SceneGame::Instance ? SceneGame::Instance->mapManager.Get() : nullptr;
    // A row with objects but no states is a fault of the table, which the town reports where it restores them.
    if (!map || quest.CompleteObjOnOff.empty()) return "";
    for (const auto& [index, onOff] : CityChange::OnComplete(quest).Switches()) {
        // Objects that the quest switches off are passed over, as are those without a usable
        // sprite. With 3 off, 5 on but without a picture, and 8 on with one, the picture is that
        // of 8.
        if (!onOff) continue;
        const std::string sprite = map->GetPlaceablePicture(quest.CompleteAreaKey, index);
        if (!sprite.empty() && Sprite::Exists(sprite)) return sprite;
    }
    return "";
}

void QuestScrollerCellItemIconView::SetPicture(const IQuestProgress& data) {
    const QuestDesign* quest = MainQuestOf(data);
    const std::string picture = quest ? RestoredPicture(*quest) : "";
    // Custom quests come this way too, having no main row to take a picture from.
    if (picture.empty()) return SetIcon(data);
    GetComponent<Sprite>()->SetSprite(picture);
}

void QuestScrollerCellItemProgressView::SetProgress(const IQuestProgress& data) {
    const auto* slot = data.As<ICustomQuestProgress>();
    const QuestDesign* quest = MainQuestOf(data);
    SetActive(slot || quest);
    // Beyond this point either slot or quest is set, so the code below may read quest whenever
    // slot is null.
    if (!ActiveSelf()) return;

    const std::string group = slot ? QuestData::TryGetAreaKey(slot->AreaKey).value_or("") : quest->AreaGroupKey;
    const float ratio = QuestController::Instance->GetAreaCompleteProgress(group).Ratio();
    // Only a custom quest's bar is lifted, and only once something is done: a ratio of 0.01 fills
    // 0.02 of the bar, while the label still says 1%. At 0 the bar stays empty.
    GetComponent<Slider>()->SetValue(slot && ratio > 0 ? std::max(ratio, LeastVisibleProgress) : ratio);
    _text->SetText(Format("{0}%", std::lround(ratio * 100)));
}

void QuestTitleText::SetQuest(const IQuestProgress& quest) {
    ShowTerm(*_text, quest, [](const auto& row) { return row.Title; });
}

void QuestDescText::SetQuest(const IQuestProgress& quest) {
    const Ref<Label> label = GetComponent<Label>();
    ShowTerm(*label, quest, [](const auto& row) { return row.Desc; });
    // The colour is set on each call, so a label used again does not keep the colour of an event.
    label->SetColor(DescriptionColor(MainQuestOf(quest)));
}

}  // namespace orvale
