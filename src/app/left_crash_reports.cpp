/*
 * Manages the crash report files that earlier runs left in a folder, from finding them to sending
 * or deleting them. Whether a report was offered is kept on disk as an empty marker file next to
 * it, so it survives restarts. The search passes over marked reports, while discarding and a
 * completed send delete the report and its marker together.
 */
#include "app/left_crash_reports.h"

#include "core/errors/failure_log.h"

#include "reporter/event.h"
#include "reporter/reporter.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// Beside its report: the user was told of it once.
QString offeredMark(const QString &reportPath)
{
    // A report at `x/run.crash` has its marker at `x/run.crash.offered`.
    return reportPath + u".offered"_s;
}

void removeReport(const QString &path)
{
    QFile::remove(path);
    // `QFile::remove` merely returns false when there is no marker, so reports never offered can
    // go through here too.
    QFile::remove(offeredMark(path));
}

} // namespace

QList<reporter::CrashReport> findLeftCrashReports(const QString &folder, const StartupLog &log)
{
    const QStringList paths = reporter::crashReportFiles(folder);
    // Relies on the listing being latest first: of seven paths, those at indexes 5 and 6 are
    // removed.
    for (qsizetype i = kKeptCrashReports; i < paths.size(); ++i)
        removeReport(paths[i]);
    QList<reporter::CrashReport> reports;
    // `first(n)` must not ask for more than the list holds, hence the minimum: two paths give two,
    // not five.
    for (const QString &path : paths.first(std::min(paths.size(), kKeptCrashReports))) {
        if (QFileInfo::exists(offeredMark(path)))
            continue;
        std::optional<reporter::CrashReport> report = reporter::readCrashReport(path);
        // The unreadable file gets no marker, so later starts log it again for as long as it is
        // among the latest five.
        if (!report) {
            log(u"⚠️ [CrashReporter] A crash report cannot be read, skipped: "_s + path);
            continue;
        }
        log(u"⚠️ [CrashReporter] A run of %1 ended with %2 (signal %3) at %4; its report is at %5"_s
                .arg(report->release, report->signalName, QString::number(report->signalNumber),
                    report->time.toString(Qt::ISODate), path));
        reports.append(std::move(*report));
    }
    return reports;
}

void markCrashReportsOffered(const QList<reporter::CrashReport> &reports)
{
    for (const reporter::CrashReport &report : reports) {
        // Opening for writing creates the file, and its existence is the whole mark. If that
        // fails, the report is offered again at the next start.
        QFile mark(offeredMark(report.path));
        if (!mark.open(QIODevice::WriteOnly))
            logIgnoredFailure(u"[CrashReporter] marking a report as offered"_s,
                std::make_exception_ptr(std::runtime_error(mark.errorString().toStdString())));
    }
}

void discardCrashReports(const QList<reporter::CrashReport> &reports)
{
    for (const reporter::CrashReport &report : reports)
        removeReport(report.path);
}

QCoro::Task<> sendLeftCrashReports(
    std::weak_ptr<reporter::Reporter> client, QList<reporter::CrashReport> reports)
{
    // One exception ends the whole loop: if the second of three reports throws, the third is not
    // tried, and both stay on disk.
    try {
        for (const reporter::CrashReport &report : reports) {
            // Held while its send is under way, so that it is not taken away mid-request.
            const std::shared_ptr<reporter::Reporter> target = client.lock();
            if (!target)
                co_return;
            QCoro::Task<std::optional<QString>> sending
                = target->captureEvent(reporter::crashReportEvent(report));
            const std::optional<QString> sent = co_await std::move(sending);
            if (sent)
                removeReport(report.path);
        }
    } catch (...) {
        logIgnoredFailure(u"[CrashReporter] sending a crash report"_s, std::current_exception());
    }
}
