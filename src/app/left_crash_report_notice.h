#pragma once

#include "reporter/crash_report.h"

#include "ui/dialog.h"

#include <functional>

/// Tells the user, once, that earlier runs ended with a fault: the latest one's signal, time and
/// the place of its report, with the choice to send the reports (where the build reports to
/// someone), to discard them or to keep them where they are. Reports it has shown are not offered
/// again, whatever the choice.
class LeftCrashReportNotice : public ui::Dialog {
    Q_OBJECT
public:
    using Send = std::function<void(QList<reporter::CrashReport>)>;

    /// `reports` holds the latest run's first; `send` is empty when nobody receives reports.
    LeftCrashReportNotice(QList<reporter::CrashReport> reports, Send send, QWidget *parent);

    /// Opens the notice over `context` and returns at once; it goes when it closes.
    static LeftCrashReportNotice *offer(
        QWidget *context, QList<reporter::CrashReport> reports, Send send);

private:
    QList<reporter::CrashReport> _reports;
};
