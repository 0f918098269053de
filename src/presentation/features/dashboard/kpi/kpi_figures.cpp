/*
 * Turns a dashboard summary into the short text of one figure and names the permission that figure
 * needs. The value function settles the states without data first, then picks the summary's fields
 * for the figure and hands counts and sums to two local helpers that do the formatting. The
 * functions keep no state: the result depends on the arguments alone, so a caller asks again when
 * the context changes.
 */
#include "presentation/features/dashboard/kpi/kpi_figures.h"

#include "core/utils/numbers/currency_formatter.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

/// Each currency's total in its own, never summed with another's; `amount` in the figure's
/// `currency` (the company's) from a summary of no totals, in the user's from a backend that
/// names none.
QString amounts(const QList<CurrencyTotal> &totals, double amount, const QString &currency,
    const KpiFigureContext &context)
{
    const LocaleCode &locale = context.money.locale;
    if (totals.isEmpty())
        return currency.isEmpty() ? context.money.format(amount)
                                  : CurrencyFormatter::formatWithCode(currency, locale, amount);
    // Totals of 100 in EUR and 50 in USD come out as two formatted amounts joined by a middle dot,
    // in the order of the list.
    QStringList each;
    for (const CurrencyTotal &total : totals)
        each.append(CurrencyFormatter::formatWithCode(total.currency, locale, total.total));
    return each.join(u" \u00b7 "_s);
}

// With money hidden a count of 3 reads "3", otherwise "3 (…)" with the formatted amounts between
// the brackets.
QString countWithAmount(qint64 count, const QList<CurrencyTotal> &totals, double amount,
    const QString &currency, const KpiFigureContext &context)
{
    const QString counted = QString::number(count);
    if (!context.moneyShown)
        return counted;
    return counted + u" ("_s + amounts(totals, amount, currency, context) + u')';
}

} // namespace

QString kpiFigurePermission(KpiFigure figure)
{
    // The switch has no default, so a compiler can warn when a new enumerator lacks a case; the
    // empty string below is for a value outside the enumeration.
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
    // A retry after a failure has both flags set, so it passes this test and reads "..." below
    // until it ends.
    if (context.failed && !context.loading)
        return u"–"_s;
    if (!context.summary || context.failed)
        return u"..."_s;
    // The optional may be dereferenced here because the check above has returned for an empty one.
    const DashboardSummary &summary = *context.summary;
    switch (figure) {
    case KpiFigure::revenue:
        return context.moneyShown ? amounts(summary.paymentStats.totals,
                   summary.paymentStats.totalCompleted, summary.paymentStats.currency, context)
                                  : u"***"_s;
    case KpiFigure::openQuotes:
        return countWithAmount(summary.openQuotes.count, summary.openQuotes.totals,
            summary.openQuotes.total, summary.openQuotes.currency, context);
    case KpiFigure::overdueInvoices:
        return countWithAmount(summary.invoiceStats.overdueCount, summary.invoiceStats.totals,
            summary.invoiceStats.overdueTotal, summary.invoiceStats.currency, context);
    case KpiFigure::activeProjects:
        return QString::number(summary.activeProjectsCount);
    }
    return {};
}
