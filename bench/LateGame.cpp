#include "bench/LateGame.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <sstream>
#include <thread>

#include "engine/base/Calendar.h"
#include "engine/base/Design.h"
#include "engine/base/Settings.h"
#include "game/board/design/ItemDesign.h"
#include "game/board/records/MergeBoardLocal.h"
#include "game/city_objects/DialogueDataLocal.h"
#include "game/city_objects/DialogueDesign.h"
#include "game/data/UserData.h"
#include "game/decorations/LobbyObjectController.h"
#include "game/decorations/LobbyObjectDataLocal.h"
#include "game/economy/LevelData.h"
#include "game/foundation/Enums.h"
#include "game/lobby_event/LobbyEventShopDesign.h"
#include "game/local_event/EventDataLocal.h"
#include "game/quests/QuestDesign.h"
#include "game/quests/QuestLocal.h"
#include "game/season/PeriodicalEventLocal.h"

namespace orvale::bench {
namespace {

constexpr int Level = 40;
constexpr int QuestsLeft = 3;
/// One item in this many is a generator, which has timers to run and a glow to draw.
constexpr size_t GeneratorEvery = 5;

void FillBoard(UserData& save) {
    std::vector<ItemType> generators, others;
    for (const ItemDesign& item : Design::All<ItemDesign>()) {
        if (!item.EventKey.empty()) continue;
        save.CollectionItems[item.ItemType()] = 1;
        (item.ReachingProduct || item.SelfReachingProduct ? generators : others).push_back(item.ItemType());
    }

    constexpr size_t Stride = 7;
    size_t placed = 0;
    const auto next = [&] {
        const auto& kinds = ++placed % GeneratorEvery == 0 ? generators : others;
        return MergeItemLocalFactory::CreateDefault(kinds[placed * Stride % kinds.size()]);
    };
    save.MainBoardForceExpand = 1;
    auto& cells = save.GetBoard(MergeBoardIdent::Main)->BoardItems;
    for (int y = 0; y < Define::BoardRowExpand; ++y) {
        for (int x = 0; x < Define::BoardCol; ++x) cells(x, y) = next();
    }
    while (save.Inventory.Count() < save.InventoryAmount.Value()) save.Inventory.Add(next());
}

/// The decorations that the events' shops sell, each owned.
std::vector<std::string> OwnEventDecorations(UserData& save) {
    std::vector<std::string> decorations;
    for (const LobbyEventShopDesign& row : Design::All<LobbyEventShopDesign>()) {
        if (row.LobbyObject.empty() || std::ranges::count(decorations, row.LobbyObject) > 0) continue;
        decorations.push_back(row.LobbyObject);
        save.LobbyObjectData->AddObject(row.LobbyObject);
    }
    return decorations;
}

/// A season of the calendar (its first quest is long done and the player came a month ago), the lotus season of the
/// botanical garden, and the lemon grove's local event, held since an hour ago.
void RunEvents(UserData& save) {
    save.FirstAccessDate = DateTime::Now().AddDays(-30);
    save.PeriodicalEventLocal->EventKey = "Botanical_0";
    save.PeriodicalEventLocal->IsEventStarted = true;
    save.PeriodicalEventLocal->CheckStart = true;
    EventDataLocal& event = *save.EventDataLocal;
    event.EventKey = EnumName(LocalEvent::Lemon);
    event.Exp = 60;
    event.OpenTime = DateTime::Now().AddHours(-1);
    event.EndTime = DateTime::Now().AddHours(30);
    event.ProgressQuestID = 100000;
}

/// The dialogues that play once, of the quests done, as played: such a player heard them long ago, and the town's
/// things that ask for theirs when they come into view (the fort's cat) would otherwise open a story scene in the
/// middle of a pan.
void HeardDialogues(UserData& save) {
    // A quest's groups are numbered after it: quest 27890's are 2789001, 2789002 and so on.
    constexpr int GroupsPerQuest = 100;
    for (const DialogueDesign& row : Design::All<DialogueDesign>()) {
        if (row.CoolTime == DialogueDesign::OnceOnly && save.Quest->Completed.Contains(row.Group / GroupsPerQuest) &&
            !save.DialogueData->IsCompletedOneTime(row.Group))
            save.DialogueData->AddCompletedOneTime(row.Group);
    }
}

/// The botanical garden's weekly passes run from Monday to Friday, and the late game plays this week's: from Friday to
/// Sunday it plays on the Thursday before, at this time of day, so that its week's pass is there all through a run.
GameOptions OnAPassDay() {
    const DateTime now = DateTime::Now();
    const auto weekday = static_cast<int>(now.DayOfWeek());
    const int back =
        now.DayOfWeek() == DayOfWeek::Sunday ? 3 : std::max(0, weekday - static_cast<int>(DayOfWeek::Thursday));
    if (back > 0) Calendar::UseVirtual(now.AddDays(-back));
    return {};
}

std::shared_ptr<UserData> LateSave() {
    const auto quests = std::ranges::count(Design::All<QuestDesign>(), "Main", &QuestDesign::Type);
    const auto save = Saves::After(static_cast<int>(quests) - QuestsLeft);
    const LevelDesign& level = LevelData::GetDataNextLevel(Level - 1);
    save->Level = level.Level;
    save->Exp = level.Exp;
    FillBoard(*save);
    RunEvents(*save);
    HeardDialogues(*save);
    return save;
}

}  // namespace

LateGame::LateGame(Window window) : Driver(OnAPassDay(), window) {
    Settings::Override("adsOutcome", "finish");
    const std::shared_ptr<UserData> save = LateSave();
    const std::vector<std::string> decorations = OwnEventDecorations(*save);
    StartOn(*save);
    // As the events' shops put them up, every slot of the town with the last of its event decorations.
    for (const std::string& decoration : decorations) Get<LobbyObjectController>().StartChange(decoration);
    Settle();
    App().Draw();
}

double LateGame::Frame() {
    return TimeMs([this] {
        App().Step();
        App().Draw();
    });
}

void LateGame::Frames(float seconds) {
    for (float played = 0; played < seconds; played += Application::FrameTime) Frame();
}

void LateGame::Look(double seconds) {
    constexpr double FrameMs = 1000 * Application::FrameTime;
    for (const double end = NowMs() + 1000 * seconds; NowMs() < end;) {
        const double start = NowMs();
        Frame();
        std::this_thread::sleep_for(
            std::chrono::duration<double, std::milli>(std::max(0.0, FrameMs - (NowMs() - start))));
    }
}

namespace {

/// ORVALE_BENCH_PERF_DRAG="CONTROL ACK" names the two fifos of `perf record --control=fifo:CONTROL,ACK -D -1`, which
/// then samples only the frames of each drag, on every thread.
void TellPerf(const char* what) {
    static std::FILE *control = nullptr, *ack = nullptr;
    static const bool opened = [] {
        if (const char* fifos = std::getenv("ORVALE_BENCH_PERF_DRAG")) {
            std::istringstream names(fifos);
            std::string to, from;
            names >> to >> from;
            control = std::fopen(to.c_str(), "w");
            ack = std::fopen(from.c_str(), "r");
        }
        return control && ack;
    }();
    if (!opened) return;
    std::fprintf(control, "%s\n", what);
    std::fflush(control);
    char reply[16];
    std::fgets(reply, sizeof reply, ack);
}

}  // namespace

Samples LateGame::DragAround(Vec2 start, const Rect& area, int laps, int framesPerLap) {
    // The finger's moves over the HUD's buttons do not pan, so where the camera drifts lap after lap hangs on where
    // they stand: the open bar of offers, which may end at another icon from one build to the next, took two builds
    // over different parts of the town. Folded, it stands alike.
    if (Shown("iconBar/toggle")) {
        Tap("iconBar/toggle");
        Frames(0.5f);
    }
    // ORVALE_BENCH_DRAG_FRAMES names a file that takes each frame's milliseconds, a line each, and ORVALE_BENCH_SHOTS
    // a folder that takes a shot at the start of every lap, to tell which laps cost what and where they went.
    static int drags = 0;
    ++drags;
    std::FILE* const times = std::getenv("ORVALE_BENCH_DRAG_FRAMES")
                                 ? std::fopen(std::getenv("ORVALE_BENCH_DRAG_FRAMES"), drags == 1 ? "w" : "a")
                                 : nullptr;
    const char* const shots = std::getenv("ORVALE_BENCH_SHOTS");
    Samples frames;
    App().MouseDown(start);
    TellPerf("enable");
    for (int frame = 0; frame < laps * framesPerLap; ++frame) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(frame) / framesPerLap;
        const Vec2 pixel = area.Center() + (area.max - area.Center()) * Vec2{std::cos(angle), std::sin(angle)};
        const double moving = TimeMs([&] { App().MouseMove(pixel); });
        const double took = moving + Frame();
        frames.Add(took);
        if (times) std::fprintf(times, "%d %d %.4f\n", drags, frame, took);
        if (shots && frame % framesPerLap == 0)
            Shot(std::string(shots) + "/drag" + std::to_string(drags) + "-lap" + std::to_string(frame / framesPerLap) +
                 ".png");
    }
    TellPerf("disable");
    if (times) std::fclose(times);
    App().MouseMove(start);
    Frames(0.2f);
    App().MouseUp(start);
    return frames;
}

}  // namespace orvale::bench
