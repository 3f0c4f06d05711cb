/*
 * Reads clocks and the process's memory, reduces repeated samples to percentiles, and prints each
 * figure beside its goal and its earlier value. The earlier values come from a Markdown table that
 * is parsed at the first Report and kept for the rest of the run. Report also remembers the last
 * row that was not indented, so rows must be reported in the order in which they are to stand.
 */
#include "bench/Measure.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>

#include "engine/base/Files.h"
#include "engine/base/Strings.h"

namespace orvale::bench {
namespace {

// 12 s and 345,600,000 ns give 12345.6.
double ReadMs(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// `field` includes its colon. From "VmRSS:   204800 kB" stod skips the blanks, stops at the unit
// and gives 204800, so the result is 200.
double StatusMb(std::string_view field) {
    const std::string status = Files::Read("/proc/self/status").value();
    return std::stod(status.substr(status.find(field) + field.size())) / 1024;
}

std::string Trimmed(std::string_view text) {
    const size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) return {};
    return std::string(text.substr(start, text.find_last_not_of(' ') - start + 1));
}

/// The figure column of the table under "## Figures" in the file that ORVALE_BENCH_FIGURES names, by its first
/// column; nothing without one.
const std::map<std::string, std::string, std::less<>>& EarlierFigures() {
    static const auto figures = [] {
        std::map<std::string, std::string, std::less<>> found;
        const char* path = std::getenv("ORVALE_BENCH_FIGURES");
        const std::optional<std::string> text = path ? Files::Read(path) : std::nullopt;
        if (!text) return found;
        bool inFigures = false;
        for (const std::string& line : Strings::Split(*text, '\n')) {
            // A "### " heading does not match, so it leaves the section open; the next "## "
            // heading closes it.
            if (line.starts_with("## ")) inFigures = line == "## Figures";
            if (!inFigures || !line.starts_with('|')) continue;
            const std::vector<std::string> cells = Strings::Split(line, '|');
            // | what | goal | figure | ...: the first cell is the empty text before the first bar.
            if (cells.size() > 3) found.emplace(Trimmed(cells[1]), Trimmed(cells[3]));
        }
        return found;
    }();
    return figures;
}

}  // namespace

double NowMs() { return ReadMs(CLOCK_MONOTONIC); }
double ProcessorMs() { return ReadMs(CLOCK_PROCESS_CPUTIME_ID); }

double TimeMs(const std::function<void()>& work) {
    // Chosen once, so that all samples of a run are on one clock. Processor time adds up all
    // threads, so parallel work can give more than the time that passed.
    static const auto read = std::getenv("ORVALE_BENCH_PROCESSOR_TIME") ? ProcessorMs : NowMs;
    const double start = read();
    work();
    return read() - start;
}

double ResidentMb() { return StatusMb("VmRSS:"); }
// The highest value in the life of the process so far; it does not fall when memory is given back.
double PeakResidentMb() { return StatusMb("VmHWM:"); }

double Samples::Percentile(double percent) const {
    std::vector<double> sorted = _values;
    std::ranges::sort(sorted);
    // The nearest rank, without interpolation; it needs at least one sample. Of 5 samples the
    // median is index 2 (0.5 * 4 + 0.5, cut down), and of 1200 the 99th percentile is index 1187,
    // with 12 samples above it.
    return sorted.at(static_cast<size_t>(percent / 100 * static_cast<double>(sorted.size() - 1) + 0.5));
}

void Report(std::string_view what, double value, std::string_view unit, double goal) {
    // An indented row is written down under the row above it, as "that row / this one".
    static std::string above;
    const bool indented = what.starts_with("  ");
    if (!indented) above = what;
    // For example "launch to a playable town / of which to the town loaded", so the same indented
    // text can stand under several rows.
    const auto earlier = EarlierFigures().find(indented ? above + " / " + Trimmed(what) : std::string(what));
    char goalText[32] = "";
    if (goal > 0) std::snprintf(goalText, sizeof goalText, "goal %g", goal);
    const std::string was = earlier == EarlierFigures().end() ? "" : "was " + earlier->second;
    std::printf("%-56s %9.2f %-3s %-9s %-34s", std::string(what).c_str(), value, std::string(unit).c_str(), goalText,
                was.c_str());
    // A value equal to the goal still meets it.
    if (goal > 0 && value > goal) std::printf(" MISSED");
    std::puts("");
    std::fflush(stdout);
}

}  // namespace orvale::bench
