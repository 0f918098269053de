#pragma once

#include "data/models/reports/analytics_reports.h"
#include "presentation/features/reports/reports_page/state/report_filters.h"

#include <QWidget>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The activities still open, overdue ones and by type.
class ActivitiesTab : public QWidget {
    Q_OBJECT
public:
    ActivitiesTab(state::Scope &scope, const AnalyticsReports &reports, QWidget *parent = nullptr);
};
