#include "bench/Measure.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "engine/base/Files.h"

namespace orvale::bench {
namespace {

double ReadMs(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double StatusMb(std::string_view field) {
    const std::string status = Files::Read("/proc/self/status").value();
    return std::stod(status.substr(status.find(field) + field.size())) / 1024;
}

}  // namespace

double NowMs() { return ReadMs(CLOCK_MONOTONIC); }
double ProcessorMs() { return ReadMs(CLOCK_PROCESS_CPUTIME_ID); }

double TimeMs(const std::function<void()>& work) {
    static const auto read = std::getenv("ORVALE_BENCH_PROCESSOR_TIME") ? ProcessorMs : NowMs;
    const double start = read();
    work();
    return read() - start;
}

double ResidentMb() { return StatusMb("VmRSS:"); }
double PeakResidentMb() { return StatusMb("VmHWM:"); }

double Samples::Percentile(double percent) const {
    std::vector<double> sorted = _values;
    std::ranges::sort(sorted);
    return sorted.at(static_cast<size_t>(percent / 100 * static_cast<double>(sorted.size() - 1) + 0.5));
}

void Report(std::string_view what, double value, std::string_view unit, double goal) {
    std::printf("%-52s %9.2f %-3s", std::string(what).c_str(), value, std::string(unit).c_str());
    if (goal > 0) std::printf(" goal %g%s", goal, value > goal ? "  MISSED" : "");
    std::puts("");
    std::fflush(stdout);
}

}  // namespace orvale::bench
