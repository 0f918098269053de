/*
 * Makes orders from quotes or by hand, then reads, lists, changes, cancels, deletes and sums them
 * up, as JSON records of one company. The road from a quote runs through guards (no live order,
 * purchase order number, deposit, credit) that throw before the order is written, then builds its
 * fields, draws a number, inserts the record and may bill it through Invoices. Ordering on
 * acceptance takes that same road, and deletion goes through cancellation. Writes are followed by
 * a fresh read, so that answers show what is stored; withParties adds the billed parties, and
 * detailed builds on it with invoices, project and the quote's present state.
 */
#include "backend/quotes/orders.h"

#include "backend/billing/billed_parties.h"
#include "backend/billing/invoices.h"
#include "backend/billing/job_money.h"
#include "backend/billing/money_words.h"
#include "backend/projects/stage_automation.h"
#include "backend/quotes/order_boxes.h"
#include "backend/quotes/quote_approval_rule.h"
#include "backend/quotes/quote_figures.h"
#include "backend/quotes/quotes.h"
#include "backend/quotes/sales_support.h"
#include "backend/server/clock.h"
#include "backend/server/company_documents.h"
#include "backend/server/json_text.h"
#include "backend/server/references.h"
#include "backend/server/session.h"
#include "backend/team/rights.h"

#include <algorithm>
#include <set>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

// The company's invoice settings defer the invoice until the order is completed.
bool defersInvoices(Database &db, std::int64_t companyId)
{
    const std::optional<Json> settings = loadCompanyDocument(db, companyId, "settings/invoice");
    if (!settings || !settings->is_object())
        return false;
    // A missing document, a missing member or a value that is not a boolean all mean "do not
    // defer". The type is tested first because get<bool> throws on another type.
    const auto defer = settings->find("defer_invoice_until_completion");
    return defer != settings->end() && defer->is_boolean() && defer->get<bool>();
}

// The SQL in stats spells this collection name out by itself, so the two must change together.
const char *const kOrders = "orders";
// The page size when per_page is absent or no number. A number out of range is clamped instead:
// per_page=0 gives 1 and per_page=500 gives 100, not 15.
constexpr std::int64_t kDefaultOrdersPage = 15;
constexpr std::int64_t kMaxOrdersPage = 100;

// Falls back when the text is empty, not a whole number or too large for 64 bits. Zero and
// negative numbers pass through, so the caller must bound the result.
std::int64_t pageQueryNumber(const Request &request, const QString &key, std::int64_t fallback)
{
    bool ok = false;
    const std::int64_t value = request.queryValue(key).toLongLong(&ok);
    return ok ? value : fallback;
}

// A refusal of order creation: 422 with the markers the client reads beside the message.
ApiError orderRefusal(const std::string &code, const std::string &message, Json markers)
{
    ApiError error(422, code, message);
    // The markers replace the whole of `extra`, so the message has to be added after them or it
    // would be lost.
    error.extra = std::move(markers);
    error.extra["error"] = message;
    return error;
}

// The quote's lines as the order keeps them: each also under the names an invoice's line is read
// by, its `description` and `quantity`, so that an invoice written from the order's lines takes
// each at its quantity.
Json orderLines(Json lines)
{
    if (!lines.is_array())
        return lines;
    for (Json &line : lines) {
        if (!line.is_object())
            continue;
        // Only a missing key is filled: a line named "Door" without a description gets the
        // description "Door", while one that has the key keeps its value, even null.
        if (!line.contains("description") && line.contains("name"))
            line["description"] = line["name"];
        // The count is taken through quoteLineOf, the quote's own way of reading a line, rather
        // than from a raw member.
        if (!line.contains("quantity"))
            line["quantity"] = quoteLineOf(line).qty;
    }
    return lines;
}

// The quote's values that the order carries over.
Json orderFields(const Json &quote, const Json &body)
{
    Json order = Json::object();
    for (const char *key : { "project_id", "name", "currency", "subtotal", "tax", "discount_amount",
             "total", "tax_inclusive", "line_items", "tax_allocation_strategy",
             "invoice_display_mode", "price_list_id", "salesperson_id" }) {
        // A key the quote lacks stays absent instead of becoming null; fromQuote relies on this
        // when it tests whether a currency came along.
        if (const auto found = quote.find(key); found != quote.end())
            order[key] = *found;
    }
    if (order.contains("line_items"))
        order["line_items"] = orderLines(std::move(order["line_items"]));
    // The quote is const here, and a const operator[] does not add a missing key, so the quote
    // must be a stored record that has its id.
    order["quote_id"] = quote["id"];
    // A snapshot from the time of ordering. When a single order is read, detailed lays the quote's
    // current status and deposit over it, while the number and total stay as stored here.
    order["quote"] = Json { { "id", quote["id"] }, { "number", quote.value("number", Json()) },
        { "status", quote.value("status", Json("accepted")) },
        { "total", quote.value("total", Json(0)) } };
    // These terms come from the request, not from the quote; one the request leaves out is not set
    // here.
    for (const char *key : { "payment_terms", "deposit_required", "deposit_percentage",
             "deposit_amount", "installments_count", "po_number" }) {
        if (const auto found = body.find(key); found != body.end())
            order[key] = *found;
    }
    return order;
}

} // namespace

Response Orders::fromQuote(const Session &session, std::int64_t quoteId, const Json &body)
{
    // The session must already hold a company, since dereferencing an empty optional is undefined.
    const std::int64_t companyId = *session.companyId;
    // Going past the credit limit is an approval of its own.
    if (flagOf(body, "credit_limit_override"))
        requirePermission(session, "crm.approve_quotes");
    Json quote = requireRecord(_records, scopeOf(companyId, "quotes"), quoteId);
    // A copy, because `quote` is replaced below when a sent quote gets accepted and the test there
    // needs the status from before.
    const std::string status = textOf(quote, "status");
    if (status != "accepted" && status != "sent")
        throw refusal("quote", "Only an accepted or a sent quote can become an order.");
    // The four guards run before the acceptance, so a refused order leaves a sent quote as it was.
    requireNoOrder(companyId, quote);
    requirePurchaseOrder(companyId, quote, body);
    requireDeposit(companyId, quote, body);
    requireCredit(companyId, quote, body);
    // A sent quote is accepted by the order made from it, as its acceptance accepts it: over
    // another accepted quote of the project only once the user confirmed superseding it.
    if (status == "sent")
        quote = Quotes(_db, _records, _automation).accepted(session, quoteId, body);

    // Built after the acceptance, so the snapshot of the quote on the order comes from the
    // accepted record.
    Json fields = orderFields(quote, body);
    // An order is in its quote's currency, else the company's.
    if (!fields.contains("currency")) {
        // If the company has no currency either, the order is stored without one.
        if (const auto currency = companyCurrency(_db, companyId))
            fields["currency"] = *currency;
    }
    // The billing members overwrite any of the same name already copied from the quote.
    fields.update(billToOf(_records, companyId, quote));
    // Drawn only after the checks and the acceptance have passed, so a refusal there uses up no
    // number.
    const DocumentNumber number = nextDocumentNumber(_db, companyId, kOrderNumbers);
    fields["number"] = number.text;
    fields["sequence_number"] = number.sequence;
    fields["status"] = "active";
    fields["sale_date"] = nowText();
    fields["created_by"] = session.userId;
    fields["skip_contract"] = flagOf(body, "skip_contract");
    // Worked out from the quote once and stored with the order, together with the two lists of
    // lines below.
    fields["boxes"] = quoteBoxes(_records, companyId, quote);
    // What the order leaves beside its boxes: the lines ordered by their unit, those left out.
    const Json beside = typedLinesBesideBoxes(quote);
    fields["ordered_by_unit"] = beside["by_unit"];
    fields["left_out"] = beside["left_out"];
    // Reads the record back after inserting it, because the steps below need the stored order with
    // its id.
    const Json order = requireRecord(_records, scopeOf(companyId, kOrders),
        recordId(_records.insert(scopeOf(companyId, kOrders), fields)));
    _automation.onQuoteEvent(&session, companyId, quote, "order_created");
    // The entry is filed under the quote, by the scope's third member, and points to the order
    // through its metadata.
    _records.insert(RecordScope { companyId, "quotes/approval-history", quoteId },
        Json { { "user_id", std::to_string(session.userId) }, { "actor_type", "user" },
            { "actor_name", userName(_db, session.userId) }, { "action", "converted_to_order" },
            { "action_label", nullptr }, { "comment", nullptr },
            { "metadata", Json { { "order_id", order["id"] } } } });
    // The order in the answer is the one read before any invoice was made; the invoice is put
    // beside it, not into it.
    Response response = Response::ok(withParties(companyId, order), 201);
    response.body["message"] = "Order created";
    // The invoice comes with the order, unless the company invoices once an order is completed.
    if (!defersInvoices(_db, companyId)) {
        // Billing comes last because fromOrder finds the order by its id, so the record must exist
        // by then.
        const Response invoiced = Invoices(_db, _records, _automation)
                                      .fromOrder(session, recordId(order), Json::object());
        response.body["invoice"] = invoiced.body["data"];
    }
    return response;
}

Response Orders::createByHand(const Session &session, Json body)
{
    const std::int64_t companyId = requireCompany(session);
    requireReferences(_db, _records, companyId, body);
    // Starts from everything the caller sent; the assignments further down then overwrite what the
    // caller may not choose.
    Json fields = body;
    if (const auto quoteId = idOf(body, "quote_id")) {
        const Json quote = requireRecord(_records, scopeOf(companyId, "quotes"), *quoteId);
        // Of the guards in fromQuote, this road applies only this one.
        requireNoOrder(companyId, quote);
        const auto project = idOf(quote, "project_id");
        // A project left out of the body is fine, but one that is given must be the quote's. If
        // the quote has no project, any given project is refused, because a filled optional never
        // equals an empty one.
        if (idOf(body, "project_id") && idOf(body, "project_id") != project)
            throw refusal("project_id", "The order is of its quote's project.");
        // The quote decides the project and, when it has one, the currency, whatever the body
        // says. The total works the other way round: one in the body stands, and the quote's is
        // only the fallback.
        fields["project_id"] = quote.value("project_id", Json());
        if (quote.contains("currency"))
            fields["currency"] = quote["currency"];
        if (!fields.contains("total"))
            fields["total"] = roundedToCents(amountOf(quote, "total"));
    }
    // A number typed by the user is kept, and then none is drawn from the company's sequence.
    if (textOf(fields, "number").empty()) {
        const DocumentNumber number = nextDocumentNumber(_db, companyId, kOrderNumbers);
        fields["number"] = number.text;
        fields["sequence_number"] = number.sequence;
    }
    // Reached only without a quote, since the branch above has set a total otherwise.
    if (!fields.contains("total"))
        fields["total"] = 0;
    // Set after the body was copied, so that status, sale date and creator cannot come from the
    // request.
    fields["status"] = "active";
    fields["sale_date"] = nowText();
    fields["created_by"] = session.userId;
    const RecordScope orders = scopeOf(companyId, kOrders);
    const Json order = requireRecord(_records, orders, recordId(_records.insert(orders, fields)));
    return Response::ok(withParties(companyId, order), 201);
}

void Orders::orderOnAcceptance(std::int64_t companyId, std::int64_t quoteId, std::int64_t userId)
{
    // Does nothing when the company does not order on acceptance or when the quote already has a
    // live order, so calling it again makes no second order.
    if (!ordersOnAcceptance(_db, companyId) || liveOrderOfQuote(_records, companyId, quoteId))
        return;
    // The caller hands over only a user id, while fromQuote needs a session with a company;
    // memberSession makes one from the two.
    Session sender;
    sender.userId = userId;
    try {
        // The empty body carries no overrides and no purchase order number, so the guards apply in
        // full. Only an ApiError is swallowed; any other exception reaches the caller.
        fromQuote(memberSession(_db, sender, companyId), quoteId, Json::object());
    } catch (const ApiError &) {
        // What the shop asks of an order (a purchase order, a deposit, room under the credit
        // limit) still holds: the quote stays accepted and its order is made by hand.
    }
}

void Orders::requireNoOrder(std::int64_t companyId, const Json &quote)
{
    if (const auto order = liveOrderOfQuote(_records, companyId, recordId(quote))) {
        ApiError error(422, "ORDER_ALREADY_EXISTS", spokenMoney(moneywords::kOrderExists, {}));
        // The order's id goes with the refusal so that the client can lead the user to the
        // existing order.
        error.extra["order_id"] = (*order)["id"];
        throw error;
    }
}

void Orders::requireRepricable(std::int64_t companyId, std::int64_t quoteId)
{
    // The same lookup as in requireNoOrder, but answered with 409, because here it is a change to
    // the quote that conflicts with the order.
    if (const auto order = liveOrderOfQuote(_records, companyId, quoteId)) {
        ApiError error(409, "quote_has_order",
            "This quote has an order: its lines and prices stay as they were ordered. Make a "
            "new quote on the project for the change.");
        error.extra["order_id"] = (*order)["id"];
        throw error;
    }
}

void Orders::requirePurchaseOrder(std::int64_t companyId, const Json &quote, const Json &body)
{
    // With no party to bill, nothing is required.
    const auto party = billTo(companyId, quote);
    // A number of blanks only counts as missing. The trimmed text serves this check alone;
    // orderFields stores po_number as it was sent.
    const std::string po
        = QString::fromStdString(textOf(body, "po_number")).trimmed().toStdString();
    if (party && flagOf(*party, "po_required") && po.empty()) {
        throw orderRefusal("po_required", "A purchase order number is required for this client.",
            Json { { "po_required", true } });
    }
}

void Orders::requireDeposit(std::int64_t companyId, const Json &quote, const Json &body)
{
    // Returns before touching the database when the request skips the deposit or the quote asks
    // for none.
    if (flagOf(body, "skip_deposit_requirement") || !flagOf(quote, "deposit_required"))
        return;
    // SQLite's json_extract gives 1 for a JSON true and NULL for a missing member. A missing
    // document gives no row, so without the setting the deposit is not enforced.
    auto read
        = _db.prepare("SELECT json_extract(data, '$.enforce_deposit_before_order') FROM documents "
                      "WHERE company_id = ? AND user_id = 0 AND name = 'settings/pricing'");
    read.bind(1, companyId);
    const bool enforced = read.step() && !read.isNull(0) && read.integer(0) == 1;
    read.run();
    const double required = requiredDeposit(quote);
    const double paid = paidTowardQuote(_records, companyId, recordId(quote));
    // With 500 required and 200 paid the order is refused and both figures are sent along; with
    // exactly 500 paid it passes.
    if (enforced && required > 0 && paid < required) {
        throw orderRefusal("deposit_required",
            "Collect the quote deposit before creating an order.",
            Json { { "deposit_required", true }, { "requires_deposit_override", true },
                { "deposit_amount", required }, { "deposit_paid", paid } });
    }
}

void Orders::requireCredit(std::int64_t companyId, const Json &quote, const Json &body)
{
    const auto party = billTo(companyId, quote);
    // The flag is taken as given here; fromQuote has already asked for the permission that goes
    // with it.
    if (!party || flagOf(body, "credit_limit_override"))
        return;
    const auto limit = numberOf(*party, "credit_limit");
    const auto enabled = party->find("credit_limit_enabled");
    // Without a limit, credit is unlimited, but a limit of 0 is a real one and refuses any total
    // above 0. A missing credit_limit_enabled counts as on: only an explicit false lifts the
    // limit.
    if (!limit || (enabled != party->end() && enabled->is_boolean() && !enabled->get<bool>()))
        return;
    const bool byAccount = textOf(quote, "bill_to_type") == "account";
    const char *key = byAccount ? "bill_to_account_id" : "client_id";
    double pending = 0.0;
    for (const Json &order : recordsWhere(
             _records, scopeOf(companyId, kOrders), key, (*party)["id"].get<std::string>())) {
        // Cancelled orders owe nothing. An order may carry an account's id without being billed to
        // it, so for an account the billing type is checked as well.
        if (textOf(order, "status") != "cancelled"
            && (!byAccount || textOf(order, "bill_to_type") == "account"))
            pending += amountOf(order, "balance_due");
    }
    // All figures are rounded to cents before they are compared, so that the residue of adding
    // doubles cannot tip a total that just fits.
    pending = roundedToCents(pending);
    const double total = roundedToCents(amountOf(quote, "total"));
    // With a limit of 5000 and open balances of 1200 and 800, 3000 is available: a quote of 3000
    // passes and one of 3000.01 is refused.
    const double available = roundedToCents(*limit - pending);
    if (total > available) {
        throw orderRefusal("credit_limit_exceeded", "Credit limit exceeded",
            Json { { "requires_approval", true }, { "credit_limit", roundedToCents(*limit) },
                { "pending_amount", pending }, { "available_credit", available },
                { "order_total", total } });
    }
}

std::optional<Json> Orders::billTo(std::int64_t companyId, const Json &quote)
{
    // Only the exact type "account" bills an account; any other value, or none, bills the client.
    const bool byAccount = textOf(quote, "bill_to_type") == "account";
    auto id = idOf(quote, byAccount ? "bill_to_account_id" : "client_id");
    // A quote made on a project bills the project's client.
    if (!id && !byAccount) {
        if (const auto projectId = idOf(quote, "project_id")) {
            if (const auto project = _records.find(scopeOf(companyId, "projects"), *projectId))
                id = idOf(*project, "client_id");
        }
    }
    // The callers read an empty result as "no rule applies", and a party whose record is not found
    // gives the same.
    if (!id)
        return std::nullopt;
    return _records.find(scopeOf(companyId, byAccount ? "accounts" : "clients"), *id);
}

Response Orders::recordPayment(std::int64_t companyId, std::int64_t orderId, const Json &body)
{
    FieldReader reader(body);
    const auto method = reader.requiredText("method", 64);
    const auto amount = numberOf(body, "amount");
    // Rounded before the test, so an amount such as 0.004, which would be stored as 0, is refused.
    if (!amount || roundedToCents(*amount) <= 0)
        reader.fail("amount", "The amount must be greater than zero.");
    const std::optional<std::string> methodName
        = method ? paymentMethodName(companyId, *method) : std::nullopt;
    // Complains only about a method that was given but is unknown; a missing one has already been
    // reported by requiredText.
    if (method && !methodName)
        reader.fail("method", "Choose one of the company's payment methods.");
    // Reports the failures gathered above together. Past this line both `amount` and `methodName`
    // hold values, which the dereferences below rely on.
    reader.throwIfFailed();
    // Looked up before the payment is inserted, so an unknown order leaves no stray payment
    // behind.
    const Json order = requireRecord(_records, scopeOf(companyId, kOrders), orderId);
    // Paid toward the order, the money lands on its invoice that still owes, so that the invoice
    // and the order count it alike; what they cannot take is refused, not kept apart.
    const Json recorded = _records.insert(scopeOf(companyId, "payments"),
        Json { { "pays", "order" }, { "order_id", std::to_string(orderId) },
            { "project_id", order.value("project_id", Json()) },
            { "client_id", order.value("client_id", Json()) },
            { "amount", roundedToCents(*amount) }, { "refunded_amount", 0 },
            { "payment_method", *methodName }, { "payment_date", todayText() },
            { "reference_number", body.value("reference", Json()) }, { "status", "completed" },
            { "source", "manual" } });
    // Hands over the payment as stored, read back by its id, rather than the insert's result.
    Invoices(_db, _records, _automation)
        .billTheRestOnceTheDepositIsPaid(
            companyId, requireRecord(_records, scopeOf(companyId, "payments"), recordId(recorded)));
    // The order is read again because the copy above dates from before the payment.
    return Response::ok(
        detailed(companyId, requireRecord(_records, scopeOf(companyId, kOrders), orderId)));
}

Response Orders::update(std::int64_t companyId, std::int64_t orderId, Json changes)
{
    requireSomeChange(changes);
    requireReferences(_db, _records, companyId, changes);
    // Null is let through, so the date can be cleared. Any other value must be text, since
    // get<std::string> throws on another type.
    if (const auto due = changes.find("payment_due_date");
        due != changes.end() && !due->is_null() && !isDateText(due->get<std::string>()))
        throw refusal("payment_due_date", "The payment due date must be a date (YYYY-MM-DD).");
    _records.update(scopeOf(companyId, kOrders), orderId, changes);
    return Response::ok(
        detailed(companyId, requireRecord(_records, scopeOf(companyId, kOrders), orderId)));
}

Response Orders::cancel(std::int64_t companyId, std::int64_t orderId)
{
    cancelOrder(companyId, orderId);
    return Response::ok(
        detailed(companyId, requireRecord(_records, scopeOf(companyId, kOrders), orderId)));
}

void Orders::cancelOrder(std::int64_t companyId, std::int64_t orderId)
{
    const Json order = requireRecord(_records, scopeOf(companyId, kOrders), orderId);
    // Makes a repeated cancellation harmless, and lets `remove` delete an order that was cancelled
    // earlier.
    if (textOf(order, "status") == "cancelled")
        return;
    // Money taken on the order or its invoices stays accounted for, as on a cancelled invoice:
    // it is refunded or moved first. A deposit still only on the quote is the quote's, and goes
    // to the order made in this one's place.
    requireNoMoneyOn(_records, companyId, order);
    const RecordScope invoices = scopeOf(companyId, "invoices");
    const std::vector<Json> billed
        = recordsWhere(_records, invoices, "order_id", std::to_string(orderId));
    // Nothing was paid on its invoices: they bill nothing once the order is cancelled.
    for (const Json &invoice : billed) {
        if (textOf(invoice, "status") != "cancelled")
            _records.update(invoices, recordId(invoice), Json { { "status", "cancelled" } });
    }
    // Marked last on purpose: if updating an invoice throws, the order is not yet cancelled and a
    // second call can carry on. Marked first, the early return above would skip the invoices still
    // open.
    _records.update(scopeOf(companyId, kOrders), orderId, Json { { "status", "cancelled" } });
}

Response Orders::read(std::int64_t companyId, std::int64_t orderId)
{
    return Response::ok(
        detailed(companyId, requireRecord(_records, scopeOf(companyId, kOrders), orderId)));
}

Json Orders::detailed(std::int64_t companyId, Json order)
{
    // Everything added from here on goes into the copy being answered; nothing is written back to
    // the order.
    order = withParties(companyId, std::move(order));
    order["invoices"] = Invoices(_db, _records, _automation).ofOrder(companyId, recordId(order));
    order["project"] = projectOf(companyId, order);
    if (const auto creatorId = idOf(order, "created_by"))
        order["creator"]
            = Json { { "id", std::to_string(*creatorId) }, { "name", userName(_db, *creatorId) } };
    // Whether the deposit is still owed, and whether the quote is accepted, is the quote's state
    // now, not when the order was made.
    const auto quoteId = idOf(order, "quote_id");
    // If the quote is no longer found, the snapshot stored with the order is shown unchanged.
    const std::optional<Json> quote
        = quoteId ? _records.find(scopeOf(companyId, "quotes"), *quoteId) : std::nullopt;
    if (quote && order.contains("quote") && order["quote"].is_object()) {
        // A member the quote lacks becomes null, replacing an older value in the snapshot.
        for (const char *key : { "status", "currency", "accepted_at", "deposit_required",
                 "deposit_paid", "deposit_amount" })
            order["quote"][key] = quote->value(key, Json());
        order["quote"]["deposit_due"] = depositDueOf(_records, companyId, *quote);
    }
    return order;
}

Response Orders::disableQuickBooks(std::int64_t companyId, std::int64_t orderId)
{
    // Refuses an unknown order first, so that the result of the update below can be dereferenced.
    requireRecord(_records, scopeOf(companyId, kOrders), orderId);
    return Response::ok(*_records.update(
        scopeOf(companyId, kOrders), orderId, Json { { "quickbooks_status", "disabled" } }));
}

std::optional<std::string> Orders::paymentMethodName(
    std::int64_t companyId, const std::string &given)
{
    // The method is named by its id, or by its name as older clients and the quote's deposit
    // send it; the payment keeps the name.
    const RecordScope methods = scopeOf(companyId, "payment-methods");
    // A numeric text is tried as an id first. If no method has that id it falls through to the
    // names, so a method called "12" can still be found.
    if (const auto id = parseId(fromStd(given))) {
        if (const auto found = _records.find(methods, *id))
            return textOf(*found, "name");
    }
    const std::vector<Json> named = recordsWhere(_records, methods, "name", given);
    if (named.empty())
        return std::nullopt;
    // When several methods share the name, the first one found is taken.
    return textOf(named.front(), "name");
}

Response Orders::list(std::int64_t companyId, const Request &request)
{
    ListQuery query;
    for (const char *key : { "status", "payment_status", "project_id", "client_id", "quote_id" }) {
        const QString value = request.queryValue(QString::fromLatin1(key));
        // An empty filter is ignored rather than matched against empty values.
        if (!value.isEmpty())
            query.equals.emplace_back(key, value.toStdString());
    }
    // Page 0 or a negative page becomes page 1, which keeps the offset below from going negative.
    const std::int64_t page = std::max<std::int64_t>(1, pageQueryNumber(request, u"page"_s, 1));
    const std::int64_t perPage = std::clamp<std::int64_t>(
        pageQueryNumber(request, u"per_page"_s, kDefaultOrdersPage), 1, kMaxOrdersPage);
    query.limit = perPage;
    // Page 3 with 15 per page skips the first 30 orders.
    query.offset = (page - 1) * perPage;
    Records::Page found = _records.list(scopeOf(companyId, kOrders), query);
    for (Json &order : found.items) {
        // Parties, project and invoices are looked up for each order separately, so the cost of a
        // list grows with the page size that kMaxOrdersPage bounds.
        order = withParties(companyId, std::move(order));
        order["project"] = projectOf(companyId, order);
        order["invoices"] = recordsWhere(
            _records, scopeOf(companyId, "invoices"), "order_id", order["id"].get<std::string>());
    }
    // Division rounded up: 31 orders at 15 per page give (31 + 14) / 15 = 3 pages. No orders would
    // give 0, which is raised to 1.
    const std::int64_t lastPage = std::max<std::int64_t>(1, (found.total + perPage - 1) / perPage);
    Response response;
    response.body = Json { { "success", true }, { "data", std::move(found.items) },
        { "meta",
            { { "current_page", page }, { "last_page", lastPage }, { "per_page", perPage },
                { "total", found.total } } } };
    return response;
}

Json Orders::withParties(std::int64_t companyId, Json order)
{
    order = withBilledParties(_records, companyId, std::move(order));
    // If the order has no client_name, this access adds the key, and both names are null.
    order["lead_name"] = order["client_name"];
    // The order page tells from it whether the next invoices come by themselves.
    order["effective_tax_allocation_strategy"]
        = Invoices(_db, _records, _automation).effectiveTaxAllocation(companyId, order);
    return order;
}

// The order's project as the list shows it, with the project's client.
Json Orders::projectOf(std::int64_t companyId, const Json &order)
{
    const auto projectId = idOf(order, "project_id");
    std::optional<Json> project
        = projectId ? _records.find(scopeOf(companyId, "projects"), *projectId) : std::nullopt;
    // Null stands both for an order without a project and for a project that is not found.
    if (!project)
        return nullptr;
    const auto clientId = idOf(*project, "client_id");
    const std::optional<Json> client
        = clientId ? _records.find(scopeOf(companyId, "clients"), *clientId) : std::nullopt;
    (*project)["client"] = client ? *client : Json();
    return *project;
}

Response Orders::remove(const Session &session, std::int64_t orderId)
{
    const std::int64_t companyId = requireCompany(session);
    // An order is deleted only as it is cancelled: one with money on it is refused with the
    // reason, and its unpaid invoices bill nothing once it is gone.
    cancelOrder(companyId, orderId);
    // Runs after the cancellation has been written, so the removed record carries the status
    // "cancelled".
    _records.remove(scopeOf(companyId, kOrders), orderId, session.userId);
    return Response::message(u"Order moved to the trash"_s);
}

Response Orders::stats(std::int64_t companyId)
{
    // Reads the table directly instead of through Records, so it must itself leave out deleted
    // records and those that belong to a parent.
    auto read = _db.prepare(
        "SELECT data, created_at FROM records WHERE company_id = ? AND collection = 'orders' "
        "AND parent_id IS NULL AND deleted_at IS NULL");
    read.bind(1, companyId);
    // The first seven characters, year and month as YYYY-MM. The comparison below needs created_at
    // to begin in the same form.
    const std::string month = nowText().substr(0, 7);
    std::int64_t count = 0, unpaidCount = 0, needsExport = 0, needsAttention = 0, monthCount = 0;
    double revenue = 0.0, unpaid = 0.0, monthRevenue = 0.0;
    while (read.step()) {
        const Json order = parseStored(read.bytes(0));
        // Cancelled orders count in none of the figures.
        if (textOf(order, "status") == "cancelled")
            continue;
        const double total = amountOf(order, "total");
        ++count;
        revenue += total;
        // Any status but "paid" counts as unpaid, a missing one too. An order of 1000 with 400
        // still due adds 1000 to the revenue and 400 to the unpaid amount.
        if (textOf(order, "payment_status") != "paid") {
            ++unpaidCount;
            unpaid += amountOf(order, "balance_due");
        }
        // The comparison adds 1 when true and 0 when false.
        needsExport += textOf(order, "quickbooks_status") == "not_exported";
        needsAttention += textOf(order, "quickbooks_status") == "needs_attention";
        if (read.text(1).toStdString().starts_with(month)) {
            ++monthCount;
            monthRevenue += total;
        }
    }
    // The sums are rounded once, here, instead of at each addition, so rounding errors do not pile
    // up.
    return Response::ok(
        Json { { "total_orders", count }, { "total_revenue", roundedToCents(revenue) },
            { "unpaid_count", unpaidCount }, { "unpaid_amount", roundedToCents(unpaid) },
            { "needs_export", needsExport }, { "needs_attention", needsAttention },
            { "this_month",
                { { "orders", monthCount }, { "revenue", roundedToCents(monthRevenue) } } } });
}

} // namespace backend
