#pragma once

#include <functional>
#include <vector>

namespace bench {

/// The value at fraction p (0 to 1) of the sorted values, to the nearest rank; 0 for none.
double percentile(std::vector<double> values, double p);

/// The time the process has run on a processor, in milliseconds: on a shared machine, what a
/// piece of work costs apart from the waits for a free core.
double cpuMilliseconds();

/// Median and 95th percentile of timed runs, in milliseconds.
struct Figures {
    double median = 0;
    double p95 = 0;
};

/// Times work(i) for i in 0..runs-1.
Figures timed(int runs, const std::function<void(int)> &work);

/// One line: the figures against a budget for the 95th percentile, and whether it was met.
void report(const char *name, const Figures &figures, double budget);

} // namespace bench
