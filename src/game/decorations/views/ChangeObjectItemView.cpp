/*
 * Draws one tile of the change popup from a ChangeObjectData row. SetObject stores the row, clears
 * what an earlier row left, and then fills the tile as an item, as the empty choice or as a
 * decoration. Counted and VIP decorations pass through further steps that may overrule the lock
 * mark, so their order matters. Refresh runs separately on each change of selection; it frames the
 * tile and records that a new object has been seen.
 */
#include "game/decorations/views/ChangeObjectItemView.h"

#include "engine/ui/Label.h"

#include <algorithm>
#include "game/board/design/DataItem.h"
#include "game/board/design/ItemDesign.h"
#include "game/data/AtlasConfig.h"
#include "game/data/ItemDataUtils.h"
#include "game/data/UserData.h"
#include "game/decorations/ChangeObjectController.h"
#include "game/decorations/ChangeableObjectDesign.h"
#include "game/decorations/DecorationKeys.h"
#include "game/decorations/LobbyObjectDataLocal.h"
#include "game/decorations/LobbyObjectDesign.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/foundation/TimeUtil.h"
#include "game/inventory/ItemCollectionController.h"
#include "game/lobby_event/LobbyEventController.h"
#include "game/season/PeriodicalEventLocal.h"
#include "game/season/periodical/views/PeriodicalPassExpViews.h"

namespace orvale {
namespace {

constexpr const char* LackColour = "#bc4545";
constexpr const char* EnoughColour = "#138228";

}  // namespace

ORVALE_COMPONENT(ChangeObjectItemView)

void ChangeObjectItemView::Bind(Refs& refs) {
    refs("btnItem", _btnItem);
    refs("title", _title);
    refs("itemCount", _itemCount);
    refs("num", _num);
    refs("countDown", _countDown);
    refs("tipsButton", _tipsButton);
    refs("tips", _tips);
    refs("tipsBg", _tipsBg);
    // This badge may be absent from a tile, so SetText tests for it before use.
    refs.Optional("periodicalBadge", _periodicalBadge);
    refs("canEarnEventPointsObjView", _uiCanEarnEventPointsObj);
}

void ChangeObjectItemView::Construct(UserData& userData) {
    using ReactiveAssistant::OnClickSoundAsObservable;
    _user = &userData;
    // The lambda reads onClicked at the moment of the click, so the popup can give the tile a new
    // handler on every fill without subscribing again.
    OnClickSoundAsObservable(_btnItem).Subscribe(this, [this] { onClicked(); });
    OnClickSoundAsObservable(_tipsButton).Subscribe(this, [this] { OnSetTipsState(!_tips->ActiveSelf()); });
}

void ChangeObjectItemView::SetObject(const ChangeObjectData& data, const ChangeableObjectDesign* kind, int index) {
    // Stored before anything else, because the helpers and GetPoint read the row from this member
    // and not from an argument.
    _dataChangeObject = data;
    Node& tile = *GetNode();
    tile.SetName(data.IsBase() ? "variantNone" : Format("variant{0}", data.Index));
    // The branches below set only the marks that concern them, so a refilled tile would otherwise
    // keep a lock or a count from its previous row.
    for (const char* mark : {"isNew", "lacking", "locked", "vip", "counted"}) tile.Set(mark, false);
    for (const auto& label : {_itemCount, _num, _countDown}) label->SetText("");

    if (data.IsItem()) {
        SetObjectItem();
        // An item row may come without a kind, and then it shows no duration; a decoration row
        // needs one, since it is dereferenced below.
        if (const int minutes = kind ? kind->MinutesOf(data.Index) : 0)
            _countDown->SetText(AppUtils::GetOneDuration_Min(minutes));
    } else if (data.IsBase()) {
        tile.Set("picture", AtlasConfig::GetLobbyObject(data.ImageKey));
        _title->SetTerm("UIChangeObject_Empty");
    } else {
        SetLobbyObject(*kind);
    }
    // Only a flower planted earns a season's points; every other tile's badges hide.
    SetText(GetPoint());
    OnSetTipsPos(index);
}

void ChangeObjectItemView::SetObjectItem() {
    const ChangeObjectData& data = _dataChangeObject;
    Node& tile = *GetNode();
    tile.Set("picture", AtlasConfig::GetItemIcon(data.ItemType));
    tile.Set("isNew", ItemCollectionController::Instance->IsNewChangeable(data.ItemType));
    tile.Set("lacking", data.IsLack());
    tile.Set("locked", data.IsNeedUnlock());
    _title->SetTerm(DataItem::GetNameLocKey(data.ItemType));
    // Shows usable stock against the need: with 1 in stock and 2 needed it reads 1/2, and the 1
    // takes the lack colour when IsLack holds. A locked item shows no count.
    if (!data.IsNeedUnlock())
        _itemCount->SetText(Format("<color={0}>{1}</color>/{2}", data.IsLack() ? LackColour : EnoughColour,
                                   ItemDataUtils::GetTotalUsableItemCount(data.ItemType), data.NeedCount));
}

int ChangeObjectItemView::GetPoint() {
    const auto& events = LobbyEventController::Instance;
    if (!_dataChangeObject.IsItem() || !events ||
        events->GetCurrentEvents(EventPointEarnedCategory::FlowerPlanting).empty())
        return 0;
    // As the planting pays: a season's own flower earns its own points only where the season sets some.
    int perItem = 0;
    // IsBoosterFlower hands the season's points back through perItem. With 3 points and a need of
    // 2 the tile shows 6; a booster flower set at 0 falls through to the item's own points, where
    // a negative value counts as 0.
    if (!events->IsBoosterFlower(_dataChangeObject.ItemType, perItem) || perItem <= 0) {
        const ItemDesign* item = DataItem::GetData(_dataChangeObject.ItemType);
        perItem = item ? std::max(0, item->LobbyEventPoint) : 0;
    }
    return perItem * _dataChangeObject.NeedCount;
}

void ChangeObjectItemView::SetText(int point) {
    _uiCanEarnEventPointsObj->SetText(point);
    // The given points go to the first badge only; this one works out its own figure from the row.
    if (_periodicalBadge) _periodicalBadge->SetText(GetPeriodicalEventPoint());
}

int ChangeObjectItemView::GetPeriodicalEventPoint() const {
    if (!_dataChangeObject.IsItem()) return 0;
    const ItemDesign* item = DataItem::GetData(_dataChangeObject.ItemType);
    return item ? _dataChangeObject.NeedCount * item->PeriodicalEventPoint : 0;
}

void ChangeObjectItemView::SetLobbyObject(const ChangeableObjectDesign& kind) {
    const std::string& key = _dataChangeObject.ObjectKey;
    Node& tile = *GetNode();
    tile.Set("picture", AtlasConfig::GetLobbyObjectIcon(key));
    tile.Set("isNew", _user->LobbyObjectData->IsNewObject(key));
    tile.Set("locked", _dataChangeObject.IsNeedUnlock());
    _title->SetTerm(Design::Get<LobbyObjectDesign>(key).NameKey);
    // This must follow the general lock mark, which SetCopies replaces by whether a copy is held.
    // The VIP step comes after both and has the last word on the lock.
    if (kind.IsCounted()) SetCopies();
    if (DecorationKeys::IsVip(key)) OnSetSubscribeVipChangeObject(kind);
}

void ChangeObjectItemView::SetCopies() {
    // Drawing a counted tile is enough to set this flag; the player need not select it.
    _user->PeriodicalEventLocal->IsOpenNewDecorationPopup = true;
    LobbyObjectInfoData* copies = _user->LobbyObjectData->FindObjectInfo(_dataChangeObject.ObjectKey);
    // A copy that was replaced before its time was over has had no slot to count it down.
    if (copies) copies->DropSpentCopy();

    // No record means 0 held. That locks the tile and also keeps the last test below from touching
    // a null pointer.
    const int held = copies ? copies->Number : 0;
    GetNode()->Set("counted", true);
    GetNode()->Set("locked", held < 1);
    // A single copy shows no number: 1 held leaves the label empty, 2 held gives x2.
    if (held > 1) _num->SetText(Format("x{0}", held));
    if (held > 0 && copies->IsInUse())
        _countDown->SetText(TimeUtil::ToDayHourTimeString(copies->EndTime() - AppUtils::GetGameTime()));
}

void ChangeObjectItemView::OnSetSubscribeVipChangeObject(const ChangeableObjectDesign& kind) {
    const auto* own = Design::Find<ChangeableObjectDesign>(_dataChangeObject.ObjectKey);
    // A decoration with a design entry of its own is judged by that entry, otherwise by the kind
    // whose list is open.
    const ChangeableObjectDesign& rules = own ? *own : kind;
    GetNode()->Set("vip", true);
    GetNode()->Set(
        "locked", _dataChangeObject.IsNeedUnlock() || !rules.IsOpen() || !ChangeObjectController::IsVipUnlocked(rules));
}

void ChangeObjectItemView::Refresh(int selectedIndex) {
    const ChangeObjectData& data = _dataChangeObject;
    const bool selected = data.Index == selectedIndex;
    GetNode()->Set("selected", selected);
    // Every tile closes its bubble, selected or not, so choosing another tile leaves none open.
    OnSetTipsState(false);
    if (!selected) return;

    ItemCollectionController& collection = *ItemCollectionController::Instance;
    // Only the selected tile gets this far, so merely scrolling past a new object does not count
    // as seeing it.
    if (data.IsItem() && collection.IsNewChangeable(data.ItemType)) collection.SetChangeable(data.ItemType);
    if (_user->LobbyObjectData->IsNewObject(data.ObjectKey)) _user->LobbyObjectData->SelectObject(data.ObjectKey);
}

void ChangeObjectItemView::OnSetTipsState(bool show) {
    _tips->SetActive(show);
    // The bubble reaches over the neighbours.
    GetNode()->SetOrder(show ? 1 : 0);
}

/// Keeps the bubble on the sheet.
void ChangeObjectItemView::OnSetTipsPos(int index) {
    constexpr float UsualX = 294, ThirdColumnX = 105, FourthTileX = -145;
    // The index counts from 0 within its own grid: tiles 2 and 6 leave a remainder of 2 and take
    // 105, tile 3 takes -145, and tile 0 keeps the usual 294. The height is left alone.
    const float x = index % 4 == 2 ? ThirdColumnX : index == 3 ? FourthTileX : UsualX;
    _tipsBg->SetLocalPosition({x, _tipsBg->LocalPosition().y});
}

}  // namespace orvale
