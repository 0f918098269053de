#pragma once

#include <QString>

#include <exception>

/// A readable one-line account of a failure for the log: its type, the status for a failed
/// request and its message. Never a token or a full request URL.
QString describeFailure(const std::exception_ptr &failure);

/// Logs a failure that its catcher deliberately lets pass, so that it is not lost without trace.
/// `context` names what was being done ("[Auth] logout: removing the push token").
void logIgnoredFailure(const QString &context, const std::exception_ptr &failure);
