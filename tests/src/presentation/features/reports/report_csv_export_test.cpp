/*
 * Checks the CSV text that reportCsv makes of a report set. A nearly empty report is compared
 * letter by letter; fuller ones go through Python's csv module, and rowsUnder then picks a
 * section's rows by the first cell of its heading. Amounts come in two kinds that the tests keep
 * apart: money texts in the user's format, which can be hidden, and plain figures with a point,
 * which stay.
 */
#include "csv_rows.h"
#include "report_set_fixture.h"

#include "l10n/app_localizations.h"
#include "presentation/features/reports/reports_page/export/report_csv_export.h"
#include "presentation/features/reports/reports_page/export/report_export_texts.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace reportcsvtest {

using reporttest::Json;

const AppLocalizations kEnglish(u"en"_s, u"US"_s);
const AppLocalizations kPortuguese(u"pt"_s, u"BR"_s);

// Two decimals, so exported money texts keep their cents.
ReportMoney dollars(bool hidden = false)
{
    return { .currencyCode = u"USD"_s, .localeTag = u"en-US"_s, .hidden = hidden, .decimals = 2 };
}

ReportMoney reais(bool hidden = false)
{
    return { .currencyCode = u"BRL"_s, .localeTag = u"pt-BR"_s, .hidden = hidden, .decimals = 2 };
}

// The JSON cells hold UTF-8 std::string, so Qt texts are turned into that before they are
// compared.
std::string text(const QString &value)
{
    return value.toStdString();
}

// The rows under the heading row that starts with `first`, up to the next empty line.
Json rowsUnder(const Json &rows, const QString &first)
{
    // Stays empty both when no heading matches and when the section has no rows, so callers check
    // the size before they index.
    Json under = Json::array();
    bool inside = false;
    for (const Json &row : rows) {
        // The section ends here, or with the file if it is the last one. The heading itself is
        // never collected, as inside is set only after its row has been passed. Only the first
        // matching heading counts.
        if (inside && row.empty())
            break;
        if (inside)
            under.push_back(row);
        else if (!row.empty() && row[0] == text(first))
            inside = true;
    }
    return under;
}

TEST(ReportPlainAmounts, ToTheCentWithAPointAndNoGrouping)
{
    // Halves go away from zero: -12.345 gives -12.35. As a double 2.675 lies slightly below its
    // written value, so plain two-digit printing would give 2.67, yet 2.68 is wanted. -0.004 must
    // lose its minus sign along with its digits.
    const std::pair<double, const char *> cases[]
        = { { 0, "0.00" }, { 1234.5, "1234.50" }, { 0.005, "0.01" }, { 2.675, "2.68" },
              { -12.345, "-12.35" }, { -0.004, "0.00" }, { 1000000.1, "1000000.10" } };
    for (const auto &[amount, written] : cases)
        EXPECT_EQ(plainAmount(amount), QString::fromLatin1(written)) << amount;
}

TEST(ReportCsv, AReportWithoutConversionOrCustomersHasFourSectionsAfterItsTitle)
{
    // Everything left out of this JSON must come out as zero or as a heading without rows; the
    // overdue count, for one, is written as 0.
    const AnalyticsReports reports = reporttest::reportsOf(
        { { "period", { { "start", "2027-03-01T12:00:00Z" }, { "end", "2027-03-31T12:00:00Z" } } },
            { "pending_activities", { { "total_pending", 5 } } } });
    const ReportMoney money = dollars();
    // Joined into the expected text without quotes, which works because a dollar zero has no
    // comma. A zero in reais has one and would need them.
    const QString zero = money.format(0);
    // The title is quoted for the commas in its dates. Sections without rows keep their headings,
    // while the conversion and customer sections are left out entirely.
    const QString expected = u"\"Reports (Mar 1, 2027 - Mar 31, 2027)\"\n"
                             "\n"
                             "Jobs by salesperson\n"
                             "Salesperson,Jobs,Revenue,Avg. ticket\n"
                             "\n"
                             "Pending activities\n"
                             "Total,Overdue\n"
                             "5,0\n"
                             "Type,Count\n"
                             "\n"
                             "Detailed revenue\n"_s
        + u"Total revenue,"_s + zero + u"\nBalance Due,"_s + zero
        + u"\nOrders,0\n"
          "Status,Amount,Count\n"_s;
    EXPECT_EQ(QString::fromUtf8(reportCsv(reports, kEnglish, money, QTimeZone::utc())), expected);
}

// Read back by Python's csv module: every row as wide as its heading, names with commas,
// quotes, line breaks and formula signs as they were written, the user's days and language.
TEST(ReportCsv, PythonReadsEveryCellBackAsItWasMeant)
{
    const AnalyticsReports reports = reporttest::reportsOf(reporttest::shopMonth());
    const ReportMoney money = reais();
    // New York is behind UTC, so an instant early on a UTC day belongs to the day before there.
    // That is how the period comes to start on 28 February.
    const QTimeZone newYork("America/New_York");
    const Json rows = reporttest::pythonCsvRows(reportCsv(reports, kPortuguese, money, newYork));

    ASSERT_EQ(rows[0].size(), 1u);
    EXPECT_EQ(rows[0][0], "Relatórios (28 de fev. de 2027 - 31 de mar. de 2027)")
        << "the period's days as New York's calendar has them";

    const Json jobs = rowsUnder(rows, u"Vendedor"_s);
    ASSERT_EQ(jobs.size(), 2u);
    // The average is 9120.10 over 3 jobs, 3040.03 to the cent. Money in reais has a decimal comma,
    // so these cells also show that such texts are quoted.
    EXPECT_EQ(jobs[1],
        Json({ "Smith, Bob", "3", text(money.format(9120.10)), text(money.format(3040.03)) }));

    // Found by the section's title: the heading row follows at + 1 and the first salesperson at +
    // 2. Its amounts are plain figures, and 33.3% is 10 of 30.
    const Json sales = [&] {
        for (std::size_t at = 0; at < rows.size(); ++at)
            if (!rows[at].empty() && rows[at][0] == "Vendas por vendedor")
                return rows[at + 2];
        return Json();
    }();
    EXPECT_EQ(
        sales, Json({ "Inês Gonçalves", "30", "21", "150320.50", "10", "70010.25", "33.3%" }));

    const Json customers = rowsUnder(rows, u"Cliente"_s);
    // One row for each customer. A line break in a name that was not quoted would split its row
    // and raise this count.
    ASSERT_EQ(customers.size(), reports.paidByCustomer.size());
    for (const Json &row : customers)
        EXPECT_EQ(row.size(), 6u) << row.dump();
    // The average is 18450.75 over 3 invoices, 6150.25.
    EXPECT_EQ(customers[0],
        Json({ "Marcenaria São João, Ltda", "3", "18450.75", "6150.25", "2027-03-13", "Y" }))
        << "a comma stays in the name; the last payment is New York's 13 March";
    EXPECT_EQ(customers[1][0], "O'Brien \"Kitchens\"");
    EXPECT_EQ(customers[1][5], "N");
    // Spreadsheets take a cell that starts with one of these signs as a formula; the apostrophe in
    // front makes it text. A line break needs only quoting, so that name comes back unchanged.
    const char *hostile[][2] = { { "=SUM(A1)", "'=SUM(A1)" }, { "+1", "'+1" }, { "-2", "'-2" },
        { "@x", "'@x" }, { "Line one\nline two", "Line one\nline two" } };
    for (std::size_t at = 0; at < std::size(hostile); ++at) {
        EXPECT_EQ(customers[2 + at][0], hostile[at][1]) << hostile[at][0];
        // With no invoices to divide by, the average is written as zero.
        EXPECT_EQ(customers[2 + at][3], "0.00") << "no invoices, no average";
    }

    const Json types = rowsUnder(rows, u"Tipo"_s);
    // Json::array is spelled out because a braced list of pairs that each start with a string
    // would become a JSON object, not a list of rows.
    EXPECT_EQ(types,
        Json::array(
            { Json::array({ "Medição, cozinha", "6" }), Json::array({ "Instalação", "3" }) }));
    const Json statuses = rowsUnder(rows, u"Status"_s);
    ASSERT_EQ(statuses.size(), 2u);
    EXPECT_EQ(statuses[0], Json({ "Paid", text(money.format(61000.10)), "11" }));
}

// A pt-BR company's words for the states of its revenue, exported by an English and by a
// Portuguese user: each reads its rows in the user's language, a state of no word here in the
// company's.
TEST(ReportCsv, TheRevenueStatesAreInTheUsersLanguage)
{
    Json month = reporttest::shopMonth();
    // The company's labels differ from the user's words even in Portuguese, "Vencido" against
    // "Vencida", so a label copied through by mistake would show. "disputed" has no word of its
    // own and falls back to "Contestado" for both users.
    month["revenue"]["by_status"] = Json::parse(R"([
        {"status": "paid", "label": "Pago", "amount": 61000.1, "count": 11},
        {"status": "partially_paid", "label": "Parcialmente pago", "amount": 12000, "count": 2},
        {"status": "overdue", "label": "Vencido", "amount": 8030, "count": 6},
        {"status": "sent", "label": "Enviado", "amount": 950.5, "count": 1},
        {"status": "disputed", "label": "Contestado", "amount": 10, "count": 1}])");
    const AnalyticsReports reports = reporttest::reportsOf(month);
    const struct {
        const AppLocalizations &l10n;
        const char *heading;
        std::vector<std::string> words;
    } cases[] = {
        { kEnglish, "Status", { "Paid", "Partially Paid", "Overdue", "Sent", "Contestado" } },
        { kPortuguese, "Status",
            { "Pago", "Parcialmente Paga", "Vencida", "Enviada", "Contestado" } },
    };
    for (const auto &c : cases) {
        const Json rows
            = reporttest::pythonCsvRows(reportCsv(reports, c.l10n, dollars(), QTimeZone::utc()));
        const Json statuses = rowsUnder(rows, QString::fromLatin1(c.heading));
        // Stops here on a difference, since the loop below indexes both lists together.
        ASSERT_EQ(statuses.size(), c.words.size()) << rows.dump();
        for (std::size_t at = 0; at < c.words.size(); ++at)
            EXPECT_EQ(statuses[at][0], c.words[at]) << c.l10n.languageCode().toStdString();
    }
}

TEST(ReportCsv, HiddenAmountsReadAsStarsWhileCountsAndPlainFiguresStay)
{
    const AnalyticsReports reports = reporttest::reportsOf(reporttest::shopMonth());
    // The run with visible amounts matters as much: comparing with hidden then fails if stars
    // appear where they should not.
    for (const bool hidden : { false, true }) {
        const Json rows = reporttest::pythonCsvRows(
            reportCsv(reports, kEnglish, dollars(hidden), QTimeZone::utc()));
        const Json jobs = rowsUnder(rows, u"Salesperson"_s);
        const Json customers = rowsUnder(rows, u"Client"_s);
        const Json statuses = rowsUnder(rows, u"Status"_s);
        ASSERT_FALSE(jobs.empty());
        EXPECT_EQ(jobs[0][1], "12");
        EXPECT_EQ(jobs[0][2] == "***", hidden) << jobs[0].dump();
        EXPECT_EQ(jobs[0][3] == "***", hidden);
        EXPECT_EQ(statuses[0][1] == "***", hidden);
        EXPECT_EQ(statuses[0][2], "11");
        EXPECT_EQ(customers[0][2], "18450.75") << "the customers' figures are plain numbers";
        // These two totals are label and value rows with no heading of their own, so they are
        // looked for among all the rows.
        for (const Json &row : rows)
            if (!row.empty() && (row[0] == "Total revenue" || row[0] == "Balance Due"))
                EXPECT_EQ(row[1] == "***", hidden) << row.dump();
    }
}

} // namespace reportcsvtest
