#include "quickbooks_shop.h"

#include <QUrlQuery>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace quickbookstest {

namespace {

// Ann's shop connected on 12 March 2027: the pretend books hold invoice 1041 for Harbor View
// Condos (3 cabinets at 412.50, 12 hinge pairs at 8.75, 7.25 % tax: 1,439.83, 500.00 paid) and
// 1042 for Maple Street Bakery (6 mouldings at 36.40, 2.5 hours at 85.00: 462.14) of that day,
// and the supplier bills seeded back from it.
class QuickBooksReportsTest : public QuickBooksShop {
protected:
    void SetUp() override
    {
        QuickBooksShop::SetUp();
        setClock(u"2027-03-12T12:00:00Z"_s);
        connect(ann);
    }

    // Moves the stand-in's clock on to `day`, Ann using her session at least every twelve days
    // so that it stays open.
    void moveClockTo(const QDate &day)
    {
        for (QDate at = QDate(2027, 3, 12); at < day;) {
            at = std::min(at.addDays(12), day);
            setClock(at.toString(Qt::ISODate) + u"T12:00:00Z"_s);
            ASSERT_EQ(get(u"/quickbooks/status"_s).status, 200);
        }
    }

    Reply report(const char *name, const QString &start, const QString &end,
        const QString &who = {}, const QString &extra = {})
    {
        QUrlQuery query;
        query.addQueryItem(u"start_date"_s, start);
        query.addQueryItem(u"end_date"_s, end);
        QString path = u"/quickbooks/reports/"_s + QString::fromLatin1(name) + u'?'
            + query.toString(QUrl::FullyEncoded);
        if (!extra.isEmpty())
            path += u'&' + extra;
        return get(path, who);
    }

    Json yearToDate(const char *name)
    {
        const Reply reply = report(name, u"2027-01-01"_s, u"2027-03-15"_s);
        EXPECT_EQ(reply.status, 200) << reply.bytes.toStdString();
        return reply.data();
    }
};

// The section named `group` among `rows`, or null.
Json sectionNamed(const Json &rows, const std::string &group)
{
    for (const Json &row : rows) {
        if (row.value("group", "") == group)
            return row;
    }
    return Json();
}

// Each section's total is the sum of the rows under it, all the way down.
void expectSectionsAddUp(const Json &rows)
{
    for (const Json &row : rows) {
        if (row.value("type", "") != "Section")
            continue;
        double sum = 0;
        for (const Json &child : row["rows"])
            sum += child.value("type", "") == "Section" ? child["summary"]["value"].get<double>()
                                                        : child["value"].get<double>();
        EXPECT_NEAR(row["summary"]["value"].get<double>(), sum, 0.001) << row["group"];
        expectSectionsAddUp(row["rows"]);
    }
}

TEST_F(QuickBooksReportsTest, TheSummaryAddsTheRangesInvoicesPaymentsAndBillsAndAgesThem)
{
    const Json summary = yearToDate("financial-summary");
    // Income is the invoices before tax; the expenses are the five bills of the year, the diesel
    // (26.5 gallons at 3.89) rounded half away from zero to 103.09.
    EXPECT_EQ(summary["profit_and_loss"],
        (Json { { "total_income", 1773.40 }, { "total_expenses", 6495.08 },
            { "net_income", -4721.68 } }));
    // Cash (500.00 in, 1,387.75 paid out) and what is owed to the shop against the open bills
    // and the tax collected.
    EXPECT_EQ(summary["balance_sheet"],
        (Json { { "total_assets", 514.22 }, { "total_liabilities", 5235.90 },
            { "total_equity", -4721.68 } }));
    EXPECT_EQ(summary["ar_aging"]["total"], 1401.97);
    EXPECT_EQ(summary["ar_aging"]["buckets"][0],
        (Json { { "label", "Current" }, { "amount", 1401.97 } }));

    struct Bucket {
        const char *label;
        double onTheTwelfth;
        double onTheSeventeenth;
    };
    // The rent was due on 6 January, the hinges on 2 March, the door blanks on 8 April.
    const Bucket payable[] = {
        { "Current", 2915.15, 0 },
        { "1-30 days", 342.18, 2915.15 },
        { "31-60 days", 0, 342.18 },
        { "61-90 days", 1850.00, 0 },
        { "Over 90 days", 0, 1850.00 },
    };
    ASSERT_NO_FATAL_FAILURE(moveClockTo(QDate(2027, 4, 17)));
    const Json inApril = yearToDate("financial-summary");
    for (std::size_t i = 0; i < std::size(payable); ++i) {
        SCOPED_TRACE(payable[i].label);
        EXPECT_EQ(summary["ap_aging"]["buckets"][i]["label"], payable[i].label);
        EXPECT_EQ(summary["ap_aging"]["buckets"][i]["amount"], payable[i].onTheTwelfth);
        EXPECT_EQ(inApril["ap_aging"]["buckets"][i]["amount"], payable[i].onTheSeventeenth);
    }
    EXPECT_EQ(summary["ap_aging"]["total"], 5107.33);
    EXPECT_EQ(inApril["ap_aging"]["total"], 5107.33);
    // Invoices 1041 and 1042 came due on 11 April.
    EXPECT_EQ(inApril["ar_aging"]["buckets"][1]["amount"], 1401.97);

    // A range of the first days of March holds the door blanks alone.
    const Json march = report("financial-summary", u"2027-03-01"_s, u"2027-03-10"_s).data();
    EXPECT_EQ(march["profit_and_loss"]["total_income"], 0);
    EXPECT_EQ(march["profit_and_loss"]["total_expenses"], 2915.15);
    EXPECT_EQ(march["ar_aging"]["total"], 0);
}

TEST_F(QuickBooksReportsTest, TheReportsAreTreesOfSectionsWhoseTotalsAddUp)
{
    const Json profit
        = report("profit-and-loss", u"2027-01-01"_s, u"2027-03-15"_s, {}, u"summarize_by=Month"_s)
              .data();
    EXPECT_EQ(profit["report_name"], "Profit and Loss");
    EXPECT_EQ(profit["start_period"], "2027-01-01");
    EXPECT_EQ(profit["end_period"], "2027-03-15");
    EXPECT_EQ(profit["summary"]["net_income"], -4721.68);
    expectSectionsAddUp(profit["rows"]);
    const Json income = sectionNamed(profit["rows"], "Income");
    ASSERT_EQ(income["rows"].size(), 1u);
    EXPECT_EQ(income["rows"][0]["group"], "March 2027");
    EXPECT_EQ(income["rows"][0]["rows"],
        (Json::array(
            { { { "type", "Data" }, { "name", "Harbor View Condos" }, { "value", 1342.50 } },
                { { "type", "Data" }, { "name", "Maple Street Bakery" }, { "value", 430.90 } } })));
    const Json expenses = sectionNamed(profit["rows"], "Expenses");
    // The plywood, the hinges and the rent of January; the door blanks and the diesel of March.
    ASSERT_EQ(expenses["rows"].size(), 2u);
    EXPECT_EQ(expenses["rows"][0]["group"], "January 2027");
    EXPECT_EQ(expenses["rows"][0]["summary"]["value"], 3476.84);
    EXPECT_EQ(expenses["rows"][1]["rows"][1],
        (Json { { "type", "Data" }, { "name", "Vehicle Fuel" }, { "value", 103.09 } }));
    EXPECT_EQ(expenses["summary"]["value"], 6495.08);
    EXPECT_EQ(profit["rows"].back(),
        (Json { { "type", "Data" }, { "name", "Net Income" }, { "value", -4721.68 } }));

    const Json balance = yearToDate("balance-sheet");
    expectSectionsAddUp(balance["rows"]);
    const Json assets = sectionNamed(balance["rows"], "Assets");
    EXPECT_EQ(assets["summary"]["value"], 514.22);
    EXPECT_EQ(sectionNamed(balance["rows"], "Liabilities and Equity")["summary"]["value"], 514.22);
    EXPECT_EQ(balance["summary"]["total_liabilities"], 5235.90);

    // The cash from operations comes to the change of the checking account.
    const Json cash = yearToDate("cash-flow");
    expectSectionsAddUp(cash["rows"]);
    EXPECT_EQ(sectionNamed(cash["rows"], "Operating Activities")["summary"]["value"], -887.75);
    EXPECT_EQ(cash["summary"]["net_cash_increase"], -887.75);

    // A range with nothing in it gives empty sections, not a failure.
    const Json empty = report("profit-and-loss", u"2026-01-01"_s, u"2026-01-31"_s).data();
    EXPECT_EQ(sectionNamed(empty["rows"], "Income")["rows"], Json::array());
    EXPECT_EQ(empty["summary"]["net_income"], 0);
}

TEST_F(QuickBooksReportsTest, BadRangesAreRefusedAndEveryReportAsksItsRightAndAConnection)
{
    struct Case {
        QString start, end, extra;
        const char *field;
    };
    for (const char *name :
        { "profit-and-loss", "balance-sheet", "cash-flow", "financial-summary" }) {
        for (const Case &bad : {
                 Case { {}, u"2027-03-15"_s, {}, "start_date" },
                 Case { u"2027-01-01"_s, u"2027-3-15"_s, {}, "end_date" },
                 Case { u"2027-02-30"_s, u"2027-03-15"_s, {}, "start_date" },
                 Case { u"2027-01-01T00:00:00"_s, u"2027-03-15"_s, {}, "start_date" },
                 Case { u"2027-03-16"_s, u"2027-03-15"_s, {}, "start_date" },
             }) {
            SCOPED_TRACE(
                std::string(name) + " " + bad.start.toStdString() + ".." + bad.end.toStdString());
            const Reply refused = report(name, bad.start, bad.end);
            EXPECT_EQ(refused.status, 422) << refused.bytes.toStdString();
            EXPECT_TRUE(refused.json["errors"].contains(bad.field)) << refused.bytes.toStdString();
        }
    }
    EXPECT_EQ(
        report("profit-and-loss", u"2027-01-01"_s, u"2027-03-15"_s, {}, u"summarize_by=Week"_s)
            .status,
        422);
    // One day is a range.
    EXPECT_EQ(report("cash-flow", u"2027-03-15"_s, u"2027-03-15"_s).status, 200);

    const QString fin = backend.memberOf(ann, u"fin@example.com"_s, u"finance"_s);
    const QString ada = backend.memberOf(ann, u"ada@example.com"_s, u"admin"_s);
    const QString sam = backend.memberOf(ann, u"sam@example.com"_s, u"sales"_s);
    for (const char *name :
        { "profit-and-loss", "balance-sheet", "cash-flow", "financial-summary" }) {
        SCOPED_TRACE(name);
        const auto status = [&](const QString &who) {
            return report(name, u"2027-01-01"_s, u"2027-03-15"_s, who).status;
        };
        EXPECT_EQ(status(fin), 200);
        EXPECT_EQ(status(ada), 403);
        EXPECT_EQ(status(sam), 403);
        // Bob's shop has no QuickBooks yet.
        const Reply unconnected = report(name, u"2027-01-01"_s, u"2027-03-15"_s, bob);
        EXPECT_EQ(unconnected.status, 404);
        EXPECT_EQ(unconnected.json["message"], "QuickBooks is not connected for this company.");
    }
}

} // namespace

} // namespace quickbookstest
