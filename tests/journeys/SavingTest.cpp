#include <sys/stat.h>

#include <chrono>
#include <thread>

#include "engine/net/System.h"
#include "game/ads/HarboDataLocal.h"
#include "game/board/records/MergeBoardLocal.h"
#include "game/data/SaveFile.h"
#include "support/BoardJourney.h"

namespace orvale {
namespace {

constexpr ItemType Toolbox = ItemType::huayuan_gongjuxiang_04;

/// Counts the writes of the save file, as the frames end.
struct SavingJourney : BoardJourney {
    SavingJourney() {
        Clock::Every(Phase::CleanUp).Subscribe(watching, [this] {
            struct stat file{};
            stat(SaveFile().Path().c_str(), &file);
            const std::pair<ino_t, int64_t> now{file.st_ino,
                                                file.st_mtim.tv_sec * 1'000'000'000 + file.st_mtim.tv_nsec};
            if (now != last) writes.push_back(Clock::RealTime());
            last = now;
        });
    }

    int Items() {
        int items = 0;
        for (const auto& item : User().GetBoard(MergeBoardIdent::Main)->BoardItems) items += item != nullptr;
        return items;
    }

    std::vector<double> writes;
    std::pair<ino_t, int64_t> last;
    Lifetime watching;
};

TEST_F(SavingJourney, TapsAsFastAsAFingerGoAreWrittenSomeSixTimesASecondAndNoneIsLostToAKill) {
    Put({3, 4}, Toolbox);
    Play();
    game.Tap("3,4");
    writes.clear();
    const double began = Clock::RealTime();
    const auto wallBegan = std::chrono::steady_clock::now();
    // Ten taps a second on the generator, each a product and a point of energy, for as long as there is room, at a
    // player's pace: the game's clock keeps with the wall's, as in a real game.
    while (Clock::RealTime() - began < 4) {
        game.Tap("3,4");
        game.Wait(0.05f);
        std::this_thread::sleep_until(wallBegan + std::chrono::duration<double>(Clock::RealTime() - began));
    }
    const double seconds = Clock::RealTime() - began;
    const int energy = User().Energy.Value(), items = Items();
    ASSERT_GT(items, 10);
    EXPECT_LE(writes.size(), std::ceil(seconds / 0.15) + 1) << "in " << seconds << " s";
    EXPECT_GE(writes.size(), std::floor(seconds * 5) - 1) << "in " << seconds << " s";
    for (size_t write = 1; write < writes.size(); ++write) EXPECT_GE(writes[write] - writes[write - 1], 0.14);

    // The last taps' fifth of a second passes many times faster than the wall's, as in a bot's play.
    game.Wait(0.6f);
    game.Kill();
    game.Start();
    EXPECT_EQ(User().Energy.Value(), energy);
    EXPECT_EQ(Items(), items);
}

TEST_F(SavingJourney, ThePromotedGamesGiftIsKeptThroughAKill) {
    game.StartOn(*save);
    const int diamonds = User().Jewel.Value();
    // A browser takes the page.
    ReplaceUrlOpener([](const std::string&) { return true; });
    game.Tap("questButton");
    game.Until("harbo");
    game.Tap("harbo");
    game.Until("ViewGetReward");
    game.Kill();
    game.Start();
    EXPECT_EQ(User().Jewel.Value(), diamonds + 20);
    EXPECT_EQ(User().HarboData->ShownUrls.size(), 1u);
    game.Tap("questButton");
    game.Until("harbo");
    EXPECT_FALSE(game.Shown("harbo/rewardMark"));
}

}  // namespace
}  // namespace orvale
