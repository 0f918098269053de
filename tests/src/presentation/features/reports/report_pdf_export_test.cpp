/*
 * Writes report PDFs and judges them through outside programs: qpdf for the structure, pdfinfo for
 * page size and count, pdftotext for the words and where they stand. readPdf gathers all of that
 * into one Reading, and the tests then look for texts with every blank taken out. Together they
 * cover page format and margin, a report of several pages in Portuguese, and hidden amounts. The
 * programs have to be installed for the tests to pass.
 */
#include "report_set_fixture.h"

#include "data/models/quotes/quote_pdf_settings.h"
#include "l10n/app_localizations.h"
#include "presentation/features/reports/reports_page/export/report_pdf_export.h"

#include "support/outside_program.h"
#include "support/render_folder.h"
#include "support/temporary_data_folder.h"

#include <QRegularExpression>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace reportpdftest {

using reporttest::Json;

const AppLocalizations kPortuguese(u"pt"_s, u"BR"_s);

ReportMoney reais(bool hidden = false)
{
    return { .currencyCode = u"BRL"_s, .localeTag = u"pt-BR"_s, .hidden = hidden, .decimals = 2 };
}

// What outside readers make of a written report.
struct Reading {
    // Starts as a value that does not pass for success, which is 0.
    int checkExit = -1;
    QString info;
    QString text;
    QString boxes;
};

Reading readPdf(const QByteArray &bytes, const QString &name)
{
    // Has to live until the last program below has read the file.
    const testsupport::TemporaryDataFolder folder;
    const QString path = folder.write(name + u".pdf"_s, bytes);
    // The order follows the fields of Reading. The lone dash makes pdftotext write to its output
    // instead of a file, and -bbox adds each word's place on the page.
    return { testsupport::runProgram(u"qpdf"_s, { u"--check"_s, path }).exitCode,
        testsupport::runProgram(u"pdfinfo"_s, { path }).out,
        testsupport::runProgram(u"pdftotext"_s, { path, u"-"_s }).out,
        testsupport::runProgram(u"pdftotext"_s, { u"-bbox"_s, path, u"-"_s }).out };
}

QString infoValue(const QString &info, const QString &key)
{
    // With (?m) the anchors work on each line. The colon after the key keeps apart names that
    // start alike, and a missing key gives an empty text.
    return QRegularExpression(u"(?m)^"_s + key + u":\\s+(.+)$"_s).match(info).captured(1).trimmed();
}

// Text as one run without blanks, so that a reader's line breaks and the kinds of blank in a
// money text do not matter.
QString squeezed(QString text)
{
    // The two no-break blanks are named because \s does not cover them by default, and money texts
    // may use them.
    text.remove(QRegularExpression(u"[\\s\\x{00A0}\\x{202F}]"_s));
    return text;
}

// Smallest left edge, in points, among the words of all pages. Without a single word it stays at
// 1e9, which fails the upper bound in the margin test.
double leftmostWord(const QString &boxes)
{
    double left = 1e9;
    const QRegularExpression word(u"<word xMin=\"([0-9.]+)\""_s);
    for (auto match = word.globalMatch(boxes); match.hasNext();)
        left = std::min(left, match.next().captured(1).toDouble());
    return left;
}

QuotePdfSettings look(const QString &format, double margin)
{
    QuotePdfSettings settings;
    settings.pageFormat = format;
    settings.marginSize = margin;
    return settings;
}

// A month with salespeople enough to run over several pages.
AnalyticsReports longMonth()
{
    Json month = reporttest::shopMonth();
    // Numbered 0 to 79. The several-page test looks for number 79, the last one added, to see that
    // the table is not cut off at the end of a page.
    for (int at = 0; at < 80; ++at)
        month["jobs_by_salesperson"].push_back(
            { { "name", "Vendedora Conceição " + std::to_string(at) }, { "jobs", 2 + at },
                { "revenue", 1000.5 + at } });
    return reporttest::reportsOf(month);
}

TEST(ReportPdf, PagesFollowTheCompanysDocumentFormatAndMargin)
{
    const AnalyticsReports reports = reporttest::reportsOf(reporttest::shopMonth());
    struct Case {
        QString format;
        double margin;
        const char *pageSize;
    };
    // Letter is the one format here besides A4 that is followed; legal falls back to A4. The
    // margin of 0 shows that zero is taken as a real margin and not as unset.
    const Case cases[] = { { u"letter"_s, 40, "612 x 792 pts (letter)" }, { u"a4"_s, 40, "(A4)" },
        { u"legal"_s, 40, "(A4)" }, { u"a4"_s, 0, "(A4)" } };
    for (const Case &c : cases) {
        const Reading pdf = readPdf(
            reportPdf(reports, kPortuguese, reais(), look(c.format, c.margin), QTimeZone::utc()),
            c.format);
        EXPECT_EQ(pdf.checkExit, 0) << c.format.toStdString();
        // Only the end is compared, so the A4 cases do not depend on how its size in points is
        // rounded.
        EXPECT_TRUE(infoValue(pdf.info, u"Page size"_s).endsWith(QString::fromLatin1(c.pageSize)))
            << pdf.info.toStdString();
        const double left = leftmostWord(pdf.boxes);
        // For a margin of 40 the leftmost word must start from 40 up to just under 48, so both a
        // lost margin and a doubled one fail.
        EXPECT_GE(left, c.margin) << c.format.toStdString();
        EXPECT_LT(left, c.margin + 8) << "the first words start at the margin";
    }
}

TEST(ReportPdf, HoldsTheHeadingsAndTotalsInTheUsersLanguageOverSeveralPages)
{
    const AnalyticsReports reports = longMonth();
    const ReportMoney money = reais();
    const QByteArray bytes = reportPdf(
        reports, kPortuguese, money, QuotePdfSettings {}, QTimeZone("America/Sao_Paulo"));
    const Reading pdf = readPdf(bytes, u"report"_s);
    // Its pages as pictures, to be looked at: build/ui-renders/report-pdf-*.png.
    const testsupport::TemporaryDataFolder folder;
    // Nothing is expected of this run; the pictures are for the eye and the checks go on without
    // them.
    testsupport::runProgram(u"pdftoppm"_s,
        { u"-png"_s, u"-r"_s, u"60"_s, folder.write(u"report.pdf"_s, bytes),
            testsupport::renderFolder() + u"/report-pdf"_s });

    EXPECT_EQ(pdf.checkExit, 0);
    // A missing page count reads as 0 and fails here too.
    EXPECT_GT(infoValue(pdf.info, u"Pages"_s).toInt(), 1) << pdf.info.toStdString();
    const QString text = squeezed(pdf.text);
    // Each text is squeezed the same way as the page before the search. The count 21 and the value
    // beside it are looked for as one run, which shows that they share a cell or stand next to
    // each other.
    for (const QString &expected : { u"Relatórios (28 de fev. de 2027 - 31 de mar. de 2027)"_s,
             u"Trabalhos por vendedor"_s, u"Vendas por vendedor"_s, u"Atividades pendentes"_s,
             u"Receita detalhada"_s, u"Total: 9"_s, u"Vencido: 2"_s,
             u"Receita total: "_s + money.format(93330.65), u"Pedidos: 17"_s,
             u"Vendedora Conceição 79"_s, u"21  "_s + money.format(150320.5), u"33.3%"_s })
        EXPECT_TRUE(text.contains(squeezed(expected))) << expected.toStdString();
    EXPECT_FALSE(text.contains(u"Marcenaria"_s)) << "the customers are in the CSV file only";
}

TEST(ReportPdf, HiddenAmountsReadAsStarsAlsoInTheConversionTable)
{
    const AnalyticsReports reports = reporttest::reportsOf(reporttest::shopMonth());
    const Reading pdf = readPdf(
        reportPdf(reports, kPortuguese, reais(true), QuotePdfSettings {}, QTimeZone::utc()),
        u"hidden"_s);
    const QString text = squeezed(pdf.text);
    // Squeezed, the count and the stars join into one run. In this file the conversion values are
    // money texts and get hidden, while the CSV file writes them as plain figures.
    EXPECT_TRUE(text.contains(u"21***"_s)) << "the count stays beside the hidden value";
    EXPECT_TRUE(text.contains(u"Receitatotal:***"_s));
    EXPECT_FALSE(text.contains(u"93330"_s)) << pdf.text.toStdString();
    EXPECT_TRUE(text.contains(u"Pedidos:17"_s));
}

} // namespace reportpdftest
