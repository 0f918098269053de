#pragma once

#include "data/models/reports/analytics_reports.h"
#include "presentation/features/reports/reports_page/state/report_filters.h"

#include <QWidget>

struct ReportMoney;
namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The period's headline figures, its revenue over time and how its invoices stand.
class OverviewTab : public QWidget {
    Q_OBJECT
public:
    OverviewTab(state::Scope &scope, const AnalyticsReports &reports, const ReportFilters &filters,
        QWidget *parent = nullptr);

private:
    void render(const ReportMoney &money);
    void refresh();

    state::Scope &_scope;
    AnalyticsReports _reports;
    ReportFilters _filters;
    QWidget *_content = nullptr;
};
