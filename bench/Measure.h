#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace orvale::bench {

/// On a clock that all processes share.
double NowMs();
/// The processor time of all this process's threads.
double ProcessorMs();
/// On the wall clock; on a busy machine, set ORVALE_BENCH_PROCESSOR_TIME to leave out the waits for a core.
double TimeMs(const std::function<void()>& work);

double ResidentMb();
double PeakResidentMb();

/// Repeated measurements of one thing.
class Samples {
public:
    void Add(double value) { _values.push_back(value); }
    double Percentile(double percent) const;
    double Median() const { return Percentile(50); }

private:
    std::vector<double> _values;
};

/// Prints one figure. A goal is an upper limit; 0 is none.
void Report(std::string_view what, double value, std::string_view unit, double goal = 0);

}  // namespace orvale::bench
