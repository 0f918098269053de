#pragma once

#include "data/models/reports/analytics_reports.h"
#include "presentation/features/reports/reports_page/shared/report_money.h"

#include <QDate>
#include <QString>

class AppLocalizations;
class QTimeZone;

/// "Reports (Jan 1, 2027 - Jan 31, 2027)": the title both report files open with, the period's
/// days (the company's, `dayInZone`) in the user's language; the word alone when the report came
/// without a period.
QString reportExportTitle(
    const AnalyticsReports &reports, const AppLocalizations &l10n, const QTimeZone &zone);

/// What the figures leave out, one line a currency other than the report's: "Not in these figures:
/// 2 invoices of R$ 5.000,00", each total in its own currency.
QStringList otherCurrencyNotes(
    const RevenueReport &revenue, const AppLocalizations &l10n, const ReportMoney &money);
/// The names of those notes' labels: `prefix` and the currency.
QStringList otherCurrencyNames(const QString &prefix, const QList<RevenueOtherCurrency> &others);
/// The same of any figures: their invoices, or their quotes where those are counted.
QStringList otherCurrencyNotes(const QList<RevenueOtherCurrency> &others,
    const AppLocalizations &l10n, const ReportMoney &money);

/// A state of the revenue in the user's language: the catalogue's word for its key, the
/// backend's own word for a key of no word here.
QString revenueStatusLabel(const RevenueStatusBreakdown &status, const AppLocalizations &l10n);

/// An amount to the cent with a point and no grouping ("1234.50"), as spreadsheets read it back.
QString plainAmount(double amount);

/// The average paid per invoice, or 0 without invoices.
double averageTicket(double totalPaid, qint64 invoiceCount);

/// A rate with one decimal and "%" ("33.3%").
QString percentText(double rate);

/// The company's day of `moment`: a moment with an offset or in UTC falls on a day in `zone`, the
/// company's; one written without an offset (as the reports write their days' bounds) is the
/// company's own time already, whatever the machine's zone.
QDate dayInZone(const DateTime &moment, const QTimeZone &zone);
