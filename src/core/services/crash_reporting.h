#pragma once

#include <QString>

namespace reporter {
class Reporter;
}

/// The process's crash reporter, for code that reports outside any screen. Start-up installs it
/// once the reporter exists and removes it before the reporter goes.
class CrashReporting {
public:
    /// Null removes the reporter; reports are then dropped.
    static void install(reporter::Reporter *reporter);
    /// Sends a plain message event without waiting for it; sending failures are swallowed.
    static void captureMessage(QString message);
};
