#pragma once

#include <QSet>
#include <QString>

namespace reporter {
class Reporter;
}

/// The run's crash reporter, for code that reports outside any screen. Start-up installs it
/// once the reporter exists and removes it before the reporter goes.
class CrashReporting {
public:
    /// Null removes the reporter; reports are then dropped.
    void install(reporter::Reporter *reporter) { _reporter = reporter; }
    /// Sends a plain message event without waiting for it; sending failures are swallowed.
    void captureMessage(QString message);
    /// The same, for the first message of each `key` only.
    void captureMessageOnce(const QString &key, QString message);

private:
    reporter::Reporter *_reporter = nullptr;
    QSet<QString> _reportedKeys;
};
