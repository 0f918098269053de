#pragma once

#include "app/startup_log.h"

#include "reporter/crash_report.h"

#include <qcoro/qcorotask.h>

#include <QList>

#include <memory>

namespace reporter {
class Reporter;
}

/// How many reports of earlier runs' fatal signals are kept: the latest runs'.
inline constexpr qsizetype kKeptCrashReports = 5;

/// The reports earlier runs left in `folder` that the user has not been offered yet, the latest
/// run's first, each logged with its signal and path. Reports past the latest
/// `kKeptCrashReports` are removed, offered or not; one that cannot be read is logged and left
/// out.
QList<reporter::CrashReport> findLeftCrashReports(const QString &folder, const StartupLog &log);

/// Marks each report as offered: later starts neither log nor offer it again, and it stays where
/// the user was told it is.
void markCrashReportsOffered(const QList<reporter::CrashReport> &reports);

/// Removes each report, as the user chose.
void discardCrashReports(const QList<reporter::CrashReport> &reports);

/// Sends each report as a fatal event, one after another, and removes it once sent: one that is
/// refused or dropped stays where it is. Stops when the reporter is gone; never throws.
QCoro::Task<> sendLeftCrashReports(
    std::weak_ptr<reporter::Reporter> client, QList<reporter::CrashReport> reports);
