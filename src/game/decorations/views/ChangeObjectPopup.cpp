/*
 * Runs the popup in which the player picks a look for a slot. Either SetView sets the kind, the
 * buttons and the selection and then calls Open, which shows the view, fills the two grids and
 * sets up the tutorial. A click on a tile passes the variant to ChangeObjectController as a
 * preview, and the select button asks it to make the change. Refusal is the one place that decides
 * whether a choice is allowed, both for greying the button and for the message shown. TryHide
 * undoes what TryShow did and starts the dialogue or first-time note that follows.
 */
#include "game/decorations/views/ChangeObjectPopup.h"

#include "engine/core/MessageBus.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/city/SceneGame.h"
#include "game/city/camera/CameraController.h"
#include "game/city_objects/DialogueController.h"
#include "game/data/UserData.h"
#include "game/decorations/ChangeObjectController.h"
#include "game/decorations/ChangeableObjectDesign.h"
#include "game/decorations/DecorationKeys.h"
#include "game/decorations/LobbyObjectDataLocal.h"
#include "game/decorations/slots/ChangeablePressInteractionObj.h"
#include "game/decorations/views/ChangeObjectItemView.h"
#include "game/farm_garden/storage/BoardStorageController.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/inventory/ItemCollectionController.h"
#include "game/tutorial/views/GuideHandClick.h"
#include "game/ui/BubbleupNoticeView.h"
#include "game/ui/UIMessages.h"
#include "game/ui/UIViewController.h"

#include <algorithm>

namespace orvale {
namespace {

using ReactiveAssistant::OnClickSoundAsObservable;

// Shares its value with the slot's default look, so having no selection and showing the bare slot
// are the same state.
constexpr int NoRow = ChangeablePressInteractionObj::DefaultLook;

/// The tulips with which the first bed is planted.
constexpr ItemType TutorialFlower = ItemType::hua_yujinxiang_04;
constexpr int TutorialFlowerCount = 2;
// TryHide starts this dialogue when a tutorial visit ends without a change, and the next one when
// it ends with one.
constexpr int TutorialCancelledDialogue = 3760098;
constexpr int TutorialPlantedDialogue = 3760099;

}  // namespace

ORVALE_COMPONENT(ChangeObjectPopup)

void ChangeObjectPopup::Bind(Refs& refs) {
    refs("itemGrid", _itemGrid.node);
    refs("objectGrid", _objectGrid.node);
    _itemGrid.cells.Bind(refs, "itemGrid", "cellPrefab");
    _objectGrid.cells.Bind(refs, "objectGrid", "cellPrefab");
    refs("list", _list);
    refs("scroll", _scroll);
    refs("tutorial", _tutorial);
    refs("guideText", _textGuideDialogue);
    refs("description", _textDesc);
    refs("btnBG", _btnBG);
    refs("btnSelect", _btnSelect);
    refs("btnCancel", _btnCancel);
    refs("btnBack", _btnBack);
}

void ChangeObjectPopup::Construct(ChangeObjectController& changes, UserData& userData) {
    _changes = &changes;
    _user = &userData;
    // A click on the background does not close the popup; it only moves the tutorial text on.
    _btnBG->OnClick().Subscribe(this, [this] { OnBGClicked(); });
    OnClickSoundAsObservable(_btnSelect).Subscribe(this, [this] { OnSelect(); });
    // Whoever else hides the view must not leave a preview standing and the camera locked.
    AnyOf(OnClickSoundAsObservable(_btnCancel), OnClickSoundAsObservable(_btnBack), GetView()->OnHideStarted())
        .Subscribe(this, [this] { _changes->CancelChange(); });
}

void ChangeObjectPopup::SetView(const ChangeableObjectDesign& kind, bool fromTutorial, bool isCloseSelectButton) {
    _kind = &kind;
    _textDesc->SetActive(false);
    SetButtonType(true, isCloseSelectButton);
    // Given before the rows are built and the tiles counted, so the first drawing can already
    // reckon with them.
    if (fromTutorial) GiveTutorialFlowers();

    // For a kind without decorations this stands, so a flower bed opens with nothing chosen and
    // Refusal asks for a flower.
    _selectedIndex = NoRow;
    if (!kind.NeedLobbyObjects.empty()) {
        // One who may only look has come to see a decoration, not an empty slot.
        _selectedIndex = isCloseSelectButton ? std::max(_changes->GetCurrentIndex(), 0) : _changes->GetCurrentIndex();
        // The controller is told as well, because CanChange and the current variant are asked of
        // it when the tiles and the button are drawn.
        _changes->SetChangeableInfo(_selectedIndex);
    }
    Open(ChangeObjectData::RowsOf(kind), fromTutorial);
}

void ChangeObjectPopup::SetView(const std::string& descriptionTerm) {
    // With no kind there is nothing to choose. RefreshViews then leaves the select button alone,
    // since Refusal would dereference this pointer.
    _kind = nullptr;
    _textDesc->SetActive(!descriptionTerm.empty());
    if (!descriptionTerm.empty()) _textDesc->SetTerm(descriptionTerm);
    SetButtonType(false, false);
    _selectedIndex = NoRow;
    Open({}, false);
}

#ifdef ORVALE_DEVELOPER
void ChangeObjectPopup::Test_SetDatas(const std::vector<ItemType>& items, const std::vector<int>& counts) {
    _datas.clear();
    for (size_t i = 0; i < items.size(); ++i)
        _datas.push_back({.Index = static_cast<int>(i), .ItemType = items[i], .NeedCount = counts.at(i)});
    SetItems();
    Show();
}
#endif

// Works for a popup that is already open too: TryShow then returns at once, and only the rows, the
// selection marks and the tutorial state are renewed.
void ChangeObjectPopup::Open(std::vector<ChangeObjectData> rows, bool fromTutorial) {
    GuideHandClick::Despawn();
    _datas = std::move(rows);
    ViewManager().HideAllExcept(ViewDB::ChangeObject);
    TryShow();
    SetItems();
    StartTutorial(fromTutorial);
}

void ChangeObjectPopup::TryShow() {
    // Keeps the pushed view and the camera lock to one for each showing, to match the single
    // release in TryHide.
    if (IsShown()) return;
    OnStartShow();
    MessageBus::Publish(UIViewPush{GetView()});
    SceneGame::Instance->cameraManager->AllowPanAndZoom(ViewDB::ChangeObject, false);
    Show();
}

void ChangeObjectPopup::TryHide(bool isChanged) {
    GetView()->Hide();
    OnStartHide();
    SceneGame::Instance->cameraManager->AllowPanAndZoom(ViewDB::ChangeObject, true);

    // The exchange clears the flag as it reads it, so a second call cannot start the dialogue
    // again. A tutorial visit also skips the first-choice note, leaving its own dialogue to speak
    // alone.
    if (std::exchange(_fromTutorial, false))
        SceneGame::Instance->dialogueManager->StartDiaglogue(isChanged ? TutorialPlantedDialogue
                                                                       : TutorialCancelledDialogue);
    else if (isChanged && _selectedIndex != NoRow) CelebrateFirstChoice();
    // Last, because those who wait for it may open the popup again.
    MessageBus::Publish(UIViewPop{GetView()});
}

// Three states come of this: select with cancel for a normal visit, cancel alone for one who may
// only look, and back alone when only a description is shown.
void ChangeObjectPopup::SetButtonType(bool fromSelect, bool isCloseSelectButton) {
    _btnSelect->SetActive(fromSelect && !isCloseSelectButton);
    _btnCancel->SetActive(fromSelect);
    _btnBack->SetActive(!fromSelect);
}

void ChangeObjectPopup::SetItems() {
    _list->SetActive(!_datas.empty());
    Fill(_itemGrid, true);
    Fill(_objectGrid, false);
    Layout::ForceRebuild(this);
    // The scroll returns to its start after the rebuild, so it is set against the size of the new
    // content.
    _scroll->SetScrollPosition(0);
    // Comes last because freshly filled tiles have no frame yet, and because it relies on the
    // counts that Fill has just stored.
    RefreshViews();
}

void ChangeObjectPopup::Fill(Grid& grid, bool withItems) {
    // A copy is thinned out, since both grids draw on the same _datas. Five rows with three items
    // give grids of 3 and 2, each numbered from 0.
    std::vector<ChangeObjectData> rows = _datas;
    std::erase_if(rows, [withItems](const ChangeObjectData& row) { return row.IsItem() != withItems; });
    grid.count = static_cast<int>(rows.size());
    grid.node->SetActive(!rows.empty());
    grid.cells.Show(rows.size(), [&](ChangeObjectItemView& cell, int index) {
        cell.SetObject(rows[index], _kind, index);
        // The row is captured by value because the local list is gone by the time anyone clicks.
        cell.onClicked = [this, row = rows[index]] { OnClick(row); };
    });
}

void ChangeObjectPopup::RefreshViews() {
    for (const Grid* grid : {&_itemGrid, &_objectGrid})
        for (int index = 0; index < grid->count; ++index) grid->cells[index]->Refresh(_selectedIndex);
    // Greyed where it would refuse; a press still says why.
    if (_kind) _btnSelect->GetNode()->Set("greyed", !Refusal().empty());
}

void ChangeObjectPopup::OnSetSelectIndex(int variant) {
    _selectedIndex = variant;
    RefreshViews();
}

void ChangeObjectPopup::OnClick(const ChangeObjectData& row) {
    // A click on a tile also counts as a click for the tutorial, just as one on the background
    // does.
    OnBGClicked();
    // Must precede the refresh and the lock test below; both ask the controller about its current
    // variant and would otherwise answer for the previous tile.
    _changes->SetChangeableInfo(row.Index);
    OnSetSelectIndex(row.Index);
    // A padlocked tile says at once how it is earned; a flower that is only short shows its count instead.
    const bool locked = !row.IsBase() && (row.IsNeedUnlock() || (!row.IsItem() && !_changes->CanChange()));
    if (locked) BubbleupNoticeView::Toast(Refusal());
}

const ChangeObjectData* ChangeObjectPopup::SelectedRow() const {
    const auto row = std::find_if(_datas.begin(), _datas.end(),
                                  [this](const ChangeObjectData& each) { return each.Index == _selectedIndex; });
    // The pointer leads into _datas and holds only until the rows are replaced. It is null when no
    // row carries the selected index.
    return row == _datas.end() ? nullptr : &*row;
}

void ChangeObjectPopup::OnSelect() {
    // The reason is worked out afresh at the press, so a greyed button still answers and a stale
    // mark cannot let a change through.
    if (const std::string refusal = Refusal(); !refusal.empty()) BubbleupNoticeView::Toast(refusal);
    else _changes->Change();
}

// An empty string means the choice is allowed. The checks run from the plainest reason onward: no
// flower picked, flower still locked, then whatever the controller objects to. It needs a kind, so
// it must not be called after the description-only SetView.
std::string ChangeObjectPopup::Refusal() const {
    using AppUtils::LocFormat;
    if (!_kind->NeedItemTypes.empty() && _selectedIndex == NoRow) return LocFormat("UIChangeObject_SelectFlower");
    const ChangeObjectData* row = SelectedRow();
    if (row && row->IsItem() && row->IsNeedUnlock()) return LocFormat("UIChangeObject_NeedUnlockFlower");
    if (_changes->CanChange()) return {};

    const int variant = _changes->GetCurrentImageIndex();
    // For a flower the message names the shortfall, so a lack count of 2 is written into the text;
    // a decoration instead says how it is earned.
    if (_kind->IsItemVariant(variant)) return LocFormat("UIChangeObject_LackFlower", _changes->GetLackCount());
    return DecorationKeys::HowToEarn(_kind->DecorationOf(variant), *_kind);
}

void ChangeObjectPopup::CelebrateFirstChoice() {
    if (const ChangeObjectData* row = SelectedRow(); row && row->IsItem()) {
        ItemCollectionController& collection = *ItemCollectionController::Instance;
        // A flower already chosen once ends here, so its dialogue is tried only at the first
        // choice.
        if (collection.IsEverChosenChangeable(row->ItemType)) return;
        collection.ChooseChangeable(row->ItemType);
        ChangeObjectController::TryShowDialogue(*_kind, _selectedIndex);
        return;
    }
    NoteChosen(*_kind);
    // One choice may bring other kinds with it. Each is noted under the same variant number and
    // may start a dialogue of its own.
    for (const auto* dependent : _changes->GetCurrentSlot()->AdditionalKinds(_selectedIndex)) NoteChosen(*dependent);
}

void ChangeObjectPopup::NoteChosen(const ChangeableObjectDesign& kind) {
    LobbyObjectDataLocal& owned = *_user->LobbyObjectData;
    const std::string key = kind.DecorationOf(_selectedIndex);
    // Passes over a decoration that is not owned or was chosen before, which also covers
    // dependents that the player lacks.
    if (!owned.HaveObject(key) || owned.IsEverChosenObject(key)) return;
    owned.ChooseObject(key);
    ChangeObjectController::TryShowDialogue(kind, _selectedIndex);
}

void ChangeObjectPopup::GiveTutorialFlowers() {
    for (int i = 0; i < TutorialFlowerCount; ++i) FlowerGardenInventoryController::Instance->AddItem(TutorialFlower);
    ItemCollectionController::Instance->AddCollection(TutorialFlower);
}

void ChangeObjectPopup::StartTutorial(bool fromTutorial) {
    _fromTutorial = fromTutorial;
    // Both flags start afresh at each opening, so a click from an earlier visit cannot bring on
    // the second text.
    _isClicked = _isFinished = false;
    _textWriter.Skip();
    _tutorial->SetActive(fromTutorial);
    if (!fromTutorial) return;
    _textWriter.StartWriter(_textGuideDialogue, AppUtils::LocFormat("TUTORIAL_ChangeObject1"),
                            SceneGame::Instance->dialogueManager->TextSpeed, [this] {
                                _isFinished = true;
                                StartNextTutorial();
                            });
}

void ChangeObjectPopup::OnBGClicked() {
    _isClicked = true;
    StartNextTutorial();
}

void ChangeObjectPopup::StartNextTutorial() {
    // The second text needs the first to be written out and a click to have come, in either order:
    // a click during the writing is remembered, and the writer's end then moves on by itself.
    // Outside the tutorial the first text is not started, so clicks change nothing.
    if (!_isFinished || !_isClicked) return;
    // Cleared so that later clicks do not restart the second text; its writer is given no callback
    // that would set the flag again.
    _isFinished = false;
    _textWriter.StartWriter(_textGuideDialogue, AppUtils::LocFormat("TUTORIAL_ChangeObject2"),
                            SceneGame::Instance->dialogueManager->TextSpeed);
}

}  // namespace orvale
