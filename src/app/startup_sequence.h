#pragma once

#include "app/crash_reporter.h"
#include "app/reporter_start.h"
#include "app/root_hand_over.h"
#include "app/startup_log.h"
#include "app/startup_tasks.h"
#include "presentation/common/shell/intro_splash.h"
#include "presentation/common/shell/reduced_animations.h"

#include "state/container.h"

#include <QObject>
#include <QPointer>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QMainWindow;

namespace plugins {
class Registry;
}
namespace prefs {
class Preferences;
}

/// One run of the start-up: the process-wide services the first screen needs, the start-up
/// tasks, the crash reporter, then the root view tree handed to the window exactly once. Lives
/// as long as the window; the root view tree goes before the state it watches.
class StartupSequence final : public QObject {
    Q_OBJECT

public:
    /// Three seconds where the self-update can install (Windows), else none.
    static std::optional<std::chrono::milliseconds> defaultUpdateOfferDelay();

    struct Options {
        StartupLog log;
        /// None: the application's own, over the sequence's container.
        std::optional<StartupOperations> operations;
        StartupTimeouts timeouts;
        /// The crash reporter's start; the application's starts the run's `CrashReporterSession`.
        ReporterStart reporter;
        QString storeFolder;
        /// Where earlier runs' crash reports are looked for; empty: nowhere.
        QString crashReportFolder;
        std::shared_ptr<prefs::Preferences> preferences;
        std::chrono::milliseconds splashTimeout { 12000 };
        std::chrono::milliseconds errorTicketDelay { 30000 };
        std::chrono::milliseconds authRefreshInterval { 60000 };
        /// How long after the launch cover the update check runs; none: never.
        std::optional<std::chrono::milliseconds> updateOfferDelay = defaultUpdateOfferDelay();
        /// Makes the intro's player; empty: Qt Multimedia.
        decltype(IntroSplash::Settings::createVideo) createVideo;
        /// Asked once, when the intro is built: true skips it.
        std::function<bool()> reduceAnimations = systemAsksReducedAnimations;
    };

    /// What the application itself runs with: its own operations, folders and reporter.
    static Options applicationOptions();

    StartupSequence(QMainWindow &window, plugins::Registry &registry, Options options);
    ~StartupSequence() override;

    /// Runs the whole sequence; the steps after the first wait are skipped when the window is
    /// gone by then.
    QCoro::Task<> run();

    [[nodiscard]] bool started() const { return _handOver.started(); }
    [[nodiscard]] state::Container &container() { return _container; }
    [[nodiscard]] CrashReporterSession &crashReporter() { return _crashReporter; }

private:
    void prepareServices(plugins::Registry &registry);
    void handOverRoot();

    QMainWindow &_window;
    Options _options;
    state::Container _container;
    CrashReporterSession _crashReporter;
    QList<reporter::CrashReport> _leftCrashReports;
    RootHandOver _handOver;
    QPointer<QWidget> _root;
};
