#pragma once

#include <QString>

namespace reporter {

/// Makes a fatal signal (SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT) write this run's crash report
/// into `folder` before it ends the process as it would have: the exit status and any core dump
/// stay the same. Makes `folder` private to the user and prepares all the handler writes but the
/// signal, its time and the stack. Called once, early; false when no report can be kept (no
/// folder, or one that cannot be made).
bool installFatalSignalReport(const QString &folder, const QString &release);

} // namespace reporter
