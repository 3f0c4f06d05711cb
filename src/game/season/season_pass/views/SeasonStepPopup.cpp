/*
 * Runs the season pass ladder: a recycled list of step rows, a guide that types a hint, and the
 * popup that holds both. The list keeps one array of row pointers and picks a row's template from
 * its index and the unlocked step. When the popup has opened with a guide, it records the owed
 * rewards, has them paid and shows the hint. The guide's button then plays the recorded rewards as
 * an effect and may lead on to the purchase popup.
 */
#include "engine/base/Design.h"
#include "game/city/SceneGame.h"
#include "game/city_objects/TextWriter.h"
#include "game/data/UserData.h"
#include "game/decorations/LobbyObjectController.h"
#include "game/decorations/LobbyObjectDesign.h"
#include "game/economy/GetEffectController.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/season/SeasonPassLocal.h"
#include "game/season/season_pass/SeasonPassStepController.h"
#include "game/season/season_pass/SeasonPassStepData.h"
#include "game/season/season_pass/views/SeasonPassPurchasePopup.h"
#include "game/season/season_pass/views/SeasonStepViews.h"
#include "game/ui/ScreenController.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"

#include <algorithm>

namespace orvale {
namespace {

constexpr double ClickThrottle = 0.25;
constexpr float GuideTypingSpeed = 30;
/// Between two cells of the receive-all effect.
constexpr double CellFlightGap = 0.1;
constexpr float BottomJumpSeconds = 1;

}  // namespace

ORVALE_COMPONENT(SeasonStepScrollerViewController)
ORVALE_COMPONENT(SeasonStepGuideView)
ORVALE_COMPONENT(SeasonStepPopup)

// The list.

void SeasonStepScrollerViewController::Bind(Refs& refs) {
    _scroller = GetComponent<RecycleList>();
    refs("headerCell", _header);
    refs("firstCell", _first);
    refs("stepCell", _regular);
    refs("lastCell", _last);
    refs("missionCell", _missionCell);
    refs("cellHeight", _cellViewSize);
}

void SeasonStepScrollerViewController::Awake() {
    _scroller->SetSource({
        .count = [this] { return GetNumberOfCells(); },
        .prefab = [this](int index) { return TemplateFor(index); },
        .size = [this](int index) { return GetCellViewSize(index); },
        .bind = [this](Node& cell, int index) { GetCellView(cell, index); },
    });
}

int SeasonStepScrollerViewController::GetNumberOfCells() const { return GetDataCount(); }

float SeasonStepScrollerViewController::GetCellViewSize(int) const { return _cellViewSize; }

// Row 0 passes null data, because ReloadData puts a null pointer in front for the header.
void SeasonStepScrollerViewController::GetCellView(Node& cell, int index) {
    // A template of another family shows nothing.
    if (const auto view = cell.GetComponent<SeasonStepCellView>()) view->SetData(_datas[index], this);
}

void SeasonStepScrollerViewController::ReloadData(float ratio) {
    // The rows are borrowed from the design table, so these pointers hold only while that table
    // stays in place.
    _datas.clear();
    _datas.push_back(nullptr);
    for (const SeasonPassStepDesign& row : SeasonPassStepData::GetAllData()) _datas.push_back(&row);
    // While steps remain locked, the next one is listed twice. With steps numbered 1 to 10 and
    // step 3 unlocked, the sorted rows are null, 1, 2, 3, 4, 4, 5 and so on: the second 4 has
    // index 5, the unlocked step plus 2.
    if (!_seasonPassStepManager->IsUnlockMaxStep()) {
        if (const SeasonPassStepDesign* next =
                SeasonPassStepData::GetData(_seasonPassStepManager->UnlockStep().Value() + 1))
            _datas.push_back(next);
    }
    // The copy of the next step stays behind its row, where it becomes the mission row.
    std::ranges::stable_sort(_datas,
                             [](const auto* a, const auto* b) { return (a ? a->Step : -1) < (b ? b->Step : -1); });
    // EndEdge adds a whole row to a position, so a caller's ratio may pass 1; clamped, it stops at
    // the end.
    _scroller->Reload(std::clamp(ratio, 0.0f, 1.0f));
}

// The first match wins, so the last row keeps its own template even where its index also fits the
// mission row. The offset of 2 depends on the row order that ReloadData makes, and the two have to
// change together.
Prefab SeasonStepScrollerViewController::TemplateFor(int index) const {
    if (index == 1) return _first;
    if (index == 0) return _header;
    if (index == GetDataCount() - 1) return _last;
    if (!_seasonPassStepManager->IsUnlockMaxStep() && index == _seasonPassStepManager->UnlockStep().Value() + 2)
        return _missionCell;
    return _regular;
}

// An index outside the list is clamped to its nearest row. A row at position 600 with a height of
// 200 ends at 800.
float SeasonStepScrollerViewController::EndEdge(int index) const {
    const int last = std::max(0, _scroller->Count() - 1);
    return _scroller->CellPosition(std::clamp(index, 0, last)) + _cellViewSize;
}

// Redraws the active cells from the rows already built. A newly unlocked step moves the mission
// row, and that takes a rebuild through Reload or ReloadCurrent.
void SeasonStepScrollerViewController::Refresh() {
    if (_datas.empty()) return Reload();
    _scroller->RefreshActiveCells();
}

void SeasonStepScrollerViewController::Reload() {
    const int unlocked = _seasonPassStepManager->UnlockStep().Value();
    // Without a scroll size there is nothing to divide by, so the list is rebuilt first and
    // scrolled afterwards.
    if (const float size = _scroller->ScrollSize(); size > 0) {
        // Tests the rows as they stand before the rebuild. If the last one is the unlocked step,
        // the ladder is complete and the ratio is 1; otherwise an end edge of 800 in a size of
        // 3200 gives 0.25.
        const bool atTop = !_datas.empty() && _datas.back() && _datas.back()->Step == unlocked;
        ReloadData((atTop ? size : EndEdge(unlocked)) / size);
    } else {
        ReloadThenScroll(unlocked);
    }
}

// Keeps the share of the way scrolled and not the offset: 600 of 2400 stays 0.25, so a changed
// number of rows shifts the view a little.
void SeasonStepScrollerViewController::ReloadCurrent() {
    if (const float size = _scroller->ScrollSize(); size > 0) ReloadData(_scroller->ScrollPosition() / size);
    else ReloadThenScroll(_seasonPassStepManager->UnlockStep().Value());
}

// EndEdge is worked out after the wait, from the rebuilt list. The callers here do not await this
// task, so the position is not final when they return.
Task<> SeasonStepScrollerViewController::ReloadThenScroll(int index) {
    ReloadData(0);
    co_await EndOfFrame();
    _scroller->SetScrollPosition(EndEdge(index));
}

// The rebuilding path ignores `second` and scrolls to the end of row `step`, which brings the next
// row to the top. A list that already has rows moves to row `step` itself.
void SeasonStepScrollerViewController::MoveToStep(int step, float second, bool forceReload) {
    if (!_scroller) return;
    if (_datas.empty() || forceReload) {
        ReloadThenScroll(step);
    } else if (_scroller->Count() > 0) {
        _scroller->JumpTo(step, second, 0, Ease::InOutQuart);
    }
}

void SeasonStepScrollerViewController::MoveToBottom() {
    if (_scroller) _scroller->JumpTo(_scroller->Count() - 1, BottomJumpSeconds, 0, Ease::InOutQuart);
}

// The guide.

void SeasonStepGuideView::Construct(SeasonPassStepController& steps, GetEffectController& effects,
                                    UIViewController& views) {
    _seasonPassStepManager = &steps;
    _getEffectManager = &effects;
    _uiViewManager = &views;
}

// Defined here because the header only declares TextWriter, and the unique_ptr needs the complete
// type to delete it.
SeasonStepGuideView::~SeasonStepGuideView() = default;

void SeasonStepGuideView::Bind(Refs& refs) {
    refs("textDesc", _textDesc);
    refs("btnReceiveAll", _btnReceiveAll);
    _btnReceiveAll->OnClick().Subscribe(this, [this] { OnReceiveAllButtonClicked(); });
}

// The type is kept for the next tap on the button, which chooses its path by it. After an event
// the hint depends first on what is owed, then on whether steps are left to unlock.
void SeasonStepGuideView::SetView(SeasonStepGuideViewType type, const std::optional<StepRewards>& unreceived) {
    using enum SeasonStepGuideViewType;
    _stepTutorialType = type;
    SetActive(true);
    switch (type) {
        case AlreadyPurchased: return SetText("UISeasonStep_TutorialAlreadyPurchased");
        case AfterPurchase: return SetText("UISeasonStep_TutorialAfterPurchase");
        case AfterEvent:
            if (unreceived && !unreceived->empty()) return SetText("UISeasonStep_TutorialReceiveAll");
            return SetText(_seasonPassStepManager->IsUnlockMaxStep() ? "UISeasonStep_TutorialPurchaseRecommendation"
                                                                     : "UISeasonStep_TutorialAfterEvent");
        case None: return;
    }
}

void SeasonStepGuideView::SetText(const std::string& key) {
    if (!_textWriter) _textWriter = std::make_unique<TextWriter>();
    _textWriter->StartWriter(_textDesc, AppUtils::LocFormat(key), GuideTypingSpeed);
}

Task<> SeasonStepGuideView::OnReceiveAllButtonClicked() {
    using enum SeasonStepGuideViewType;
    SetActive(false);
    const Ref<SeasonStepPopup> popup = SeasonStepPopup::Get();
    if (!popup) co_return;
    const SeasonPassLocal& season = *UserData::Instance->SeasonPass;
    if (_stepTutorialType == AfterEvent) {
        // This replaces the stored type, so the next tap passes the after-event branch and
        // collects the rewards.
        if (season.IsVip.Value()) co_return SetView(AlreadyPurchased, std::nullopt);
        if (_seasonPassStepManager->UnlockStep().Value() < 1) co_return co_await popup->StartReceiveAllRewardsFX();
    }
    if (_stepTutorialType == AfterPurchase) GetEffectController::SpawnDespawnEffect("FX_Paperconfetti");
    // Copied before the wait, since SetView may change the member while the effect runs. The VIP
    // state is read again afterwards, so a pass bought in the meantime brings no offer.
    const SeasonStepGuideViewType type = _stepTutorialType;
    co_await popup->StartReceiveAllRewardsFX();
    if (type == AfterEvent && !season.IsVip.Value() && _seasonPassStepManager->UnlockStep().Value() > 0) {
        // Has to be set before the purchase popup opens, because that popup takes its look from
        // it.
        popup->SeasonPassPurchaseAfterEvent = true;
        UIViewController::ShowView(ViewDB::SeasonPassPurchase);
    }
}

// The popup.

Ref<SeasonStepPopup> SeasonStepPopup::Get() {
    // Without a view controller the reference is empty, so callers have to test it.
    return UIViewController::Instance ? UIViewController::GetView<SeasonStepPopup>(ViewDB::SeasonStep, false)
                                      : Ref<SeasonStepPopup>();
}

void SeasonStepPopup::Bind(Refs& refs) {
    refs("controller", _controller);
    refs("buttonBottom", _buttonBottom);
    refs("buttonHides", _buttonHides);
    refs("tutorialAfterEvent", _tutorialAfterEvent);
}

void SeasonStepPopup::Construct(SeasonPassStepController& steps) {
    _seasonPassStepManager = &steps;
    _tutorialType = SeasonStepGuideViewType::None;
}

void SeasonStepPopup::Awake() {
    _tutorialAfterEvent->SetActive(false);
    ReactiveAssistant::OnClickSoundAsObservable(_buttonBottom, ClickThrottle).Subscribe(this, [this] {
        _controller->MoveToBottom();
    });
    for (const Ref<Button>& button : _buttonHides) {
        ReactiveAssistant::OnClickSoundAsObservable(button, ClickThrottle).Subscribe(this, [this] {
            // Tested at the tap, not when subscribing, because the guide's type changes while the
            // popup is open.
            if (CanHide()) Hide(false);
        });
    }
}

void SeasonStepPopup::ShowWithGuide(SeasonStepGuideViewType tutorialType) {
    // Set before Show, so that OnStartShow leaves the placing of the list to this call.
    _controllerReloadType = ControllerReloadType::Jump;
    Show(false, {tutorialType});
    if (const std::optional<int> step = _seasonPassStepManager->HaveUnreceivedRewards())
        _controller->MoveToStep(std::max(0, *step - 1), 0, true);
    else _controller->Reload();
}

void SeasonStepPopup::ShowReloaded(bool reload) {
    _controllerReloadType = ControllerReloadType::Reload;
    Show(false, {});
    reload ? _controller->Reload() : _controller->Refresh();
}

void SeasonStepPopup::ShowAtStep(int step) {
    _controllerReloadType = ControllerReloadType::Jump;
    Show(false, {});
    _controller->MoveToStep(step, 0, false);
}

void SeasonStepPopup::Show(bool instantAction, const ViewArgs& args) {
    // Without an argument the type falls back to None, so a guide from an earlier opening does not
    // carry over.
    _tutorialType = ArgAt<SeasonStepGuideViewType>(args).value_or(SeasonStepGuideViewType::None);
    _tutorialAfterEvent->SetActive(false);
    BasePopup::Show(instantAction, args);
}

void SeasonStepPopup::OnStartShow() {
    BasePopup::OnStartShow();
    // Opened by its name alone, not through one of the Show calls above.
    if (_controllerReloadType == ControllerReloadType::None) _controller->Refresh();
}

void SeasonStepPopup::OnFinishedShow() {
    BasePopup::OnFinishedShow();
    if (_tutorialType == SeasonStepGuideViewType::None) return;
    // Has to come before the payment, which marks the rewards as received; read later, they would
    // no longer count as owed and the effect would have nothing to show.
    SetUnreceivedRewards();
    _seasonPassStepManager->TryStartPastRewards();
    // What was just paid shows as received, so that no claim button offers it again.
    _controller->Refresh();
    _tutorialAfterEvent->SetView(_tutorialType, _getAllUnreceived);
}

// Empty answers leave the earlier values alone, so a lobby object that still waits to be shown
// survives another opening.
void SeasonStepPopup::SetUnreceivedRewards() {
    std::string lobbyObject;
    StepRewards owed = _seasonPassStepManager->GetAllUnreceivedRewards(lobbyObject);
    if (!owed.empty()) _getAllUnreceived = std::move(owed);
    if (!lobbyObject.empty()) _receivedLobbyObject = lobbyObject;
}

void SeasonStepPopup::OnStartHide() {
    // Back to None, so that a later opening by name alone refreshes the rows again.
    _controllerReloadType = ControllerReloadType::None;
    BasePopup::OnStartHide();
    if (!_receivedLobbyObject.empty()) TryShowLobbyObjectView();
}

// An after-event guide holds the popup open until StartReceiveAllRewardsFX resets the type.
bool SeasonStepPopup::CanHide() { return _tutorialType != SeasonStepGuideViewType::AfterEvent; }

Task<> SeasonStepPopup::StartReceiveAllRewardsFX() {
    std::vector<Ref<SeasonStepCellBaseView>> cells;
    if (_getAllUnreceived) {
        // Only rows that have a cell under the list take part. A step owed both free and VIP is
        // matched once: (3, false), (3, true) and (5, false) give the cells of 3 and 5.
        for (const auto& cell : _controller->GetComponentsInChildren<SeasonStepCellBaseView>(false)) {
            const int step = cell->GetStep();
            if (std::ranges::any_of(*_getAllUnreceived, [step](const auto& owed) { return owed.first == step; }))
                cells.push_back(cell);
        }
        // Recycled cells need not lie in step order among the children.
        std::ranges::sort(cells, [](const auto& a, const auto& b) { return a->GetStep() < b->GetStep(); });
    }
    for (const Ref<SeasonStepCellBaseView>& cell : cells) {
        // Each wait gives the cell or the city scene time to go away, so both are checked before
        // every flight.
        if (!cell || !SceneGame::Exist()) break;
        co_await cell->GetEffectAsync(*_getAllUnreceived);
        co_await Delay(CellFlightGap);
    }
    // Reached after an early break and with nothing owed as well, so the popup can be closed again
    // in those cases too.
    _getAllUnreceived.reset();
    if (_tutorialType == SeasonStepGuideViewType::AfterEvent) _tutorialType = SeasonStepGuideViewType::None;
}

Task<> SeasonStepPopup::TryShowLobbyObjectView() {
    co_await NextFrame();
    if (_receivedLobbyObject.empty()) co_return;
    // The name is kept here, so a later hide of this popup tries again.
    if (const auto purchase = SeasonPassPurchasePopup::Instance; purchase && purchase->IsShown()) co_return;
    if (!ViewManager().IsEmpty()) co_await ViewManager().WaitUntilHideAll(1);
    // Checked again, because another call may have shown the object and cleared the name during
    // the wait.
    if (_receivedLobbyObject.empty()) co_return;
    ViewManager().HideAll();
    ScreenController::Instance->Transition(ScreenState::Lobby, [this] {
        if (const auto* row = Design::Find<LobbyObjectDesign>(_receivedLobbyObject);
            row && LobbyObjectController::Instance)
            LobbyObjectController::Instance->TrySetLobbyObject(*row, {.NeedQuestJudge = true});
        // Cleared even if no row or controller was found, so the transition is not repeated on the
        // next hide.
        _receivedLobbyObject.clear();
    });
}

void SeasonStepPopup::TestMoveTo() {
    _controller->MoveToStep(_seasonPassStepManager->UnlockStep().Value() + 1, 1, false);
}

}  // namespace orvale
