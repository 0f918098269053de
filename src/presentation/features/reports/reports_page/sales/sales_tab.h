#pragma once

#include "data/models/reports/analytics_reports.h"
#include "presentation/features/reports/reports_page/state/report_filters.h"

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
};
