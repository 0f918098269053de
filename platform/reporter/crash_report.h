#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace reporter {

struct Event;

/// What a fatal signal left of its run on disk, read back at a later start.
struct CrashReport {
    QString path;
    QString signalName; // "SIGSEGV"
    int signalNumber = 0;
    QString release; // the crashed run's "version+build"
    QDateTime time; // UTC, to the second
    QStringList stack; // innermost frame first, as backtrace_symbols_fd wrote them
};

// The report's form, line by line, as the signal handler writes it and the reader expects it.
namespace crashreportform {
inline constexpr char kFirstLine[] = "Torvanel crash report\n";
inline constexpr char kSignal[] = "signal: "; // name, a space, number
inline constexpr char kVersion[] = "version: ";
inline constexpr char kTime[] = "time: "; // seconds since the epoch
inline constexpr char kStack[] = "stack:\n"; // then one line a frame
} // namespace crashreportform

/// The private per-user folder where reports are kept; empty when the system gives no data
/// folder.
[[nodiscard]] QString crashReportFolder();

/// The name of the report a run started at `start` as process `processId` leaves.
[[nodiscard]] QString crashReportFileName(const QDateTime &start, qint64 processId);

/// The paths of the reports in `folder`, the latest run's first. Links are never followed.
[[nodiscard]] QStringList crashReportFiles(const QString &folder);

/// The report at `path`; nothing when it cannot be read or is not a whole report's head.
[[nodiscard]] std::optional<CrashReport> readCrashReport(const QString &path);

/// The report as a fatal event: its signal as the exception, its stack lines as frames, its
/// crash time and the crashed run's release.
[[nodiscard]] Event crashReportEvent(const CrashReport &report);

} // namespace reporter
