#pragma once

#include "reporter/crash_report.h"
#include "reporter/event.h"
#include "reporter/reporter.h"

#include <memory>

class AppClock;
class CrashReporting;

/// The crash reporter's settings for this build: the build's DSN and environment, traces
/// sampled at 0.2, the environment-noise filter on every event (timed by `clock`), no package
/// list.
reporter::Settings crashReporterSettings(std::shared_ptr<const AppClock> clock);

/// Owns the run's crash reporter and installs it in the run's `CrashReporting` while it lives.
class CrashReporterSession {
public:
    CrashReporterSession() = default;
    ~CrashReporterSession();
    CrashReporterSession(const CrashReporterSession &) = delete;
    CrashReporterSession &operator=(const CrashReporterSession &) = delete;

    void start(reporter::Settings settings, std::shared_ptr<CrashReporting> reporting);
    /// Sends an event without waiting; dropped before the start.
    void report(const reporter::Event &event);
    /// Sends what earlier runs' fatal signals left, one after another, without waiting; dropped
    /// before the start.
    void sendLeftReports(QList<reporter::CrashReport> reports);

private:
    std::shared_ptr<CrashReporting> _reporting;
    // Shared with the sends of left reports, which stop once it is gone.
    std::shared_ptr<reporter::Reporter> _reporter;
};
