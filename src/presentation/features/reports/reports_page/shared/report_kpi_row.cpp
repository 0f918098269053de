/*
 * Lays two figure cards side by side with equal stretch, forcing the row layout on both whatever
 * their options say.
 */
#include "presentation/features/reports/reports_page/shared/report_kpi_row.h"

#include "ui/box_layouts.h"
#include "ui/theme.h"

#include <QHBoxLayout>

namespace {

KpiCard *namedKpiCard(ReportKpi kpi)
{
    kpi.options.layout = KpiCardLayout::row;
    auto *card = new KpiCard(std::move(kpi.options));
    // The name is still intact here, since the move above took only the options.
    card->setObjectName(kpi.name);
    return card;
}

} // namespace

QWidget *reportKpiRow(ReportKpi first, ReportKpi second)
{
    auto *row = new QWidget;
    QHBoxLayout *cards = ui::row(row, ui::theme().spacing.md);
    cards->addWidget(namedKpiCard(std::move(first)), 1);
    cards->addWidget(namedKpiCard(std::move(second)), 1);
    return row;
}
