#include "quickbooks_shop.h"

#include <QUrlQuery>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace quickbookstest {

namespace {

// Ann's shop connected on 12 March 2027, its pretend books seeded back from that day, and the
// supplier bills the reports seed back from it. The bills of the year are worked out by hand:
// the plywood (18 at 71.37, 11 January, paid), the hinges (6 at 57.03, 31 January, due 2 March),
// the rent (1,850.00, 1 January, due 6 January), the door blanks (35 at 83.29, 9 March, due 8
// April) and the diesel (26.5 gallons at 3.89, rounded half away from zero to 103.09, 11 March,
// paid); the drawer slides are of the year before.
constexpr std::int64_t kBilledThisYear = 649508;
constexpr std::int64_t kBillsPaidThisYear = 138775;
constexpr std::int64_t kBillsOpenThisYear = 510733;

class QuickBooksReportsTest : public QuickBooksShop {
protected:
    void SetUp() override
    {
        QuickBooksShop::SetUp();
        setClock(u"2027-03-12T12:00:00Z"_s);
        connect(ann);
        for (const Json &invoice : browseRows("invoices"))
            invoices[text(invoice["docNumber"])] = invoice;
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

    // The numbers of the invoices dated from `start` to `end`, as the browse page lists them.
    std::vector<std::string> datedWithin(const QDate &start, const QDate &end) const
    {
        std::vector<std::string> numbers;
        for (const auto &[number, invoice] : invoices) {
            const QDate day
                = QDate::fromString(QString::fromStdString(text(invoice["txnDate"])), Qt::ISODate);
            if (day >= start && day <= end)
                numbers.push_back(number);
        }
        return numbers;
    }

    // What `key` of the invoices `numbers` comes to, in cents.
    std::int64_t sumOf(const std::vector<std::string> &numbers, const char *key) const
    {
        std::int64_t sum = 0;
        for (const std::string &number : numbers)
            sum += cents(invoices.at(number)[key]);
        return sum;
    }

    // Ann's invoices by number.
    std::map<std::string, Json> invoices;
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
    // The year's invoices: 1041 and 1042 of the 12th, the counter sale 1091 paid on the 9th,
    // 1043 to 1049 nine days apart back to 5 January, and 1090 of 20 February. Every payment of
    // theirs was made by the 12th, so each still owes its balance; 1049's payment was 25.00 more
    // than it came to, which leaves the customer a credit and the invoice owing nothing.
    const std::vector<std::string> year = datedWithin(QDate(2027, 1, 1), QDate(2027, 3, 15));
    ASSERT_EQ(year,
        (std::vector<std::string> { "1041", "1042", "1043", "1044", "1045", "1046", "1047", "1048",
            "1049", "1090", "1091" }));
    const std::int64_t income = sumOf(year, "subtotal");
    const std::int64_t owed = sumOf(year, "balance");
    const std::int64_t invoiced = sumOf(year, "totalAmount");
    const Json summary = yearToDate("financial-summary");
    const Json &profit = summary["profit_and_loss"];
    EXPECT_EQ(cents(profit["total_income"]), income);
    EXPECT_EQ(cents(profit["total_expenses"]), kBilledThisYear);
    EXPECT_EQ(cents(profit["net_income"]), income - kBilledThisYear);
    // The cash is what the customers paid less the bills paid; the shop owes the open bills and
    // the tax it collected.
    const Json &balance = summary["balance_sheet"];
    EXPECT_EQ(cents(balance["total_assets"]), (invoiced - owed - kBillsPaidThisYear) + owed);
    EXPECT_EQ(cents(balance["total_liabilities"]), kBillsOpenThisYear + sumOf(year, "tax"));
    EXPECT_EQ(cents(balance["total_equity"]), income - kBilledThisYear);

    // Each invoice by how long it is past its due date, 30 days after its own: on the 12th 1045
    // falls due that very day and is still current. The rent was due on 6 January, the hinges on
    // 2 March, the door blanks on 8 April.
    struct Bucket {
        const char *label;
        std::vector<std::string> receivableOnTheTwelfth, receivableOnTheSeventeenth;
        double payableOnTheTwelfth, payableOnTheSeventeenth;
    };
    const Bucket buckets[] = {
        { "Current", { "1041", "1042", "1043", "1044", "1045", "1090", "1091" }, {}, 2915.15, 0 },
        { "1-30 days", { "1046", "1047", "1048" },
            { "1041", "1042", "1043", "1044", "1090", "1091" }, 342.18, 2915.15 },
        { "31-60 days", { "1049" }, { "1045", "1046", "1047" }, 0, 342.18 },
        { "61-90 days", {}, { "1048", "1049" }, 1850.00, 0 },
        { "Over 90 days", {}, {}, 0, 1850.00 },
    };
    ASSERT_NO_FATAL_FAILURE(moveClockTo(QDate(2027, 4, 17)));
    const Json inApril = yearToDate("financial-summary");
    for (std::size_t i = 0; i < std::size(buckets); ++i) {
        const Bucket &bucket = buckets[i];
        SCOPED_TRACE(bucket.label);
        for (const Json *day : { &summary, &inApril }) {
            EXPECT_EQ((*day)["ar_aging"]["buckets"][i]["label"], bucket.label);
            EXPECT_EQ((*day)["ap_aging"]["buckets"][i]["label"], bucket.label);
        }
        EXPECT_EQ(cents(summary["ar_aging"]["buckets"][i]["amount"]),
            sumOf(bucket.receivableOnTheTwelfth, "balance"));
        EXPECT_EQ(cents(inApril["ar_aging"]["buckets"][i]["amount"]),
            sumOf(bucket.receivableOnTheSeventeenth, "balance"));
        EXPECT_EQ(summary["ap_aging"]["buckets"][i]["amount"], bucket.payableOnTheTwelfth);
        EXPECT_EQ(inApril["ap_aging"]["buckets"][i]["amount"], bucket.payableOnTheSeventeenth);
    }
    for (const Json *day : { &summary, &inApril }) {
        EXPECT_EQ(cents((*day)["ar_aging"]["total"]), owed);
        EXPECT_EQ(cents((*day)["ap_aging"]["total"]), kBillsOpenThisYear);
    }

    // The first days of March hold the counter sale and the door blanks alone.
    const Json march = report("financial-summary", u"2027-03-01"_s, u"2027-03-10"_s).data();
    EXPECT_EQ(cents(march["profit_and_loss"]["total_income"]), sumOf({ "1091" }, "subtotal"));
    EXPECT_EQ(march["profit_and_loss"]["total_expenses"], 2915.15);
    EXPECT_EQ(march["ar_aging"]["total"], 0);
    // On 1 March 1043 of 28 February was still owed whole: it was paid on the 8th.
    const std::vector<std::string> untilMarch = datedWithin(QDate(2027, 1, 1), QDate(2027, 3, 1));
    ASSERT_EQ(untilMarch.front(), "1043");
    const Json toMarch = report("financial-summary", u"2027-01-01"_s, u"2027-03-01"_s).data();
    EXPECT_EQ(cents(toMarch["ar_aging"]["total"]),
        sumOf(untilMarch, "balance") + sumOf({ "1043" }, "totalAmount"));
}

TEST_F(QuickBooksReportsTest, TheReportsAreTreesOfSectionsWhoseTotalsAddUp)
{
    const std::vector<std::string> year = datedWithin(QDate(2027, 1, 1), QDate(2027, 3, 15));
    const std::int64_t income = sumOf(year, "subtotal");
    const std::int64_t received = sumOf(year, "totalAmount") - sumOf(year, "balance");
    const Json profit
        = report("profit-and-loss", u"2027-01-01"_s, u"2027-03-15"_s, {}, u"summarize_by=Month"_s)
              .data();
    EXPECT_EQ(profit["report_name"], "Profit and Loss");
    EXPECT_EQ(profit["start_period"], "2027-01-01");
    EXPECT_EQ(profit["end_period"], "2027-03-15");
    EXPECT_EQ(cents(profit["summary"]["net_income"]), income - kBilledThisYear);
    expectSectionsAddUp(profit["rows"]);
    const Json incomeRows = sectionNamed(profit["rows"], "Income");
    EXPECT_EQ(cents(incomeRows["summary"]["value"]), income);
    ASSERT_EQ(incomeRows["rows"].size(), 3u);
    EXPECT_EQ(incomeRows["rows"][0]["group"], "January 2027");
    EXPECT_EQ(incomeRows["rows"][1]["group"], "February 2027");
    // March's customers before tax; the counter sale (16 pulls at 6.35) names none.
    EXPECT_EQ(incomeRows["rows"][2]["group"], "March 2027");
    EXPECT_EQ(incomeRows["rows"][2]["rows"],
        (Json::array(
            { { { "type", "Data" }, { "name", "Harbor View Condos" }, { "value", 1342.50 } },
                { { "type", "Data" }, { "name", "Maple Street Bakery" }, { "value", 430.90 } },
                { { "type", "Data" }, { "name", "Not Specified" }, { "value", 101.60 } } })));
    const Json expenses = sectionNamed(profit["rows"], "Expenses");
    // The plywood, the hinges and the rent of January; the door blanks and the diesel of March.
    ASSERT_EQ(expenses["rows"].size(), 2u);
    EXPECT_EQ(expenses["rows"][0]["group"], "January 2027");
    EXPECT_EQ(expenses["rows"][0]["summary"]["value"], 3476.84);
    EXPECT_EQ(expenses["rows"][1]["rows"][1],
        (Json { { "type", "Data" }, { "name", "Vehicle Fuel" }, { "value", 103.09 } }));
    EXPECT_EQ(cents(expenses["summary"]["value"]), kBilledThisYear);
    EXPECT_EQ(profit["rows"].back()["name"], "Net Income");
    EXPECT_EQ(cents(profit["rows"].back()["value"]), income - kBilledThisYear);

    // Assets (the cash and what is owed to the shop) balance the bills owed, the tax collected
    // and the year's net income.
    const Json balance = yearToDate("balance-sheet");
    expectSectionsAddUp(balance["rows"]);
    const std::int64_t assets = sumOf(year, "totalAmount") - kBillsPaidThisYear;
    EXPECT_EQ(cents(sectionNamed(balance["rows"], "Assets")["summary"]["value"]), assets);
    EXPECT_EQ(
        cents(sectionNamed(balance["rows"], "Liabilities and Equity")["summary"]["value"]), assets);
    EXPECT_EQ(
        cents(balance["summary"]["total_liabilities"]), kBillsOpenThisYear + sumOf(year, "tax"));

    // The cash from operations comes to the change of the checking account.
    const Json cash = yearToDate("cash-flow");
    expectSectionsAddUp(cash["rows"]);
    EXPECT_EQ(cents(sectionNamed(cash["rows"], "Operating Activities")["summary"]["value"]),
        received - kBillsPaidThisYear);
    EXPECT_EQ(cents(cash["summary"]["net_cash_increase"]), received - kBillsPaidThisYear);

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
