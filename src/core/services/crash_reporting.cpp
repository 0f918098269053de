#include "core/services/crash_reporting.h"

#include "core/utils/failure_log.h"

#include "reporter/reporter.h"

using namespace Qt::StringLiterals;

namespace {

reporter::Reporter *installedReporter = nullptr;

// Owns the send: the caller never waits, and no failure of it may escape.
QCoro::Task<> sendMessage(reporter::Reporter *target, QString message)
{
    try {
        co_await target->captureMessage(std::move(message), u"info"_s);
    } catch (...) {
        logIgnoredFailure(u"[CrashReporting] sending a message"_s, std::current_exception());
    }
}

} // namespace

void CrashReporting::install(reporter::Reporter *reporter)
{
    installedReporter = reporter;
}

void CrashReporting::captureMessage(QString message)
{
    if (installedReporter)
        sendMessage(installedReporter, std::move(message));
}
