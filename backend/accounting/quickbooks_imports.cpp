/*
 * Brings QuickBooks customers and invoices over as local clients and orders, and ties documents to
 * projects. Both imports run in the same order: requireUnmapped checks the pretend record, the
 * local record is inserted, and then the mappings class links the two, as it looks the local
 * record up by id. The contents come mainly from the request body, while the pretend record
 * supplies the identity and, for an invoice, the customer. Invoice sums are worked out in whole
 * cents.
 */
#include "backend/accounting/quickbooks_imports.h"

#include "backend/quotes/sales_support.h"
#include "backend/server/clock.h"

using namespace Qt::StringLiterals;

namespace backend {

namespace {

// An order line of a QuickBooks invoice line: its item or description, quantity and price; a
// line of an amount alone is one of that amount.
Json importedOrderLine(const Json &line)
{
    // The unit price decides how the line is read. A `unitPrice` of 12.50 with a `qty` of 3 totals
    // 37.50, and a missing quantity counts as 1. Without a unit price, an `amount` of 80 becomes
    // one piece at 80, and a given quantity is ignored.
    const bool priced = numberOf(line, "unitPrice").has_value();
    const double quantity = priced ? numberOf(line, "qty").value_or(1) : 1;
    const double price = priced ? amountOf(line, "unitPrice") : amountOf(line, "amount");
    std::string name = textOf(line, "itemName");
    if (name.empty())
        name = textOf(line, "description");
    // Worked out from quantity and price, so a priced line's own `amount` plays no part.
    const documentfigures::Cents total = documentfigures::lineTotalOf(
        documentfigures::Line { .qty = quantity, .unitPrice = price });
    return Json { { "name", name }, { "description", line.value("description", Json(name)) },
        { "qty", quantity }, { "quantity", quantity }, { "unit_price", price },
        { "total", documentfigures::fromCents(total) } };
}

} // namespace

// Finds the pretend record the body names under `key` and returns it if its `linkKey` is absent or
// null. A missing id and an unknown one get the same error. It runs before anything is inserted,
// so a refused import leaves no stray client or order behind.
Json QuickBooksImports::requireUnmapped(std::int64_t companyId, const char *kind, const char *key,
    const char *linkKey, const Json &body)
{
    const auto id = idOf(body, key);
    const auto pretend = id ? _books.find(companyId, kind, *id) : std::nullopt;
    if (!pretend)
        throw ApiError::validation({ { key, "The QuickBooks company has no record of this id." } });
    if (!(*pretend).value(linkKey, Json()).is_null())
        throw ApiError::validation({ { key, "This QuickBooks record is mapped already." } });
    return *pretend;
}

Response QuickBooksImports::importCustomer(const Session &session, const Json &body)
{
    const std::int64_t companyId = *session.companyId;
    const Json customer = requireUnmapped(
        companyId, QuickBooksBooks::kCustomers, "quickbooks_customer_id", "local_client_id", body);
    Json fields { { "name", body["name"] }, { "source", "quickbooks" } };
    // Empty details are left off the client instead of being stored as empty text.
    for (const char *key : { "email", "phone", "cell", "city", "state", "address" }) {
        if (const std::string given = textOf(body, key); !given.empty())
            fields[key] = given;
    }
    const Json client = _records.insert(scopeOf(companyId, "clients"), fields);
    const Response mapped = _mappings.create(companyId, u"customers"_s,
        Json { { "client_id", client["id"] }, { "quickbooks_customer_id", customer["id"] } });
    // The mapping row is taken from the answer create() already built, so both imports show it as
    // the mapping list does.
    return Response::ok(Json { { "client", client }, { "mapping", mapped.body["data"] } }, 201);
}

Response QuickBooksImports::associateProject(std::int64_t companyId, const Json &body)
{
    const std::string kind = textOf(body, "entity_type");
    // Any type other than quote and invoice is looked up among the payments. `invoice` means the
    // local `invoices` collection here, whereas the mappings link QuickBooks invoices to `orders`.
    const char *collection = kind == "quote" ? "quotes"
        : kind == "invoice"                  ? "invoices"
                                             : "payments";
    const RecordScope documents = scopeOf(companyId, collection);
    const auto documentId = idOf(body, "entity_id");
    const auto document = documentId ? _records.find(documents, *documentId) : std::nullopt;
    const auto projectId = idOf(body, "project_id");
    const auto project
        = projectId ? _records.find(scopeOf(companyId, "projects"), *projectId) : std::nullopt;
    // Document and project are checked independently, so one answer can name errors on both ids.
    FieldErrors errors;
    // Only a document without a project is tied here: moving one is its own page's edit.
    if (!document)
        errors.emplace_back("entity_id", "No record of this company has this id.");
    else if (idOf(*document, "project_id"))
        errors.emplace_back("entity_id", "This document belongs to a project already.");
    // The clients are compared when the document has one: a document of client 7 is refused for a
    // project of client 9 or of no client, while a document without a client fits any project.
    if (!project)
        errors.emplace_back("project_id", "No project of this company has this id.");
    else if (document && idOf(*document, "client_id")
        && idOf(*document, "client_id") != idOf(*project, "client_id"))
        errors.emplace_back("project_id", "The project is another client's.");
    if (!errors.empty())
        throw ApiError::validation(std::move(errors));
    // With no errors both records were found, so the ids can be dereferenced.
    return Response::ok(*_records.update(
        documents, *documentId, Json { { "project_id", std::to_string(*projectId) } }));
}

Response QuickBooksImports::importInvoice(const Session &session, const Json &body)
{
    const std::int64_t companyId = *session.companyId;
    const Json invoice = requireUnmapped(
        companyId, QuickBooksBooks::kInvoices, "quickbooks_invoice_id", "local_order_id", body);
    const std::string number = textOf(body, "doc_number");
    const std::string customerName = textOf(body, "customer_name");
    Json lines = Json::array();
    for (const Json &line : body.value("line_items", Json::array()))
        lines.push_back(importedOrderLine(line));
    const documentfigures::Cents total = documentfigures::toCents(amountOf(body, "total_amount"));
    // An invoice sent without lines becomes a single line of the whole total, which leaves neither
    // tax nor discount below.
    if (lines.empty())
        lines.push_back(Json { { "name", "QuickBooks invoice #" + number },
            { "description", "QuickBooks invoice #" + number }, { "qty", 1 }, { "quantity", 1 },
            { "unit_price", documentfigures::fromCents(total) },
            { "total", documentfigures::fromCents(total) } });
    // Adds up the line totals in cents, so the sum gathers no floating-point error.
    documentfigures::Cents subtotal = 0;
    for (const Json &line : lines)
        subtotal += documentfigures::toCents(amountOf(line, "total"));
    // What the lines leave of the total is the invoice's tax, what they pass it by its discount.
    const documentfigures::Cents rest = total - subtotal;
    // At most one of tax and discount is above zero. Lines of 100.00 under a total of 110.00 leave
    // a rest of 1000 cents, a tax of 10.00; under a total of 90.00 the rest is -1000 cents, a
    // discount of 10.00. Subtotal plus tax minus discount thus equals the total.
    Json fields { { "name", customerName }, { "line_items", lines },
        { "subtotal", documentfigures::fromCents(subtotal) },
        { "tax", documentfigures::fromCents(std::max<documentfigures::Cents>(rest, 0)) },
        { "discount_amount",
            documentfigures::fromCents(std::max<documentfigures::Cents>(-rest, 0)) },
        { "total", documentfigures::fromCents(total) }, { "status", "active" },
        { "sale_date", body.contains("txn_date") ? body["txn_date"] : Json(nowText()) },
        { "payment_due_date", body.value("due_date", Json()) }, { "created_by", session.userId },
        { "source", "quickbooks" }, { "quickbooks_status", "exported" },
        { "quickbooks_id", std::to_string(recordId(invoice)) } };
    // Follows the stored invoice to its pretend customer, on to the client that customer is mapped
    // to, and checks that the client still exists. If a step finds nothing, the order is made
    // without a `client_id`.
    if (const auto customer = idOf(invoice, "customer_id")) {
        const auto pretend = _books.find(companyId, QuickBooksBooks::kCustomers, *customer);
        const auto client = pretend ? idOf(*pretend, "local_client_id") : std::nullopt;
        if (client && _records.find(scopeOf(companyId, "clients"), *client))
            fields["client_id"] = std::to_string(*client);
    }
    // Asked for after the checks above, so a refused import takes no order number.
    const DocumentNumber ordered = nextDocumentNumber(_db, companyId, kOrderNumbers);
    fields["number"] = ordered.text;
    fields["sequence_number"] = ordered.sequence;
    const Json order = _records.insert(scopeOf(companyId, "orders"), fields);
    const Response mapped = _mappings.create(companyId, u"invoices"_s,
        Json { { "order_id", order["id"] }, { "quickbooks_invoice_id", invoice["id"] } });
    return Response::ok(Json { { "order", order }, { "mapping", mapped.body["data"] } }, 201);
}

} // namespace backend
