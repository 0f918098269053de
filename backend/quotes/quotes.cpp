#include "backend/quotes/quotes.h"

#include "backend/billing/invoices.h"
#include "backend/billing/job_money.h"
#include "backend/billing/money_words.h"
#include "backend/billing/payments.h"
#include "backend/company/portal_address.h"
#include "backend/projects/stage_automation.h"
#include "backend/quotes/orders.h"
#include "backend/quotes/quote_figures.h"
#include "backend/quotes/sales_support.h"
#include "backend/server/clock.h"
#include "backend/server/company_documents.h"
#include "backend/server/json_text.h"
#include "backend/server/owned_fields.h"
#include "backend/server/references.h"
#include "backend/server/session.h"
#include "backend/team/rights.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

const char *const kQuotes = "quotes";
const char *const kHistory = "quotes/approval-history";

std::string approverIdText(std::int64_t id)
{
    return std::to_string(id);
}

ApiError quoteRefusal(const std::string &code, const std::string &message)
{
    ApiError error(422, code, message, { { "quote", message } });
    return error;
}

// A quote is closed for approval and acceptance once accepted or replaced by another.
void requireOpen(const Json &quote, const char *doing)
{
    const std::string status = textOf(quote, "status");
    if (status == "accepted")
        throw quoteRefusal("quote_already_accepted",
            std::string("The quote is already accepted and cannot be ") + doing + ".");
    if (status == "superseded")
        throw quoteRefusal("quote_superseded",
            std::string("The quote was superseded and cannot be ") + doing + ".");
}

// What the deposit's action sets: the client sends it back with a quote's changes, where it
// stays as stored. The approval's and the acceptance's own members are no member of a write.
const OwnedFields kActionFields = { "deposit_paid", "deposit_paid_at" };

// Accepting a quote, and undoing that, are actions of their own: a plain write neither moves a
// quote into those statuses nor out of them.
void refuseStatusOfAction(const Json &stored, const Json &body)
{
    const auto given = body.find("status");
    if (given == body.end())
        return;
    const std::string from = textOf(stored, "status");
    const std::string to = given->is_string() ? given->get<std::string>() : std::string();
    const auto byAction
        = [](const std::string &status) { return status == "accepted" || status == "superseded"; };
    if (to != from && (byAction(to) || byAction(from)))
        throw ApiError(422, "owned_field", "Some fields can only be changed by their own action.",
            { { "status",
                "The quote is accepted and its acceptance cancelled by their actions." } });
}

// Whether the change touches what the quote charges: its lines, discount, tax or currency. An
// ordered quote keeps them as ordered; the deposit and the terms stay the quote's to change.
bool changesMoney(const Json &stored, const Json &changes)
{
    for (const char *key : { "line_items", "optional_items", "subtotal", "tax", "total",
             "discount_type", "discount_value", "discount_amount", "discount_applies_to_tax",
             "tax_inclusive", "currency" }) {
        const auto given = changes.find(key);
        if (given != changes.end() && *given != stored.value(key, Json()))
            return true;
    }
    return false;
}

// A currency is named by its code of three capital letters, which the client reads its symbol by.
void requireCurrencyCode(const Json &fields)
{
    static const QRegularExpression code(u"^[A-Z]{3}$"_s);
    const auto given = fields.find("currency");
    if (given != fields.end()
        && !code.match(QString::fromStdString(given->get<std::string>())).hasMatch())
        throw refusal("currency", "The currency must be a code of three capital letters.");
}

// Where the client pays the deposit online: the quote's page on the company's client portal, while
// the quote still awaits its deposit and the company has a portal address.
Json depositPaymentUrlOf(Database &db, std::int64_t companyId, const Json &quote)
{
    const std::string status = textOf(quote, "status");
    const Json due = quote.value("deposit_due", Json());
    if (status == "superseded" || status == "rejected" || flagOf(quote, "deposit_paid")
        || !due.is_number() || due.get<double>() <= 0)
        return nullptr;
    const std::string portal = portalAddress(db, companyId);
    if (portal.empty())
        return nullptr;
    return portal + "/quotes/" + std::to_string(recordId(quote)) + "/deposit";
}

} // namespace

Response Quotes::setFollowUpsStopped(
    const Session &session, const QString &quoteId, const Request &request)
{
    const std::int64_t companyId = requireCompany(session);
    const auto id = parseId(quoteId);
    if (!id)
        throw ApiError::notFound();
    const Json quote = requireRecord(_records, scopeOf(companyId, kQuotes), *id);
    const Json body = parseObjectBody(request.body);
    const auto stopped = body.find("stopped");
    if (stopped == body.end() || !stopped->is_boolean())
        throw refusal("stopped", "The stopped flag must be true or false.");
    Json settings = quote.value("follow_up_settings", Json::object());
    if (!settings.is_object())
        settings = Json::object();
    // Stopping again keeps the time the follow-ups were first stopped.
    if (stopped->get<bool>() && !settings.contains("stopped_at"))
        settings["stopped_at"] = nowText();
    else if (!stopped->get<bool>())
        settings.erase("stopped_at");
    return Response::ok(update(companyId, *id, Json { { "follow_up_settings", settings } }));
}

Response Quotes::detail(const Session &session, const QString &quoteId)
{
    const std::int64_t companyId = requireCompany(session);
    const auto id = parseId(quoteId);
    if (!id)
        throw ApiError::notFound();
    Json quote = withQuoteRelations(
        _records, companyId, requireRecord(_records, scopeOf(companyId, kQuotes), *id));
    // And what came of it: its orders, the payments received on the job it sold (on the quote,
    // its order and that order's invoices, each once) and its contracts.
    const std::string idText = std::to_string(*id);
    for (const char *related : { "orders", "contracts" })
        quote[related] = recordsWhere(_records, scopeOf(companyId, related), "quote_id", idText);
    quote["payments"] = paymentsOfQuote(_records, companyId, *id);
    quote["deposit_due"] = depositDueOf(_records, companyId, quote);
    quote["deposit_payment_url"] = depositPaymentUrlOf(_db, companyId, quote);
    // A payment is stored with its payment_method; the quote lists it by its method.
    for (Json &payment : quote["payments"])
        payment["method"] = payment.value("payment_method", Json("cash"));
    return Response::ok(quote);
}

Response Quotes::create(const Session &session, const Request &request)
{
    const std::int64_t companyId = requireCompany(session);
    Json fields = parseRequiredBody(request.body);
    requireReferences(_db, _records, companyId, fields);
    requireLineQuantities(fields);
    requireCurrencyCode(fields);
    refuseOwnedChanges(Json::object(), fields, kActionFields);
    refuseStatusOfAction(Json::object(), fields);
    // A number the client brings (an imported quote) is kept; others get the next one.
    if (textOf(fields, "number").empty()) {
        const DocumentNumber number = nextDocumentNumber(_db, companyId, kQuoteNumbers);
        fields["number"] = number.text;
        fields["sequence_number"] = number.sequence;
    }
    if (!fields.contains("status"))
        fields["status"] = "draft";
    // A quote is kept in a currency: the one it is priced in, else the company's.
    if (!fields.contains("currency")) {
        if (const auto currency = companyCurrency(_db, companyId))
            fields["currency"] = *currency;
    }
    const bool typedDeposit = fields.contains("deposit_amount");
    const Json figured = withQuoteFigures(
        fields, typedDeposit ? DepositTaking::AsStored : DepositTaking::FromPercentage);
    requireFiguresFollow(fields, figured);
    // Nothing is paid toward a new quote yet.
    Json stored = figured;
    stored["deposit_paid"] = false;
    const Json quote = _records.insert(scopeOf(companyId, kQuotes), stored);
    log(session, recordId(quote), "created", nullptr);
    _automation.onQuoteEvent(&session, companyId, quote, "quote_created");
    Response response = Response::ok(quote, 201);
    response.body["message"] = "Created";
    return response;
}

Response Quotes::replace(const Session &session, const QString &quoteId, const Request &request)
{
    const std::int64_t companyId = requireCompany(session);
    const auto id = parseId(quoteId);
    if (!id)
        throw ApiError::notFound();
    const Json before = requireRecord(_records, scopeOf(companyId, kQuotes), *id);
    Json merged = before;
    const bool percentageDeposit = depositTakenByPercentage(merged);
    Json changes = parseObjectBody(request.body);
    requireSomeChange(changes);
    requireReferences(_db, _records, companyId, changes);
    requireLineQuantities(changes);
    requireCurrencyCode(changes);
    refuseOwnedChanges(merged, changes, kActionFields);
    refuseStatusOfAction(merged, changes);
    if (changesMoney(before, changes))
        Orders(_db, _records, _automation).requireRepricable(companyId, *id);
    for (const auto &[key, value] : changes.items())
        merged[key] = value;
    // A deposit sent is what the user set; one taken by its percentage follows what it is of,
    // and one typed before stays as typed.
    const bool followsPercentage = !changes.contains("deposit_amount")
        && changesDepositBasis(changes)
        && (percentageDeposit || changes.contains("deposit_percentage")
            || changes.contains("deposit_required"));
    const Json figured = withQuoteFigures(
        merged, followsPercentage ? DepositTaking::FromPercentage : DepositTaking::AsStored);
    requireFiguresFollow(changes, figured);
    Json stored = changes;
    for (const char *key : { "line_items", "subtotal", "tax", "total", "discount_amount",
             "deposit_amount", "deposit_percentage" }) {
        if (figured.contains(key))
            stored[key] = figured[key];
    }
    return Response::ok(update(companyId, *id, stored));
}

std::string Quotes::submitterOf(std::int64_t companyId, std::int64_t quoteId)
{
    return memberWhoLast(companyId, quoteId, "submitted");
}

std::string Quotes::memberWhoLast(std::int64_t companyId, std::int64_t quoteId, const char *action)
{
    ListQuery query;
    query.limit = 1000;
    const auto page = _records.list(RecordScope { companyId, kHistory, quoteId }, query);
    for (auto entry = page.items.rbegin(); entry != page.items.rend(); ++entry) {
        if (textOf(*entry, "action") == action)
            return textOf(*entry, "user_id");
    }
    return {};
}

Response Quotes::history(std::int64_t companyId, std::int64_t quoteId)
{
    requireRecord(_records, scopeOf(companyId, kQuotes), quoteId);
    ListQuery query;
    query.limit = 1000;
    auto page = _records.list(RecordScope { companyId, kHistory, quoteId }, query);
    Json entries = Json::array();
    for (auto entry = page.items.rbegin(); entry != page.items.rend(); ++entry)
        entries.push_back(std::move(*entry));
    return Response::ok(Json { { "history", std::move(entries) } });
}

Response Quotes::submit(const Session &session, std::int64_t quoteId, const Json &body)
{
    const std::int64_t companyId = *session.companyId;
    const Json quote = requireRecord(_records, scopeOf(companyId, kQuotes), quoteId);
    requireOpen(quote, "submitted for approval");
    if (textOf(quote, "approval_status") == "pending")
        throw quoteRefusal("approval_pending", "The quote is already awaiting approval.");
    Json metadata = nullptr;
    if (const auto approver = body.find("approver_id");
        approver != body.end() && !approver->is_null())
        metadata = Json { { "approver_id", *approver } };
    const Json changes { { "approval_status", "pending" }, { "is_pending_approval", true },
        { "is_approved", false }, { "is_rejected", false }, { "can_submit_for_approval", false },
        { "approved_at", nullptr }, { "approved_by", nullptr }, { "rejected_at", nullptr },
        { "rejected_by", nullptr }, { "approval_notes", nullptr } };
    Json updated = update(companyId, quoteId, changes);
    log(session, quoteId, "submitted", body.value("comment", Json()), {}, metadata);
    return Response::ok(std::move(updated));
}

Response Quotes::decide(
    const Session &session, std::int64_t quoteId, const Json &body, bool approve)
{
    const std::int64_t companyId = *session.companyId;
    if (!approve) {
        FieldReader reader(body);
        reader.requiredText("comment", 2000);
        reader.throwIfFailed();
    }
    const Json comment = body.value("comment", Json());
    requirePermission(session, "crm.approve_quotes");
    const Json quote = requireRecord(_records, scopeOf(companyId, kQuotes), quoteId);
    if (textOf(quote, "approval_status") != "pending")
        throw quoteRefusal("approval_not_pending", "The quote is not awaiting approval.");
    // Whoever asked for the approval cannot give it.
    if (submitterOf(companyId, quoteId) == approverIdText(session.userId))
        throw ApiError(
            403, "own_submission", "The member who submitted the quote cannot decide on it.");
    const std::string now = nowText();
    const std::string user = approverIdText(session.userId);
    Json changes { { "approval_status", approve ? "approved" : "rejected" },
        { "is_pending_approval", false }, { "is_approved", approve }, { "is_rejected", !approve },
        { "can_submit_for_approval", !approve }, { "approval_notes", comment } };
    changes[approve ? "approved_at" : "rejected_at"] = now;
    changes[approve ? "approved_by" : "rejected_by"] = user;
    Json updated = update(companyId, quoteId, changes);
    log(session, quoteId, approve ? "approved" : "rejected", comment);
    return Response::ok(std::move(updated));
}

Response Quotes::accept(const Session &session, std::int64_t quoteId, const Json &body)
{
    Json updated = accepted(session, quoteId, body);
    Orders(_db, _records, _automation)
        .orderOnAcceptance(*session.companyId, quoteId, session.userId);
    return Response::ok(std::move(updated));
}

Json Quotes::accepted(const Session &session, std::int64_t quoteId, const Json &body)
{
    const std::int64_t companyId = *session.companyId;
    const Json quote = requireRecord(_records, scopeOf(companyId, kQuotes), quoteId);
    requireOpen(quote, "accepted again");
    // Accepting skips a pending internal approval, which only an approver may do.
    if (textOf(quote, "approval_status") == "pending")
        requirePermission(session, "crm.approve_quotes");
    const std::string projectId = textOf(quote, "project_id");
    std::optional<Json> previous;
    if (!projectId.empty()) {
        for (Json &other :
            recordsWhere(_records, scopeOf(companyId, kQuotes), "project_id", projectId)) {
            if (textOf(other, "status") == "accepted" && other["id"] != quote["id"])
                previous = std::move(other);
        }
    }
    if (previous) {
        const std::int64_t previousId = recordId(*previous);
        const double paid = paidTowardQuote(_records, companyId, previousId);
        const double newTotal = roundedToCents(amountOf(quote, "total"));
        // A confirmation replaces the quote it was asked about: one accepted meanwhile (by a
        // supersede sent at the same time) is asked about again.
        const auto confirmedOver = idOf(body, "supersedes_quote_id");
        if (!flagOf(body, "confirm_supersede") || (confirmedOver && confirmedOver != previousId)) {
            ApiError conflict(
                409, "quote_supersede_required", spokenMoney(moneywords::kSupersedeRequired, {}));
            conflict.extra["existing_payment"] = Json { { "quote_id", (*previous)["id"] },
                { "quote_number", previous->value("number", Json()) }, { "net_paid", paid },
                { "new_total", newTotal },
                { "currency", documentCurrency(_db, companyId, *previous) } };
            throw conflict;
        }
        supersede(session, *previous, quoteId, body, paid, newTotal);
    }
    Json changes { { "status", "accepted" }, { "accepted_at", nowText() },
        { "accepted_by_name", userName(_db, session.userId) }, { "superseded_by_id", nullptr } };
    if (const auto notes = body.find("notes"); notes != body.end() && notes->is_string())
        changes["acceptance_notes"] = *notes;
    Json updated = update(companyId, quoteId, changes);
    log(session, quoteId, "accepted_by_client", body.value("notes", Json()), "Marked as accepted");
    setProjectValue(_records, companyId, updated, true);
    _automation.onQuoteEvent(&session, companyId, updated, "quote_accepted_internally", body);
    return updated;
}

void Quotes::supersede(const Session &session, const Json &previous, std::int64_t quoteId,
    const Json &body, double netPaid, double newTotal)
{
    const std::int64_t companyId = *session.companyId;
    const std::string action = textOf(body, "payment_action");
    if (netPaid > 0 && action != "carry_over" && action != "refund")
        throw refusal(
            "payment_action", "Choose whether the amount paid is carried over or refunded.");
    const RecordScope payments = scopeOf(companyId, "payments");
    double toRefund = action == "refund"
        ? netPaid
        : (flagOf(body, "refund_difference") ? std::max(0.0, netPaid - newTotal) : 0.0);
    // Giving money back is a right of its own, whichever path asks for it.
    if (toRefund > 0)
        requirePermission(session, "payments.refund");
    const std::int64_t previousId = recordId(previous);
    // The replaced quote's order goes by its own rules: cancelled by who may cancel orders, once
    // the money on it is refunded or carried to the new quote.
    const std::optional<Json> order = liveOrderOfQuote(_records, companyId, previousId);
    if (order)
        requirePermission(session, "orders.cancel");
    // The money of the job is each payment once, wherever it was taken: the latest payments are
    // refunded first; what is left is paid toward the new quote alone, which its order counts
    // once and its invoice takes, what exceeds its total as the client's credit.
    const std::vector<Json> list = paymentsOfQuote(_records, companyId, previousId);
    for (auto payment = list.rbegin(); payment != list.rend(); ++payment) {
        const double net = netAmount(*payment);
        Json changes = Json::object();
        if (toRefund > 0 && net > 0) {
            const double refund = std::min(net, roundedToCents(toRefund));
            toRefund = roundedToCents(toRefund - refund);
            const double refunded = roundedToCents(amountOf(*payment, "refunded_amount") + refund);
            changes["refunded_amount"] = refunded;
            changes["status"] = refunded >= roundedToCents(amountOf(*payment, "amount"))
                ? "refunded"
                : "partially_refunded";
        }
        if (action == "carry_over" && net > 0) {
            changes.update(Json { { "pays", "quote" }, { "quote_id", approverIdText(quoteId) },
                { "order_id", nullptr }, { "invoice_id", nullptr },
                { "carried_from_quote_id", approverIdText(previousId) } });
        }
        if (!changes.empty())
            _records.update(payments, recordId(*payment), changes);
    }
    if (order)
        Orders(_db, _records, _automation).cancelOrder(companyId, recordId(*order));
    update(companyId, previousId,
        Json { { "status", "superseded" }, { "superseded_by_id", approverIdText(quoteId) } });
}

Response Quotes::cancelAcceptance(const Session &session, std::int64_t quoteId, const Json &body)
{
    const std::int64_t companyId = *session.companyId;
    const Json quote = requireRecord(_records, scopeOf(companyId, kQuotes), quoteId);
    if (textOf(quote, "status") != "accepted")
        throw quoteRefusal("quote_not_accepted", "The quote is not accepted.");
    const RecordScope orders = scopeOf(companyId, "orders");
    std::vector<std::int64_t> openOrders;
    for (const Json &order : recordsWhere(_records, orders, "quote_id", approverIdText(quoteId))) {
        if (textOf(order, "status") != "cancelled")
            openOrders.push_back(recordId(order));
    }
    if (!openOrders.empty() && !flagOf(body, "confirm_cancel_with_orders"))
        throw quoteRefusal("quote_has_orders",
            "The quote has orders; confirm to cancel them with the acceptance.");
    Orders ordersOfQuote(_db, _records, _automation);
    for (const std::int64_t orderId : openOrders)
        ordersOfQuote.cancelOrder(companyId, orderId);
    const bool wasSent = quote.contains("sent_at") && !quote["sent_at"].is_null();
    Json updated = update(companyId, quoteId,
        Json { { "status", wasSent ? "sent" : "draft" }, { "accepted_at", nullptr },
            { "accepted_by_name", nullptr }, { "acceptance_notes", nullptr } });
    setProjectValue(_records, companyId, updated, false);
    const std::string reason = textOf(body, "reason");
    log(session, quoteId, "revision_requested", reason.empty() ? Json() : Json(reason),
        "Acceptance cancelled");
    return Response::ok(std::move(updated));
}

Response Quotes::recordDeposit(const Session &session, std::int64_t quoteId, const Json &body)
{
    const std::int64_t companyId = *session.companyId;
    FieldReader reader(body);
    const auto method = reader.requiredText("payment_method", 64);
    const auto date = reader.requiredText("payment_date", 32);
    if (date && !isDateText(*date))
        reader.fail("payment_date", "The payment date is not a valid date.");
    const auto amount = numberOf(body, "amount");
    if (!amount || roundedToCents(*amount) <= 0)
        reader.fail("amount", "The amount must be greater than zero.");
    checkPaymentMethod(reader, _records, companyId, body);
    reader.throwIfFailed();

    const Json quote = requireRecord(_records, scopeOf(companyId, kQuotes), quoteId);
    const std::string status = textOf(quote, "status");
    if (status == "superseded" || status == "rejected")
        throw ApiError(422, "quote_closed", spokenMoney(moneywords::kDepositOnClosedQuote, {}),
            { { "quote", moneywords::kDepositOnClosedQuote.english } });
    // A deposit goes up to what is still due of the deposit asked for, or of the quote's total
    // when it asks for none, by what the job took on any route, so that a double click or a
    // second device records it once.
    const double required = requiredDeposit(quote);
    const double due = roundedToCents((required > 0 ? required : amountOf(quote, "total"))
        - paidTowardQuote(_records, companyId, quoteId));
    if (roundedToCents(*amount) > due) {
        const std::string number = textOf(quote, "number");
        throw due > 0
            ? moneyRefusal("amount_above_deposit_due", "amount",
                spokenMoney(moneywords::kAboveDepositDue, number, due, currencyOf(quote)), quote,
                "number", due)
            : moneyRefusal("deposit_paid_in_full", "amount",
                spokenMoney(moneywords::kDepositPaidInFull, number), quote, "number", due);
    }
    // Paid toward the quote: once it is ordered, the money lands on the order's invoice that
    // still owes.
    const Json recorded = _records.insert(scopeOf(companyId, "payments"),
        Json { { "pays", "quote" }, { "quote_id", approverIdText(quoteId) },
            { "project_id", quote.value("project_id", Json()) },
            { "client_id", quote.value("client_id", Json()) },
            { "amount", roundedToCents(*amount) }, { "refunded_amount", 0 },
            { "payment_method", *method }, { "payment_date", date->substr(0, 10) },
            { "reference_number", body.value("reference_number", Json()) },
            { "notes", body.value("notes", Json()) }, { "status", "completed" },
            { "is_deposit", true }, { "source", "manual" },
            { "export_quickbooks", flagOf(body, "export_quickbooks") } });
    Invoices(_db, _records, _automation)
        .billTheRestOnceTheDepositIsPaid(
            companyId, requireRecord(_records, scopeOf(companyId, "payments"), recordId(recorded)));

    // Whether the deposit asked is paid follows from the money; one asked by none is the
    // deposit recorded. The deposit's details are this one's.
    Json changes { { "deposit_paid_at", date->substr(0, 10) },
        { "deposit_payment_method", *method },
        { "deposit_payment_reference", body.value("reference_number", Json()) } };
    if (!flagOf(quote, "deposit_required") || required <= 0)
        changes["deposit_paid"] = true;
    const Json updated = update(companyId, quoteId, changes);
    if (!flagOf(quote, "deposit_paid") && flagOf(updated, "deposit_paid"))
        _automation.onQuoteEvent(&session, companyId, updated, "deposit_paid");
    return Response::ok(Json { { "quote", updated } });
}

void Quotes::log(const Session &session, std::int64_t quoteId, const char *action,
    const Json &comment, const std::string &label, Json metadata)
{
    Json entry { { "user_id", approverIdText(session.userId) }, { "actor_type", "user" },
        { "actor_name", userName(_db, session.userId) }, { "action", action },
        { "action_label", label.empty() ? Json() : Json(label) },
        { "comment", comment.is_string() ? comment : Json() },
        { "metadata", std::move(metadata) } };
    _records.insert(RecordScope { *session.companyId, kHistory, quoteId }, entry);
}

Json Quotes::update(std::int64_t companyId, std::int64_t quoteId, const Json &changes)
{
    if (!_records.update(scopeOf(companyId, kQuotes), quoteId, changes))
        throw ApiError::notFound();
    // As the write leaves it: what the quote's money makes of it (`deposit_paid`) included.
    return requireRecord(_records, scopeOf(companyId, kQuotes), quoteId);
}

} // namespace backend
