#include <unistd.h>

#include <cstdio>

#include "bench/Benchmarks.h"
#include "bench/LateGame.h"
#include "engine/base/Format.h"
#include "engine/base/Paths.h"
#include "game/app/title/StartGameCanvas.h"
#include "game/foundation/GlobalVars.h"

namespace orvale::bench {
namespace {

struct LaunchTimes {
    double titleMs = 0;
    double cityMs = 0;
};

/// With a cache folder of its own, which the first launch finds empty.
LaunchTimes LaunchProcess() {
    const std::string command =
        Format("env -u QT_QPA_PLATFORM XDG_CACHE_HOME='{0}/cache' /proc/{1}/exe --timed-launch '{0}'", Paths::Data(""),
               getpid());
    const double start = NowMs();
    const std::unique_ptr<FILE, decltype(&pclose)> output(popen(command.c_str(), "r"), &pclose);
    double title = 0, city = 0;
    if (!output || std::fscanf(output.get(), "%lf %lf", &title, &city) != 2)
        throw std::runtime_error("The game did not reach the city");
    return {title - start, city - start};
}

}  // namespace

void Launch() {
    constexpr int Launches = 5;
    LateGame().App().InjectQuit();

    const LaunchTimes first = LaunchProcess();
    Samples title, city;
    for (int launch = 0; launch < Launches; ++launch) {
        const LaunchTimes times = LaunchProcess();
        title.Add(times.titleMs);
        city.Add(times.cityMs);
    }
    Report("launch to the title's first frame", title.Median(), "ms", 250);
    Report("launch to a playable town", city.Median(), "ms", 1500);
    Report("  with no template compiled yet: the title", first.titleMs, "ms");
    Report("  with no template compiled yet: the town", first.cityMs, "ms");
}

void TimedLaunch() {
    Game game({});
    game.App().Draw();
    const double title = NowMs();
    const auto inCity = [] { return Scenes::CurrentName() == SceneName::GameScene && !StartGameCanvas::Instance; };
    Clock::Every(Phase::EndOfFrame).Where(inCity).Take(1).Subscribe(AppScope(), [&] {
        game.App().Draw();
        std::printf("%f %f\n", title, NowMs());
        Application::Quit();
    });
    game.App().Run();
}

}  // namespace orvale::bench
