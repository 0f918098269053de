/*
 * Sets up crash reporting and sends events without making the caller wait. start builds the
 * reporter from its settings and installs it in the shared CrashReporting; the destructor takes it
 * out again. Until start has run there is no reporter, and both report and sendLeftReports do
 * nothing.
 */
#include "app/crash_reporter.h"

#include "app/left_crash_reports.h"
#include "core/config/env_config.h"
#include "core/errors/crash_reporting.h"
#include "core/errors/failure_log.h"
#include "core/services/sentry_event_filter.h"

using namespace Qt::StringLiterals;

namespace {

// Owns the send: nobody waits for it, and no failure of it may escape.
QCoro::Task<> sendEvent(reporter::Reporter *target, reporter::Event event)
{
    try {
        QCoro::Task<std::optional<QString>> sending = target->captureEvent(std::move(event));
        co_await std::move(sending);
    } catch (...) {
        logIgnoredFailure(u"[CrashReporter] sending an event"_s, std::current_exception());
    }
}

} // namespace

reporter::Settings crashReporterSettings(std::shared_ptr<const AppClock> clock)
{
    // The filter holds its own share of the clock, which therefore lives as long as the settings
    // that carry the filter.
    auto filter = [clock = std::move(clock)](reporter::Event event) {
        return dropEnvironmentNoise(std::move(event), *clock);
    };
    return { .dsn = reporter::buildTimeDsn(),
        .environment = EnvConfig::sentryEnvironment(),
        .release = {},
        .tracesSampleRate = 0.2,
        .beforeSend = std::move(filter),
        .attachPackages = false,
        .packages = {},
        .maxBreadcrumbs = 100 };
}

CrashReporterSession::~CrashReporterSession()
{
    // install was given a raw pointer, so it is withdrawn here, before the members are destroyed
    // and this session lets go of the reporter.
    if (_reporting)
        _reporting->install(nullptr);
}

void CrashReporterSession::start(
    reporter::Settings settings, std::shared_ptr<CrashReporting> reporting)
{
    _reporter = std::make_shared<reporter::Reporter>(std::move(settings));
    _reporting = std::move(reporting);
    _reporting->install(_reporter.get());
}

void CrashReporterSession::report(const reporter::Event &event)
{
    if (_reporter)
        sendEvent(_reporter.get(), event);
}

void CrashReporterSession::sendLeftReports(QList<reporter::CrashReport> reports)
{
    if (_reporter && !reports.isEmpty())
        sendLeftCrashReports(_reporter, std::move(reports));
}
