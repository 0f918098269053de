/*
 * Drives the import, mapping and project-association endpoints under /quickbooks over HTTP and
 * checks the status, the refused field and the records left behind. A fixture connects Ann's shop
 * to a pretend QuickBooks, and its helpers turn rows read from the browse pages into import
 * bodies, so the tests start from the seeded books rather than fixed ids. A test then posts such a
 * body and reads the result back through other endpoints, such as the client, the order, the
 * mapping list or the export queue. The tests build on state as they go: a record that was
 * imported or mapped is refused the next time, so the order of the posts matters.
 */
#include "quickbooks_shop.h"

using namespace Qt::StringLiterals;

namespace quickbookstest {

namespace {

class QuickBooksImports : public QuickBooksShop {
protected:
    // The base set-up runs first because connect needs the backend and Ann, whom it prepares.
    // Requests that name no user are made as Ann, so her company is the one connected here; Bob's
    // stays unconnected until a test connects it.
    void SetUp() override
    {
        QuickBooksShop::SetUp();
        connect(ann);
    }

    // The body the browse page sends to import the customer of `row`.
    static Json customerImport(const Json &row)
    {
        // The id and the name are read without a check, so the row must hold both. The other
        // fields are optional in a browse row and are handled below.
        Json body { { "quickbooks_customer_id", row["id"] }, { "name", row["name"] } };
        // The pairs run from the browse page's field to the import's field. They differ in one
        // case: a row's "mobile" is sent as "cell". A field the row lacks is left out of the body
        // rather than sent as null.
        for (const auto &[from, to] :
            { std::pair { "email", "email" }, { "phone", "phone" }, { "mobile", "cell" },
                { "city", "city" }, { "state", "state" }, { "address", "address" } }) {
            if (row.contains(from))
                body[to] = row[from];
        }
        return body;
    }

    // The body the browse page sends to import the invoice of `row` as an order.
    static Json invoiceImport(const Json &row)
    {
        // Only the customer's name has a fallback, for a sale that names no customer; the other
        // fields must be in the row. The id is passed on as the browse page gave it, since the
        // import is refused when it matches no invoice of the connected books.
        Json body { { "quickbooks_invoice_id", row["id"] },
            { "customer_name", row.value("customerName", Json("Unknown")) },
            { "total_amount", row["totalAmount"] }, { "doc_number", row["docNumber"] },
            { "balance", row["balance"] }, { "txn_date", row["txnDate"] },
            { "due_date", row["dueDate"] }, { "line_items", row["lineItems"] } };
        return body;
    }

    // Changes the permissions of one member of Ann's company, acting as Ann. The reply is returned
    // unchecked, so callers assert the 200 themselves; otherwise a failed grant would show up
    // later as a puzzling 403.
    Reply grant(const QString &who, const Json &permissions)
    {
        return backend.json("PUT",
            u"/companies/"_s + backend.companyId(ann) + u"/team/"_s + backend.userId(who),
            Json { { "permissions", permissions } }, ann);
    }
};

// Imports one customer, then follows it through the client record, the browse page, a repeat of
// the same import and an attempt from another company.
TEST_F(QuickBooksImports, ACustomerBecomesOneMappedClient)
{
    Json chosen;
    for (const Json &row : browseRows("customers")) {
        // The row must carry the optional fields compared below, or the comparison would look up
        // keys that are not there. It must also be unlinked, since a customer that is already
        // mapped is refused.
        if (row.contains("mobile") && row.contains("email") && row.contains("city")
            && row.contains("address") && !row.contains("linkedClientId")) {
            chosen = row;
            break;
        }
    }
    // If no row qualified, chosen is still null; stopping here keeps customerImport from reading
    // fields of a null value.
    ASSERT_TRUE(chosen.is_object());
    const Json body = customerImport(chosen);
    const Reply imported = post(u"/quickbooks/import-customer"_s, body);
    ASSERT_EQ(imported.status, 201) << imported.bytes.toStdString();
    const std::string client = text(imported.data()["client"]["id"]);
    const Json stored = get(u"/clients/"_s + QString::fromStdString(client)).data();
    // The "cell" entry is compared with the row's "mobile", which proves the renaming done in
    // customerImport survives to the stored client.
    for (const auto &[key, value] : { std::pair { "name", chosen["name"] },
             { "email", chosen["email"] }, { "cell", chosen["mobile"] }, { "city", chosen["city"] },
             { "address", chosen["address"] } })
        EXPECT_EQ(stored[key], value) << key;
    // The row is fetched again because chosen was read before the import and cannot show the link.
    const Json linked = browseRow("customers", "id", text(chosen["id"]));
    EXPECT_EQ(text(linked["linkedClientId"]), client);
    EXPECT_EQ(linked["clientName"], chosen["name"]);

    // Once mapped it is not imported again, and another company's customer is none of Bob's.
    const std::size_t clients = get(u"/clients?all=true"_s).data().size();
    const Reply again = post(u"/quickbooks/import-customer"_s, body);
    EXPECT_EQ(again.status, 422);
    EXPECT_TRUE(again.json["errors"].contains("quickbooks_customer_id"))
        << again.bytes.toStdString();
    // Bob gets a connection of his own, so the refusal below concerns the customer's id and not a
    // missing connection.
    connect(bob);
    const Json anothers = customerImport(browseRow("customers", "name", "Maple Street Bakery"));
    const Reply foreign = post(u"/quickbooks/import-customer"_s, anothers, bob);
    // Bob's own books were seeded after Ann's: Ann's ids are no customers of his.
    EXPECT_EQ(foreign.status, 422) << foreign.bytes.toStdString();
    // The count was taken after the first import, so an equal number shows that neither the repeat
    // nor Bob's attempt added a client to Ann's company.
    EXPECT_EQ(get(u"/clients?all=true"_s).data().size(), clients);
    EXPECT_TRUE(get(u"/clients?all=true"_s, bob).data().empty());
}

// Imports four invoices in turn and checks the arithmetic of the resulting orders, their mapping,
// their absence from the export queue and the refusal of a second import.
TEST_F(QuickBooksImports, AnInvoiceBecomesAnOrderOfItsLinesAndTotalMappedToIt)
{
    struct Case {
        const char *docNumber;
        bool withLines;
        // Zero means that no amount is fixed in the table and the order is compared with the
        // browse row alone. For 1090 the row itself is also checked against 123450, that is
        // 1,234.50, so a change in the seeded books is noticed.
        std::int64_t total; // cents
    };
    for (const Case &row : { Case { "1090", true, 123450 }, Case { "1043", true, 0 },
             Case { "1091", true, 0 }, Case { "1044", false, 0 } }) {
        SCOPED_TRACE(row.docNumber);
        const Json invoice = browseRow("invoices", "docNumber", row.docNumber);
        Json body = invoiceImport(invoice);
        // Without line items the import still has to give an order that adds up. The order is then
        // expected to hold exactly one line, as the size check below states for 1044.
        if (!row.withLines)
            body.erase("line_items");
        const Reply imported = post(u"/quickbooks/import-invoice"_s, body);
        ASSERT_EQ(imported.status, 201) << imported.bytes.toStdString();
        const std::string id = text(imported.data()["order"]["id"]);
        const Json order = get(u"/orders/"_s + QString::fromStdString(id)).data();
        // Amounts are compared as whole cents, which keeps floating-point rounding out of the
        // sums.
        const std::int64_t total = cents(invoice["totalAmount"]);
        if (row.total != 0)
            EXPECT_EQ(total, row.total);
        EXPECT_EQ(cents(order["total"]), total);
        EXPECT_EQ(order["name"], body["customer_name"]);
        const Json lines = order["line_items"];
        ASSERT_EQ(lines.size(), row.withLines ? invoice["lineItems"].size() : 1u);
        std::int64_t sum = 0;
        for (const Json &line : lines)
            sum += cents(line["total"]);
        // Two identities hold for the order: its lines add up to the subtotal, and the subtotal
        // plus tax less discount gives the invoice's total. They are checked for the order without
        // line items too, so its single line has to carry the amount.
        EXPECT_EQ(sum, cents(order["subtotal"]));
        EXPECT_EQ(sum + cents(order["tax"]) - cents(order["discount_amount"]), total);
        // The order is the invoice's: mapped to it and never exported back as another.
        bool mapped = false;
        // Both ids must match in the same mapping. Mappings from earlier rows of the table are
        // still in the list, so finding either id alone would prove nothing.
        for (const Json &mapping : get(u"/quickbooks/mappings/invoices"_s).data())
            mapped = mapped
                || (text(mapping["order_id"]) == id
                    && mapping["quickbooks_invoice_id"] == invoice["id"]);
        EXPECT_TRUE(mapped);
        for (const Json &queued : get(u"/quickbooks/export-queue"_s).data())
            EXPECT_NE(text(queued["order_id"]), id);
        // The body is the very one that was accepted a moment ago, so the refusal can only come
        // from the invoice having been imported already.
        const Reply again = post(u"/quickbooks/import-invoice"_s, body);
        EXPECT_EQ(again.status, 422);
        EXPECT_TRUE(again.json["errors"].contains("quickbooks_invoice_id"));
    }
}

// Starts from two valid bodies and spoils one thing in each case, then checks that the reply names
// the spoiled field.
TEST_F(QuickBooksImports, BodiesOutsideTheirShapeAreRefused)
{
    const Json customer = customerImport(browseRow("customers", "name", "Harbor View Condos"));
    const Json invoice = invoiceImport(browseRow("invoices", "docNumber", "1042"));
    struct Case {
        const char *path;
        Json body;
        std::string key;
    };
    // Takes the body by value, so each case gets its own altered copy and the valid originals stay
    // as they were. It can set or replace a key but not remove one, which is why the nameless body
    // is built separately.
    const auto with = [](Json body, const char *key, Json value) {
        body[key] = std::move(value);
        return body;
    };
    Json nameless = customer;
    nameless.erase("name");
    for (const Case &row : {
             // The cases cover a key the import does not know, a value of the wrong type, a blank
             // or missing name, an id that is not a number, and a well-formed id that matches
             // nothing. Problems inside a line item are reported with its zero-based position, so
             // a quantity of -2 in the first line is expected under "line_items.0.qty".
             Case { "import-customer", with(customer, "nickname", "Harb"), "nickname" },
             Case { "import-customer", with(customer, "name", 5), "name" },
             Case { "import-customer", with(customer, "name", "   "), "name" },
             Case { "import-customer", nameless, "name" },
             Case { "import-customer", with(customer, "quickbooks_customer_id", "C-9"),
                 "quickbooks_customer_id" },
             Case { "import-customer", with(customer, "quickbooks_customer_id", "99999"),
                 "quickbooks_customer_id" },
             Case { "import-invoice", with(invoice, "total_amount", -12.5), "total_amount" },
             Case { "import-invoice", with(invoice, "total_amount", "lots"), "total_amount" },
             Case { "import-invoice", with(invoice, "txn_date", "last week"), "txn_date" },
             Case { "import-invoice",
                 with(invoice, "line_items", Json::array({ { { "qty", -2 } } })),
                 "line_items.0.qty" },
             Case { "import-invoice",
                 with(invoice, "line_items", Json::array({ { { "sku", "SB-36" } } })),
                 "line_items.0.sku" },
             Case { "import-invoice", with(invoice, "quickbooks_invoice_id", "99999"),
                 "quickbooks_invoice_id" },
         }) {
        SCOPED_TRACE(std::string(row.path) + " " + row.key);
        const Reply refused = post(u"/quickbooks/"_s + QString::fromLatin1(row.path), row.body);
        EXPECT_EQ(refused.status, 422);
        // The dotted name is looked up as one flat key of the errors object, not as a path into
        // nested objects.
        EXPECT_TRUE(refused.json["errors"].contains(row.key)) << refused.bytes.toStdString();
    }
    // A refused import must leave nothing behind: no invoice is mapped, and the company still has
    // just the three clients it had before these posts.
    EXPECT_TRUE(get(u"/quickbooks/mappings/invoices"_s).data().empty());
    EXPECT_EQ(get(u"/clients?all=true"_s).data().size(), 3u);
}

// An import asks for two rights at once, and the cases take away one or the other. Sam lacks the
// QuickBooks right, while the finance member, once granted it, still lacks the right to create
// clients.
TEST_F(QuickBooksImports, AnImportNeedsTheQuickBooksRightAndTheRightToMakeTheRecord)
{
    // Finance may create orders but not clients; sales may create both but not manage
    // QuickBooks.
    const QString fin = backend.memberOf(ann, u"fin@example.com"_s, u"finance"_s);
    const QString sam = backend.memberOf(ann, u"sam@example.com"_s, u"sales"_s);
    ASSERT_EQ(grant(fin, { { "integrations.manage_quickbooks", true } }).status, 200);
    // The searches only supply rows to import. The size checks guard the indexing below, which
    // uses the first two rows of each list.
    const Json customers = browseRows("customers", u"search=Bennett"_s);
    const Json invoices = browseRows("invoices", u"status=open"_s);
    ASSERT_GE(customers.size(), 3u);
    ASSERT_GE(invoices.size(), 3u);
    struct Case {
        const char *path;
        Json body;
        QString who;
        int status;
    };
    // The order matters: the refused attempts on the first customer and first invoice come before
    // the finance member's import of that same invoice, which succeeds only if they recorded
    // nothing.
    for (const Case &row : {
             Case { "import-customer", customerImport(customers[0]), sam, 403 },
             Case { "import-customer", customerImport(customers[0]), fin, 403 },
             Case { "import-invoice", invoiceImport(invoices[0]), sam, 403 },
             Case { "import-invoice", invoiceImport(invoices[0]), fin, 201 },
             Case { "import-customer", customerImport(customers[1]), ann, 201 },
         }) {
        SCOPED_TRACE(std::string(row.path) + " " + std::to_string(row.status));
        EXPECT_EQ(post(u"/quickbooks/"_s + QString::fromLatin1(row.path), row.body, row.who).status,
            row.status);
    }
    // The second invoice is used because it has not been imported yet. With the first one, a
    // refusal might be due to its existing mapping rather than to the right just taken away.
    ASSERT_EQ(grant(fin, { { "orders.create", false } }).status, 200);
    EXPECT_EQ(post(u"/quickbooks/import-invoice"_s, invoiceImport(invoices[1]), fin).status, 403);
    // Nothing was made by a refused import.
    EXPECT_EQ(get(u"/quickbooks/mappings/invoices"_s).data().size(), 1u);
    EXPECT_EQ(get(u"/quickbooks/mappings/customers"_s).data().size(), 1u);
}

// Puts customers, estimates, invoices and payments through the same sequence, with a table
// supplying the key names and two records from each side.
TEST_F(QuickBooksImports, EachRecordIsMappedOnceOnEitherSide)
{
    const std::string firstOrder = order(lena);
    const std::string secondOrder = order(marco);
    const auto quoteOf = [this](const std::string &orderId) {
        return text(get(u"/orders/"_s + QString::fromStdString(orderId)).data()["quote_id"]);
    };
    // Records a new payment on each call, so the two calls in the table give two distinct
    // payments. The status is checked with EXPECT because GoogleTest's ASSERT macros cannot be
    // used in a function that returns a value.
    const auto payment = [this](const std::string &client) {
        const Reply made = post(u"/payments"_s,
            Json { { "amount", 418.25 }, { "payment_method", "check" },
                { "payment_date", "2027-02-26" }, { "client_id", client } });
        EXPECT_EQ(made.status, 201) << made.bytes.toStdString();
        return text(made.data()["id"]);
    };
    struct Case {
        const char *kind;
        const char *localKey;
        const char *pretendKey;
        // The first is the one that gets mapped. The other never is, so it stays free to show that
        // a refusal is due to the QuickBooks side.
        std::string local, otherLocal;
        Json pretends;
    };
    for (const Case &row : {
             Case { "customers", "client_id", "quickbooks_customer_id", lena, marco,
                 browseRows("customers") },
             Case { "estimates", "quote_id", "quickbooks_estimate_id", quoteOf(firstOrder),
                 quoteOf(secondOrder), browseRows("estimates") },
             Case { "invoices", "order_id", "quickbooks_invoice_id", firstOrder, secondOrder,
                 browseRows("invoices") },
             Case { "payments", "payment_id", "quickbooks_payment_id", payment(lena),
                 payment(marco), browseRows("payments") },
         }) {
        SCOPED_TRACE(row.kind);
        const QString path = u"/quickbooks/mappings/"_s + QString::fromLatin1(row.kind);
        const auto map = [&](const std::string &local, const Json &pretend) {
            return post(path, Json { { row.localKey, local }, { row.pretendKey, pretend["id"] } });
        };
        ASSERT_GE(row.pretends.size(), 2u);
        const Json &first = row.pretends[0];
        const Json &second = row.pretends[1];
        const Reply mapped = map(row.local, first);
        ASSERT_EQ(mapped.status, 201) << mapped.bytes.toStdString();
        // The same pair again, the local record to another, another local record to it.
        EXPECT_EQ(map(row.local, first).status, 409);
        // A pair is refused when either side is already taken. These conflicts give 409, whereas a
        // reference that does not exist gives 422 with the field named.
        EXPECT_EQ(map(row.local, second).status, 409);
        EXPECT_EQ(map(row.otherLocal, first).status, 409);
        // References that are none of the company's.
        const Reply noLocal = map("999999", second);
        // The QuickBooks record used here is still unmapped, so the unknown local id is the only
        // thing wrong. The next request turns this round, with a free local record and an unknown
        // QuickBooks id.
        EXPECT_EQ(noLocal.status, 422);
        EXPECT_TRUE(noLocal.json["errors"].contains(row.localKey));
        const Reply noPretend
            = post(path, Json { { row.localKey, row.otherLocal }, { row.pretendKey, "999999" } });
        EXPECT_EQ(noPretend.status, 422);
        EXPECT_TRUE(noPretend.json["errors"].contains(row.pretendKey));
        // Once the mapping is removed, the local record maps to another.
        const QString mapping = path + u"/"_s + QString::fromStdString(text(mapped.data()["id"]));
        // The mapping is removed by its own id, taken from the reply that created it. Mapping to
        // the second record afterwards shows that removal frees the local side.
        ASSERT_EQ(backend.send("DELETE", mapping, {}, ann).status, 200);
        EXPECT_EQ(map(row.local, second).status, 201);
        EXPECT_EQ(get(path).data().size(), 1u);
    }
    // Bob's clients are no references of Ann's books.
    connect(bob);
    const std::string bobs
        = text(post(u"/clients"_s, Json { { "name", "Iris Vogel" } }, bob).data()["id"]);
    // Posted as Ann with a client from Bob's company. The sixth customer is used because the loop
    // mapped only the second, so the foreign client is the only ground for refusal.
    const Reply crossed = post(u"/quickbooks/mappings/customers"_s,
        Json { { "client_id", bobs },
            { "quickbooks_customer_id", browseRows("customers")[5]["id"] } });
    EXPECT_EQ(crossed.status, 422);
}

// A document brought from QuickBooks without a project becomes one of its client's projects;
// one of a project already, a project of another client and another company's records are
// refused, and so is a member who may not manage QuickBooks.
TEST_F(QuickBooksImports, ADocumentWithoutAProjectBecomesOneOfItsClientsProjects)
{
    connect(bob);
    // Posts as the given user, or as Ann when none is named, and returns the new record's id. The
    // path in the failure message tells which creation went wrong.
    const auto made = [this](const char *path, const Json &body, const QString &who = {}) {
        const Reply reply = post(QString::fromLatin1(path), body, who);
        EXPECT_EQ(reply.status, 201) << path << reply.bytes.toStdString();
        return text(reply.data()["id"]);
    };
    const std::string kitchen
        = made("/projects", Json { { "title", "Kitchen" }, { "client_id", lena } });
    const std::string marcos
        = made("/projects", Json { { "title", "Bath" }, { "client_id", marco } });
    const std::string invoice = made("/invoices",
        Json { { "client_id", lena }, { "status", "sent" }, { "source", "quickbooks" },
            { "line_items",
                Json::array({ { { "description", "Crown Moulding 8ft" }, { "quantity", 6 },
                    { "unit_price", 23.4 } } }) } });
    const std::string bobsClient = made("/clients", Json { { "name", "Ivy Chen" } }, bob);
    const std::string bobsProject
        = made("/projects", Json { { "title", "Loft" }, { "client_id", bobsClient } }, bob);
    const QString sam = backend.memberOf(ann, u"sam@example.com"_s, u"sales"_s);
    const auto associate = [&](const std::string &document, const std::string &project) {
        return Json { { "entity_type", "invoice" }, { "entity_id", document },
            { "project_id", project } };
    };
    struct Case {
        const char *name;
        Json body;
        QString who;
        int status;
        const char *refusedKey;
    };
    // The refusals run before the association that succeeds, while the invoice still has no
    // project; afterwards they could fail for that reason instead. The last case repeats the
    // successful body and is refused on the document, not on the project.
    for (const Case &each : {
             Case { "anotherClientsProject", associate(invoice, marcos), {}, 422, "project_id" },
             Case {
                 "anotherCompanysProject", associate(invoice, bobsProject), {}, 422, "project_id" },
             Case { "withoutTheRight", associate(invoice, kitchen), sam, 403, nullptr },
             Case { "toItsClientsProject", associate(invoice, kitchen), {}, 200, nullptr },
             Case { "alreadyAProjects", associate(invoice, kitchen), {}, 422, "entity_id" },
         }) {
        SCOPED_TRACE(each.name);
        const Reply reply = post(u"/quickbooks/associate-project"_s, each.body, each.who);
        EXPECT_EQ(reply.status, each.status) << reply.bytes.toStdString();
        if (each.refusedKey)
            EXPECT_TRUE(reply.json["errors"].contains(each.refusedKey))
                << reply.bytes.toStdString();
    }
    // Reads the invoice back to confirm that it kept the first project after the repeated request.
    EXPECT_EQ(
        text(get(u"/invoices/"_s + QString::fromStdString(invoice)).data()["project_id"]), kitchen);
    const std::string bobsInvoice = made("/invoices",
        Json { { "client_id", bobsClient }, { "status", "sent" }, { "total", 80 } }, bob);
    // Bob's invoice has no project either, so it is refused only for belonging to another company.
    // The error names the document, as the project is Ann's own.
    const Reply foreign = post(u"/quickbooks/associate-project"_s, associate(bobsInvoice, kitchen));
    EXPECT_EQ(foreign.status, 422);
    EXPECT_TRUE(foreign.json["errors"].contains("entity_id"));
}

} // namespace

} // namespace quickbookstest
