#pragma once

#include "data/models/reports/analytics_reports.h"
#include "presentation/features/reports/reports_page/shared/report_money.h"

#include <QWidget>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Jobs sold and their revenue, by stage and by salesperson, each opening its jobs.
class SalesTab : public QWidget {
    Q_OBJECT
public:
    SalesTab(state::Scope &scope, const AnalyticsReports &reports, QWidget *parent = nullptr);

private:
    void render(const ReportMoney &money);
    void openJobs(
        const QList<AnalyticsJobLine> &jobs, const QString &subtitle, const QString &title);

    AnalyticsReports _reports;
    ReportMoney _money;
    QWidget *_content = nullptr;
};
