/*
 * Drives the backend through its QuickBooks requests and checks that tax codes, tax rates and
 * payment methods are imported once, mapped within one company and guarded by role. Each test
 * connects a company first, then sends requests as its owner, as a user of another company or as a
 * member with a smaller role. An import is judged by the counters it answers with, where a repeat
 * must report matches instead of new records, and by the lists read back afterwards. Tables of
 * cases put rates and payment methods through the same steps.
 */
#include "quickbooks_shop.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace quickbookstest {

namespace {

using QuickBooksTaxImports = QuickBooksShop;

// An import's data also carries the records themselves, such as tax_codes, so the three counters
// are copied out alone. The result can then be compared as a whole with countsOf.
Json counts(const Reply &reply)
{
    const Json data = reply.data();
    return Json { { "imported", data["imported"] }, { "matched", data["matched"] },
        { "updated", data["updated"] } };
}

// The arguments stand in the order imported, matched, updated: countsOf(0, 2, 0) is an import that
// made nothing, found two records and changed none.
Json countsOf(int imported, int matched, int updated)
{
    return Json { { "imported", imported }, { "matched", matched }, { "updated", updated } };
}

TEST_F(QuickBooksTaxImports, TaxCodesAreTheCompanysOnlyOnceImportedAndASecondImportMatchesThem)
{
    connect(ann);
    // Connecting alone imports nothing, so the list stays empty until the company asks for its tax
    // codes.
    EXPECT_EQ(get(u"/quickbooks/tax-codes"_s).data(), Json::array());
    const Reply first = post(u"/quickbooks/import-tax-codes"_s);
    ASSERT_EQ(first.status, 200) << first.bytes.toStdString();
    EXPECT_EQ(counts(first), countsOf(2, 0, 0));
    // This check is fatal because the next lines read index 1.
    ASSERT_EQ(first.data()["tax_codes"].size(), 2u);
    EXPECT_EQ(first.data()["tax_codes"][1]["name"], "NON");
    EXPECT_EQ(first.data()["tax_codes"][1]["is_taxable"], false);

    const Reply second = post(u"/quickbooks/import-tax-codes"_s);
    EXPECT_EQ(counts(second), countsOf(0, 2, 0));
    // The stored list must equal what the second import answered with, record for record and in
    // the same order.
    EXPECT_EQ(get(u"/quickbooks/tax-codes"_s).data(), second.data()["tax_codes"]);
}

TEST_F(QuickBooksTaxImports, ACategoryTakesOnlyAKnownCategoryAndAnImportedCodeOfItsCompany)
{
    connect(ann);
    connect(bob);
    const QString categories = u"/quickbooks/mappings/tax-categories"_s;
    // The id is taken from the tax-rates list because the tax-codes list is still empty here. Once
    // the codes are imported the same id is accepted as a tax code, and the last check finds it to
    // be the one named TAX.
    const Json annsCode = get(u"/quickbooks/tax-rates"_s).data()[0]["id"];
    // The rows are passed as plain JSON of any shape, so that a case below can send an object
    // where a list belongs. The request is made as ann throughout.
    const auto put = [&](const Json &rows) {
        return backend.json("PUT", categories, Json { { "mappings", rows } }, ann);
    };
    // Not imported yet, the code is none of the company's tax codes.
    const Reply early
        = put(Json::array({ { { "category", "labor" }, { "tax_code_id", annsCode } } }));
    EXPECT_EQ(early.status, 422);
    // Error keys carry the row's position counted from zero, so the first row's code is reported
    // as mappings.0.tax_code_id.
    EXPECT_TRUE(early.json["errors"].contains("mappings.0.tax_code_id"));

    // Both companies import: ann's id becomes acceptable, and bob's becomes the id of a real
    // record that belongs to someone else.
    post(u"/quickbooks/import-tax-codes"_s);
    post(u"/quickbooks/import-tax-codes"_s, Json::object(), bob);
    const Json bobsCode = get(u"/quickbooks/tax-codes"_s, bob).data()[0]["id"];
    struct Case {
        const char *name;
        Json rows;
        const char *errorKey;
    };
    // Each case is refused under one expected key. The second also holds a first row that is valid
    // by itself, labor with a null code, so its key must name row 1, and a save that stored row by
    // row would leave labor behind for the check after the loop to find.
    for (const Case &refused : {
             // The code is ann's own imported one here, which leaves the category as the only
             // fault.
             Case { "an unknown category",
                 Json::array({ { { "category", "cabinets" }, { "tax_code_id", annsCode } } }),
                 "mappings.0.category" },
             Case { "another company's code",
                 Json::array({ { { "category", "labor" }, { "tax_code_id", nullptr } },
                     { { "category", "delivery" }, { "tax_code_id", bobsCode } } }),
                 "mappings.1.tax_code_id" },
             Case { "a code no record has",
                 Json::array({ { { "category", "other" }, { "tax_code_id", "999999" } } }),
                 "mappings.0.tax_code_id" },
             Case { "a code as a flag",
                 Json::array({ { { "category", "other" }, { "tax_code_id", true } } }),
                 "mappings.0.tax_code_id" },
             Case { "a row without its code", Json::array({ { { "category", "other" } } }),
                 "mappings.0.tax_code_id" },
             Case { "a row with a key of its own",
                 Json::array(
                     { { { "category", "other" }, { "tax_code_id", nullptr }, { "rate", 7.25 } } }),
                 "mappings.0.rate" },
             Case { "rows that are no list", Json { { "category", "other" } }, "mappings" },
         }) {
        SCOPED_TRACE(refused.name);
        const Reply reply = put(refused.rows);
        EXPECT_EQ(reply.status, 422) << reply.bytes.toStdString();
        EXPECT_TRUE(reply.json["errors"].contains(refused.errorKey)) << reply.bytes.toStdString();
    }
    // A refused save stores none of its rows.
    EXPECT_EQ(get(categories).data(), Json::array());

    ASSERT_EQ(
        put(Json::array({ { { "category", "delivery" }, { "tax_code_id", annsCode } } })).status,
        200);
    // A null code is a valid choice and is stored as a row. Delivery is sent a second time with
    // null in place of its code and installation is new, so two rows must remain: delivery is
    // replaced, not doubled.
    ASSERT_EQ(put(Json::array({ { { "category", "delivery" }, { "tax_code_id", nullptr } },
                      { { "category", "installation" }, { "tax_code_id", annsCode } } }))
                  .status,
        200);
    const Json stored = get(categories).data();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0]["category"], "delivery");
    EXPECT_TRUE(stored[0]["quickbooks_tax_code_id"].is_null());
    EXPECT_EQ(stored[1]["category"], "installation");
    EXPECT_EQ(stored[1]["tax_code"]["name"], "TAX");
}

// Rates and methods are linked to the company's own records: one found by its name or one
// made, never a second one on a later import; one changed here is brought back to QuickBooks'.
TEST_F(QuickBooksTaxImports, RatesAndMethodsAreLinkedToTheCompanysOwnOnceAndBroughtBackInStep)
{
    connect(ann);
    const QString company = backend.companyId(ann);
    // One kind of record and the edit it is put through. The change is the body sent to the
    // company's own record, changedKey is the field it touches, quickBooksValue is what the next
    // import must bring back, and count is how many records of the kind an import covers.
    struct Case {
        QString import;
        QString links;
        QString locals;
        const char *linkKey;
        const char *name;
        Json change;
        const char *changedKey;
        Json quickBooksValue;
        std::size_t count;
    };
    // The rate goes from 7.25 to 6.5 and must return to 7.25. The payment method is renamed from
    // Check to Cheque, so its name no longer leads to it, and the later import must still find it
    // instead of making another.
    for (const Case &kind : {
             Case { u"/quickbooks/import-tax-rates"_s, u"/quickbooks/mappings/tax-rates"_s,
                 u"/companies/"_s + company + u"/tax-rates"_s, "tax_rate_id", "Sales tax",
                 Json { { "tax_percentage", 6.5 } }, "tax_percentage", 7.25, 2 },
             Case { u"/quickbooks/import-payment-methods"_s,
                 u"/quickbooks/mappings/payment-methods"_s, u"/payment-methods"_s,
                 "payment_method_id", "Check", Json { { "name", "Cheque" } }, "name", "Check", 3 },
         }) {
        SCOPED_TRACE(kind.import.toStdString());
        const Reply first = post(kind.import);
        ASSERT_EQ(first.status, 200) << first.bytes.toStdString();
        // A record the company already had under the same name counts as matched and a missing one
        // as imported. The split depends on what the company started with, so only the sum is
        // fixed: 2 rates, 3 methods.
        EXPECT_EQ(first.data()["imported"].get<int>() + first.data()["matched"].get<int>(),
            int(kind.count));
        EXPECT_EQ(counts(post(kind.import)), countsOf(0, int(kind.count), 0));

        const Json links = get(kind.links).data();
        ASSERT_EQ(links.size(), kind.count);
        // Counts the records that have the case's name or already hold the value the edit will
        // write. Finding exactly one shows that the import made no double, and makes the lookup
        // below unambiguous.
        const auto named = [&](const Json &locals) {
            return std::ranges::count_if(locals, [&](const Json &local) {
                return local["name"] == kind.name
                    || local[kind.changedKey] == kind.change[kind.changedKey];
            });
        };
        const Json locals = get(kind.locals).data();
        EXPECT_EQ(named(locals), 1);
        // The iterator points into locals, which therefore has to stay unchanged until the last
        // use of local further down.
        const auto local = std::ranges::find_if(
            locals, [&](const Json &row) { return row["name"] == kind.name; });
        ASSERT_NE(local, locals.end());
        const QString localPath
            = kind.locals + u"/"_s + QString::fromStdString(text((*local)["id"]));
        // The edit goes through the company's own endpoint, not a QuickBooks one, and puts the
        // record out of step with its link.
        ASSERT_EQ(backend.json("PUT", localPath, kind.change, ann).status, 200);

        // The edited record counts as updated instead of matched: for the three payment methods
        // the counters are 0, 2 and 1.
        EXPECT_EQ(counts(post(kind.import)), countsOf(0, int(kind.count) - 1, 1));
        const Json after = get(kind.locals).data();
        EXPECT_EQ(after.size(), locals.size());
        // The record is looked up by id because its name may be the very field that changed.
        const auto back = std::ranges::find_if(
            after, [&](const Json &row) { return row["id"] == (*local)["id"]; });
        ASSERT_NE(back, after.end());
        EXPECT_EQ((*back)[kind.changedKey], kind.quickBooksValue);
    }
}

// A link takes a rate or method of the company and one of its QuickBooks company's, and only
// a member who manages QuickBooks makes or removes one.
TEST_F(QuickBooksTaxImports, ALinkJoinsTheCompanysOwnRecordsAndNeedsTheRightToManageQuickBooks)
{
    connect(ann);
    connect(bob);
    const QString fin = backend.memberOf(ann, u"fin@example.com"_s, u"finance"_s);
    const QString sam = backend.memberOf(ann, u"sam@example.com"_s, u"sales"_s);
    // The two keys name the sides of a link, the company's own record and the QuickBooks one. They
    // serve both to build requests and to find errors, which are reported under the same names.
    struct Case {
        QString import;
        QString links;
        const char *localKey;
        const char *pretendKey;
    };
    for (const Case &kind : {
             Case { u"/quickbooks/import-tax-rates"_s, u"/quickbooks/mappings/tax-rates"_s,
                 "tax_rate_id", "quickbooks_tax_rate_id" },
             Case { u"/quickbooks/import-payment-methods"_s,
                 u"/quickbooks/mappings/payment-methods"_s, "payment_method_id",
                 "quickbooks_payment_method_id" },
         }) {
        SCOPED_TRACE(kind.links.toStdString());
        ASSERT_EQ(post(kind.import).status, 200);
        ASSERT_EQ(post(kind.import, Json::object(), bob).status, 200);
        // Both ids are kept before the link is deleted, so that the same pair can be joined again
        // at the end.
        const Json linked = get(kind.links).data()[0];
        const Json local = linked[kind.localKey];
        const Json pretend = linked[kind.pretendKey];
        const Json bobsLocal = get(kind.links, bob).data()[0][kind.localKey];
        const QString mapping = kind.links + u"/"_s + QString::fromStdString(text(linked["id"]));

        // The order matters, since ann's request removes the link and has to come last. The
        // members lack the right and get 403; bob may manage QuickBooks for his own company, but
        // this mapping is not in it, so he gets 404.
        for (const auto &[who, status] : { std::pair { fin, 403 }, std::pair { sam, 403 },
                 std::pair { bob, 404 }, std::pair { ann, 200 } })
            EXPECT_EQ(backend.send("DELETE", mapping, {}, who).status, status);
        const auto link = [&](const Json &localId, const Json &pretendId, const QString &who) {
            return post(kind.links,
                Json { { kind.localKey, localId }, { kind.pretendKey, pretendId } }, who);
        };
        // One side of the pair is valid in each of these two requests, so the error must name the
        // other side.
        const Reply othersRecord = link(bobsLocal, pretend, ann);
        EXPECT_EQ(othersRecord.status, 422);
        EXPECT_TRUE(othersRecord.json["errors"].contains(kind.localKey));
        const Reply noPretend = link(local, "999999", ann);
        EXPECT_EQ(noPretend.status, 422);
        EXPECT_TRUE(noPretend.json["errors"].contains(kind.pretendKey));
        // The refused members send the very pair that ann links successfully just after, which
        // leaves their role as the only reason for the 403.
        EXPECT_EQ(link(local, pretend, fin).status, 403);
        EXPECT_EQ(link(local, pretend, sam).status, 403);
        const Reply made = link(local, pretend, ann);
        ASSERT_EQ(made.status, 201) << made.bytes.toStdString();
        EXPECT_EQ(made.data()[kind.localKey], local);
    }
}

TEST_F(QuickBooksTaxImports, ImportsNeedTheRightToManageQuickBooksAndReadsTheRightToReadIt)
{
    connect(ann);
    const QString fin = backend.memberOf(ann, u"fin@example.com"_s, u"finance"_s);
    const QString sam = backend.memberOf(ann, u"sam@example.com"_s, u"sales"_s);
    const Json none = Json::object();
    // An empty list is a valid body for the mappings, so the owner's PUT succeeds and the members'
    // refusals cannot come from bad rows.
    const Json noRows { { "mappings", Json::array() } };
    struct Case {
        QByteArray method;
        QString path;
        Json body;
        int owner, finance, sales;
    };
    // The three numbers are the statuses for owner, finance and sales. Finance may read but not
    // import or map, as its 200 on the GET rows and 403 elsewhere show; sales is refused even the
    // reads.
    for (const Case &row : {
             Case { "POST", u"/quickbooks/import-tax-codes"_s, none, 200, 403, 403 },
             Case { "POST", u"/quickbooks/import-tax-rates"_s, none, 200, 403, 403 },
             Case { "POST", u"/quickbooks/import-payment-methods"_s, none, 200, 403, 403 },
             Case { "PUT", u"/quickbooks/mappings/tax-categories"_s, noRows, 200, 403, 403 },
             Case { "GET", u"/quickbooks/mappings/tax-categories"_s, none, 200, 200, 403 },
             Case { "GET", u"/quickbooks/tax-rates"_s, none, 200, 200, 403 },
             Case { "GET", u"/quickbooks/payment-methods"_s, none, 200, 200, 403 },
         }) {
        SCOPED_TRACE(row.method.toStdString() + " " + row.path.toStdString());
        EXPECT_EQ(backend.json(row.method, row.path, row.body, fin).status, row.finance);
        EXPECT_EQ(backend.json(row.method, row.path, row.body, sam).status, row.sales);
        EXPECT_EQ(backend.json(row.method, row.path, row.body, ann).status, row.owner);
    }
    // Refused, the imports made nothing.
    EXPECT_EQ(counts(post(u"/quickbooks/import-tax-codes"_s)), countsOf(0, 2, 0));
}

} // namespace

} // namespace quickbookstest
