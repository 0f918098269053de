#pragma once

#include <QString>

#include <exception>
#include <functional>

/// Where the start-up writes its progress lines; tests collect them.
using StartupLog = std::function<void(const QString &line)>;

/// The process's own log: every line as it stands, on the debug output.
void writeStartupLine(const QString &line);

/// The text a start-up line gives for a failure.
QString failureText(const std::exception_ptr &failure);
