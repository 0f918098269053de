#pragma once

#include "reporter/event.h"
#include "reporter/reporter.h"

#include <memory>

/// The crash reporter's settings for this build: the build's DSN and environment, traces
/// sampled at 0.2, the environment-noise filter on every event, no package list.
reporter::Settings crashReporterSettings();

/// Owns the run's crash reporter and makes it the process's one while it lives.
class CrashReporterSession {
public:
    CrashReporterSession() = default;
    ~CrashReporterSession();
    CrashReporterSession(const CrashReporterSession &) = delete;
    CrashReporterSession &operator=(const CrashReporterSession &) = delete;

    void start(reporter::Settings settings);
    /// Sends an event without waiting; dropped before the start.
    void report(const reporter::Event &event);

private:
    std::unique_ptr<reporter::Reporter> _reporter;
};
