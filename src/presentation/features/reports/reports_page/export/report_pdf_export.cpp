/*
 * Builds the report as a flat list of PDF blocks and lets the document lay them out over its
 * pages. Each section builder returns its own blocks, a heading first, and reportPdf joins them
 * with gaps in a fixed order. Colours, title size and page format come from the quote settings,
 * while the wording comes from the helpers shared with the CSV export. The builders hold no state,
 * so a section can be moved or dropped in reportPdf alone.
 */
#include "presentation/features/reports/reports_page/export/report_pdf_export.h"

#include "core/pdf/document_colors.h"
#include "core/pdf/pdf_blocks.h"
#include "core/pdf/pdf_document.h"
#include "core/utils/pdf_fonts.h"
#include "data/models/quotes/quote_pdf_settings.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/chat_team_settings_templates.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/support_reviews_reports.h"
#include "presentation/common/quotes/pdf/quote_pdf_context.h"
#include "presentation/features/reports/reports_page/export/report_export_texts.h"
#include "presentation/features/reports/reports_page/shared/salesperson_name.h"

#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace reportpdf {
namespace {

// Spacing, text size and line width shared by the sections, so that their headings and tables look
// alike.
constexpr double kSectionGap = 12;
constexpr double kHeadingGap = 6;
constexpr double kHeadingSize = 14;
constexpr double kCellPadding = 6;
constexpr double kCellRule = 0.5;

using Blocks = QList<pdf::BlockPtr>;

// Without a fill the cell has just its border; the coloured fill is used for the rows of column
// names.
pdf::BlockPtr cell(const QString &text, std::optional<QColor> fill = std::nullopt)
{
    return pdf::box(pdf::text(text),
        { .padding = kCellPadding,
            .fill = fill,
            .border = pdfcolors::black(),
            .borderWidth = kCellRule });
}

// One table row of equal columns; each row is a block of its own, so a long table breaks
// between its rows onto the next page.
pdf::BlockPtr tableRow(const QStringList &cells, std::optional<QColor> fill = std::nullopt)
{
    // Each cell is given the same flex, so the columns of two rows line up only if both rows have
    // the same number of cells. A header and its data rows must therefore change together.
    QList<pdf::RowItem> items;
    for (const QString &text : cells)
        items.append(pdf::flex(cell(text, fill)));
    return pdf::row(items);
}

// The gap is part of the heading, so callers append their first row or line straight after it.
Blocks heading(const QString &text)
{
    return { pdf::text(text, { .size = kHeadingSize, .face = pdf::Face::bold }),
        pdf::gap(kHeadingGap) };
}

QString labelled(const QString &label, const QString &value)
{
    return label + u": "_s + value;
}

// Three columns, without the average ticket that the CSV has. With no salespeople the heading and
// the column names still appear.
Blocks buildPdfJobsSection(const QList<SalespersonReport> &rows, const AppLocalizations &l10n,
    const ReportMoney &money, const QColor &headerColor)
{
    Blocks blocks = heading(texts::jobsBySalesperson(l10n));
    blocks.append(tableRow(
        { texts::salesperson(l10n), texts::jobs(l10n), texts::revenue(l10n) }, headerColor));
    for (const SalespersonReport &person : rows)
        blocks.append(tableRow({ salespersonName(l10n, person.name), QString::number(person.jobs),
            money.format(person.revenue) }));
    return blocks;
}

Blocks buildPdfConversionSection(const QList<QuoteConversionReport> &rows,
    const AppLocalizations &l10n, const ReportMoney &money, const QColor &headerColor)
{
    // Returns no blocks at all, not even a heading, and reportPdf tests for that before it adds
    // the gap.
    if (rows.isEmpty())
        return {};
    // Puts a count and its value into one cell, two spaces apart, so five columns carry what the
    // CSV spreads over seven.
    const auto amount = [&money](qint64 count, double value) {
        return QString::number(count) + u"  "_s + money.format(value);
    };
    Blocks blocks = heading(texts::salesBySalesperson(l10n));
    blocks.append(tableRow(
        { texts::salesperson(l10n), texts::projectsOpened(l10n), texts::quotesCreated(l10n),
            texts::quotesApproved(l10n), texts::conversionRate(l10n) },
        headerColor));
    for (const QuoteConversionReport &person : rows)
        blocks.append(
            tableRow({ salespersonName(l10n, person.name), QString::number(person.projectsOpened),
                amount(person.quotesCreated, person.quotesCreatedValue),
                amount(person.quotesApproved, person.quotesApprovedValue),
                percentText(person.conversionRate) }));
    return blocks;
}

// The totals are plain lines of text and only the breakdown by type is a table, which has no row
// of column names. Without types, the section ends after the totals and their gap.
Blocks buildPdfActivitiesSection(
    const PendingActivitiesReport &pending, const AppLocalizations &l10n)
{
    Blocks blocks = heading(texts::pendingActivities(l10n));
    blocks << pdf::text(labelled(texts::total(l10n), QString::number(pending.totalPending)))
           << pdf::text(labelled(texts::overdue(l10n), QString::number(pending.overdue)))
           << pdf::gap(kHeadingGap);
    for (const ActivityTypeBreakdown &type : pending.byType)
        blocks.append(tableRow({ type.label, QString::number(type.count) }));
    return blocks;
}

Blocks buildPdfRevenueSection(
    const RevenueReport &revenue, const AppLocalizations &l10n, const ReportMoney &money)
{
    Blocks blocks = heading(texts::detailedRevenue(l10n));
    blocks << pdf::text(labelled(texts::totalRevenue(l10n), money.format(revenue.totalRevenue)))
           << pdf::text(labelled(texts::balanceDue(l10n), money.format(revenue.balanceDue)))
           << pdf::text(labelled(texts::orders(l10n), QString::number(revenue.ordersCount)));
    // One line for each other currency, next to the totals that leave those amounts out. With no
    // other currency, the gap follows the orders line directly.
    for (const QString &note : otherCurrencyNotes(revenue, l10n, money))
        blocks << pdf::text(note);
    blocks << pdf::gap(kHeadingGap);
    // Like the activity types, these rows go without column names: status, amount, then count.
    for (const RevenueStatusBreakdown &status : revenue.byStatus)
        blocks.append(tableRow({ revenueStatusLabel(status, l10n), money.format(status.amount),
            QString::number(status.count) }));
    return blocks;
}

// Only the exact key "letter" selects that size; an empty or unknown one falls back to A4. The
// margin applies to both.
pdf::PageFormat pageFormatOf(const QuotePdfSettings &look)
{
    return look.pageFormat == u"letter"_s ? pdf::PageFormat::letter(look.marginSize)
                                          : pdf::PageFormat::a4(look.marginSize);
}

} // namespace
} // namespace reportpdf

QByteArray reportPdf(const AnalyticsReports &reports, const AppLocalizations &l10n,
    const ReportMoney &money, const QuotePdfSettings &look, const QTimeZone &zone)
{
    using namespace reportpdf;
    // The title takes the primary colour and the tables their header colour, both worked out once
    // from the quote settings.
    const QuotePdfColors colors = quotePdfColorsOf(look);
    const QString title = reportExportTitle(reports, l10n, zone);
    Blocks content { pdf::text(title,
                         { .size = double(look.headerFontSize),
                             .face = pdf::Face::bold,
                             .color = colors.primary }),
        pdf::gap(kSectionGap) };
    content << buildPdfJobsSection(reports.jobsBySalesperson, l10n, money, colors.tableHeader)
            << pdf::gap(kSectionGap);
    // Built ahead of the joining so that an empty section can be dropped together with its gap;
    // otherwise two gaps would stand between the jobs and the activities.
    const Blocks conversion
        = buildPdfConversionSection(reports.quotesBySalesperson, l10n, money, colors.tableHeader);
    if (!conversion.isEmpty())
        content << conversion << pdf::gap(kSectionGap);
    content << buildPdfActivitiesSection(reports.pendingActivities, l10n) << pdf::gap(kSectionGap)
            << buildPdfRevenueSection(reports.revenue, l10n, money) << pdf::gap(kSectionGap);

    pdf::Document document(PdfFonts::shared().loadTheme());
    // The same text goes on the page and into the document's own title. The section is added only
    // when all its blocks are ready.
    document.setTitle(title);
    document.addSection(pdf::Section { pageFormatOf(look), {}, {}, content });
    return document.write();
}
