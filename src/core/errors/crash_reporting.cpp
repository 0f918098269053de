/*
 * Passes plain messages to the installed reporter through a coroutine whose task the caller drops,
 * and remembers the reported keys so that a repeated problem is sent once.
 */
#include "core/errors/crash_reporting.h"

#include "core/errors/failure_log.h"

#include "reporter/reporter.h"

using namespace Qt::StringLiterals;

namespace {

// Owns the send: the caller never waits, and no failure of it may escape.
QCoro::Task<> sendMessage(reporter::Reporter *target, QString message)
{
    try {
        auto pending = target->captureMessage(std::move(message), u"info"_s);
        co_await std::move(pending);
    } catch (...) {
        logIgnoredFailure(u"[CrashReporting] sending a message"_s, std::current_exception());
    }
}

} // namespace

void CrashReporting::captureMessage(QString message)
{
    if (_reporter)
        sendMessage(_reporter, std::move(message));
}

void CrashReporting::captureMessageOnce(const QString &key, QString message)
{
    if (_reportedKeys.contains(key))
        return;
    // The key is stored before the send starts, so a send that fails is not tried again for it.
    _reportedKeys.insert(key);
    captureMessage(std::move(message));
}
