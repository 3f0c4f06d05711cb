#include "bench/LateGame.h"

#include <numbers>

#include "engine/base/Design.h"
#include "engine/base/Settings.h"
#include "game/board/design/ItemDesign.h"
#include "game/board/records/MergeBoardLocal.h"
#include "game/data/UserData.h"
#include "game/economy/LevelData.h"
#include "game/quests/QuestDesign.h"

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

std::shared_ptr<UserData> LateSave() {
    const auto quests = std::ranges::count(Design::All<QuestDesign>(), "Main", &QuestDesign::Type);
    const auto save = Saves::After(static_cast<int>(quests) - QuestsLeft);
    const LevelDesign& level = LevelData::GetDataNextLevel(Level - 1);
    save->Level = level.Level;
    save->Exp = level.Exp;
    FillBoard(*save);
    return save;
}

}  // namespace

LateGame::LateGame(Window window) : Driver({}, window) {
    Settings::Override("adsOutcome", "finish");
    StartOn(*LateSave());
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

Samples LateGame::DragAround(Vec2 start, const Rect& area, int laps, int framesPerLap) {
    Samples frames;
    App().MouseDown(start);
    for (int frame = 0; frame < laps * framesPerLap; ++frame) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(frame) / framesPerLap;
        const Vec2 pixel = area.Center() + (area.max - area.Center()) * Vec2{std::cos(angle), std::sin(angle)};
        const double moving = TimeMs([&] { App().MouseMove(pixel); });
        frames.Add(moving + Frame());
    }
    App().MouseMove(start);
    Frames(0.2f);
    App().MouseUp(start);
    return frames;
}

}  // namespace orvale::bench
