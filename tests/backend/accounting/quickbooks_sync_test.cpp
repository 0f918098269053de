/*
 * Runs the QuickBooks sync endpoints against a live backend and checks their effect by reading it
 * back elsewhere: in mappings, sync history, the export queue, or the record itself. Tests connect
 * Ann's company before they sync, and connect Bob's where a refusal must come from ownership and
 * not from a missing connection. Rejections are provoked through the faults file and lifted by
 * emptying it. Expected counts are often taken from the books at run time, so they follow whatever
 * records the service holds.
 */
#include "quickbooks_shop.h"

using namespace Qt::StringLiterals;

namespace quickbookstest {

namespace {

using QuickBooksSync = QuickBooksShop;

// Joins an address around an id: "/orders/", "7" and "/export-quickbooks" give
// "/orders/7/export-quickbooks".
QString path(const char *prefix, const std::string &id, const char *suffix = "")
{
    return QString::fromLatin1(prefix) + QString::fromStdString(id) + QString::fromLatin1(suffix);
}

TEST_F(QuickBooksSync, ARunChangesBothSidesAndARejectedRecordFailsWithItsMessage)
{
    connect(ann);
    // The fault picks its record by the client's name, so the other two clients still go through
    // in the same run.
    setFaults("reject:Marco Diaz\n");
    const Reply run = post(u"/quickbooks/sync-all"_s);
    ASSERT_EQ(run.status, 200) << run.bytes.toStdString();
    const Json customers = run.data()["customers"];
    // Lena and Priya are linked to their QuickBooks customers, the customers only known there
    // become clients, Marco fails.
    EXPECT_EQ(customers["updated"], 2);
    // Three customers in the books match Ann's own clients and create nothing: with 8 customers
    // there, 5 new clients would be expected.
    EXPECT_EQ(customers["created"], inBooks("customers") - 3);
    EXPECT_EQ(customers["failed"], 1);
    // The total over all sections equals the customers' own count, so no other section had a
    // failure.
    EXPECT_EQ(run.data()["failed"], 1);
    // Stops the test when the list is empty, because the next lines index its first entry.
    ASSERT_EQ(customers["errors"].size(), 1u);
    EXPECT_EQ(customers["errors"][0]["name"], "Marco Diaz");
    EXPECT_NE(text(customers["errors"][0]["message"]).find("Marco Diaz"), std::string::npos);
    EXPECT_FALSE(clientNamed("Harbor View Condos").empty());
    EXPECT_FALSE(clientNamed("Maple Street Bakery").empty());
    // The payments made in QuickBooks are the company's now.
    EXPECT_EQ(run.data()["payments"]["created"], inBooks("payments"));

    const Json failedLogs = get(u"/quickbooks/sync-history?status=failed"_s).data();
    ASSERT_EQ(failedLogs["total"], 1);
    const Json failure = failedLogs["data"][0];
    EXPECT_EQ(failure["sync_type"], "customer");
    EXPECT_EQ(failure["direction"], "export");
    // The history entry points at the local client, and its own id is what the retry address below
    // takes.
    EXPECT_EQ(text(failure["local_id"]), marco);
    EXPECT_NE(text(failure["error_message"]).find("Marco Diaz"), std::string::npos);
    EXPECT_EQ(get(u"/quickbooks/sync-summary"_s).data()["failed_syncs"], 1);

    // While the fault holds, the retry fails again and says why; once cleared it succeeds.
    const QString retry = path("/quickbooks/retry/", text(failure["id"]));
    const Reply again = post(retry);
    EXPECT_EQ(again.status, 422);
    EXPECT_NE(text(again.json["message"]).find("Marco Diaz"), std::string::npos);
    // Sent alone, the client fails as in the run, and the failure stays in the history.
    const Reply alone
        = backend.send("PUT", path("/quickbooks/customers/", marco, "/sync"), {}, ann);
    EXPECT_EQ(alone.status, 422) << alone.bytes.toStdString();
    // One entry is from the run and one from sending Marco alone. The failed retry in between
    // added none, or there would be three.
    EXPECT_EQ(get(u"/quickbooks/sync-history?status=failed"_s).data()["total"], 2);
    setFaults({});
    const Reply retried = post(retry);
    ASSERT_EQ(retried.status, 200) << retried.bytes.toStdString();
    EXPECT_EQ(retried.data()["status"], "success");
    // The successful retry turned its own entry into a success. The entry from the lone send stays
    // failed, although Marco has gone over by now.
    EXPECT_EQ(get(u"/quickbooks/sync-history?status=failed"_s).data()["total"], 1);
    // An entry that has already succeeded cannot be retried.
    EXPECT_EQ(post(retry).status, 422);
    bool linked = false;
    for (const Json &mapping : get(u"/quickbooks/mappings/customers"_s).data())
        linked = linked || text(mapping["client_id"]) == marco;
    EXPECT_TRUE(linked);
    // A second run finds everything in step.
    const Json second = post(u"/quickbooks/sync-customers"_s).data();
    EXPECT_EQ(second["created"], 0);
    EXPECT_EQ(second["failed"], 0);
}

// Follows three orders through a partial export, then a refused one, and ends with another company
// trying to export an order that is not its own.
TEST_F(QuickBooksSync, ExportingTwoOfThreeQueuedOrdersLeavesOneQueued)
{
    connect(ann);
    const std::string first = order(lena);
    const std::string second = order(marco);
    const std::string third = order(priya);
    // The orders are in the queue as soon as they are made; nothing has asked for their export
    // yet.
    ASSERT_EQ(get(u"/quickbooks/export-queue"_s).data().size(), 3u);

    // Leaves out the middle order, so that the one remaining in the queue shows the ids were
    // honoured and not just their number.
    const Reply exported = post(
        u"/quickbooks/bulk-export"_s, Json { { "order_ids", Json::array({ first, third }) } });
    ASSERT_EQ(exported.status, 200) << exported.bytes.toStdString();
    EXPECT_EQ(exported.data()["exported"], 2);
    const Json queue = get(u"/quickbooks/export-queue"_s).data();
    ASSERT_EQ(queue.size(), 1u);
    EXPECT_EQ(queue[0]["order_id"], second);
    EXPECT_EQ(queue[0]["client_name"], "Marco Diaz");
    EXPECT_EQ(queue[0]["status"], "pending");

    const Json invoices = get(u"/quickbooks/mappings/invoices"_s).data();
    ASSERT_EQ(invoices.size(), 2u);
    // The order and its mapping must agree on the same invoice id, not merely both exist.
    for (const std::string &id : { first, third }) {
        const Json stored = get(path("/orders/", id)).data();
        EXPECT_EQ(stored["quickbooks_status"], "exported");
        EXPECT_TRUE(std::ranges::any_of(invoices, [&](const Json &mapping) {
            return text(mapping["order_id"]) == id
                && mapping["quickbooks_invoice_id"] == stored["quickbooks_id"];
        })) << id;
    }
    const Json preview = get(u"/quickbooks/sync-preview"_s).data()["orders_to_export"];
    EXPECT_EQ(preview["total_pending"], 1);
    EXPECT_EQ(preview["already_exported"], 2);
    // 3 × 412.50 + 12 × 8.75, to the cent.
    EXPECT_DOUBLE_EQ(preview["items"][0]["total"].get<double>(), 1342.50);

    // An order that does not export needs attention and stays queued; another company's order
    // is no order of this company.
    setFaults(QByteArray("reject:") + text(get(path("/orders/", second)).data()["number"]).c_str()
        + '\n');
    const Json refused
        = post(u"/quickbooks/bulk-export"_s, Json { { "order_ids", Json::array({ second }) } })
              .data();
    EXPECT_EQ(refused["failed"], 1);
    // The same failure reads "needs_attention" on the order and "failed" in the queue.
    EXPECT_EQ(get(path("/orders/", second)).data()["quickbooks_status"], "needs_attention");
    EXPECT_EQ(get(u"/quickbooks/export-queue"_s).data()[0]["status"], "failed");
    setFaults({});
    const Reply foreign = post(
        u"/quickbooks/bulk-export"_s, Json { { "order_ids", Json::array({ second }) } }, bob);
    // Bob is not connected yet, and that is answered first. The same request after connecting gets
    // 422, which is the check on the order's owner.
    EXPECT_EQ(foreign.status, 404);
    connect(bob);
    const Reply crossed = post(
        u"/quickbooks/bulk-export"_s, Json { { "order_ids", Json::array({ second }) } }, bob);
    EXPECT_EQ(crossed.status, 422);
    // The error key carries the position of the offending id in the list, here the first.
    EXPECT_TRUE(crossed.json["errors"].contains("order_ids.0")) << crossed.bytes.toStdString();
    // Neither of Bob's attempts changed the state of Ann's order.
    EXPECT_EQ(get(path("/orders/", second)).data()["quickbooks_status"], "needs_attention");
}

// The reply has a section for each operation that was asked for, so a caller can tell one that did
// not run from one that found nothing.
TEST_F(QuickBooksSync, ExecuteRunsTheOperationsItIsGiven)
{
    connect(ann);
    const std::string queued = order(lena);
    const Reply run = post(u"/quickbooks/sync-execute"_s,
        Json { { "operations", { "import_customers", "export_orders" } },
            { "order_ids", Json::array({ queued }) } });
    ASSERT_EQ(run.status, 200) << run.bytes.toStdString();
    EXPECT_EQ(run.data()["customers"]["created"], inBooks("customers") - 3);
    // With no fault set, all three of Ann's clients are linked, against two in the run that
    // rejects Marco.
    EXPECT_EQ(run.data()["customers"]["updated"], 3);
    EXPECT_EQ(run.data()["orders"]["created"], 1);
    // Sections that were not requested are absent, not present with zeros.
    EXPECT_FALSE(run.data().contains("payments"));
    EXPECT_FALSE(run.data().contains("products"));
    EXPECT_EQ(get(u"/quickbooks/export-queue"_s).data().size(), 0u);
    const Reply unknown
        = post(u"/quickbooks/sync-execute"_s, Json { { "operations", { "import_vendors" } } });
    // An operation the backend does not know is refused with 422.
    EXPECT_EQ(unknown.status, 422);
}

// Sends each kind of document twice, so that the second pass shows whether anything would go over
// again.
TEST_F(QuickBooksSync, AProjectsDocumentsGoOverSectionBySection)
{
    connect(ann);
    const std::string queued = order(lena);
    // The order helper returns just the order's id, so the project it made along the way is read
    // from the order.
    const std::string project = text(get(path("/orders/", queued)).data()["project_id"]);
    const QString sync = path("/projects/", project, "/quickbooks/sync");
    struct Case {
        const char *entity;
        int ok;
    };
    // The quote and the order of the project; its invoice came with the order.
    for (const Case &section :
        { Case { "quotes", 1 }, Case { "orders", 1 }, Case { "invoices", 1 } }) {
        // Names the section in any failure message, since the same checks run for all three.
        SCOPED_TRACE(section.entity);
        const Json first = post(sync, Json { { "entity", section.entity } }).data();
        EXPECT_EQ(first["ok"], section.ok);
        EXPECT_EQ(first["fail"], 0);
        const Json again = post(sync, Json { { "entity", section.entity } }).data();
        EXPECT_EQ(again["ok"], 0);
        // What went the first time is now counted as skipped, which keeps a repeated sync from
        // making duplicates.
        EXPECT_EQ(again["skipped"], section.ok);
    }
    EXPECT_EQ(get(path("/orders/", queued)).data()["quickbooks_status"], "exported");
    // The project's quote is kept in QuickBooks as an estimate, hence the one mapping here.
    EXPECT_EQ(get(u"/quickbooks/mappings/estimates"_s).data().size(), 1u);
    // Bob is connected first, so the 404 is about the project being Ann's and not about a missing
    // connection.
    connect(bob);
    EXPECT_EQ(post(sync, Json { { "entity", "orders" } }, bob).status, 404);
    EXPECT_EQ(post(sync, Json { { "entity", "contracts" } }).status, 422);
}

// Ends with three pending changes of which one can no longer be applied, to show that a failure
// does not hold back the others.
TEST_F(QuickBooksSync, ApprovingAllAppliesWhatItCanAndCountsTheRest)
{
    connect(ann);
    // Two changes come with the connection; the import finds Priya's new address.
    ASSERT_EQ(get(u"/quickbooks/pending-changes"_s).data()["pending_changes"].size(), 2u);
    EXPECT_EQ(post(u"/quickbooks/import-updates"_s).data()["imported"], 1);
    // A second import finds nothing new, so a change that is already waiting is not queued twice:
    // 2 + 1 stays 3.
    EXPECT_EQ(post(u"/quickbooks/import-updates"_s).data()["imported"], 0);
    const Json pending = get(u"/quickbooks/pending-changes"_s).data()["pending_changes"];
    ASSERT_EQ(pending.size(), 3u);
    std::string marcosPhone;
    // Marco's new phone is noted now, because an applied change leaves the pending list and could
    // not be read afterwards.
    for (const Json &change : pending) {
        EXPECT_EQ(change["qb_entity_type"], "customer");
        EXPECT_FALSE(text(change["summary"]).empty());
        if (text(change["target_id"]) == marco)
            marcosPhone = text(change["changes"]["phone"]);
    }
    // With Lena gone, the change aimed at her has no client to be applied to. That is the one
    // failure counted below, next to two applied.
    ASSERT_EQ(backend.send("DELETE", path("/clients/", lena), {}, ann).status, 200);

    const Json approval = post(u"/quickbooks/pending-changes/approve-all"_s).data();
    EXPECT_EQ(approval["applied"], 2);
    EXPECT_EQ(approval["failed"], 1);
    EXPECT_EQ(text(get(path("/clients/", marco)).data()["phone"]), marcosPhone);
    // Position 0 means the address now begins with "accounts@"; the fixture gave Priya one that
    // begins with "priya@".
    EXPECT_EQ(text(get(path("/clients/", priya)).data()["email"]).find("accounts@"), 0u);
    // The change that failed stays pending: 3 - 2 leaves 1.
    EXPECT_EQ(get(u"/quickbooks/pending-changes"_s).data()["pending_changes"].size(), 1u);
}

// Takes whichever change comes first and reads its client from the change itself, so the test does
// not depend on whom it concerns.
TEST_F(QuickBooksSync, ARejectedChangeLeavesTheClientAsItWas)
{
    connect(ann);
    const Json change = get(u"/quickbooks/pending-changes"_s).data()["pending_changes"][0];
    const std::string client = text(change["target_id"]);
    // Read before the rejection, to have a value to compare with afterwards.
    const Json before = get(path("/clients/", client)).data()["phone"];
    const QString id = QString::fromStdString(text(change["id"]));
    ASSERT_EQ(post(u"/quickbooks/pending-changes/"_s + id + u"/reject"_s).status, 200);
    EXPECT_EQ(get(path("/clients/", client)).data()["phone"], before);
    // A rejection is final: approving the same change later is refused.
    EXPECT_EQ(post(u"/quickbooks/pending-changes/"_s + id + u"/approve"_s).status, 422);
    EXPECT_EQ(get(u"/quickbooks/pending-changes"_s).data()["pending_changes"].size(), 1u);
}

// Takes a mapping away and makes it again by hand, with a wrong owner tried at both steps.
TEST_F(QuickBooksSync, AMappingIsMadeOfTheCompanysRecordsAndRemoved)
{
    connect(ann);
    connect(bob);
    post(u"/quickbooks/sync-customers"_s);
    const Json mappings = get(u"/quickbooks/mappings/customers"_s).data();
    // After the sync every customer in the books has a mapping, which gives the counts below their
    // starting point.
    ASSERT_EQ(mappings.size(), inBooks("customers"));
    const Json lenas = *std::ranges::find_if(
        mappings, [&](const Json &mapping) { return text(mapping["client_id"]) == lena; });
    const QString removal
        = u"/quickbooks/mappings/customers/"_s + QString::fromStdString(text(lenas["id"]));
    // Bob's attempt comes before Ann's, whose 200 then proves that the mapping was still there.
    EXPECT_EQ(backend.send("DELETE", removal, {}, bob).status, 404);
    ASSERT_EQ(backend.send("DELETE", removal, {}, ann).status, 200);
    // Removing a mapping undoes the link and leaves the customer itself in the books, so the
    // mappings are one short of the customers.
    EXPECT_EQ(get(u"/quickbooks/mappings/customers"_s).data().size(), inBooks("customers") - 1);
    EXPECT_EQ(backend.send("DELETE", removal, {}, ann).status, 404);

    const std::string bobsClient
        = text(post(u"/clients"_s, Json { { "name", "Ivy Chen" } }, bob).data()["id"]);
    // The customer id is valid and was freed by the removal, so the client from Bob's company is
    // what the request is refused for.
    const Reply foreign = post(u"/quickbooks/mappings/customers"_s,
        Json { { "client_id", bobsClient }, { "quickbooks_customer_id", lenas["id"] } });
    EXPECT_EQ(foreign.status, 422);
    EXPECT_TRUE(foreign.json["errors"].contains("client_id"));
    const Reply made = post(u"/quickbooks/mappings/customers"_s,
        Json { { "client_id", lena }, { "quickbooks_customer_id", lenas["id"] } });
    ASSERT_EQ(made.status, 201) << made.bytes.toStdString();
    // The new link brings the mappings back to one for each customer.
    EXPECT_EQ(get(u"/quickbooks/mappings/customers"_s).data().size(), inBooks("customers"));
}

// Also follows the company's list of integrations, which changes with the connection, from before
// it is made until after it is cut.
TEST_F(QuickBooksSync, MappingRowsNameTheLinkedClientAndMaterial)
{
    // Asks the backend anew at each call, so the same lambda can be compared before, during and
    // after the connection.
    const auto integrations = [this] {
        return get(u"/auth/user"_s).data()["user"]["company"]["available_integrations"];
    };
    EXPECT_EQ(integrations(), Json::array({ "companycam" }));
    connect(ann);
    // Arrays compare element by element, so the order of the entries is checked too.
    EXPECT_EQ(integrations(), Json::array({ "companycam", "quickbooks_products" }));
    post(u"/quickbooks/sync-customers"_s);
    post(u"/quickbooks/sync-products"_s);

    const Json customers = get(u"/quickbooks/mappings/customers"_s).data();
    const Json lenas = *std::ranges::find_if(
        customers, [&](const Json &mapping) { return text(mapping["client_id"]) == lena; });
    EXPECT_EQ(lenas["client"]["name"], "Lena Fischer");
    EXPECT_EQ(lenas["client"]["email"], "lena@fischer.example.com");
    EXPECT_FALSE(text(lenas["quickbooks_customer_id"]).empty());

    const Json products = get(u"/quickbooks/mappings/products"_s).data();
    // The books call these records items, while the mappings call them products.
    ASSERT_EQ(products.size(), inBooks("items"));
    const Json hinges = *std::ranges::find_if(products, [](const Json &mapping) {
        return mapping["material"]["name"] == "Soft-Close Hinge (pair)";
    });
    // A product mapping goes by the id of its QuickBooks product, while `product_id` leads to the
    // company's own catalog item.
    EXPECT_EQ(text(hinges["quickbooks_product_id"]), text(hinges["id"]));
    EXPECT_EQ(get(path("/catalog/items/", text(hinges["product_id"]))).data()["name"],
        "Soft-Close Hinge (pair)");

    ASSERT_EQ(post(u"/quickbooks/disconnect"_s).status, 200);
    // Disconnecting takes away the entry that connecting had added and leaves the other one.
    EXPECT_EQ(integrations(), Json::array({ "companycam" }));
}

// Maps one category to a code and one to none, then checks that a code of another company is
// refused.
TEST_F(QuickBooksSync, TaxCategoriesTakeTheCompanysTaxCodes)
{
    connect(ann);
    connect(bob);
    post(u"/quickbooks/import-tax-codes"_s);
    // Bob imports codes as well, so that there is a real id of his to try on Ann's mappings below.
    post(u"/quickbooks/import-tax-codes"_s, Json::object(), bob);
    const Json codes = get(u"/quickbooks/tax-codes"_s).data();
    ASSERT_EQ(codes.size(), 2u);
    const Json taxed = codes[0];
    EXPECT_EQ(taxed["name"], "TAX");
    EXPECT_EQ(taxed["tax_rates"][0]["rate"], 7.25);
    const QString categories = u"/quickbooks/mappings/tax-categories"_s;
    // A null code is a valid choice: the category is still stored as a row, with its code left
    // null.
    const Reply saved = backend.json("PUT", categories,
        Json { { "mappings",
            Json::array({ { { "category", "material" }, { "tax_code_id", taxed["id"] } },
                { { "category", "labor" }, { "tax_code_id", nullptr } } }) } },
        ann);
    ASSERT_EQ(saved.status, 200) << saved.bytes.toStdString();
    const Json stored = get(categories).data();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0]["category"], "material");
    EXPECT_EQ(stored[0]["tax_code"]["name"], "TAX");
    EXPECT_TRUE(stored[1]["quickbooks_tax_code_id"].is_null());
    // Bob's codes are not Ann's.
    const Json bobsCode = get(u"/quickbooks/tax-codes"_s, bob).data()[0]["id"];
    const Reply foreign = backend.json("PUT", categories,
        Json { { "mappings",
            Json::array({ { { "category", "labor" }, { "tax_code_id", bobsCode } } }) } },
        ann);
    EXPECT_EQ(foreign.status, 422);
    // The key leads to the exact field of the first mapping in the request.
    EXPECT_TRUE(foreign.json["errors"].contains("mappings.0.tax_code_id"));
    // Labor still has no code, so the refused request stored nothing for it.
    EXPECT_TRUE(get(categories).data()[1]["quickbooks_tax_code_id"].is_null());
}

// An order sent alone fails as the service refuses it, stays queued for attention and goes once
// tried again; an invoice goes as an invoice of its own and is marked synced. Neither goes twice.
TEST_F(QuickBooksSync, AnOrderOrAnInvoiceGoesAloneAndAFailedOrderIsTriedAgain)
{
    connect(ann);
    const std::string id = order(lena);
    const QString orderPath = path("/orders/", id);
    const std::string number = text(get(orderPath).data()["number"]);
    setFaults(QByteArray("reject:") + number.c_str() + '\n');
    const QString exporting = orderPath + u"/export-quickbooks"_s;
    const QString retrying = orderPath + u"/retry-quickbooks"_s;
    // An order that has not failed yet has nothing to retry, so this is refused before anything is
    // sent.
    EXPECT_EQ(post(retrying).json["error_code"], "not_failed");
    const Reply refused = post(exporting);
    EXPECT_EQ(refused.status, 422);
    EXPECT_EQ(refused.json["error_code"], "sync_failed");
    EXPECT_NE(text(refused.json["message"]).find(number), std::string::npos);
    EXPECT_EQ(get(orderPath).data()["quickbooks_status"], "needs_attention");
    EXPECT_EQ(get(u"/quickbooks/export-queue"_s).data()[0]["status"], "failed");
    // The fault still holds, so this retry is a real attempt and fails too.
    EXPECT_EQ(post(retrying).status, 422);

    setFaults({});
    const Reply retried = post(retrying);
    ASSERT_EQ(retried.status, 200) << retried.bytes.toStdString();
    EXPECT_EQ(retried.data()["quickbooks_status"], "exported");
    EXPECT_FALSE(text(retried.data()["quickbooks_id"]).empty());
    EXPECT_TRUE(get(u"/quickbooks/export-queue"_s).data().empty());
    const Json mapped = get(u"/quickbooks/mappings/invoices"_s).data();
    EXPECT_TRUE(std::ranges::any_of(
        mapped, [&](const Json &mapping) { return text(mapping["order_id"]) == id; }));
    EXPECT_EQ(post(exporting).json["error_code"], "already_exported");
    EXPECT_EQ(post(retrying).json["error_code"], "already_exported");
    // The refused export and the refused retry count as one failure each. The later success does
    // not take them back, and requests turned down as not failed or already exported add none.
    EXPECT_EQ(get(u"/quickbooks/sync-summary"_s).data()["failed_syncs"], 2);
    const QString leftOut = path("/orders/", order(marco));
    // Uses a fresh order, because the first is exported by now and would be refused for that
    // reason instead.
    ASSERT_EQ(post(leftOut + u"/disable-quickbooks"_s).status, 200);
    EXPECT_EQ(post(leftOut + u"/export-quickbooks"_s).json["error_code"], "not_exportable");

    // An invoice for a client with no order behind it, of 6 × 23.40 + 3.5 × 65 = 367.90; the
    // second quantity is a fraction on purpose of the check.
    const Reply made = post(u"/invoices"_s,
        Json { { "client_id", lena }, { "status", "sent" }, { "currency", "USD" },
            { "line_items",
                Json::array({ { { "description", "Crown Moulding 8ft" }, { "quantity", 6 },
                                  { "unit_price", 23.4 } },
                    { { "description", "Installation labour" }, { "quantity", 3.5 },
                        { "unit_price", 65 } } }) } });
    ASSERT_EQ(made.status, 201) << made.bytes.toStdString();
    const std::string invoice = text(made.data()["id"]);
    const QString invoiceExport = path("/invoices/", invoice, "/export-quickbooks");
    const Reply sent = post(invoiceExport);
    ASSERT_EQ(sent.status, 200) << sent.bytes.toStdString();
    EXPECT_EQ(sent.data()["quickbooks_sync_status"], "synced");
    EXPECT_FALSE(text(sent.data()["quickbooks_invoice_id"]).empty());
    EXPECT_EQ(get(path("/invoices/", invoice)).data()["quickbooks_sync_status"], "synced");
    // Looks the invoice up in the books by the id the export returned, and searches the whole row
    // as text, so it does not matter which field holds the lines.
    const Json pretend = browseRow("invoices", "id", text(sent.data()["quickbooks_invoice_id"]));
    EXPECT_NE(pretend.dump().find("Crown Moulding 8ft"), std::string::npos) << pretend.dump();
    EXPECT_EQ(post(invoiceExport).json["error_code"], "already_exported");

    const std::string estimate = pantryEstimate(lena);
    const QString estimateExport = path("/project-estimates/", estimate, "/export-quickbooks");
    const Reply estimated = post(estimateExport);
    ASSERT_EQ(estimated.status, 200) << estimated.bytes.toStdString();
    // For an estimate the QuickBooks id comes inside a nested mapping, not on the record as with
    // orders and invoices.
    const std::string pretendEstimate
        = text(estimated.data()["quick_books_mapping"]["quickbooks_estimate_id"]);
    EXPECT_NE(browseRow("estimates", "id", pretendEstimate).dump().find("Pull-out Shelf"),
        std::string::npos);
    EXPECT_EQ(post(estimateExport).json["error_code"], "already_exported");
}

// A record's own export asks the right to export, and reaches only the company's records.
TEST_F(QuickBooksSync, ARecordsOwnExportAsksItsRightAndKeepsToTheCompany)
{
    connect(ann);
    connect(bob);
    // Sam belongs to Ann's company, so his 403 is about the right his role lacks, whereas Bob, an
    // owner elsewhere, gets 404 as if the record did not exist.
    const QString sam = backend.memberOf(ann, u"sam@example.com"_s, u"sales"_s);
    const std::string anns = order(lena);
    const std::string invoice = text(
        post(u"/invoices"_s, Json { { "client_id", lena }, { "total", 412.5 } }).data()["id"]);
    const std::string estimate = pantryEstimate(lena);
    // The retry address is tried on an order that has not failed. The answers are still 403 and
    // 404, so right and ownership are checked before the order's state.
    for (const QString &each :
        { path("/orders/", anns, "/export-quickbooks"), path("/orders/", anns, "/retry-quickbooks"),
            path("/invoices/", invoice, "/export-quickbooks"),
            path("/project-estimates/", estimate, "/export-quickbooks") }) {
        EXPECT_EQ(post(each, Json::object(), sam).status, 403) << each.toStdString();
        EXPECT_EQ(post(each, Json::object(), bob).status, 404) << each.toStdString();
    }
    // Reads the order and the invoice again as Ann, to see that the refused requests sent neither
    // of them.
    EXPECT_NE(get(path("/orders/", anns)).data()["quickbooks_status"], "exported");
    EXPECT_TRUE(get(path("/invoices/", invoice)).data()["quickbooks_sync_status"].is_null());
}

} // namespace

} // namespace quickbookstest
