/*
 * Runs one benchmark, picked by name from a table, on a scratch data folder that is removed
 * afterwards. The child process of the launch benchmark comes in by --timed-launch instead and
 * uses the folder it is given.
 */
#include <cstdio>
#include <filesystem>

#include "bench/Benchmarks.h"
#include "engine/base/Calendar.h"
#include "engine/base/Files.h"
#include "engine/base/Paths.h"
#include "engine/base/Random.h"
#include "engine/core/Lifetime.h"

using namespace orvale;

namespace {

constexpr std::pair<const char*, void (*)()> Benchmarks[] = {
    {"launch", bench::Launch},     {"drag", bench::DragOnBoard}, {"pan", bench::PanTown},
    {"popups", bench::OpenPopups}, {"step", bench::StepBoard},   {"save", bench::WriteSave},
    {"idle", bench::Idle},         {"memory", bench::Memory},    {"taps", bench::TapsInTown}};

// The data folder, clock and seed are set before the benchmark makes a game. The new Guid in the
// folder's name keeps runs at the same time apart.
void RunOnFreshData(void (*benchmark)()) {
    const std::string scratch = std::filesystem::temp_directory_path() / ("orvale-bench-" + Guid::New());
    const Finally cleanUp([&] { Files::Remove(scratch); });
    Paths::SetData(scratch);
    Calendar::UseVirtual(DateTime::Now());
    Random::Seed(1);
    benchmark();
}

}  // namespace

int main(int argc, char** argv) {
    // As a string_view, the name is compared with the table by its characters, not by its address.
    const std::string_view wanted = argc > 1 ? argv[1] : "";
    if (wanted == "--list") {
        for (const auto& [name, benchmark] : Benchmarks) std::puts(name);
    } else if (wanted == "--timed-launch" && argc == 3) {
        // The folder is the parent's, and its next launch uses it again, so it is not removed
        // here.
        Paths::SetData(argv[2]);
        bench::TimedLaunch();
    } else if (const auto found = std::ranges::find(Benchmarks, wanted, [](auto& entry) { return entry.first; });
               found != std::end(Benchmarks)) {
        RunOnFreshData(found->second);
    } else {
        std::fputs("usage: orvale-bench --list | BENCHMARK\n", stderr);
        return 2;
    }
}
