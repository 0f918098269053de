// Measures the time from process start to the first frame of the main window, and the peak
// memory, of the application and of a minimal Qt Widgets program in turn, and gives their ratios.
// Uses the offscreen platform unless QT_QPA_PLATFORM is set. Usage: startup_bench [runs]

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Sample {
    double firstFrameMs = 0;
    long peakKiB = 0;
    bool ok = false;
};

Sample runOnce(const char *program)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return {};
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeEnds[1], STDERR_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        setenv("TORVANEL_QUIT_AFTER_FIRST_FRAME", "1", 1);
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        execl(program, program, static_cast<char *>(nullptr));
        _exit(127);
    }
    close(pipeEnds[1]);

    Sample sample;
    std::string output;
    char buffer[4096];
    ssize_t count = 0;
    while ((count = read(pipeEnds[0], buffer, sizeof buffer)) > 0) {
        output.append(buffer, static_cast<size_t>(count));
        if (!sample.ok && output.find("[Host] first frame after") != std::string::npos) {
            sample.ok = true;
            sample.firstFrameMs = std::chrono::duration<double, std::milli>(
                std::chrono::steady_clock::now() - start)
                                      .count();
        }
    }
    close(pipeEnds[0]);

    int status = 0;
    rusage usage {};
    wait4(child, &status, 0, &usage);
    sample.peakKiB = usage.ru_maxrss;
    sample.ok = sample.ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!sample.ok)
        std::fprintf(stderr, "run failed:\n%s\n", output.c_str());
    return sample;
}

struct Series {
    std::vector<double> firstFrameMs;
    std::vector<double> peakMiB;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

std::string loadAverage()
{
    std::ifstream file("/proc/loadavg");
    std::string one, five, fifteen;
    file >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

void print(const char *name, const Series &series)
{
    std::printf(
        "%-12s first frame median %.1f ms (min %.1f, max %.1f), peak memory median %.1f MiB\n",
        name, median(series.firstFrameMs),
        *std::min_element(series.firstFrameMs.begin(), series.firstFrameMs.end()),
        *std::max_element(series.firstFrameMs.begin(), series.firstFrameMs.end()),
        median(series.peakMiB));
}

} // namespace

int main(int argc, char **argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    Series application;
    Series baseline;
    // In turn, so that a change in the machine's load weighs on both alike.
    for (int i = 0; i < runs; ++i) {
        for (auto [program, series] : { std::pair { TORVANEL_APP, &application },
                 std::pair { TORVANEL_BASELINE, &baseline } }) {
            const Sample sample = runOnce(program);
            if (!sample.ok)
                return 1;
            series->firstFrameMs.push_back(sample.firstFrameMs);
            series->peakMiB.push_back(static_cast<double>(sample.peakKiB) / 1024.0);
        }
    }
    std::printf("%d runs each, load average %s\n", runs, loadAverage().c_str());
    print("application", application);
    print("minimal", baseline);
    std::printf("ratio: start %.2fx, peak memory %.2fx\n",
        median(application.firstFrameMs) / median(baseline.firstFrameMs),
        median(application.peakMiB) / median(baseline.peakMiB));
    return 0;
}
