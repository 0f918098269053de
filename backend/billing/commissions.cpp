/*
 * Takes a commission from its creation through approval and payment, or to cancellation, and adds
 * up a company's commissions for a range of days. Each change of state reads the record through
 * requireRecord, checks its status and then updates it, so the stored status decides which step
 * may come next: pending, approved, partial, paid, with cancelled as the way out before any
 * payment. Single amounts are handled as doubles rounded to cents, while the summary adds whole
 * cents. Records are looked up in the company's own scope.
 */
#include "backend/billing/commissions.h"

#include "backend/quotes/sales_support.h"
#include "backend/reports/report_days.h"
#include "backend/server/clock.h"
#include "backend/server/json_text.h"
#include "backend/server/references.h"
#include "backend/server/session.h"

#include "document_figures/document_figures.h"

#include <QDate>
#include <QTimeZone>

#include <map>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

constexpr const char *kCommissions = "commissions";

// Builds the error without throwing it, so the call sites read as `throw invalidState(...)`. It
// stands for a request that is well formed but does not fit the record's current status.
ApiError invalidState(const std::string &message)
{
    return ApiError(422, "invalid_state", message);
}

bool isOneOf(const std::string &value, std::initializer_list<const char *> allowed)
{
    for (const char *one : allowed) {
        if (value == one)
            return true;
    }
    return false;
}

// The amount owed: a percentage of the base, a fixed amount, or both added.
double commissionAmount(const std::string &rateType, const Json &body)
{
    // Each part is rounded on its own before any sum: a base of 333.33 at 7.5 % gives 24.99975,
    // which counts as 25.00.
    const double percentage = roundedToCents(
        amountOf(body, "base_amount") * amountOf(body, "commission_percentage") / 100.0);
    const double fixed = roundedToCents(amountOf(body, "commission_fixed_amount"));
    if (rateType == "percentage")
        return percentage;
    if (rateType == "fixed")
        return fixed;
    // Any rate type other than the two above lands here, so create must have refused unknown types
    // first. The sum is rounded again because adding two doubles can leave a tiny binary
    // remainder.
    return roundedToCents(percentage + fixed);
}

} // namespace

// Checks the recipient and finds the name in one pass. Every type other than "client" is looked up
// as a user, which is why create narrows the type before calling.
std::string Commissions::recipientName(
    std::int64_t companyId, const std::string &type, const Json &body)
{
    const auto id = idOf(body, "recipient_id");
    if (!id)
        throw refusal("recipient_id", "The recipient is required.");
    if (type == "client") {
        const auto client = _records.find(scopeOf(companyId, "clients"), *id);
        if (!client)
            throw refusal("recipient_id", "The client does not exist.");
        return textOf(*client, "name");
    }
    // Membership is checked before the name is read, so an id from another company is refused
    // without its name being given.
    if (!membershipOf(_db, *id, companyId))
        throw refusal("recipient_id", "The recipient is not a member of the company.");
    return userName(_db, *id);
}

Response Commissions::create(const Session &session, const Json &body)
{
    const std::int64_t companyId = requireCompany(session);
    const std::string recipientType = textOf(body, "recipient_type");
    if (!isOneOf(recipientType, { "team_member", "client" }))
        throw refusal("recipient_type", "The recipient type must be team_member or client.");
    const std::string type = textOf(body, "commission_type");
    if (!isOneOf(type, { "inclusive", "deductive" }))
        throw refusal("commission_type", "The commission type must be inclusive or deductive.");
    const std::string rateType = textOf(body, "commission_rate_type");
    if (!isOneOf(rateType, { "percentage", "fixed", "both" }))
        throw refusal("commission_rate_type", "The rate type must be percentage, fixed or both.");
    // A member given must be a number: "abc" is refused, never read as 0.
    for (const char *key : { "base_amount", "commission_percentage", "commission_fixed_amount" }) {
        // An absent or null amount is allowed and skipped; only a value actually given has to be a
        // number that is not negative.
        const auto given = body.find(key);
        if (given == body.end() || given->is_null())
            continue;
        const auto value = numberOf(body, key);
        if (!value)
            throw refusal(key, "The amount must be a number below a trillion.");
        if (*value < 0)
            throw refusal(key, "Amounts cannot be negative.");
    }
    // Starts from a copy of what was sent. The computed fields are assigned after it, so a status,
    // amount_paid or balance_due in the request is overwritten and cannot set the state.
    Json fields = body;
    requireReferences(_db, _records, companyId, fields);
    fields["recipient_name"] = recipientName(companyId, recipientType, body);
    // The dereference relies on recipientName, called just above, having refused a body without a
    // recipient id.
    fields["recipient_id"] = std::to_string(*idOf(body, "recipient_id"));
    const double amount = commissionAmount(rateType, body);
    fields["commission_amount"] = amount;
    // A new commission starts with nothing paid and all of it due. From here on amount_paid plus
    // balance_due makes up commission_amount, which markPaid keeps up with each payment.
    fields["status"] = "pending";
    fields["amount_paid"] = 0.0;
    fields["balance_due"] = amount;
    for (const char *key : { "approved_at", "approved_by", "paid_at", "paid_by", "payment_date" })
        fields[key] = nullptr;
    return Response::ok(_records.insert(scopeOf(companyId, kCommissions), fields), 201);
}

Response Commissions::approve(const Session &session, std::int64_t id)
{
    const RecordScope scope = scopeOf(requireCompany(session), kCommissions);
    const Json commission = requireRecord(_records, scope, id);
    // A second approval is refused too, so the first approver and time stay as recorded.
    if (textOf(commission, "status") != "pending")
        throw invalidState("Only a pending commission can be approved.");
    return Response::ok(*_records.update(scope, id,
        Json { { "status", "approved" }, { "approved_at", nowText() },
            { "approved_by", std::to_string(session.userId) } }));
}

Response Commissions::cancel(std::int64_t companyId, std::int64_t id)
{
    const RecordScope scope = scopeOf(companyId, kCommissions);
    const Json commission = requireRecord(_records, scope, id);
    const std::string status = textOf(commission, "status");
    // Pending and approved commissions can be cancelled as long as no money has gone out; with
    // 30.00 of 100.00 paid, the amount_paid test refuses it.
    if (status == "cancelled" || status == "paid" || amountOf(commission, "amount_paid") > 0)
        throw invalidState("A commission already paid, in part or whole, or cancelled cannot be "
                           "cancelled.");
    // Only the status is written and balance_due keeps its value, so summary has to leave
    // cancelled commissions out of what is owed.
    return Response::ok(*_records.update(scope, id, Json { { "status", "cancelled" } }));
}

Response Commissions::markPaid(const Session &session, std::int64_t id, const Json &body)
{
    const RecordScope scope = scopeOf(requireCompany(session), kCommissions);
    const Json commission = requireRecord(_records, scope, id);
    const std::string status = textOf(commission, "status");
    // Partial is accepted beside approved so that later parts can follow the first one. A pending
    // commission has to pass through approve.
    if (status != "approved" && status != "partial")
        throw invalidState("Only an approved commission can be paid.");
    const double balance = roundedToCents(amountOf(commission, "balance_due"));
    // An unreadable amount must be refused here: below, value_or would take it for a missing one
    // and pay the entire balance.
    if (body.contains("amount") && !body["amount"].is_null() && !numberOf(body, "amount"))
        throw refusal("amount", "The amount must be a number.");
    // Without an amount, or with null, the whole balance is paid.
    const double amount = roundedToCents(numberOf(body, "amount").value_or(balance));
    // The comparison is made on rounded values, so 0.004 counts as zero and is refused, while
    // 70.004 settles a balance of 70.00.
    if (amount <= 0 || amount > balance)
        throw refusal("amount", "The amount must be above zero and at most the balance due.");
    const std::string method = textOf(body, "payment_method");
    if (!method.empty() && !isOneOf(method, { "cash", "check", "bank_transfer", "pix" }))
        throw refusal("payment_method", "The payment method is not known.");
    // With a commission of 100.00 and 30.00 already paid, a payment of 70.00 gives 100.00 and
    // makes it whole; a payment of 20.00 gives 50.00, leaves 50.00 due and sets partial.
    const double paid = roundedToCents(amountOf(commission, "amount_paid") + amount);
    const bool whole = paid >= roundedToCents(amountOf(commission, "commission_amount"));
    // Date, method and reference describe this payment and replace those of an earlier part. An
    // empty method or reference is stored as null.
    Json changes { { "amount_paid", paid }, { "balance_due", roundedToCents(balance - amount) },
        { "status", whole ? "paid" : "partial" }, { "payment_date", todayText() },
        { "payment_method", method.empty() ? Json() : Json(method) },
        { "payment_reference",
            textOf(body, "payment_reference").empty() ? Json() : body["payment_reference"] } };
    // The closing time and user are set only by the payment that completes the amount; until then
    // they keep the null given by create.
    if (whole) {
        changes["paid_at"] = nowText();
        changes["paid_by"] = std::to_string(session.userId);
    }
    return Response::ok(*_records.update(scope, id, changes));
}

const BodyShape &commissionSummaryQuery()
{
    static const BodyShape shape {
        optional("date_from", FieldShape::day()),
        optional("date_to", FieldShape::day()),
    };
    return shape;
}

Response Commissions::summary(std::int64_t companyId, const Request &request)
{
    using documentfigures::Cents;
    using documentfigures::fromCents;
    // A missing date gives an invalid QDate, which the tests below treat as an open end of the
    // range.
    const QDate from = QDate::fromString(request.queryValue(u"date_from"_s), Qt::ISODate);
    const QDate to = QDate::fromString(request.queryValue(u"date_to"_s), Qt::ISODate);
    if (from.isValid() && to.isValid() && to < from)
        throw refusal("date_to", "The end of the range comes before its start.");
    const QTimeZone zone = companyZone(_db, companyId);
    // Amounts become whole cents before they are added, so long sums gather no rounding error.
    const auto cents = [](const Json &commission, const char *key) {
        return documentfigures::toCents(amountOf(commission, key));
    };
    std::map<std::string, Cents> due; // what is left to pay, by status
    std::map<std::string, std::int64_t> counts;
    Cents commissions = 0, paid = 0, cancelled = 0;
    std::int64_t count = 0;
    // `head` stays null until the recipient's first commission fills it, which is how the loop
    // tells a new entry from a known one.
    struct Recipient {
        Json head;
        Cents total = 0, paid = 0, due = 0;
        std::int64_t count = 0;
    };
    // The key joins type and id because client 7 and member 7 are different recipients. The map's
    // text order is also the order of the answer, so "client:10" comes before "client:2".
    std::map<std::string, Recipient> recipients;
    for (const Json &commission :
        _records.list(scopeOf(companyId, kCommissions), wholeCollection()).items) {
        // A commission counts on the company's day it was made.
        const QDate day = dayIn(commission.value("created_at", Json()), zone);
        if ((from.isValid() && day < from) || (to.isValid() && day > to))
            continue;
        const std::string status = textOf(commission, "status");
        ++count;
        // Counted before the cancelled ones are set aside: total_count includes them, while the
        // owed and paid totals and the rows by recipient do not.
        ++counts[status];
        if (status == "cancelled") {
            cancelled += cents(commission, "commission_amount");
            continue;
        }
        due[status] += cents(commission, "balance_due");
        commissions += cents(commission, "commission_amount");
        paid += cents(commission, "amount_paid");
        Recipient &recipient = recipients[textOf(commission, "recipient_type") + ":"
            + textOf(commission, "recipient_id")];
        if (recipient.head.is_null())
            recipient.head = Json { { "recipient_id", textOf(commission, "recipient_id") },
                { "recipient_name", textOf(commission, "recipient_name") },
                { "recipient_type", textOf(commission, "recipient_type") } };
        recipient.total += cents(commission, "commission_amount");
        recipient.paid += cents(commission, "amount_paid");
        recipient.due += cents(commission, "balance_due");
        ++recipient.count;
    }
    Json byRecipient = Json::array();
    for (auto &[key, recipient] : recipients) {
        // The head is moved out, which is fine because the recipients are not read again after
        // this loop.
        Json row = std::move(recipient.head);
        row["total_commission"] = fromCents(recipient.total);
        row["total_paid"] = fromCents(recipient.paid);
        row["total_pending"] = fromCents(recipient.due);
        row["count"] = recipient.count;
        byRecipient.push_back(std::move(row));
    }
    // A status that did not occur reads as zero through the map's operator[]. Here total_pending
    // covers the pending status alone, whereas a recipient's total_pending is the balance of all
    // its commissions not cancelled: one of 100.00 with 30.00 paid adds 70.00 to total_partial
    // here and to total_pending in its row.
    return Response::ok(Json { { "total_commission", fromCents(commissions) },
        { "total_paid", fromCents(paid) }, { "total_pending", fromCents(due["pending"]) },
        { "total_approved", fromCents(due["approved"]) },
        { "total_partial", fromCents(due["partial"]) }, { "total_cancelled", fromCents(cancelled) },
        { "total_count", count }, { "count_pending", counts["pending"] },
        { "count_approved", counts["approved"] }, { "count_paid", counts["paid"] },
        { "count_partial", counts["partial"] }, { "count_cancelled", counts["cancelled"] },
        { "by_recipient", std::move(byRecipient) } });
}

} // namespace backend
