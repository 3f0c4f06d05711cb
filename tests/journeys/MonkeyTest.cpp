#include "driver/Monkey.h"
#include "engine/scene/Scenes.h"
#include "game/board/MergeBoardController.h"
#include "game/data/UserData.h"
#include "game/ui/ScreenController.h"
#include "support/Testing.h"

#include <set>

namespace orvale {
namespace {

/// A player far into the story, with the farm and the garden open, in the hands of a monkey: it must get onto
/// every board that a finger can reach from the town, breaking nothing on the way.
TEST(Monkey, FarIntoTheStoryItReachesTheFarmAndTheGardenAndBreaksNothing) {
    Driver game;
    const auto save = Saves::After(150);
    save->Energy = 2000;
    game.StartOn(*save);
    game.Settle();
    std::set<MergeBoardIdent> visited;
    Monkey monkey(game, 7);
    const auto reachedAll = [&] {
        return visited.contains(MergeBoardIdent::Main) && visited.contains(MergeBoardIdent::Farm) &&
               visited.contains(MergeBoardIdent::FlowerGarden);
    };
    for (int action = 0; action < 6000 && !reachedAll(); ++action) {
        monkey.Play(1);
        // Restarts and kills make a new game: ask the one that runs now.
        const auto* screens = Scenes::CurrentContainer().TryResolve<ScreenController>();
        const auto* boards = Scenes::CurrentContainer().TryResolve<MergeBoardController>();
        if (screens && boards && screens->ScreenState().Value() == ScreenState::MissionGame)
            visited.insert(boards->BoardIdent().Value());
    }
    EXPECT_TRUE(visited.contains(MergeBoardIdent::Farm));
    EXPECT_TRUE(visited.contains(MergeBoardIdent::FlowerGarden));
}

}  // namespace
}  // namespace orvale
