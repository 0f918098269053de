#pragma once

#include "data/models/reports/analytics_reports.h"
#include "presentation/features/reports/reports_page/state/report_filters.h"

#include <QWidget>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The sales tax collected over the period; it reads it itself.
class SalesTaxTab : public QWidget {
    Q_OBJECT
public:
    SalesTaxTab(state::Scope &scope, const ReportFilters &filters, QWidget *parent = nullptr);
};
