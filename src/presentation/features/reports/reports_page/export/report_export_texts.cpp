/*
 * Turns report values into the wording that the CSV and PDF exports share, so both show the same
 * title, notes, status names and percentages. Days go through dayInZone, and amounts go either
 * through ReportMoney, for reading, or through plainAmount, for spreadsheets. Nothing here keeps
 * state between calls.
 */
#include "presentation/features/reports/reports_page/export/report_export_texts.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/support_reviews_reports.h"
#include "presentation/common/calendar/calendar_date_text.h"

#include "document_figures/document_figures.h"

#include <QTimeZone>

using namespace Qt::StringLiterals;

// With a zone three hours behind UTC, 02:00 UTC on February 1 is 23:00 on January 31, so the
// result is January 31. A moment that is not in UTC keeps the date it was written with.
QDate dayInZone(const DateTime &moment, const QTimeZone &zone)
{
    if (!moment.isUtc())
        return moment.toQDateTime().date();
    return moment.toQDateTime().toTimeZone(zone).date();
}

QString reportExportTitle(
    const AnalyticsReports &reports, const AppLocalizations &l10n, const QTimeZone &zone)
{
    const QString title = texts::reports(l10n);
    if (!reports.period)
        return title;
    const auto day = [&](const DateTime &moment) {
        return calendarDateText(l10n, dayInZone(moment, zone), u"yMMMd"_s);
    };
    return title + u" ("_s + day(reports.period->start) + u" - "_s + day(reports.period->end)
        + u')';
}

QStringList otherCurrencyNotes(
    const RevenueReport &revenue, const AppLocalizations &l10n, const ReportMoney &money)
{
    return otherCurrencyNotes(revenue.otherCurrencies, l10n, money);
}

// Gives one name per currency in the same order as the notes, so the two lists can be paired by
// position.
QStringList otherCurrencyNames(const QString &prefix, const QList<RevenueOtherCurrency> &others)
{
    QStringList names;
    for (const RevenueOtherCurrency &other : others)
        names.append(prefix + other.currency);
    return names;
}

QStringList otherCurrencyNotes(const QList<RevenueOtherCurrency> &others,
    const AppLocalizations &l10n, const ReportMoney &money)
{
    QStringList notes;
    for (const RevenueOtherCurrency &other : others) {
        // The copy keeps the caller's other format settings and changes the currency and its
        // decimals for this one total.
        ReportMoney inItsCurrency = money;
        inItsCurrency.currencyCode = other.currency;
        inItsCurrency.decimals = kCurrencyDecimals;
        const QString total = inItsCurrency.format(other.total);
        notes.append(other.quotes > 0
                ? texts::reportsOtherCurrencyQuotes(l10n, int(other.quotes), total)
                : texts::reportsOtherCurrency(l10n, int(other.invoices), total));
    }
    return notes;
}

QString revenueStatusLabel(const RevenueStatusBreakdown &status, const AppLocalizations &l10n)
{
    if (status.status == u"paid")
        return texts::paymentStatusPaid(l10n);
    if (status.status == u"partially_paid")
        return texts::invoiceStatusPartiallyPaid(l10n);
    if (status.status == u"overdue")
        return texts::invoiceStatusOverdue(l10n);
    if (status.status == u"sent")
        return texts::invoiceStatusSent(l10n);
    return status.label;
}

QString plainAmount(double amount)
{
    const documentfigures::Cents cents = documentfigures::toCents(amount);
    // The sign is set apart because dividing -5 cents by 100 gives 0 and would lose it; this way
    // -0.05 comes out as "-0.05". Padding keeps the zero in front of the 5.
    const documentfigures::Cents whole = cents < 0 ? -cents : cents;
    return (cents < 0 ? u"-"_s : QString()) + QString::number(whole / 100) + u'.'
        + QString::number(whole % 100).rightJustified(2, u'0');
}

double averageTicket(double totalPaid, qint64 invoiceCount)
{
    if (invoiceCount < 1)
        return 0;
    return documentfigures::roundedToCents(totalPaid / double(invoiceCount));
}

// The rate is already in percent: 33.333 gives "33.3%", with no multiplying by 100.
QString percentText(double rate)
{
    return QString::number(rate, 'f', 1) + u'%';
}
