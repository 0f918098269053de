// Measures the start of the application against a minimal Qt Widgets program, run in turn: the
// application to its first frame (the launch cover) and to its sign-in page taking keys (a key
// typed into the e-mail field has arrived there), the minimal program to its first frame, and the
// application started signed in to its dashboard showing the shop's figures. For each: the wall
// time, the processor time, the peak memory, and what is resident at the moment measured; and
// the ratios of the application's figures to the minimal program's. Each run has a home of its
// own, empty (nobody is signed in), or holding only the owner's session for the signed-in start,
// whose shop is at the backend stand-in started on the port the build talks to. Uses the
// offscreen platform unless QT_QPA_PLATFORM is set. Usage: startup_bench [pairs [application
// [minimal program]]], the programs of this build by default (another build's, to compare).
// `startup_bench --signed-in-home <home>` only fills <home> with the owner's session, as each
// signed-in run has it, says "ready" on its output and keeps the shop's stand-in answering until
// its input ends: for tools/startup/make_startup_order.py, which follows a signed-in start.

#include "signed_in_home.h"

#include <QCoreApplication>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

// What a run waits for, and the line of the program's first-frame watch that tells it.
struct Moment {
    const char *typeInto; // the field the watch types into; null: none
    const char *awaitLabel; // "<label>=<text>" the watch waits to see painted; null: none
    const char *line;
    const char *residentLine;
};

constexpr Moment kCover { nullptr, nullptr, "[Host] first frame after",
    "[Host] resident at first frame:" };
constexpr Moment kSignIn { "loginEmail", nullptr, "[Host] typed into loginEmail after",
    "[Host] resident when typed into:" };
// The dashboard's figure of active projects, once the summary has come.
const std::string kActiveProjectsLabel
    = std::string("kpiFigureValue=") + SignedInHome::kActiveProjectsShown;
const Moment kDashboard { nullptr, kActiveProjectsLabel.c_str(), "[Host] label showed",
    "[Host] resident when the label showed:" };

struct Sample {
    double wallMs = 0;
    double cpuMs = 0;
    long peakKiB = 0;
    long programCodeKiB = 0;
    long programKiB = 0;
    long residentKiB = 0;
    bool ok = false;
};

// The watch's line "<head> program code N KiB, program N KiB, all N KiB".
void readResident(const std::string &output, const Moment &moment, Sample &sample)
{
    const std::string::size_type at = output.find(moment.residentLine);
    if (at == std::string::npos)
        return;
    std::sscanf(output.c_str() + at + std::string(moment.residentLine).size(),
        " program code %ld KiB, program %ld KiB, all %ld KiB", &sample.programCodeKiB,
        &sample.programKiB, &sample.residentKiB);
}

double milliseconds(const timeval &time)
{
    return static_cast<double>(time.tv_sec) * 1000.0 + static_cast<double>(time.tv_usec) / 1000.0;
}

Sample runOnce(
    const char *program, const Moment &moment, const std::string &home, const SignedInHome *session)
{
    // Every run starts from the same home: empty (no session, no store, no settings), or holding
    // the owner's session alone.
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home);
    if (session && !session->fill(home)) {
        std::fprintf(stderr, "the session could not be stored in %s\n", home.c_str());
        return {};
    }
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
        if (moment.typeInto)
            setenv("TORVANEL_TYPE_INTO", moment.typeInto, 1);
        if (moment.awaitLabel)
            setenv("TORVANEL_AWAIT_LABEL", moment.awaitLabel, 1);
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        for (const char *folder :
            { "HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME" })
            setenv(folder, (home + "/" + folder).c_str(), 1);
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
        if (!sample.ok && output.find(moment.line) != std::string::npos) {
            sample.ok = true;
            sample.wallMs = std::chrono::duration<double, std::milli>(
                std::chrono::steady_clock::now() - start)
                                .count();
        }
    }
    close(pipeEnds[0]);

    int status = 0;
    rusage usage {};
    wait4(child, &status, 0, &usage);
    sample.peakKiB = usage.ru_maxrss;
    sample.cpuMs = milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
    readResident(output, moment, sample);
    sample.ok = sample.ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!sample.ok)
        std::fprintf(stderr, "run failed:\n%s\n", output.c_str());
    return sample;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Series {
    const char *name;
    std::vector<Sample> samples;

    [[nodiscard]] std::vector<double> of(double Sample::*figure) const
    {
        std::vector<double> values;
        for (const Sample &sample : samples)
            values.push_back(sample.*figure);
        return values;
    }

    [[nodiscard]] std::vector<double> mebibytes(long Sample::*figure) const
    {
        std::vector<double> values;
        for (const Sample &sample : samples)
            values.push_back(static_cast<double>(sample.*figure) / 1024.0);
        return values;
    }
};

std::string loadAverage()
{
    std::ifstream file("/proc/loadavg");
    std::string one, five, fifteen;
    file >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

void printSpread(const char *what, const std::vector<double> &values, const char *unit)
{
    std::printf(" %s median %.1f %s (min %.1f, max %.1f)", what, median(values), unit,
        *std::min_element(values.begin(), values.end()),
        *std::max_element(values.begin(), values.end()));
}

void print(const Series &series)
{
    std::printf("%-20s", series.name);
    printSpread("wall", series.of(&Sample::wallMs), "ms");
    printSpread("cpu", series.of(&Sample::cpuMs), "ms");
    printSpread("peak", series.mebibytes(&Sample::peakKiB), "MiB");
    std::printf("\n%-20s resident then: program code %.1f MiB, program %.1f MiB, all %.1f MiB\n",
        "", median(series.mebibytes(&Sample::programCodeKiB)),
        median(series.mebibytes(&Sample::programKiB)),
        median(series.mebibytes(&Sample::residentKiB)));
}

// The ratio of the medians, and the median and spread of each pair's own ratio: a pair ran side
// by side in time, so its ratio is the least touched by a change of the machine's load.
void printRatio(const Series &application, const Series &baseline, const char *what,
    const std::vector<double> &ours, const std::vector<double> &theirs)
{
    std::vector<double> pairs;
    for (std::size_t i = 0; i < ours.size(); ++i)
        pairs.push_back(ours[i] / theirs[i]);
    std::printf("%-8s %-7s / %s: %.2fx of the medians; each pair's median %.2fx (min %.2f, max "
                "%.2f)\n",
        what, application.name, baseline.name, median(ours) / median(theirs), median(pairs),
        *std::min_element(pairs.begin(), pairs.end()),
        *std::max_element(pairs.begin(), pairs.end()));
}

void printRatios(const Series &application, const Series &baseline)
{
    printRatio(application, baseline, "wall", application.of(&Sample::wallMs),
        baseline.of(&Sample::wallMs));
    printRatio(
        application, baseline, "cpu", application.of(&Sample::cpuMs), baseline.of(&Sample::cpuMs));
    printRatio(application, baseline, "peak", application.mebibytes(&Sample::peakKiB),
        baseline.mebibytes(&Sample::peakKiB));
}

// A program just built sits in the page cache in the large blocks it was written in, and each
// page a start touches then maps the whole block: its resident memory reads higher than an
// installed copy's, read from the disk. The programs are read once from the disk as installed.
void readFromDiskNextTime(const char *path)
{
    const int file = open(path, O_RDONLY);
    if (file < 0)
        return;
    fdatasync(file);
    posix_fadvise(file, 0, 0, POSIX_FADV_DONTNEED);
    close(file);
}

// The run's folders as runOnce names them below `home`, the owner's session in its data folder.
int serveSignedInHome(const SignedInHome &signedIn, const std::string &home)
{
    std::filesystem::create_directories(home);
    if (!signedIn.fill(home)) {
        std::fprintf(stderr, "the session could not be stored in %s\n", home.c_str());
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    std::string line;
    while (std::getline(std::cin, line)) { }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // For the stand-in and the session's store; the programs measured run in processes of their
    // own.
    QCoreApplication application(argc, argv);
    const SignedInHome signedIn;
    if (!signedIn.ready()) {
        std::fprintf(stderr, "the backend stand-in did not start on port %d\n", TORVANEL_API_PORT);
        return 1;
    }
    if (argc == 3 && std::string(argv[1]) == "--signed-in-home")
        return serveSignedInHome(signedIn, argv[2]);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    const char *const applicationProgram = argc > 2 ? argv[2] : TORVANEL_APP;
    const char *const baselineProgram = argc > 3 ? argv[3] : TORVANEL_BASELINE;
    const std::string home
        = (std::filesystem::temp_directory_path() / ("startup_bench-" + std::to_string(getpid())))
              .string();
    struct Run {
        const char *program;
        const Moment *moment;
        const SignedInHome *session;
        Series series;
    };
    std::vector<Run> kinds {
        { applicationProgram, &kCover, nullptr, { "application cover", {} } },
        { applicationProgram, &kSignIn, nullptr, { "application sign-in", {} } },
        { baselineProgram, &kCover, nullptr, { "minimal", {} } },
        { applicationProgram, &kDashboard, &signedIn, { "signed-in dashboard", {} } },
    };
    for (const char *program :
        { applicationProgram, baselineProgram, TORVANEL_PAGES_MODULE, TORVANEL_MEDIA_MODULE })
        readFromDiskNextTime(program);
    // One of each first, uncounted: the files the programs read are then in the cache for all.
    for (int i = -1; i < runs; ++i) {
        for (Run &kind : kinds) {
            const Sample sample = runOnce(kind.program, *kind.moment, home, kind.session);
            if (!sample.ok) {
                std::filesystem::remove_all(home);
                return 1;
            }
            if (i >= 0)
                kind.series.samples.push_back(sample);
        }
    }
    std::filesystem::remove_all(home);
    std::printf("%d rounds, load average at the end %s\n", runs, loadAverage().c_str());
    for (const Run &kind : kinds)
        print(kind.series);
    printRatios(kinds[0].series, kinds[2].series);
    printRatios(kinds[1].series, kinds[2].series);
    printRatios(kinds[3].series, kinds[2].series);
    return 0;
}
