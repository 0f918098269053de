#include "presentation/features/dashboard/kpi/kpi_figures.h"

using namespace Qt::StringLiterals;

namespace {

QString countWithAmount(qint64 count, double amount, const KpiFigureContext &context)
{
    const QString counted = QString::number(count);
    if (!context.moneyShown)
        return counted;
    return counted + u" ("_s + context.money.format(amount) + u')';
}

} // namespace

QString kpiFigurePermission(KpiFigure figure)
{
    switch (figure) {
    case KpiFigure::revenue:
        return u"payments.view"_s;
    case KpiFigure::openQuotes:
        return u"crm.view_quotes"_s;
    case KpiFigure::overdueInvoices:
        return u"invoices.view"_s;
    case KpiFigure::activeProjects:
        return u"projects.view"_s;
    }
    return {};
}

QString kpiFigureValue(KpiFigure figure, const KpiFigureContext &context)
{
    if (!context.permitted)
        return u"-"_s;
    if (context.failed && !context.loading)
        return u"–"_s;
    if (!context.summary || context.failed)
        return u"..."_s;
    const DashboardSummary &summary = *context.summary;
    switch (figure) {
    case KpiFigure::revenue:
        return context.moneyShown ? context.money.format(summary.paymentStats.totalCompleted)
                                  : u"***"_s;
    case KpiFigure::openQuotes:
        return countWithAmount(summary.openQuotes.count, summary.openQuotes.total, context);
    case KpiFigure::overdueInvoices:
        return countWithAmount(
            summary.invoiceStats.overdueCount, summary.invoiceStats.overdueTotal, context);
    case KpiFigure::activeProjects:
        return QString::number(summary.activeProjectsCount);
    }
    return {};
}
