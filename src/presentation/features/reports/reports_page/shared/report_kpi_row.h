#pragma once

#include "presentation/common/widgets/cards/kpi_card.h"

#include <QString>

class QWidget;

/// One card of a row of figures, with the name tests find it by.
struct ReportKpi {
    QString name;
    KpiCardOptions options;
};

/// Two equal figure cards side by side at every width, each with its icon beside its texts.
QWidget *reportKpiRow(ReportKpi first, ReportKpi second);
