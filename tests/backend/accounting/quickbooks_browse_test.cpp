/*
 * Checks the read-only lists under /quickbooks/browse/: paging, search, status filters, the fields
 * and sums of the rows, links to clients, and who may read. The fixture connects Ann's company
 * before each test and leaves Bob's unconnected, so a test that needs his books connects him
 * itself. Tests that look at the answer (status, errors, total) go through browse, while those
 * that look at content take whole lists or single rows from browseRows and browseRow. Amounts are
 * compared in whole cents, so that sums can be tested for equality.
 */
#include "quickbooks_shop.h"

#include <QUrl>

#include <functional>
#include <map>
#include <set>

using namespace Qt::StringLiterals;

namespace quickbookstest {

namespace {

class QuickBooksBrowsing : public QuickBooksShop {
protected:
    void SetUp() override
    {
        // The base set-up must come first, since connecting sends requests as a user of the
        // running backend.
        QuickBooksShop::SetUp();
        connect(ann);
    }

    // Gives back the bare reply, so refusals can be tested as well as rows. An empty query adds no
    // question mark, and `who` is handed on to get as it is.
    Reply browse(const char *entity, const QString &query = {}, const QString &who = {})
    {
        return get(u"/quickbooks/browse/"_s + QString::fromLatin1(entity)
                + (query.isEmpty() ? QString() : u"?"_s + query),
            who);
    }
};

TEST_F(QuickBooksBrowsing, PagesCountFromOneAndTheTotalCountsEveryMatch)
{
    // The whole list, longer than one page, is the yardstick: each page below must be a slice of
    // it in the same order.
    const Json all = browseRows("customers");
    ASSERT_EQ(all.size(), 60u);
    struct Case {
        QString query;
        std::size_t first; // index in the whole list of the page's first row
        std::size_t rows;
    };
    // An offset names the first row counted from one, so offset=26 starts at index 25. Without a
    // limit a page has 25 rows. offset=51 leaves rows 51 to 60, ten of them, and offset=61 lies
    // just past the end: an empty page, still answered with 200.
    for (const Case &row : { Case { {}, 0, 25 }, Case { u"offset=26"_s, 25, 25 },
             Case { u"offset=51&limit=25"_s, 50, 10 }, Case { u"offset=61"_s, 60, 0 },
             Case { u"offset=3&limit=2"_s, 2, 2 } }) {
        SCOPED_TRACE(row.query.toStdString());
        const Reply page = browse("customers", row.query);
        ASSERT_EQ(page.status, 200) << page.bytes.toStdString();
        // The total stays 60 on every page, the empty one included; it does not shrink to the rows
        // sent.
        EXPECT_EQ(page.data()["meta"]["total"], 60);
        const Json rows = page.data()["data"];
        ASSERT_EQ(rows.size(), row.rows);
        for (std::size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(rows[i]["id"], all[row.first + i]["id"]) << i;
    }
    // More than 25 matches of a search make two pages: the second, asked from 26, holds the
    // rest.
    const Json matches = browseRows("invoices", u"search=10"_s);
    // The second page must have something on it, and the unsigned `matches.size() - 25` below
    // would wrap around with fewer than 25 matches.
    ASSERT_GT(matches.size(), 25u);
    const Reply second = browse("invoices", u"search=10&offset=26"_s);
    EXPECT_EQ(second.data()["meta"]["total"], matches.size());
    ASSERT_EQ(second.data()["data"].size(), matches.size() - 25);
    EXPECT_EQ(second.data()["data"][0]["id"], matches[25]["id"]);

    // These lie just outside the accepted values or are no whole numbers: limit runs from 1 to at
    // most 100, and offset starts at 1. They are refused, not moved to the nearest value that
    // would do.
    for (const QString &wrong : { u"limit=0"_s, u"limit=101"_s, u"limit=ten"_s, u"offset=0"_s,
             u"offset=-25"_s, u"offset=1.5"_s }) {
        SCOPED_TRACE(wrong.toStdString());
        const Reply refused = browse("customers", wrong);
        EXPECT_EQ(refused.status, 422);
        // Errors are keyed by the parameter's name, which is the part before the equals sign:
        // "limit=ten" gives "limit".
        EXPECT_TRUE(refused.json["errors"].contains(wrong.section(u'=', 0, 0).toStdString()))
            << refused.bytes.toStdString();
    }
}

TEST_F(QuickBooksBrowsing, ASearchFindsNamesAndNumbersInAnyCase)
{
    struct Case {
        const char *entity;
        QString search;
        const char *key;
        std::string expected; // what every row found holds under `key`
        std::size_t found;
    };
    // The text searched for need not be in the field compared: "lena@fischer" finds the customer
    // named Lena Fischer, "hw-ds21" an item by something other than its name, and "4471" a payment
    // that is checked by its customerName.
    for (const Case &row : {
             Case { "customers", u"HARBOR view"_s, "name", "Harbor View Condos", 1 },
             Case { "customers", u"lena@fischer"_s, "name", "Lena Fischer", 1 },
             Case { "invoices", u"1090"_s, "docNumber", "1090", 1 },
             Case { "invoices", u"maple street"_s, "customerName", "Maple Street Bakery", 1 },
             Case { "estimates", u"e-207"_s, "docNumber", "E-207", 1 },
             Case { "items", u"hw-ds21"_s, "name", "Drawer Slide Full-Ext 21in", 1 },
             Case { "vendors", u"NW-20931"_s, "name", "Northwood Plywood Supply", 1 },
             Case { "payments", u"4471"_s, "customerName", "Harbor View Condos", 1 },
             Case { "customers", u"no such customer"_s, "name", "", 0 },
         }) {
        SCOPED_TRACE(std::string(row.entity) + " " + row.search.toStdString());
        // The search is percent-encoded because it holds blanks and an at sign, which must arrive
        // as part of the value.
        const Json found = browseRows(
            row.entity, u"search="_s + QString::fromLatin1(QUrl::toPercentEncoding(row.search)));
        // The count is asserted first: for the search without matches the loop below has no rows
        // to check, and its empty `expected` is not used.
        ASSERT_EQ(found.size(), row.found);
        for (const Json &match : found)
            EXPECT_EQ(text(match[row.key]), row.expected);
    }
    // Blanks alone are no search.
    EXPECT_EQ(browse("customers", u"search=%20%20"_s).data()["meta"]["total"], 60);
}

TEST_F(QuickBooksBrowsing, EachTabFiltersByItsOwnStatuses)
{
    struct Case {
        const char *entity;
        std::vector<const char *> statuses;
        // Whether a row shows as of the status.
        std::function<bool(const Json &, const std::string &)> holds;
    };
    // Serves both statuses: for "active" the row's flag must be true, for "inactive" it must be
    // false.
    const auto active = [](const Json &row, const std::string &status) {
        return row["active"] == (status == "active");
    };
    // Invoices are asked for in lower case although their rows say "Open" and "Paid"; estimates
    // are asked for by the exact text their rows hold.
    for (const Case &tab : {
             Case { "customers", { "active", "inactive" }, active },
             Case { "items", { "active", "inactive" }, active },
             Case { "vendors", { "active", "inactive" }, active },
             Case { "invoices", { "open", "paid" },
                 [](const Json &row, const std::string &status) {
                     // The balance has to agree with the status: nothing left on a paid invoice,
                     // something left on an open one. A partly paid invoice therefore counts as
                     // open.
                     return status == "paid" ? row["status"] == "Paid" && cents(row["balance"]) == 0
                                             : row["status"] == "Open" && cents(row["balance"]) > 0;
                 } },
             Case { "estimates", { "Pending", "Accepted", "Closed", "Rejected" },
                 [](const Json &row, const std::string &status) {
                     return row["status"] == status;
                 } },
         }) {
        SCOPED_TRACE(tab.entity);
        std::size_t counted = 0;
        for (const char *status : tab.statuses) {
            SCOPED_TRACE(status);
            const Json rows = browseRows(tab.entity, u"status="_s + QString::fromLatin1(status));
            // With no rows the loop below would check nothing and still pass, so the books must
            // hold at least one row of each status.
            EXPECT_FALSE(rows.empty());
            for (const Json &row : rows)
                EXPECT_TRUE(tab.holds(row, status)) << row.dump();
            // A row can satisfy only one status of its tab, so the sum reaches the length of the
            // unfiltered list only if no row is missed by every filter.
            counted += rows.size();
        }
        // The statuses part the whole list.
        EXPECT_EQ(counted, browseRows(tab.entity).size());
    }
    // A status of another tab, a lower-case estimate status, and any status of the payments are
    // refused; a kind the books do not keep is not found.
    for (const auto &[entity, status] : std::vector<std::pair<const char *, QString>> {
             { "customers", u"open"_s }, { "estimates", u"pending"_s }, { "invoices", u"Paid"_s },
             { "payments", u"active"_s } }) {
        const Reply refused = browse(entity, u"status="_s + status);
        EXPECT_EQ(refused.status, 422) << entity;
        EXPECT_TRUE(refused.json["errors"].contains("status")) << refused.bytes.toStdString();
    }
    EXPECT_EQ(browse("expenses").status, 404);
}

TEST_F(QuickBooksBrowsing, TheBooksReadAsAShopsQuickBooksAndTheirSumsHold)
{
    const Json harbor = browseRow("customers", "name", "Harbor View Condos");
    for (const char *key : { "id", "company", "givenName", "familyName", "email", "phone", "city",
             "state", "address", "zipCode", "createTime", "lastUpdatedTime" })
        EXPECT_TRUE(harbor.contains(key)) << key;
    EXPECT_EQ(harbor["active"], true);
    // The customer's name goes out as "name", the key it was looked up by, and neither this second
    // name nor the owning company may appear in the row.
    EXPECT_FALSE(harbor.contains("displayName"));
    EXPECT_FALSE(harbor.contains("companyId"));
    // These fields are not expected of every customer, so the keys of all customers are pooled and
    // each must turn up at least once.
    std::set<std::string> customerKeys;
    for (const Json &customer : browseRows("customers")) {
        for (const auto &[key, value] : customer.items())
            customerKeys.insert(key);
    }
    for (const char *key : { "mobile", "shipAddress", "shipCity", "notes", "taxable", "website" })
        EXPECT_TRUE(customerKeys.contains(key)) << key;

    // Remember whether the books hold the unusual documents: one without a customer name, one with
    // a deposit, and one whose total is exactly 1,234.50, or 123450 cents. They are asserted after
    // both lists have been read, as either may supply them.
    bool unnamed = false;
    bool deposit = false;
    bool oddTotal = false;
    for (const char *entity : { "invoices", "estimates" }) {
        for (const Json &document : browseRows(entity)) {
            SCOPED_TRACE(text(document["docNumber"]));
            const Json lines = document["lines"];
            ASSERT_FALSE(lines.empty());
            EXPECT_EQ(document["lineCount"], lines.size());
            // Each line is rounded to cents before it is added, the way the document's own
            // subtotal must be made up. Three pieces at 19.99 give about 5997.0 after the
            // multiplication, and llround removes the small binary error that would spoil an exact
            // comparison.
            std::int64_t sum = 0;
            for (const Json &line : lines) {
                for (const char *key : { "itemName", "description", "qty", "unitPrice", "amount" })
                    EXPECT_TRUE(line.contains(key)) << key;
                // A line's amount is its quantity at its price, to the cent.
                EXPECT_EQ(cents(line["amount"]),
                    std::llround(
                        line["qty"].get<double>() * line["unitPrice"].get<double>() * 100));
                sum += cents(line["amount"]);
            }
            EXPECT_EQ(sum, cents(document["subtotal"]));
            // Tax comes on top of the lines, not inside their amounts: lines of 100.00 with 8.00
            // tax must total 108.00.
            EXPECT_EQ(sum + cents(document["tax"]), cents(document["totalAmount"]));
            EXPECT_LE(cents(document["balance"]), cents(document["totalAmount"]));
            EXPECT_TRUE(document.contains("txnDate"));
            unnamed = unnamed || !document.contains("customerName");
            // A document without a deposit may lack the key, which then counts as zero.
            deposit = deposit || cents(document.value("depositAmount", Json(0.0))) > 0;
            oddTotal = oddTotal || cents(document["totalAmount"]) == 123450;
            // Every invoice needs a due date. An estimate needs an expiration date, except E-207,
            // which may go without.
            if (std::string(entity) == "invoices")
                EXPECT_TRUE(document.contains("dueDate"));
            else
                EXPECT_TRUE(
                    document.contains("expirationDate") || document["docNumber"] == "E-207");
        }
    }
    EXPECT_TRUE(unnamed);
    EXPECT_TRUE(deposit);
    EXPECT_TRUE(oddTotal);

    const Json slide = browseRow("items", "name", "Drawer Slide Full-Ext 21in");
    for (const char *key : { "type", "sku", "unitPrice", "purchaseCost", "qtyOnHand", "taxable",
             "incomeAccountName", "expenseAccountName", "assetAccountName", "description" })
        EXPECT_TRUE(slide.contains(key)) << key;
    const Json lumber = browseRow("vendors", "name", "Northwood Plywood Supply");
    for (const char *key : { "acctNum", "term", "website", "balance", "company", "address" })
        EXPECT_TRUE(lumber.contains(key)) << key;
    // An unlinked vendor lacks the key altogether; contains would be true even for a null value.
    EXPECT_FALSE(lumber.contains("linkedSupplierId"));

    // Each payment of an invoice pays at most what it came to, and the rest is unapplied.
    bool unapplied = false;
    // Invoices are indexed by id so that each payment can be set against the one it names.
    std::map<std::string, Json> invoices;
    for (const Json &invoice : browseRows("invoices"))
        invoices[text(invoice["id"])] = invoice;
    for (const Json &payment : browseRows("payments")) {
        for (const char *key : { "customerName", "txnDate", "paymentMethod", "paymentRefNum",
                 "totalAmount", "depositToAccount" })
            EXPECT_TRUE(payment.contains(key)) << key << " " << payment.dump();
        // Relies on every payment's invoiceId being among the invoices just listed.
        const Json &invoice = invoices[text(payment["invoiceId"])];
        // What was paid off the invoice plus what was left over must equal the payment. For an
        // invoice of 500.00 with no balance and a payment of 520.00, that is 50000 - 0 + 2000 =
        // 52000 cents. This holds only while an invoice has a single payment.
        EXPECT_EQ(cents(invoice["totalAmount"]) - cents(invoice["balance"])
                + cents(payment.value("unappliedAmount", Json(0.0))),
            cents(payment["totalAmount"]))
            << payment.dump();
        unapplied = unapplied || cents(payment.value("unappliedAmount", Json(0.0))) > 0;
    }
    EXPECT_TRUE(unapplied);
}

TEST_F(QuickBooksBrowsing, ALinkedCustomerNamesItsClientUntilUnlinked)
{
    // Read before any mapping exists, so the link seen later can only come from the post below.
    const Json lenas = browseRow("customers", "name", "Lena Fischer");
    EXPECT_FALSE(lenas.contains("linkedClientId"));
    ASSERT_EQ(post(u"/quickbooks/mappings/customers"_s,
                  Json { { "client_id", lena }, { "quickbooks_customer_id", lenas["id"] } })
                  .status,
        201);
    // The row is fetched again because `lenas` is a copy from before the link.
    const Json linked = browseRow("customers", "name", "Lena Fischer");
    EXPECT_EQ(text(linked["linkedClientId"]), lena);
    EXPECT_EQ(linked["clientName"], "Lena Fischer");

    const QString unlink
        = u"/quickbooks/mappings/customers/by-qb-id/"_s + QString::fromStdString(text(lenas["id"]));
    // Another company's QuickBooks customer is not found there.
    connect(bob);
    // Bob is connected by now; otherwise his 404 could just mean that he has no connection. Ann's
    // 200 on the next line shows that his attempt left her mapping in place.
    EXPECT_EQ(backend.send("DELETE", unlink, {}, bob).status, 404);
    EXPECT_EQ(backend.send("DELETE", unlink, {}, ann).status, 200);
    EXPECT_FALSE(browseRow("customers", "name", "Lena Fischer").contains("linkedClientId"));
    // A customer no longer mapped is no mapping to remove.
    EXPECT_EQ(backend.send("DELETE", unlink, {}, ann).status, 404);
}

TEST_F(QuickBooksBrowsing, ReadingNeedsTheRightAndAConnection)
{
    const QString fin = backend.memberOf(ann, u"fin@example.com"_s, u"finance"_s);
    const QString sam = backend.memberOf(ann, u"sam@example.com"_s, u"sales"_s);
    for (const char *entity :
        { "customers", "invoices", "estimates", "items", "vendors", "payments" }) {
        SCOPED_TRACE(entity);
        EXPECT_EQ(browse(entity, {}, fin).status, 200);
        // Sales belongs to the same connected company as finance, so the 403 is about the right
        // alone.
        EXPECT_EQ(browse(entity, {}, sam).status, 403);
        // Bob's company has not connected: as every QuickBooks read answers then.
        const Reply unconnected = browse(entity, {}, bob);
        // An unknown path also answers 404, so the message is checked too: it has to say that the
        // company is not connected.
        EXPECT_EQ(unconnected.status, 404);
        EXPECT_EQ(unconnected.json["error_code"], "not_found");
        EXPECT_NE(text(unconnected.json["message"]).find("not connected"), std::string::npos);
    }
    // Each company browses its own books.
    connect(bob);
    // Ann's books hold a Lena Fischer, so one match here would mean that Bob was reading hers.
    const Reply bobs = browse("customers", u"search=Lena"_s, bob);
    EXPECT_EQ(bobs.data()["meta"]["total"], 0);
}

} // namespace

} // namespace quickbookstest
