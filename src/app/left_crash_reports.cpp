#include "app/left_crash_reports.h"

#include "core/errors/failure_log.h"

#include "reporter/event.h"
#include "reporter/reporter.h"

#include <QFile>

#include <algorithm>

using namespace Qt::StringLiterals;

QList<reporter::CrashReport> findLeftCrashReports(const QString &folder, const StartupLog &log)
{
    const QStringList paths = reporter::crashReportFiles(folder);
    for (qsizetype i = kKeptCrashReports; i < paths.size(); ++i)
        QFile::remove(paths[i]);
    QList<reporter::CrashReport> reports;
    for (const QString &path : paths.first(std::min(paths.size(), kKeptCrashReports))) {
        std::optional<reporter::CrashReport> report = reporter::readCrashReport(path);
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

QCoro::Task<> sendLeftCrashReports(
    std::weak_ptr<reporter::Reporter> client, QList<reporter::CrashReport> reports)
{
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
                QFile::remove(report.path);
        }
    } catch (...) {
        logIgnoredFailure(u"[CrashReporter] sending a crash report"_s, std::current_exception());
    }
}
