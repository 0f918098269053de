#pragma once

#include "app/startup_log.h"

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>

/// Starts the crash reporter and calls the given `startApp` once it is ready. May throw.
using ReporterStarter = std::function<QCoro::Task<>(std::function<void()> startApp)>;

struct ReporterStart {
    bool enabled = false;
    ReporterStarter start;
    std::chrono::milliseconds timeout { 8000 };
};

/// Starts the reporter and waits for it at most its time-out. A time-out or a failure logs its
/// line and calls `startApp` itself; a disabled reporter calls it at once. The reporter's own
/// call of `startApp` may come later than the time-out: `startApp` must then do nothing.
QCoro::Task<> startReporterThenApp(
    ReporterStart reporter, std::function<void()> startApp, StartupLog log);
