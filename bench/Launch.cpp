/*
 * Measures how long a new process takes to reach the title and then the town. Launch runs this
 * same executable again with --timed-launch, and TimedLaunch, in that child, prints one row of
 * clock readings that LaunchProcess reads through a pipe and turns into times since its own start
 * reading. This works because both processes read the same clock. Launches from an emptied cache
 * come first, and the launches after them reuse the cache that the last of those left.
 */
#include <unistd.h>

#include <cstdio>

#include "bench/Benchmarks.h"
#include "bench/LateGame.h"
#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/base/Paths.h"
#include "game/app/title/StartGameCanvas.h"
#include "game/foundation/GlobalVars.h"

namespace orvale::bench {
namespace {

// The times are milliseconds from one common start, not from the stage before, so they do not add
// up; `frames` is a count.
struct LaunchTimes {
    double titleMs = 0;
    double cityMs = 0;
    /// Where the time went on the way: the process's own start, the game made, the town's scene loaded.
    double mainMs = 0;
    double gameMs = 0;
    double loadedMs = 0;
    double frames = 0;
};

/// With a cache folder of its own, which the first launch finds empty.
LaunchTimes LaunchProcess() {
    // The path names this process by its number because /proc/self/exe, opened by env, would be
    // env itself.
    const std::string command =
        Format("env -u QT_QPA_PLATFORM XDG_CACHE_HOME='{0}/cache' /proc/{1}/exe --timed-launch '{0}'", Paths::Data(""),
               getpid());
    // Read before popen, so that the shell and the loading of the executable count as well.
    const double start = NowMs();
    const std::unique_ptr<FILE, decltype(&pclose)> output(popen(command.c_str(), "r"), &pclose);
    double title = 0, city = 0, main = 0, game = 0, loaded = 0, frames = 0;
    // The six numbers must come in the order in which TimedLaunch prints them, with no other text
    // before them on the child's output.
    if (!output ||
        std::fscanf(output.get(), "%lf %lf %lf %lf %lf %lf", &title, &city, &main, &game, &loaded, &frames) != 6)
        throw std::runtime_error("The game did not reach the city");
    // With a start of 5000 and a title at 5230, titleMs is 230. Closing the pipe then waits for
    // the child to exit, so launches do not overlap.
    return {title - start, city - start, main - start, game - start, loaded - start, frames};
}

}  // namespace

void Launch() {
    constexpr int Launches = 5;
    LateGame().App().InjectQuit();

    // ORVALE_BENCH_FRESH_LAUNCHES launches with nothing compiled or decoded yet, each from an emptied cache folder,
    // give the median of that many in place of one.
    const char* fresh = std::getenv("ORVALE_BENCH_FRESH_LAUNCHES");
    Samples freshTitle, freshCity;
    // Unset, 0 or not a number all give one launch.
    for (int launch = 0, launches = std::max(fresh ? std::atoi(fresh) : 1, 1); launch < launches; ++launch) {
        // The same folder that LaunchProcess hands over as XDG_CACHE_HOME; each launch fills it,
        // so it is emptied inside the loop.
        Files::Remove(Paths::Data("") + "/cache");
        const LaunchTimes first = LaunchProcess();
        freshTitle.Add(first.titleMs);
        freshCity.Add(first.cityMs);
    }
    Samples title, city, main, game, loaded, frames;
    for (int launch = 0; launch < Launches; ++launch) {
        const LaunchTimes times = LaunchProcess();
        title.Add(times.titleMs);
        city.Add(times.cityMs);
        main.Add(times.mainMs);
        game.Add(times.gameMs);
        loaded.Add(times.loadedMs);
        frames.Add(times.frames);
    }
    Report("launch to the title's first frame", title.Median(), "ms", 250);
    Report("launch to a playable town", city.Median(), "ms", 1500);
    Report("  of which to the process's main", main.Median(), "ms");
    Report("  of which to the game made", game.Median(), "ms");
    Report("  of which to the town loaded", loaded.Median(), "ms");
    Report("  frames from the title to the playable town", frames.Median(), "");
    Report("  with no template compiled yet: the title", freshTitle.Median(), "ms");
    Report("  with no template compiled yet: the town", freshCity.Median(), "ms");
}

void TimedLaunch() {
    const double main = NowMs();
    Game game({});
    const double made = NowMs();
    double loaded = 0;
    int frames = 0;
    // Subscribed before Run, so that the load is not missed. The handlers may refer to these
    // locals because Run returns before they go.
    Scenes::OnLoaded().Subscribe(AppScope(), [&](const std::string& scene) {
        if (scene == SceneName::GameScene) loaded = NowMs();
    });
    Clock::Every(Phase::EndOfFrame).Subscribe(AppScope(), [&] { ++frames; });
    game.App().Draw();
    const double title = NowMs();
    // The town's scene being current is not enough while a StartGameCanvas still exists.
    const auto inCity = [] { return Scenes::CurrentName() == SceneName::GameScene && !StartGameCanvas::Instance; };
    Clock::Every(Phase::EndOfFrame).Where(inCity).Take(1).Subscribe(AppScope(), [&] {
        // Draws first, so that the reading after it includes a drawn frame of the town.
        game.App().Draw();
        std::printf("%f %f %f %f %f %d\n", title, NowMs(), main, made, loaded, frames);
        Application::Quit();
    });
    game.App().Run();
}

}  // namespace orvale::bench
