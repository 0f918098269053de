// Measures the time from process start to the first frame of the main window, and the peak
// memory, of the application and of a minimal Qt Widgets program in turn, and gives their ratios;
// and what of each program is resident at its first frame. Uses the offscreen platform unless
// QT_QPA_PLATFORM is set. Usage: startup_bench [pairs [application [minimal program]]], the
// programs of this build by default (another build's, to compare).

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
    long programCodeKiB = 0;
    long programKiB = 0;
    long residentKiB = 0;
    bool ok = false;
};

// The watch's line "[Host] resident at first frame: program code N KiB, program N KiB, all N KiB".
void readResident(const std::string &output, Sample &sample)
{
    const std::string::size_type at = output.find("[Host] resident at first frame:");
    if (at == std::string::npos)
        return;
    std::sscanf(output.c_str() + at,
        "[Host] resident at first frame: program code %ld KiB, program %ld KiB, all %ld KiB",
        &sample.programCodeKiB, &sample.programKiB, &sample.residentKiB);
}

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
        setenv("TORVANEL_REPORT_RESIDENT", "1", 1);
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
    readResident(output, sample);
    sample.ok = sample.ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!sample.ok)
        std::fprintf(stderr, "run failed:\n%s\n", output.c_str());
    return sample;
}

struct Series {
    std::vector<double> firstFrameMs;
    std::vector<double> peakMiB;
    std::vector<double> programCodeMiB;
    std::vector<double> programMiB;
    std::vector<double> residentMiB;

    void add(const Sample &sample)
    {
        firstFrameMs.push_back(sample.firstFrameMs);
        peakMiB.push_back(static_cast<double>(sample.peakKiB) / 1024.0);
        programCodeMiB.push_back(static_cast<double>(sample.programCodeKiB) / 1024.0);
        programMiB.push_back(static_cast<double>(sample.programKiB) / 1024.0);
        residentMiB.push_back(static_cast<double>(sample.residentKiB) / 1024.0);
    }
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
    std::printf("%-12s resident at first frame median: program code %.1f MiB, program %.1f MiB, "
                "all %.1f MiB\n",
        "", median(series.programCodeMiB), median(series.programMiB), median(series.residentMiB));
}

} // namespace

int main(int argc, char **argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    const char *const applicationProgram = argc > 2 ? argv[2] : TORVANEL_APP;
    const char *const baselineProgram = argc > 3 ? argv[3] : TORVANEL_BASELINE;
    Series application;
    Series baseline;
    // In turn, so that a change in the machine's load weighs on both alike.
    for (int i = 0; i < runs; ++i) {
        for (auto [program, series] : { std::pair { applicationProgram, &application },
                 std::pair { baselineProgram, &baseline } }) {
            const Sample sample = runOnce(program);
            if (!sample.ok)
                return 1;
            series->add(sample);
        }
    }
    std::printf("%d pairs, load average %s\n", runs, loadAverage().c_str());
    print("application", application);
    print("minimal", baseline);
    std::printf("ratio: start %.2fx, peak memory %.2fx\n",
        median(application.firstFrameMs) / median(baseline.firstFrameMs),
        median(application.peakMiB) / median(baseline.peakMiB));
    // Each pair ran side by side in time: its own ratio is the least touched by a change of load.
    std::vector<double> startRatios;
    for (std::size_t i = 0; i < application.firstFrameMs.size(); ++i)
        startRatios.push_back(application.firstFrameMs[i] / baseline.firstFrameMs[i]);
    std::printf("ratio of each pair's start: median %.2fx (min %.2f, max %.2f)\n",
        median(startRatios), *std::min_element(startRatios.begin(), startRatios.end()),
        *std::max_element(startRatios.begin(), startRatios.end()));
    return 0;
}
