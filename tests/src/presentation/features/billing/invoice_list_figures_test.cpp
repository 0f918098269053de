/*
 * Checks what the invoice list computes and writes: the paid share without tax, the CSV export,
 * sums per currency, the status tiles, a paid invoice's badge, and days and money in the user's
 * settings. Several tests start from invoice(), which derives the subtotal and balance from the
 * amounts given. The export makes a round trip: its bytes go to a temporary file, a Python process
 * parses them, and the cells come back as JSON. That test therefore needs python3 on the machine.
 */
#include "data/labels/billing_labels.h"
#include "l10n/app_localizations.h"
#include "presentation/common/invoices/invoice_status_badge.h"
#include "presentation/common/widgets/status/status_badge.h"
#include "presentation/features/billing/invoice_list/invoice_list_figures.h"
#include "presentation/features/billing/invoice_list/invoice_list_formats.h"
#include "presentation/features/billing/invoice_list/invoices_csv.h"

#include "support/outside_program.h"
#include "support/temporary_data_folder.h"

#include <QFile>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace invoicelistfigurestest {

using Json = nlohmann::ordered_json;

// The amounts hang together: a total of 1000 with 100 of tax gets a subtotal of 900. The dates are
// fixed, so the CSV test can expect 2026-03-01.
Invoice invoice(const char *number, double total, double tax, double paid, InvoiceStatus status,
    const char *currency = "USD")
{
    Invoice made;
    made.invoiceNumber = QString::fromLatin1(number);
    made.total = total;
    made.tax = tax;
    made.subtotal = total - tax;
    made.totalPaid = paid;
    // The raw balance stays 0 while nothing is paid, although the whole total is owed. INV-2, with
    // a total of 250 and no payment, must still be exported with 250.00 due.
    made.balanceDueRaw = paid > 0 ? total - paid : 0;
    made.status = status;
    made.currency = QString::fromLatin1(currency);
    made.issueDate = *DateTime::parse(u"2026-03-01T10:00:00Z");
    made.dueDate = *DateTime::parse(u"2026-03-31T10:00:00Z");
    return made;
}

// One label for each column, counted from 1, so the header row follows kInvoicesCsvColumns if that
// changes.
QStringList headers()
{
    QStringList labels;
    for (int i = 1; i <= kInvoicesCsvColumns; ++i)
        labels.append(u"Column %1"_s.arg(i));
    return labels;
}

// The part of an invoice's payments that was not tax.
TEST(PaidExcludingTax, IsThePaidShareOfTheTotalWithoutTax)
{
    // 900 of the 1000 is not tax, so 500 paid holds 500 × 0.9 = 450.
    EXPECT_DOUBLE_EQ(
        paidExcludingTax(invoice("A", 1000, 100, 500, InvoiceStatus::PartiallyPaid)), 450);
    // A total of 0 would make the share 0 / 0; the result must be 0, as NaN equals nothing.
    EXPECT_DOUBLE_EQ(paidExcludingTax(invoice("B", 0, 0, 0, InvoiceStatus::Draft)), 0);
}

// The file as a spreadsheet program reads it: Python's csv module stands for one.
TEST(InvoicesCsv, IsReadByACsvReaderWithSixteenColumnsAndNoFormula)
{
    // The texts carry a leading equals sign, double quotes and a comma. The salesperson stays
    // unset for the check of a missing value.
    Invoice quoted = invoice("INV-1", 1000, 100, 500, InvoiceStatus::PartiallyPaid);
    quoted.clientName = u"=1+1"_s;
    quoted.accountName = u"Oak \"Best\" Builders"_s;
    quoted.projectCode = u"P-7"_s;
    quoted.projectName = u"Cozinha, nova"_s;
    const Invoice draft = invoice("INV-2", 250, 0, 0, InvoiceStatus::Draft);
    const QByteArray bytes = invoicesCsv({ quoted, draft }, headers());
    // The byte order mark has to be checked on the raw bytes, because utf-8-sig strips it when
    // Python reads the file.
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(bytes.endsWith('\n'));
    EXPECT_FALSE(bytes.contains('\r'));

    testsupport::TemporaryDataFolder folder;
    const QString path = folder.filePath(u"invoices.csv"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    // Closing writes out the buffered bytes before the other process opens the path.
    file.close();
    const auto run = testsupport::runProgram(u"python3"_s,
        { u"-c"_s,
            u"import csv,sys,json\n"
            "rows=list(csv.reader(open(sys.argv[1],encoding='utf-8-sig',newline='')))\n"
            "print(json.dumps(rows))"_s,
            path });
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const Json rows = Json::parse(run.out.toStdString());
    // The header and two invoices. It is asserted because the checks below index up to rows[2].
    ASSERT_EQ(rows.size(), 3u);
    for (const Json &row : rows)
        EXPECT_EQ(row.size(), std::size_t(kInvoicesCsvColumns)) << row.dump();
    EXPECT_EQ(rows[0][0], "Column 1");
    const Json &first = rows[1];
    EXPECT_EQ(first[0], "INV-1");
    EXPECT_EQ(first[1], "2026-03-01");
    // The apostrophe in front makes a spreadsheet take the cell as text instead of working out
    // 1+1.
    EXPECT_EQ(first[3], "'=1+1");
    EXPECT_EQ(first[4], "Oak \"Best\" Builders");
    // Code and name share one column, joined by a space, and the comma in the name must not split
    // it.
    EXPECT_EQ(first[5], "P-7 Cozinha, nova");
    EXPECT_EQ(first[7], "") << "a missing salesperson is an empty text";
    EXPECT_EQ(first[8], "partiallyPaid");
    EXPECT_EQ(first[12], "1000.00");
    EXPECT_EQ(first[14], "450.00");
    EXPECT_EQ(first[15], "500.00");
    EXPECT_EQ(rows[2][15], "250.00") << "a draft without payments owes its total";
}

TEST(InvoicesCsv, AnEmptyListIsTheHeaderRowOnly)
{
    EXPECT_EQ(invoicesCsv({}, headers()).count('\n'), 1);
}

TEST(InvoicesCsv, TheFileIsNamedByTheLocalMinute)
{
    // The seconds are cut off, not rounded: 09:05:59 gives 0905.
    EXPECT_EQ(invoicesCsvFileName(QDateTime(QDate(2026, 3, 1), QTime(9, 5, 59))),
        u"invoices_20260301_0905.csv"_s);
}

// A balance is what is still to be had: cancelled invoices owe nothing, and amounts in two
// currencies are never added together.
TEST(TotalsByCurrency, SumEachCurrencyApartAndLeaveCancelledBalancesOut)
{
    // USD adds up to 100 + 50 + 20 = 170, but the cancelled 50 is not owed, which leaves 120. EUR
    // has 80 in total and 80 − 30 = 50 due. The draft counts in both figures, and comparing lists
    // also fixes the order of the currencies.
    const QList<CurrencyTotals> sums = totalsByCurrency(ListedRows<Invoice>::all({
        invoice("A", 100, 0, 0, InvoiceStatus::Sent),
        invoice("B", 50, 0, 0, InvoiceStatus::Cancelled),
        invoice("C", 80, 0, 30, InvoiceStatus::PartiallyPaid, "EUR"),
        invoice("D", 20, 0, 0, InvoiceStatus::Draft),
    }));
    EXPECT_EQ(sums, (QList<CurrencyTotals> { { u"USD"_s, 170, 120 }, { u"EUR"_s, 80, 50 } }));
}

struct WidthCase {
    int width;
    int columns;
    bool grid;
};

TEST(StatusTiles, ABarBelowFourColumnsScrollsAndFromFourIsAGrid)
{
    // 611 and 612 stand on either side of the fourth column. 4000 gives no more columns than 1228,
    // and 200 still gives two.
    for (const WidthCase c :
        { WidthCase { 611, 3, false }, WidthCase { 612, 4, true }, WidthCase { 1228, 8, true },
            WidthCase { 200, 2, false }, WidthCase { 4000, 8, true } }) {
        EXPECT_EQ(statusTileColumns(c.width), c.columns) << c.width;
        EXPECT_EQ(statusTilesInGrid(statusTileColumns(c.width)), c.grid) << c.width;
    }
}

TEST(StatusTiles, MissingFiguresCountAsZero)
{
    const Json stats { { "total", 1250.5 }, { "total_invoices", 3 },
        { "by_status", { { "paid", { { "amount", 1000 }, { "count", 2 } } } } } };
    const QList<StatusTileFigures> tiles = statusTileFigures(stats);
    // Asserted because tiles[7] is read below. The first tile is the overall figure and has no
    // status; the others have fixed places, whatever by_status holds.
    ASSERT_EQ(tiles.size(), 8);
    EXPECT_EQ(tiles[0], (StatusTileFigures { std::nullopt, 1250.5, 3 }));
    EXPECT_EQ(tiles[4], (StatusTileFigures { u"paid"_s, 1000, 2 }));
    EXPECT_EQ(tiles[7], (StatusTileFigures { u"overdue"_s, 0, 0 }));
    EXPECT_EQ(
        statusTileFigures(Json::object())[3], (StatusTileFigures { u"partially_paid"_s, 0, 0 }));
}

// The list names a paid invoice with the word its page and the project's billing use; the
// languages that give the word a gender once wrote the payment's ("Pago" for "Paga").
TEST(InvoiceListStatus, APaidInvoiceIsNamedAsOnItsPageInEachLanguage)
{
    const Invoice paid = invoice("INV-7", 1250.4, 95.4, 1250.4, InvoiceStatus::Paid);
    for (const char *language : { "en", "pt", "es" }) {
        const AppLocalizations l10n { QString::fromLatin1(language) };
        // The pointer takes ownership of the widget and deletes it at the end of each pass.
        const std::unique_ptr<QWidget> badge(invoiceStatusBadge(l10n, paid));
        // The static_cast below is valid only once this has shown that the widget is a
        // StatusBadge.
        ASSERT_NE(qobject_cast<StatusBadge *>(badge.get()), nullptr);
        EXPECT_EQ(static_cast<StatusBadge *>(badge.get())->text(), invoiceStatusLabel(paid, l10n))
            << language;
    }
}

} // namespace invoicelistfigurestest

namespace invoicelistformatstest {

// Dates are the user's calendar days, in the user's zone across a change of the clocks; money
// is written in the user's language with the invoice's own currency.
TEST(InvoiceListFormatsTest, WriteDaysInTheUsersZoneAndMoneyInTheUsersLanguage)
{
    InvoiceListFormats formats;
    formats.money = { AppCurrency::brl, LocaleCode::parse(u"pt-BR"_s) };
    formats.zone = QTimeZone("America/New_York");
    // 04:30 UTC is still the evening before in New York, on either side of the spring change.
    EXPECT_EQ(formats.date(*DateTime::parse(u"2026-03-08T04:30:00Z")),
        formats.date(*DateTime::parse(u"2026-03-07")));
    // New York is at UTC−4 by now, so this is 23:30 on 8 March. The moment above is still at
    // UTC−5, 23:30 on 7 March; the summer offset would put it on the 8th.
    EXPECT_EQ(formats.date(*DateTime::parse(u"2026-03-09T03:30:00Z")),
        formats.date(*DateTime::parse(u"2026-03-08")));
    // A day sent without a time stays the day it names.
    EXPECT_TRUE(formats.date(*DateTime::parse(u"2026-03-07")).contains(u"7"_s));
    // The comparison heeds case, so the Portuguese mar passes and an English Mar would not.
    EXPECT_TRUE(formats.date(*DateTime::parse(u"2026-03-07")).contains(u"mar"_s))
        << formats.date(*DateTime::parse(u"2026-03-07")).toStdString();

    const QString real = formats.invoiceAmount(1234.5, u"BRL"_s);
    EXPECT_TRUE(real.contains(u"1.234,50"_s)) << real.toStdString();
    EXPECT_TRUE(formats.invoiceAmount(1234.5, u"EUR"_s).contains(u"€"_s));
    // The dots replace the currency sign as well as the amount.
    formats.showMoney = false;
    EXPECT_EQ(formats.invoiceAmount(1234.5, u"BRL"_s), u"••••"_s);
}

} // namespace invoicelistformatstest
