// Measures the time from process start to the first frame of the main window, and the peak
// memory of the application, over several runs. Uses the offscreen platform unless
// QT_QPA_PLATFORM is set. Usage: startup_bench [runs]

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Sample {
    double firstFrameMs = 0;
    long peakKiB = 0;
    bool ok = false;
};

Sample runOnce()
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
        execl(TORVANEL_APP, TORVANEL_APP, static_cast<char *>(nullptr));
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

} // namespace

int main(int argc, char **argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    std::vector<double> times;
    long peakKiB = 0;
    for (int i = 0; i < runs; ++i) {
        const Sample sample = runOnce();
        if (!sample.ok)
            return 1;
        times.push_back(sample.firstFrameMs);
        peakKiB = std::max(peakKiB, sample.peakKiB);
    }
    std::sort(times.begin(), times.end());
    std::printf("start to first frame: median %.1f ms, min %.1f ms, max %.1f ms (%d runs)\n",
        times[times.size() / 2], times.front(), times.back(), runs);
    std::printf("peak memory: %.1f MiB\n", static_cast<double>(peakKiB) / 1024.0);
    return 0;
}
