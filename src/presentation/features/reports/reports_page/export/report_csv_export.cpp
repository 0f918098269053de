/*
 * Collects the report as a list of rows, one titled section below another, and turns them into CSV
 * text in a single last step. Each appender adds its section to the shared list, so the order of
 * the calls in reportCsv is the order in the file. The sections after the first put a blank row
 * ahead of themselves, so one that is left out leaves no gap behind. Text is made formula-safe
 * when its cell is created, while quoting waits until the rows are joined.
 */
#include "presentation/features/reports/reports_page/export/report_csv_export.h"

#include "core/utils/csv_text.h"
#include "features/layout/shop/csv_rows.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/chat_team_settings_templates.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/support_reviews_reports.h"
#include "presentation/features/reports/reports_page/export/report_export_texts.h"
#include "presentation/features/reports/reports_page/shared/salesperson_name.h"

#include <QStringList>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace reportcsv {
namespace {

// Each cell already in its written form: texts made spreadsheet-safe, numbers as they stand.
using Row = QStringList;

// Numbers do not pass through here, so a negative amount keeps its plain form.
QString textCell(const QString &text)
{
    return csvSafeText(text);
}

QString count(qint64 value)
{
    return QString::number(value);
}

// Written even when there are no salespeople, as a title and column names alone. It adds no blank
// row of its own, because reportCsv already puts one below the report's title.
void appendJobs(QList<Row> &rows, const AnalyticsReports &reports, const AppLocalizations &l10n,
    const ReportMoney &money)
{
    rows.append(Row { textCell(texts::jobsBySalesperson(l10n)) });
    rows.append(Row { textCell(texts::salesperson(l10n)), textCell(texts::jobs(l10n)),
        textCell(texts::revenue(l10n)), textCell(texts::avgTicket(l10n)) });
    for (const SalespersonReport &person : reports.jobsBySalesperson)
        rows.append(Row { textCell(salespersonName(l10n, person.name)), count(person.jobs),
            money.format(person.revenue), money.format(person.avgTicket) });
}

void appendConversion(
    QList<Row> &rows, const AnalyticsReports &reports, const AppLocalizations &l10n)
{
    if (reports.quotesBySalesperson.isEmpty())
        return;
    rows.append(Row {});
    rows.append(Row { textCell(texts::salesBySalesperson(l10n)) });
    // The value heading appears twice on purpose: each one belongs to the count on its left,
    // created first and approved second. The cells below must keep this order.
    rows.append(Row { textCell(texts::salesperson(l10n)), textCell(texts::projectsOpened(l10n)),
        textCell(texts::quotesCreated(l10n)), textCell(texts::value(l10n)),
        textCell(texts::quotesApproved(l10n)), textCell(texts::value(l10n)),
        textCell(texts::conversionRate(l10n)) });
    for (const QuoteConversionReport &person : reports.quotesBySalesperson)
        rows.append(Row { textCell(salespersonName(l10n, person.name)),
            count(person.projectsOpened), count(person.quotesCreated),
            plainAmount(person.quotesCreatedValue), count(person.quotesApproved),
            plainAmount(person.quotesApprovedValue), percentText(person.conversionRate) });
}

void appendActivities(
    QList<Row> &rows, const AnalyticsReports &reports, const AppLocalizations &l10n)
{
    const PendingActivitiesReport &pending = reports.pendingActivities;
    rows.append(Row {});
    rows.append(Row { textCell(texts::pendingActivities(l10n)) });
    rows.append(Row { texts::total(l10n), textCell(texts::overdue(l10n)) });
    rows.append(Row { count(pending.totalPending), count(pending.overdue) });
    // A second small table follows the totals directly, with its own column names and no blank row
    // between them.
    rows.append(Row { textCell(texts::type(l10n)), textCell(texts::count(l10n)) });
    for (const ActivityTypeBreakdown &type : pending.byType)
        rows.append(Row { textCell(type.label), count(type.count) });
}

void appendCustomers(QList<Row> &rows, const AnalyticsReports &reports,
    const AppLocalizations &l10n, const QTimeZone &zone)
{
    if (reports.paidByCustomer.isEmpty())
        return;
    rows.append(Row {});
    rows.append(Row { textCell(texts::paidInvoicesByCustomer(l10n)) });
    rows.append(Row { textCell(texts::client(l10n)), textCell(texts::invoices(l10n)),
        textCell(texts::totalPaid(l10n)), textCell(texts::avgTicket(l10n)),
        textCell(texts::lastPaid(l10n)), textCell(texts::repeat(l10n)) });
    for (const PaidCustomerReport &customer : reports.paidByCustomer) {
        // A customer with no payment date gets an empty cell, so the repeat mark after it stays in
        // its column. The year-first form does not depend on the user's language and sorts by date
        // even as text.
        const QString lastPaid = customer.lastPaidAt
            ? dayInZone(*customer.lastPaidAt, zone).toString(u"yyyy-MM-dd"_s)
            : QString();
        // Two invoices are enough for a Y. For example, 100.00 over 3 invoices gives an average of
        // 33.33 and Y, while a single invoice gives N. A missing name becomes an empty cell.
        rows.append(Row { textCell(customer.name.value_or(QString())), count(customer.invoiceCount),
            plainAmount(customer.totalPaid),
            plainAmount(averageTicket(customer.totalPaid, customer.invoiceCount)), lastPaid,
            customer.invoiceCount >= 2 ? u"Y"_s : u"N"_s });
    }
}

void appendRevenue(QList<Row> &rows, const AnalyticsReports &reports, const AppLocalizations &l10n,
    const ReportMoney &money)
{
    const RevenueReport &revenue = reports.revenue;
    rows.append(Row {});
    rows.append(Row { textCell(texts::detailedRevenue(l10n)) });
    rows.append(Row { textCell(texts::totalRevenue(l10n)), money.format(revenue.totalRevenue) });
    rows.append(Row { textCell(texts::balanceDue(l10n)), money.format(revenue.balanceDue) });
    rows.append(Row { textCell(texts::orders(l10n)), count(revenue.ordersCount) });
    // Each note takes a row of its own with one cell, between the totals and the status table.
    for (const QString &note : otherCurrencyNotes(revenue, l10n, money))
        rows.append(Row { textCell(note) });
    rows.append(Row { textCell(texts::status(l10n)), textCell(texts::sortByAmount(l10n)),
        textCell(texts::count(l10n)) });
    for (const RevenueStatusBreakdown &status : revenue.byStatus)
        rows.append(Row { textCell(revenueStatusLabel(status, l10n)), money.format(status.amount),
            count(status.count) });
}

} // namespace
} // namespace reportcsv

QByteArray reportCsv(const AnalyticsReports &reports, const AppLocalizations &l10n,
    const ReportMoney &money, const QTimeZone &zone)
{
    using namespace reportcsv;
    // The list starts with the title and a blank row, which the jobs section relies on.
    QList<Row> rows { { textCell(reportExportTitle(reports, l10n, zone)) }, {} };
    appendJobs(rows, reports, l10n, money);
    appendConversion(rows, reports, l10n);
    appendActivities(rows, reports, l10n);
    appendCustomers(rows, reports, l10n, zone);
    appendRevenue(rows, reports, l10n, money);

    QString text;
    for (const Row &row : rows) {
        QStringList cells;
        cells.reserve(row.size());
        // Quoting comes last, over the finished cell, so an added apostrophe ends up inside the
        // quotes. A row without cells joins to nothing and leaves just its line end, which is the
        // blank line between sections.
        for (const QString &cell : row)
            cells.append(layout::csvCell(cell));
        text += cells.join(u',') + u'\n';
    }
    // The byte-order mark tells Excel the text is UTF-8; without it, it reads "RelatÃ³rios".
    return "\xEF\xBB\xBF" + text.toUtf8();
}
