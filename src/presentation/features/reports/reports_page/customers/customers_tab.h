#pragma once

#include "data/models/reports/analytics_reports.h"
#include "presentation/features/reports/reports_page/state/report_filters.h"

#include <QWidget>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// What each customer paid over the period, with their invoices.
class CustomersTab : public QWidget {
    Q_OBJECT
public:
    CustomersTab(state::Scope &scope, const AnalyticsReports &reports, QWidget *parent = nullptr);
};
