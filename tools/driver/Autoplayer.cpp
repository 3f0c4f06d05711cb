#include "driver/Autoplayer.h"

#include <cstdio>

#include "driver/Targets.h"
#include "engine/base/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/UIView.h"
#include "game/board/MergeBoardContent.h"
#include "game/board/MergeBoardController.h"
#include "game/board/design/DataItem.h"
#include "game/board/records/MergeBoardLocal.h"
#include "game/city/SceneGame.h"
#include "game/city/map/MapAreaDesign.h"
#include "game/city/map/MapController.h"
#include "game/city/touch/InteractableController.h"
#include "game/city_objects/DialogueController.h"
#include "game/city_objects/views/FullDialogueView.h"
#include "game/data/UserData.h"
#include "game/economy/LevelController.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/GlobalVars.h"
#include "game/foundation/InjectId.h"
#include "game/quests/QuestController.h"
#include "game/quests/QuestData.h"
#include "game/quests/QuestLocal.h"
#include "game/quests/QuestOrderController.h"
#include "game/quests/QuestProgress.h"
#include "game/ui/ScreenController.h"
#include "game/ui/UIViewController.h"

namespace orvale {
namespace {

/// The longest that the next quest or order may take, in turns.
constexpr int PatienceTurns = 2000;
constexpr float CoverSeconds = 2;
constexpr int SlotLessonDialogue = 210050;

std::string NameOf(Coord cell) { return Format("{0},{1}", cell.x, cell.y); }

bool IsStory(int questId) {
    const QuestDesign* quest = QuestData::GetData(questId);
    return quest && quest->Type == "Main";
}

/// How many level-1 items the task is short of.
int64_t Effort(const QuestNeeds& task) {
    int64_t effort = 0;
    for (const QuestItem& need : task.Progress()) {
        if (need.Type != ItemType::None) effort += (need.Goal - need.Cur) * DataItem::GetItemLevelTextPoint(need.Type);
    }
    return effort;
}

/// Changes with every move that has an effect.
std::vector<int> Fingerprint(const MergeBoardLocal& board) {
    std::vector<int> cells{board.Stack.Count()};
    for (const ItemLocalPtr& item : board.BoardItems) {
        cells.push_back(item ? static_cast<int>(item->ItemType) : 0);
        if (item && item->Chest) cells.push_back(static_cast<int>(item->Chest->State.Value()));
    }
    return cells;
}

/// Whether a target lies in the front-most view, or no view is up: a tap on one that a later view covers lands on
/// that view instead.
bool IsInFront(std::string_view target) {
    const Ref<Node> node = Targets::Find(target);
    const auto views = UIView::VisibleViews();
    const auto front =
        std::ranges::find_if(views.rbegin(), views.rend(), [](const auto& view) { return view && !view->IsHiding(); });
    if (!node || front == views.rend()) return node != nullptr;
    for (const Node* at = node.Get(); at; at = at->Parent()) {
        if (at == (*front)->GetNode()) return true;
    }
    return false;
}

}  // namespace

Autoplayer::Autoplayer(Driver& game) : _game(game), _errands(Errand::All()) {}

Autoplayer::~Autoplayer() = default;

void Autoplayer::Play(int quests) {
    _game.Start();
    const auto story = std::ranges::count(Design::All<QuestDesign>(), "Main", &QuestDesign::Type);
    const auto goal = std::min(story, int64_t{CompletedQuests()} + quests);
    // A season met late in the story still runs when its last quest is done: a player stays for its shop and its end.
    const auto underWay = [&] {
        return goal == story &&
               std::ranges::any_of(_errands, [&](const auto& errand) { return errand->UnderWay(*this); });
    };
    bool playedOn = false;
    PlayUntil([&] {
        if (CompletedQuests() < goal) return false;
        if (underWay()) {
            playedOn = true;
            return false;
        }
        if (playedOn) Report("Seasons closed");
        return true;
    });
}

void Autoplayer::PlayUntil(const std::function<bool()>& done) {
    std::string error;
    const Lifetime listening;
    Log::Listen(listening, [&](LogLevel level, const std::string& line) {
        if (Driver::IsFault(level, line) && error.empty()) error = line;
    });
    for (const auto& chapter : Design::All<MapAreaDesign>()) {
        if (QuestController::Instance->IsAreaCompleted(chapter.MapKey)) _reported.insert(chapter.MapKey);
    }

    const auto progress = [this] { return CompletedQuests() + User().QuestOrder->Completed.Count() + _errandProgress; };
    for (int idleTurns = 0; !done(); ++idleTurns) {
        const int before = progress();
        Turn();
        // A change of language or account, or a long absence, goes through the title again.
        if (Scenes::CurrentName() != SceneName::GameScene || _game.Shown("TitleCanvas")) _game.ReachGame();
        // What was met so far goes with the failure, for the long runs' report.
        if (!error.empty() || idleTurns > PatienceTurns) std::printf("%s", Ledger().c_str());
        if (!error.empty()) throw std::runtime_error(Format("Logged: {0}\n{1}", error, Situation()));
        if (idleTurns > PatienceTurns) throw std::runtime_error("Stuck. " + Situation());
        if (progress() == before) continue;
        idleTurns = 0;
        ReportChapters();
    }
    if (!_met.empty()) std::printf("%s", Ledger().c_str());
    std::fflush(stdout);
}

void Autoplayer::Turn() {
    // An advertisement between the board and the town covers everything, also the screens that an errand is on, and
    // ends with a button back to the town.
    if (_game.Shown("adPlacard")) {
        if (!Tap("adContinue")) _game.Pass(1);
        return;
    }
    for (const auto& errand : _errands) {
        if (errand->Attend(*this)) return;
    }
    if (Attend() || LevelUp()) return;
    for (const auto& errand : _errands) {
        if (errand->Step(*this)) return;
    }
    // The story is played on the main board; a side board that no errand plays is left at once, as it has no list
    // of quests either.
    if (IsOnBoard() && !EnumAssistant::IsMainBoard(MergeBoardController::Instance->Board()->BoardIdent()) &&
        Tap("exitButton", CoverSeconds))
        return;
    if (CompleteQuest()) return;
    if (!IsOnBoard()) {
        _game.Press(Canvas::ToWindow(FindInjected(InjectId::RectTransformMainBoardButton)->WorldRect().Center()));
        ++_touches;
        return _game.Pass(CoverSeconds);
    }
    if (!DeliverOrder() && !MoveOnBoard()) StayAway();
}

/// Two lines of the story wait for something else than a tap on them.
bool Autoplayer::FollowDialogue() {
    if (!_game.Get<UIViewController>().IsEmpty() || _game.Shown("ViewChangeObject")) return false;
    if (FullDialogueView::WaitsForLevelUp() && LevelUp()) return true;
    if (FullDialogueView::CheckCurrentDialogue(SlotLessonDialogue, 1)) {
        _game.Pass(CoverSeconds);
        const Ref<Node> slot = SceneGame::Instance->mapManager->GetChangeableTransform(
            DialogueController::ChangeableTutorialMapArea, DialogueController::ChangeableTutorialObjIndex);
        _game.Press(Canvas::ToWindow(Targets::ScreenRect(*slot).Center()), CoverSeconds);
        ++_touches;
    }
    return Tap("answerButton") || Tap("ViewFullDialogue");
}

bool Autoplayer::Attend() {
    const bool isInteractable = _game.Get<InteractableController>().IsInteractableUI();
    if (UIView::VisibleViews().empty() && isInteractable) return false;
    if (FollowDialogue()) return true;
    // Asked whether to let an offer go for good: yes, since this player buys nothing. That question's "OK" is its
    // second button, beside "Go back". Any other question is declined with its second button.
    if (_game.Shown("ViewRequest") && Tap("ViewRequest/buttonNO")) return true;
    // A pass that settles its rewards after its season closes only once they are collected.
    for (const char* answer : {"ViewGuideDialog/buttonOK", "ViewDownloadAssets/btnDownload", "ViewGetReward/claim",
                               "buttonReward", "buttonSale", "btnHide", "receiveAll"}) {
        // Two passes can wait for "Collect all" at once, under whatever start-up put over them.
        if (answer == std::string_view("receiveAll") && !IsInFront(answer)) continue;
        if (Tap(answer)) return true;
    }
    if (!_game.Get<UIViewController>().IsEmpty() || _game.Shown("ViewChangeObject")) {
        if (!_game.Shown("ViewDownloadAssets")) _game.Back();
    } else if (isInteractable) {
        return false;
    }
    _game.Pass(0.5f);
    return true;
}

bool Autoplayer::LevelUp() {
    if (!LevelController::Instance->PossibleLevelUp().Value() || !Tap("levelBar")) return false;
    Tap("buttonLevelUp", 2);
    return true;
}

bool Autoplayer::CompleteQuest() {
    const auto& opened = User().Quest->Opened;
    const auto ready = std::ranges::find_if(
        opened, [](int id) { return IsStory(id) && QuestController::Instance->IsQuestComplete(id); });
    if (ready == opened.end()) return false;
    const QuestDesign& quest = *QuestData::GetData(*ready);
    if (!Tap(IsOnBoard() ? "boardQuestButton" : "questButton")) _game.Pass(1);
    const std::string row = Format("quest{0}/buttonView", quest.Id);
    const std::string locked = "locked" + quest.AreaGroupKey + "/buttonLocked";
    if (!_game.Shown(row)) Tap("group" + quest.AreaGroupKey + "/buttonExpand");
    // A group far down the list, such as a level goal's, is drawn only once the list is scrolled to it.
    constexpr int MostSwipes = 6;
    for (int swipe = 0; swipe < MostSwipes && !_game.Shown(row) && !_game.Shown(locked); ++swipe) {
        const Ref<Node> list = Targets::Find("ViewQuest/questWell");
        if (!list) break;
        const Rect area = Targets::ScreenRect(*list);
        const Vec2 low = Canvas::ToWindow({area.Center().x, area.min.y + area.Size().y * 0.2f});
        const Vec2 high = Canvas::ToWindow({area.Center().x, area.min.y + area.Size().y * 0.8f});
        _game.Drag(low, high);
        ++_touches;
        _game.Pass(0.5f);
    }
    if (!Tap(row) && !Tap(locked)) return true;
    constexpr int Glances = 12;
    for (int glance = 0; glance < Glances && !_game.Shown("buttonComplete"); ++glance) _game.Pass(0.5f);
    _game.Pass(0.5f);
    Tap("buttonComplete", 2);
    return true;
}

bool Autoplayer::DeliverOrder() {
    // What a quest is waiting for is not given away, unless the quest also waits for the order's coins.
    const auto isSpare = [this](const QuestItemData& need) {
        return _careless || std::ranges::none_of(User().Quest->Opened, [&](int id) {
                   const QuestNeeds quest = QuestData::GetNeedItem(id);
                   return quest.Contains(need.item) && !quest.Lacks(Currencies::Coin);
               });
    };
    // One item readies one order: of the orders that ask for it, only the card ahead offers Give, as the cards show.
    for (const auto& row : QuestOrderController::Instance->GetQuestOrders()) {
        if (!row->IsComplete()) continue;
        if (!std::ranges::all_of(QuestOrderData::GetNeedItem(row->Id), isSpare)) continue;
        _game.Pass(1);
        return Tap(Format("order{0}/btnComplete", row->Id), 1);
    }
    return false;
}

bool Autoplayer::MoveOnBoard() {
    // The first generator rests until the player has been to the city.
    constexpr int MostFutileMoves = 8;
    if (_futileMoves > MostFutileMoves) {
        _futileMoves = 0;
        return Tap("exitButton", CoverSeconds);
    }
    MergeBoardContent& board = *MergeBoardController::Instance->Board();
    const bool hasEnergy = User().Energy.Value() > 0;
    const auto move = _careless ? CarelessPlanner(board, hasEnergy, *_careless).Choose()
                                : BoardPlanner(board, Tasks(), hasEnergy, User().Inventory.Items()).Choose();
    if (!move) return false;
    const auto record = board.Data();
    const std::vector<int> before = Fingerprint(*record);
    Make(*move);
    _futileMoves = Fingerprint(*record) == before ? _futileMoves + 1 : 0;
    if (_futileMoves > 1) _game.Pass(0.5f);
    return true;
}

void Autoplayer::Make(const BoardPlanner::Move& move) {
    constexpr float Beat = 0.2f;
    using Action = BoardPlanner::Action;
    const std::string cell = NameOf(move.cell);
    if (move.action == Action::Merge) return Drag(cell, NameOf(move.onto), Beat);
    if (move.action == Action::TakeFromStorage) {
        Tap("inventoryStrip/" + EnumName(move.item), Beat);
        return;
    }
    Tap(move.action == Action::TakeFromStack ? "stackButton" : cell, Beat);
    if (move.action == Action::OpenChest) Tap("openChestButton");
    if (move.action == Action::Sell && !Tap("sellButton")) Tap("dumpButton");
}

void Autoplayer::StayAway() {
    // Out of energy: until the next sitting. Otherwise a generator is charging.
    constexpr float BetweenSittings = 4 * 3600, ShortBreak = 15 * 60;
    _game.Away(User().Energy.Value() == 0 ? BetweenSittings : ShortBreak);
    _game.Pass(1);
}

bool Autoplayer::Tap(std::string_view target, float seconds) {
    if (!_game.Shown(target)) return false;
    _game.Tap(target);
    ++_touches;
    _game.Pass(seconds);
    return true;
}

void Autoplayer::Drag(std::string_view from, std::string_view to, float seconds) {
    _game.Drag(from, to);
    ++_touches;
    _game.Pass(seconds);
}

void Autoplayer::Press(Vec2 pixel, float seconds) {
    _game.Press(pixel);
    ++_touches;
    _game.Pass(seconds);
}

void Autoplayer::Met(const std::string& what) { _met.insert(what); }

void Autoplayer::Finished(const std::string& what, const std::string& detail) {
    _met.insert(what);
    _finished[what] = detail;
}

void Autoplayer::Progress(const std::string& what, const std::string& detail) {
    _met.insert(what);
    _finished.erase(what);
    _progress[what] = detail;
}

std::string Autoplayer::Ledger() const {
    std::string text;
    for (const std::string& what : _met) {
        const auto finished = _finished.find(what);
        const auto progress = _progress.find(what);
        if (finished == _finished.end())
            text += "met      " + what + (progress == _progress.end() ? "" : " (" + progress->second + ")") + "\n";
        else text += "finished " + what + (finished->second.empty() ? "" : " (" + finished->second + ")") + "\n";
    }
    return text;
}

UserData& Autoplayer::User() const { return _game.Get<UserData>(); }

bool Autoplayer::IsOnBoard() const {
    return _game.Get<ScreenController>().ScreenState().Value() == ScreenState::MissionGame &&
           MergeBoardController::Instance->Board();
}

std::vector<QuestNeeds> Autoplayer::Tasks() const {
    std::vector<QuestNeeds> quests, orders;
    for (const int id : User().Quest->Opened) quests.push_back(QuestData::GetNeedItem(id));
    for (const int id : User().QuestOrder->Opened) orders.push_back(QuestOrderData::GetNeedItem(id));
    std::ranges::stable_sort(orders, {}, Effort);
    quests.insert(quests.end(), orders.begin(), orders.end());
    return quests;
}

int Autoplayer::CompletedQuests() const {
    return static_cast<int>(std::ranges::count_if(User().Quest->Completed, IsStory));
}

void Autoplayer::ReportChapters() {
    for (const auto& chapter : Design::All<MapAreaDesign>()) {
        if (!QuestController::Instance->IsAreaCompleted(chapter.MapKey) || !_reported.insert(chapter.MapKey).second)
            continue;
        Report(chapter.MapKey);
    }
}

void Autoplayer::Report(const std::string& stage) const {
    const UserData& user = User();
    std::printf("%-22s day %3.0f  level %2d  touches %6d  coins %6d  diamonds %4d  energy %3d\n", stage.c_str(),
                static_cast<double>(AppUtils::GetFlooredDiffDays(user.FirstAccessDate) + 1), user.Level.Value(),
                _touches, user.Gold.Value(), user.Jewel.Value(), user.Energy.Value());
    std::fflush(stdout);
}

std::string Autoplayer::Situation() const {
    const auto listed = [](const auto& values) {
        std::string text;
        for (const auto& value : values) text += " " + ToText(value);
        return text;
    };
    std::vector<std::string> views;
    for (const auto& view : UIView::VisibleViews()) views.push_back(view->ViewName());
    return Format("After {0} quests, {1}. Open quests:{2}. Open orders:{3}. Views:{4}.", CompletedQuests(),
                  IsOnBoard() ? "on the board" : "in the city", listed(User().Quest->Opened),
                  listed(User().QuestOrder->Opened), listed(views));
}

}  // namespace orvale
