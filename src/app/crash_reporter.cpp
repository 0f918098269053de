#include "app/crash_reporter.h"

#include "core/config/env_config.h"
#include "core/services/crash_reporting.h"
#include "core/services/sentry_event_filter.h"
#include "core/utils/failure_log.h"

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

reporter::Settings crashReporterSettings()
{
    return { .dsn = reporter::buildTimeDsn(),
        .environment = EnvConfig::sentryEnvironment(),
        .release = {},
        .tracesSampleRate = 0.2,
        .beforeSend = [](reporter::Event event) { return dropEnvironmentNoise(std::move(event)); },
        .attachPackages = false,
        .packages = {},
        .maxBreadcrumbs = 100 };
}

CrashReporterSession::~CrashReporterSession()
{
    if (_reporter)
        CrashReporting::install(nullptr);
}

void CrashReporterSession::start(reporter::Settings settings)
{
    _reporter = std::make_unique<reporter::Reporter>(std::move(settings));
    CrashReporting::install(_reporter.get());
}

void CrashReporterSession::report(const reporter::Event &event)
{
    if (_reporter)
        sendEvent(_reporter.get(), event);
}
