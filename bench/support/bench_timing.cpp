#include "bench_timing.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace bench {

double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(p * double(values.size() - 1) + 0.5))];
}

double cpuMilliseconds()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

Figures timed(int runs, const std::function<void(int)> &work)
{
    std::vector<double> millis;
    millis.reserve(runs);
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work(i);
        millis.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    return { percentile(millis, 0.5), percentile(millis, 0.95) };
}

void report(const char *name, const Figures &figures, double budget)
{
    std::printf("%-34s median %8.2f ms   p95 %8.2f ms   budget %6.1f ms  %s\n", name,
        figures.median, figures.p95, budget, figures.p95 <= budget ? "ok" : "MISSED");
}

} // namespace bench
