/*
 * Creates, changes, lists and sums a company's invoices, and makes invoices out of its orders.
 * Each way of making one ends in `create`, which checks the fields, works the amounts out, gives
 * the number and raises the automation event. A change goes through `update`, which applies the
 * same figures to the stored invoice merged with the new fields. After writing, the methods read
 * the record again, and the answers for a single invoice mostly pass through `asShown`, which adds
 * the project, the billed parties and the payment plan.
 */
#include "backend/billing/invoices.h"

#include "backend/projects/stage_automation.h"

#include "backend/billing/balances.h"
#include "backend/billing/billed_parties.h"
#include "backend/billing/invoice_totals.h"
#include "backend/billing/job_money.h"
#include "backend/billing/money_words.h"
#include "backend/quotes/quote_figures.h"
#include "backend/quotes/sales_support.h"
#include "backend/server/company_documents.h"
#include "backend/server/json_text.h"
#include "backend/server/references.h"
#include "backend/server/session.h"
#include "backend/team/rights.h"

#include <QDate>

#include <algorithm>
#include <map>

using namespace Qt::StringLiterals;

namespace backend {

// The map runs in alphabetical order and only a higher count replaces the leader, so a tie goes to
// the first code: two invoices in BRL and two in USD give BRL. No invoices give USD.
std::string mostWrittenCurrency(const std::vector<Json> &invoices)
{
    std::map<std::string, int> written;
    for (const Json &invoice : invoices)
        ++written[currencyOf(invoice)];
    std::string most = "USD";
    int times = 0;
    for (const auto &[currency, count] : written) {
        if (count > times) {
            most = currency;
            times = count;
        }
    }
    return most;
}

namespace {

const char *const kInvoices = "invoices";
constexpr int kDefaultTermDays = 30;

// Members only the server sets: what is paid follows the payments, numbers are given once.
const char *const kInvoiceServerOwned[] = { "total_paid", "balance_due", "credit_amount", "paid_at",
    "invoice_number", "sequence_number", "payment_plan" };

// Only the first ten characters are read, so a date with a time works as well: "2024-01-31T10:00"
// plus 30 days is "2024-03-01". A text that is no date gives an empty string.
std::string daysAfter(const std::string &date, int days)
{
    return QDate::fromString(QString::fromStdString(date.substr(0, 10)), Qt::ISODate)
        .addDays(days)
        .toString(Qt::ISODate)
        .toStdString();
}

// Both cases pass, "usd" as well as "USD"; the test is of the form alone, not of whether such a
// currency exists.
bool isCurrencyCode(const Json &value)
{
    if (!value.is_string())
        return false;
    const std::string code = value.get<std::string>();
    return code.size() == 3 && std::all_of(code.begin(), code.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    });
}

// Failures are gathered in `reader` and not thrown, so that a client sees them all at once. The
// caller has to call `throwIfFailed` before it relies on the fields.
void checkAmounts(FieldReader &reader, const Json &fields)
{
    for (const char *key : { "subtotal", "tax", "discount_amount", "total" }) {
        // Amounts written as text are kept as the client wrote them, as its reader reads them.
        const auto found = fields.find(key);
        if (found == fields.end() || found->is_null() || found->is_string())
            continue;
        if (!isAmount(*found))
            reader.fail(key,
                std::string("The ") + key + " must be a number from zero to below a trillion.");
    }
    for (const char *key : { "issue_date", "due_date" }) {
        if (fields.contains(key) && !isDateText(textOf(fields, key)))
            reader.fail(key, std::string("The ") + key + " must be a date.");
    }
    // The invoice is written and summed in one currency, named by its code.
    if (const auto currency = fields.find("currency");
        currency != fields.end() && !currency->is_null() && !isCurrencyCode(*currency))
        reader.fail("currency", "The currency must be a three-letter code such as USD.");
    // An empty array passes, as `all_of` holds for no items: that is an invoice without lines,
    // whose given total stands.
    if (const auto items = fields.find("line_items"); items != fields.end()) {
        const bool valid
            = items->is_array() && std::all_of(items->begin(), items->end(), [](const Json &item) {
                  return item.is_object() && item.contains("description")
                      && item["description"].is_string();
              });
        if (!valid)
            reader.fail("line_items", "Each line item needs a description.");
    }
}

// An order's lines as an invoice's: each at its quantity and price, and a line's own discount
// as a discount line after it, taxed as the line is, so that the invoice's lines add up to what
// the order charged for them and its tax is taken on that.
Json invoiceLines(const Json &order)
{
    Json lines = Json::array();
    for (const Json &item : order.value("line_items", Json::array())) {
        if (!item.is_object())
            continue;
        // The name stands in for a missing description, and "Item" for both, so that no line of
        // the invoice prints blank.
        std::string description = textOf(item, "description");
        if (description.empty())
            description = textOf(item, "name");
        if (description.empty())
            description = "Item";
        const documentfigures::Line line = quoteLineOf(item);
        const Json taxable = item.value("is_taxable", Json(true));
        Json invoiceLine { { "description", description }, { "quantity", line.qty },
            { "unit_price", line.unitPrice },
            { "total", roundedToCents(line.qty * line.unitPrice) }, { "is_taxable", taxable } };
        // The quantity keeps what it counts, so that the document prints "42.5 sq ft".
        if (const std::string unit = textOf(item, "unit"); !unit.empty())
            invoiceLine["unit"] = unit;
        // The rate the order taxed it at, which the invoice's tax line names.
        if (line.taxable && line.taxRate > 0)
            invoiceLine["tax_rate"] = line.taxRate;
        lines.push_back(std::move(invoiceLine));
        // In cents: a difference of two amounts in floating point is no amount of money.
        const double off
            = documentfigures::fromCents(documentfigures::toCents(line.qty * line.unitPrice)
                - documentfigures::lineTotalOf(line));
        // Two at 50.00 whose `lineTotalOf` is 90.00 give a line of 100.00 and, since 10000 - 9000
        // is 1000 cents, a discount line of -10.00. A line without a discount adds nothing here.
        if (off > 0)
            lines.push_back(Json { { "description", "Discount on " + description },
                { "quantity", 1 }, { "unit_price", -off }, { "total", -off },
                { "tax_category", "discount" }, { "is_taxable", taxable } });
    }
    return lines;
}

// With a quantity of 1 the price and the line's total are the same, so the invoice's lines add up
// to exactly `amount`. It is marked untaxed; any tax is set on the invoice by the caller.
Json singleLine(const std::string &description, double amount)
{
    return Json::array({ Json { { "description", description }, { "quantity", 1 },
        { "unit_price", amount }, { "total", amount }, { "is_taxable", false } } });
}

// The status alone decides; the balance is not looked at.
bool isOutstanding(const Json &invoice)
{
    const std::string status = textOf(invoice, "status");
    return status == "sent" || status == "partially_paid" || status == "overdue";
}

// Judged by the day and the balance, so a "sent" invoice past its day counts before anything has
// changed its status. ISO dates sort as text, and an invoice due today is not overdue yet.
bool isOverdue(const Json &invoice)
{
    return isOutstanding(invoice) && amountOf(invoice, "balance_due") > 0
        && textOf(invoice, "due_date").substr(0, 10) < todayText();
}

// An invoice billed to an account names one of the company's accounts.
void checkBillTo(FieldReader &reader, Records &records, std::int64_t companyId, const Json &invoice)
{
    // Other ways of billing pass unchecked. `update` hands in the merged invoice, because a change
    // may bring only one of the two members.
    if (textOf(invoice, "bill_to_type") != "account")
        return;
    const auto account = idOf(invoice, "bill_to_account_id");
    if (!account || !records.find(scopeOf(companyId, "accounts"), *account))
        reader.fail("bill_to_account_id", "Choose an account of the company to bill.");
}

// The company's invoice setting `key`, `fallback` while it has set none.
std::string invoiceSetting(
    Database &db, std::int64_t companyId, const char *key, const char *fallback)
{
    const std::optional<Json> settings = loadCompanyDocument(db, companyId, "settings/invoice");
    const std::string chosen = settings && settings->is_object() ? textOf(*settings, key) : "";
    return chosen.empty() ? fallback : chosen;
}

// The refusal carries the invoice that was found, so that the client can show it instead of asking
// again.
ApiError invoiceExists(const Json &invoice)
{
    ApiError error(422, "invoice_exists", "Invoice already exists for this order");
    error.extra["error"] = "Invoice already exists for this order";
    error.extra["invoice"] = invoice;
    return error;
}

} // namespace

Response Invoices::paymentLink(
    const Session &session, const QString &projectId, const Request &request)
{
    requirePermission(session, "payments.create");
    const std::int64_t companyId = requireCompany(session);
    const auto id = parseId(projectId);
    if (!id)
        throw ApiError::notFound();
    const Json project = requireRecord(_records, scopeOf(companyId, "projects"), *id);
    const Json body = parseObjectBody(request.body);
    FieldReader reader(body);
    const auto amount = numberOf(body, "amount");
    // Rounded before it is tested: 0.004 comes to 0.00 and is refused as zero would be.
    if (!amount || roundedToCents(*amount) <= 0)
        reader.fail("amount", "The amount must be greater than zero.");
    const auto description = reader.optionalText("description", 2000);
    // `amount` may be empty up to here; the lines below dereference it and depend on this throw.
    reader.throwIfFailed();

    // No lines are given, so `create` keeps this total instead of working one out. The status
    // makes the invoice outstanding from the start.
    Json fields { { "status", "sent" }, { "project_id", project["id"] },
        { "total", roundedToCents(*amount) }, { "subtotal", roundedToCents(*amount) } };
    if (project.contains("client_id") && !project["client_id"].is_null())
        fields["client_id"] = project["client_id"];
    if (description && *description)
        fields["notes"] = **description;
    Response created = create(session, std::move(fields));
    const Json invoice = created.body["data"];
    return Response::ok(Json { { "invoice", invoice }, { "email_sent", false },
        { "message",
            "The invoice was created; online payment is not available on the local backend, so "
            "it carries no payment link." } });
}

Response Invoices::create(const Session &session, Json fields)
{
    const std::int64_t companyId = requireCompany(session);
    requireReferences(_db, _records, companyId, fields);
    FieldReader reader(fields);
    checkAmounts(reader, fields);
    // Asking `value` for a string throws on a member of another type. A status that is not text
    // therefore becomes an empty one, which the next check refuses as a field error; a missing one
    // becomes a draft.
    const std::string status = fields.value("status", Json("draft")).is_string()
        ? fields.value("status", std::string("draft"))
        : std::string();
    if (status != "draft" && status != "sent")
        reader.fail("status", "A new invoice is a draft or sent.");
    checkBillTo(reader, _records, companyId, fields);
    reader.throwIfFailed();
    const Json figured = withAmountsFromLines(fields);
    // Compares what the client sent with what the lines give, so it has to run before `fields` is
    // overwritten with the figured amounts.
    requireInvoiceFiguresFollow(fields, figured);
    fields = figured;

    // What is paid and due is summed below; a number the client brings (an imported invoice)
    // is kept, others get the next one. Members stay where the client put them.
    if (textOf(fields, "invoice_number").empty()) {
        // Drawn only once the checks above have passed, so a refused invoice does not use up a
        // number.
        const DocumentNumber number = nextDocumentNumber(_db, companyId, kInvoiceNumbers);
        fields["invoice_number"] = number.text;
        fields["sequence_number"] = number.sequence;
    }
    fields["status"] = status;
    if (!fields.contains("issue_date"))
        fields["issue_date"] = todayText();
    // Counts from the issue date, which therefore has to be filled in first: issued on 2024-03-01,
    // the invoice is due on 2024-03-31.
    if (!fields.contains("due_date"))
        fields["due_date"] = daysAfter(textOf(fields, "issue_date"), kDefaultTermDays);
    fields["currency"] = documentCurrency(_db, companyId, fields);
    if (!fields.contains("line_items"))
        fields["line_items"] = Json::array();
    if (!fields.contains("total"))
        fields["total"] = 0;
    const Json created = _records.insert(scopeOf(companyId, kInvoices), fields);
    _automation.onEvent(&session, companyId, idOf(created, "project_id"), "invoice_created");
    // Read again after the insert and the event, so that the answer shows the invoice as both have
    // left it, not as it was sent.
    Response response = Response::ok(
        requireRecord(_records, scopeOf(companyId, kInvoices), recordId(created)), 201);
    response.body["message"] = "Created";
    return response;
}

std::optional<Response> Invoices::list(std::int64_t companyId, const Request &request)
{
    const bool overdue
        = request.queryValue(u"overdue"_s) == u"true" || request.queryValue(u"overdue"_s) == u"1";
    const bool unpaid
        = request.queryValue(u"unpaid"_s) == u"true" || request.queryValue(u"unpaid"_s) == u"1";
    // An empty result means that neither filter was asked for, and leaves the listing to the
    // caller.
    if (!overdue && !unpaid)
        return std::nullopt;
    ListQuery query;
    for (const char *key : { "client_id", "project_id" }) {
        const QString value = request.queryValue(QString::fromLatin1(key));
        if (!value.isEmpty())
            query.equals.emplace_back(key, toStd(value));
    }
    query.search = toStd(request.queryValue(u"search"_s).trimmed().left(200));
    // The limit bounds the invoices read, before the overdue or unpaid test picks among them.
    query.limit = 1000;
    std::vector<Json> matching;
    for (Json &invoice : _records.list(scopeOf(companyId, kInvoices), query).items) {
        // Overdue wins when both are asked for, which loses nothing: an overdue invoice is an
        // outstanding one too. Only matches are given their project and parties, as each takes
        // further lookups.
        if (overdue ? isOverdue(invoice) : isOutstanding(invoice))
            matching.push_back(withBilledParties(
                _records, companyId, withInvoiceProject(_records, companyId, std::move(invoice))));
    }
    // Paged last, so that pages and counts are those of the matching invoices.
    return pageOf(std::move(matching), request);
}

Response Invoices::read(std::int64_t companyId, std::int64_t invoiceId)
{
    return Response::ok(
        asShown(companyId, requireRecord(_records, scopeOf(companyId, kInvoices), invoiceId)));
}

Json Invoices::ofOrder(std::int64_t companyId, std::int64_t orderId)
{
    Json invoices = Json::array();
    for (Json &invoice :
        recordsWhere(_records, scopeOf(companyId, kInvoices), "order_id", std::to_string(orderId)))
        invoices.push_back(asShown(companyId, std::move(invoice)));
    return invoices;
}

Response Invoices::update(std::int64_t companyId, std::int64_t invoiceId, Json body)
{
    requireSomeChange(body);
    requireReferences(_db, _records, companyId, body);
    FieldReader reader(body);
    checkAmounts(reader, body);
    // "paid", "partially_paid" and "overdue" cannot be set by hand. The failure is only noted here
    // and thrown further down with the other field errors.
    if (body.contains("status")) {
        static const std::vector<std::string> kSettable = { "draft", "sent", "cancelled" };
        const std::string status = textOf(body, "status");
        if (std::find(kSettable.begin(), kSettable.end(), status) == kSettable.end())
            reader.fail("status",
                "The status follows the payments; it can be draft, sent or "
                "cancelled.");
    }
    const Json invoice = requireRecord(_records, scopeOf(companyId, kInvoices), invoiceId);
    // The money on an invoice stays accounted for: a cancelled one takes no payments, so those
    // it has are refunded or moved to another invoice first.
    if (const double paid = amountOf(invoice, "total_paid"); textOf(body, "status") == "cancelled"
        && textOf(invoice, "status") != "cancelled" && paid > 0) {
        // Thrown at once, ahead of the field errors gathered so far. Sending "cancelled" for an
        // invoice that already is does not come here.
        throw heldMoneyRefusal("invoice_has_payments",
            spokenMoney(moneywords::kInvoiceHoldsMoney, textOf(invoice, "invoice_number"), paid,
                currencyOf(invoice)),
            invoice, "invoice_number", paid);
    }
    Json changes = body;
    // Dropped silently and not refused, so a client may send back a whole invoice as it read it,
    // `payment_plan` included.
    for (const char *key : kInvoiceServerOwned)
        changes.erase(key);
    // The merge replaces whole members: a `line_items` in the change takes the place of all the
    // stored lines and is not joined with them.
    Json merged = invoice;
    merged.update(changes);
    // Looked at only when the billing changes, so that an edit of the notes is not refused because
    // the billed account has since been removed.
    if (changes.contains("bill_to_type") || changes.contains("bill_to_account_id"))
        checkBillTo(reader, _records, companyId, merged);
    reader.throwIfFailed();
    // Without lines the total stands, but for a subtotal changed alone, which the total follows.
    if (changes.contains("subtotal") && !changes.contains("total"))
        merged.erase("total");
    // An invoice without lines at subtotal 100, tax 10 and total 110 that is sent a subtotal of
    // 200 has lost its old total by now, so the new one follows as 210.
    const Json summed = withAmountsFromLines(merged);
    // Only the members sent are compared. With lines, a subtotal or total that contradicts them is
    // refused here instead of being replaced unnoticed.
    requireInvoiceFiguresFollow(changes, summed);
    // A change of the lines, the tax, the discount or (without lines) the subtotal or the total
    // works the invoice's amounts out again.
    if (changes.contains("line_items") || changes.contains("tax")
        || changes.contains("discount_amount") || changes.contains("subtotal")
        || changes.contains("total")) {
        // Only what differs from the stored invoice is added to the write. The lines are among the
        // keys because their totals were filled in again as well.
        for (const char *key : { "line_items", "subtotal", "tax", "discount_amount", "total" })
            if (summed.contains(key) && summed[key] != invoice.value(key, Json()))
                changes[key] = summed[key];
    }
    const double paid = amountOf(invoice, "total_paid");
    // Tested after the summing, since a change of lines can lower the total without naming it.
    // With 50.00 paid, a total of 50.00 passes and 49.99 is refused.
    if (changes.contains("total") && roundedToCents(amountOf(changes, "total")) < paid)
        throw ApiError(422, "total_below_paid", "The total cannot be less than what was paid.",
            { { "total", "The total cannot be less than what was paid." } });
    // Billed for another order, what was paid on the invoice itself goes with it, and the job's
    // rule weighs it there.
    _records.update(scopeOf(companyId, kInvoices), invoiceId, changes);
    return Response::ok(
        asShown(companyId, requireRecord(_records, scopeOf(companyId, kInvoices), invoiceId)));
}

// Makes one of three invoices: a deposit one in "deposit_first" mode, the final one when "full"
// finds a deposit invoice, or else a full one. With an order of 1000 plus 100 tax and a deposit of
// 550, spread proportionally, the deposit invoice is 500 plus 50 tax and the final one 500 plus 50
// tax, together the order's 1100. The session must name a company, as it is dereferenced
// unchecked.
Response Invoices::fromOrder(const Session &session, std::int64_t orderId, const Json &body)
{
    const std::int64_t companyId = *session.companyId;
    const std::string mode = body.value("mode", Json("full")).is_string()
        ? body.value("mode", std::string("full"))
        : std::string();
    if (mode != "full" && mode != "deposit_first")
        throw refusal("mode", "The mode is full or deposit_first.");
    const Json order = requireRecord(_records, scopeOf(companyId, "orders"), orderId);
    if (textOf(order, "status") == "cancelled")
        throw refusal("order", "A cancelled order is not invoiced.");

    double depositsInvoiced = 0.0;
    std::optional<Json> depositInvoice;
    for (const Json &invoice : recordsWhere(
             _records, scopeOf(companyId, kInvoices), "order_id", std::to_string(orderId))) {
        if (textOf(invoice, "status") == "cancelled")
            continue;
        // Cancelled invoices were passed over, so an order can be invoiced anew after a
        // cancellation. Of the rest only a deposit invoice lets the work go on, and then only in
        // "full" mode; this keeps an order from being billed twice.
        if (textOf(invoice, "invoice_type") != "deposit" || mode == "deposit_first")
            throw invoiceExists(invoice);
        depositsInvoiced += amountOf(invoice, "total");
        depositInvoice = invoice;
    }

    const double orderTotal = roundedToCents(amountOf(order, "total"));
    const double orderTax = roundedToCents(amountOf(order, "tax"));
    const bool taxOnTheLast = effectiveTaxAllocation(companyId, order) == "last_invoice";
    // The billing members come first and the order's are laid over them. `order_id` is written as
    // text, the form in which the lookups by order ask for it.
    Json fields = billToOf(_records, companyId, order);
    fields.update(Json { { "order_id", std::to_string(orderId) },
        { "order_number", order.value("number", Json()) },
        { "project_id", order.value("project_id", Json()) },
        { "po_number", order.value("po_number", Json()) },
        { "currency", documentCurrency(_db, companyId, order) },
        { "parent_order_total", orderTotal } });
    // The prices of a tax-inclusive order hold its tax: the invoice's total is its lines'.
    if (order.value("tax_inclusive", Json(false)) == Json(true))
        fields["tax_inclusive"] = true;
    const bool holdsTax = flagOf(order, "tax_inclusive");
    if (mode == "deposit_first") {
        const double deposit = requiredDeposit(order);
        // The deposit has to lie strictly between zero and the total: one as large as the order
        // would leave nothing for a final invoice.
        if (deposit <= 0 || deposit >= orderTotal)
            throw refusal("mode", "The order has no deposit to invoice first.");
        // Spread proportionally, the deposit carries its share of the tax; with all the tax on
        // the last invoice it carries none.
        const double tax = taxOnTheLast || orderTotal <= 0
            ? 0.0
            : documentfigures::fromCents(documentfigures::percentOf(
                documentfigures::toCents(orderTax), deposit * 100 / orderTotal));
        // For an order of 1100 holding 100 tax, a deposit of 550 is 50 percent and carries 50 tax.
        // The line is then 500, to which the tax is added again; with tax-inclusive prices it
        // stays 550, since no tax is added on top.
        const double net = holdsTax ? deposit : roundedToCents(deposit - tax);
        fields["invoice_type"] = "deposit";
        fields["line_items"] = singleLine("Deposit for order " + textOf(order, "number"), net);
        fields["subtotal"] = net;
        fields["tax"] = tax;
        // `create` works the total out of the line and the tax and refuses a difference of a cent,
        // so these amounts have to agree: 500 plus 50 is the 550 asked for.
        fields["total"] = deposit;
    } else if (depositInvoice) {
        const double depositTax = roundedToCents(amountOf(*depositInvoice, "tax"));
        // The deposit before its tax, by the same rule that built its line. It is credited net
        // because the final invoice states its own tax apart.
        const double depositNet
            = holdsTax ? depositsInvoiced : roundedToCents(depositsInvoiced - depositTax);
        const double discount = roundedToCents(amountOf(order, "discount_amount"));
        const std::string number = textOf(*depositInvoice, "invoice_number");
        fields["invoice_type"] = "final";
        // What the deposit invoice has not billed yet: 50 of 100 when spread, or all 100 when the
        // deposit carried none.
        fields["tax"] = roundedToCents(orderTax - depositTax);
        // The display mode counts only when the tax is on the last invoice; spread proportionally,
        // the final invoice lists the order's lines whatever the mode. Here an order of 1000 plus
        // 100 tax with 550 invoiced gives one line of 450, and 550 with the tax.
        if (taxOnTheLast && effectiveDisplayMode(companyId, order) == std::string("simple")) {
            // Only the balance: what the order charges before tax, less the deposit's.
            fields["line_items"] = singleLine(
                "Balance of order " + textOf(order, "number") + " after deposit invoice " + number,
                roundedToCents(amountOf(order, "subtotal") - depositNet));
            // The order's subtotal is already less its discount, which is why the case of an order
            // without lines adds it back. Taking it off here as well would count it twice.
            fields["discount_amount"] = 0;
        } else {
            // The gross lines, the deposit credited.
            Json lines = invoiceLines(order);
            // The order's lines stay at their full amounts and this negative line takes the
            // deposit off: lines of 1000, less 500, plus 50 tax leave 550 to pay.
            lines.push_back(Json { { "description", "Less deposit invoiced (" + number + ")" },
                { "quantity", 1 }, { "unit_price", -depositNet }, { "total", -depositNet },
                { "is_taxable", false } });
            fields["line_items"] = std::move(lines);
            fields["discount_amount"] = discount;
        }
    } else {
        fields["invoice_type"] = "full";
        fields["line_items"] = invoiceLines(order);
    }
    if (mode != "deposit_first" && !depositInvoice) {
        // The order's discount and tax; the subtotal and the total follow from the lines, or
        // stand as the order has them when it has none.
        const double discount = amountOf(order, "discount_amount");
        fields["tax"] = orderTax;
        fields["discount_amount"] = roundedToCents(discount);
        // Without lines `create` keeps the total it is given. The subtotal has to be the one
        // before the discount, so an order with a subtotal of 90 after a discount of 10 is written
        // as 100.
        if (fields["line_items"].empty()) {
            fields["subtotal"] = roundedToCents(amountOf(order, "subtotal") + discount);
            fields["total"] = orderTotal;
        }
    }
    // What was paid toward the order or its quote lands on it as the job's rule places it.
    return create(session, std::move(fields));
}

// The order's own choice comes first, then the company's setting, then "proportional".
std::string Invoices::effectiveTaxAllocation(std::int64_t companyId, const Json &order)
{
    const std::string own = textOf(order, "tax_allocation_strategy");
    return own.empty() ? invoiceSetting(_db, companyId, "tax_allocation_strategy", "proportional")
                       : own;
}

std::string Invoices::effectiveDisplayMode(std::int64_t companyId, const Json &order)
{
    const std::string own = textOf(order, "invoice_display_mode");
    return own.empty() ? invoiceSetting(_db, companyId, "invoice_display_mode", "simple") : own;
}

// Meant to run after a payment has been stored and the invoice's status brought up to date: it
// reads the status from the record and does nothing until that is "paid". The other cases that do
// not apply also end quietly, since a payment must not fail over them.
void Invoices::billTheRestOnceTheDepositIsPaid(std::int64_t companyId, const Json &payment)
{
    const auto invoiceId = idOf(payment, "invoice_id");
    const auto paid
        = invoiceId ? _records.find(scopeOf(companyId, kInvoices), *invoiceId) : std::nullopt;
    if (!paid || textOf(*paid, "invoice_type") != "deposit" || textOf(*paid, "status") != "paid")
        return;
    const auto orderId = idOf(*paid, "order_id");
    const auto order
        = orderId ? _records.find(scopeOf(companyId, "orders"), *orderId) : std::nullopt;
    if (!order || textOf(*order, "status") == "cancelled"
        || effectiveTaxAllocation(companyId, *order) != "last_invoice")
        return;
    // A final or full invoice that is not cancelled ends it here. Without this test a further call
    // would reach `fromOrder` and throw its refusal of a second invoice.
    for (const Json &invoice :
        recordsWhere(_records, scopeOf(companyId, kInvoices), "order_id", std::to_string(*orderId)))
        if (textOf(invoice, "status") != "cancelled"
            && textOf(invoice, "invoice_type") != "deposit")
            return;
    // The order's invoices come one after the other: the final one, with the tax, once the
    // deposit is paid.
    Session session;
    // Only the company is set, which is what `fromOrder` and `create` read from the session
    // themselves.
    session.companyId = companyId;
    // "full" finds the paid deposit invoice and so makes the final one, not a second bill for the
    // whole order.
    fromOrder(session, *orderId, Json { { "mode", "full" } });
}

Response Invoices::activate(std::int64_t companyId, std::int64_t invoiceId)
{
    const Json invoice = requireRecord(_records, scopeOf(companyId, kInvoices), invoiceId);
    // Any other status would be overwritten with "sent" below, and a paid invoice would look
    // unpaid again.
    if (textOf(invoice, "status") != "draft")
        throw refusal("status", "Only a draft invoice can be activated.");
    _records.update(scopeOf(companyId, kInvoices), invoiceId, Json { { "status", "sent" } });
    return Response::ok(
        asShown(companyId, requireRecord(_records, scopeOf(companyId, kInvoices), invoiceId)));
}

Response Invoices::remove(std::int64_t companyId, std::int64_t userId, std::int64_t invoiceId)
{
    requireRecord(_records, scopeOf(companyId, kInvoices), invoiceId);
    // Money paid on the invoice itself keeps it out of the trash until it is refunded or moved
    // (the job's rule refuses it); what was paid toward its order or its quote counts there
    // still, and goes to the invoice made in its place.
    _records.remove(scopeOf(companyId, kInvoices), invoiceId, userId);
    return Response::message(u"Deleted"_s);
}

Response Invoices::payments(std::int64_t companyId, std::int64_t invoiceId)
{
    // Called for its refusal alone, so that an unknown invoice is not answered with an empty list
    // of payments.
    requireRecord(_records, scopeOf(companyId, kInvoices), invoiceId);
    return Response::ok(Json(recordsWhere(
        _records, scopeOf(companyId, "payments"), "invoice_id", std::to_string(invoiceId))));
}

Response Invoices::stats(std::int64_t companyId, const Request &request)
{
    const std::string from = toStd(request.queryValue(u"date_from"_s));
    const std::string to = toStd(request.queryValue(u"date_to"_s));
    const std::string salesperson = toStd(request.queryValue(u"salesperson"_s));
    Json byStatus = Json::object();
    // Each entry exists from the start, so a client finds zeros and not missing members when no
    // invoice falls under it.
    for (const char *status :
        { "draft", "sent", "partially_paid", "paid", "cancelled", "outstanding", "overdue" })
        byStatus[status] = Json { { "amount", 0.0 }, { "count", 0 } };
    // Rounded at each step, so that the errors of adding in floating point do not build up over
    // many invoices.
    auto add = [&byStatus](const char *status, double amount) {
        Json &entry = byStatus[status];
        entry["amount"] = roundedToCents(entry["amount"].get<double>() + amount);
        entry["count"] = entry["count"].get<int>() + 1;
    };
    double total = 0.0;
    double paid = 0.0;
    int count = 0;
    ListQuery query;
    query.limit = 100000;
    const std::vector<Json> invoices = _records.list(scopeOf(companyId, kInvoices), query).items;
    // One currency is settled on before the loop: the company's, or, while it has none, the one
    // its invoices use most.
    const std::string currency
        = companyCurrency(_db, companyId).value_or(mostWrittenCurrency(invoices));
    for (const Json &invoice : invoices) {
        // Compared as text on the day alone, with both ends included: an invoice issued at
        // "2024-03-31T18:00" falls within a `date_to` of 2024-03-31. One without an issue date is
        // left out as soon as `date_from` is given.
        const std::string issued = textOf(invoice, "issue_date").substr(0, 10);
        if ((!from.empty() && issued < from) || (!to.empty() && issued > to))
            continue;
        if (!salesperson.empty() && textOf(invoice, "salesperson_id") != salesperson
            && textOf(invoice, "salesperson_name") != salesperson)
            continue;
        // Amounts of two currencies add up to nothing: the figures are those of the company's.
        if (currencyOf(invoice) != currency)
            continue;
        const std::string status = textOf(invoice, "status");
        const double amount = amountOf(invoice, "total");
        total += amount;
        paid += amountOf(invoice, "total_paid");
        ++count;
        if (byStatus.contains(status))
            add(status.c_str(), amount);
        // These entries overlap the ones by status and are not meant to add up with them: an
        // invoice of 100 with 40 paid puts 100 under "partially_paid" and its balance of 60 under
        // "outstanding".
        if (isOutstanding(invoice))
            add("outstanding", amountOf(invoice, "balance_due"));
        if (isOverdue(invoice))
            add("overdue", amountOf(invoice, "balance_due"));
    }
    return Response::ok(Json { { "currency", currency }, { "total", roundedToCents(total) },
        { "total_invoices", count }, { "total_paid", roundedToCents(paid) },
        { "by_status", std::move(byStatus) } });
}

// The members added here are for the answer and are not written back. `update` drops
// `payment_plan` from what a client returns, so a shown plan does not end up stored on the
// invoice.
Json Invoices::asShown(std::int64_t companyId, Json invoice)
{
    invoice = withBilledParties(
        _records, companyId, withInvoiceProject(_records, companyId, std::move(invoice)));
    const auto plans = recordsWhere(_records, scopeOf(companyId, "payment-plans"), "invoice_id",
        invoice["id"].get<std::string>());
    if (plans.empty())
        return invoice;
    // When several plans name the invoice, the last one listed is shown.
    Json plan = withInstallments(_records, companyId, plans.back());
    invoice["payment_plan"] = std::move(plan);
    return invoice;
}

} // namespace backend
