#include "driver/Monkey.h"
#include "engine/scene/Scenes.h"
#include "game/board/MergeBoardController.h"
#include "game/data/UserData.h"
#include "game/local_event/EventDataLocal.h"
#include "game/quests/QuestLocal.h"
#include "game/ui/ScreenController.h"
#include "support/Testing.h"

namespace orvale {
namespace {

/// A local event that runs, and the board that it is played on.
struct Running {
    const char* event;
    MergeBoardIdent board;
    int opener;
};

struct MonkeyOnEvent : testing::TestWithParam<Running> {};

INSTANTIATE_TEST_SUITE_P(Events, MonkeyOnEvent,
                         testing::Values(Running{"Lemon", MergeBoardIdent::LemonTree, 100000},
                                         Running{"CityMan", MergeBoardIdent::CityMan, 23999},
                                         Running{"Fortress", MergeBoardIdent::Fortress, 100200}),
                         [](const auto& info) { return std::string(info.param.event); });

/// A player with an event running, in the hands of a monkey: acting only by touch, it must get onto the event's
/// board, with no logged error and no balance below zero on the way (the monkey throws on either).
TEST_P(MonkeyOnEvent, ItGetsOntoTheRunningEventsBoardAndBreaksNothing) {
    const Running& running = GetParam();
    Driver game;
    const auto save = Saves::After(100);
    Saves::HoldEvent(*save, running.event, running.opener, TimeSpan::FromHours(1), TimeSpan::FromHours(60));
    Saves::Complete(*save, running.opener);
    save->Energy = 500;
    game.StartOn(*save);

    Monkey monkey(game, 11);
    bool reached = false;
    for (int action = 0; action < 3000 && !reached; ++action) {
        monkey.Play(1);
        // Restarts and kills make a new game: ask the one that runs now.
        const auto* screens = Scenes::CurrentContainer().TryResolve<ScreenController>();
        const auto* boards = Scenes::CurrentContainer().TryResolve<MergeBoardController>();
        reached = screens && boards && screens->ScreenState().Value() == ScreenState::MissionGame &&
                  boards->BoardIdent().Value() == running.board;
    }
    EXPECT_TRUE(reached) << "the monkey never got onto the event's board";
}

}  // namespace
}  // namespace orvale
