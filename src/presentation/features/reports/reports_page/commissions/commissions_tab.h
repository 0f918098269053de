#pragma once

#include "data/models/reports/analytics_reports.h"
#include "presentation/features/reports/reports_page/state/report_filters.h"

#include <QWidget>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The commissions over the period by status and by recipient; it reads them itself.
class CommissionsTab : public QWidget {
    Q_OBJECT
public:
    CommissionsTab(state::Scope &scope, const ReportFilters &filters, QWidget *parent = nullptr);
};
