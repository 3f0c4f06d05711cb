#include "driver/Monkey.h"

#include "support/Testing.h"

namespace orvale {
namespace {

constexpr int Actions = 600;

TEST(Monkey, BreaksNothingForANewPlayer) {
    Driver game;
    Monkey(game, 1).Play(Actions);
}

TEST(Monkey, BreaksNothingInTheMiddleOfTheStory) {
    Driver game;
    game.StartPastTutorial(60);
    Monkey(game, 2).Play(Actions);
}

}  // namespace
}  // namespace orvale
