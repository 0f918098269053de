/*
 * Splits the balance of an issued invoice into dated instalments and keeps the plan in step while
 * they are edited, split, removed or tied to payments. The plan and its instalments are separate
 * records joined by `payment_plan_id`, and the plan repeats figures drawn from them: the count,
 * the first amount and the total. Requests are checked before their first write. Methods that
 * change amounts, dates or the set of instalments then finish with `renumber`, which restores the
 * order and the plan's figures; `link` and `unlink` change only the payment ids.
 */
#include "backend/billing/payment_plans.h"

#include "backend/billing/balances.h"
#include "backend/quotes/sales_support.h"
#include "backend/server/json_text.h"
#include "backend/server/session.h"

#include <QDate>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

const char *const kPlans = "payment-plans";
const char *const kInstallments = "installments";
constexpr int kMinInstallments = 2;
constexpr int kMaxInstallments = 24;

// Goes by the stored status, which says paid in full; a partly paid instalment is not paid here.
bool isPaid(const Json &installment)
{
    return textOf(installment, "status") == "paid";
}

// Goes by the linked payments, not by the status, so an instalment with a payment linked counts
// even while it is still pending.
bool hasPayments(const Json &installment)
{
    return !installmentPaymentIds(installment).empty();
}

// A partly paid instalment asks at least for what was paid on it.
bool coversPaid(const Json &installment, double amount)
{
    // Both sides are rounded to cents, so the exact comparison holds. With 40 paid on an open
    // instalment of 100, a new amount of 40 passes and 39.99 does not; once it is paid, only 100
    // passes.
    return isPaid(installment) ? amount == roundedToCents(amountOf(installment, "amount"))
                               : amount >= roundedToCents(amountOf(installment, "paid_amount"));
}

// One instalment as the client sent it. `id` is empty for a new one; the amount is already rounded
// to cents and the date cut to its first ten characters.
struct Part {
    std::optional<std::int64_t> id;
    double amount = 0.0;
    std::string dueDate;
};

// Reads `installments`: a non-empty list of amounts above zero with due dates.
std::vector<Part> readParts(const Json &body, std::size_t minimum)
{
    // A list that is missing, not an array or too short is refused at once, since there are no
    // entries to report on.
    const auto list = body.find("installments");
    if (list == body.end() || !list->is_array() || list->size() < minimum)
        throw refusal(
            "installments", "At least " + std::to_string(minimum) + " instalments are needed.");
    std::vector<Part> parts;
    // Faults in the entries are collected, so the client learns of all of them in one answer.
    FieldReader reader(body);
    for (std::size_t i = 0; i < list->size(); ++i) {
        const Json &item = (*list)[i];
        // Names the field by its place in the list, counted from 0: the second entry's amount is
        // `installments.1.amount`.
        const std::string prefix = "installments." + std::to_string(i) + ".";
        if (!item.is_object()) {
            reader.fail(prefix + "amount", "Each instalment is an object.");
            // Nothing can be read from an entry that is not an object, so it is not added; the
            // fault just noted keeps the shortened list from being returned.
            continue;
        }
        Part part { idOf(item, "id"), roundedToCents(amountOf(item, "amount")),
            textOf(item, "due_date").substr(0, 10) };
        // Tested after rounding, so an amount such as 0.004 counts as zero and fails.
        if (part.amount <= 0)
            reader.fail(prefix + "amount", "The amount must be greater than zero.");
        if (!isDateText(part.dueDate))
            reader.fail(prefix + "due_date", "The due date must be a date.");
        parts.push_back(std::move(part));
    }
    reader.throwIfFailed();
    return parts;
}

double sumOf(const std::vector<Part> &parts)
{
    double sum = 0.0;
    for (const Part &part : parts)
        sum += part.amount;
    // Rounding removes what adding doubles leaves behind (0.1 + 0.2 is not exactly 0.3), so
    // callers can compare sums with `!=`.
    return roundedToCents(sum);
}

// Counts from the start date, not from the previous instalment, so index 0 falls on the start
// itself. Monthly steps from 31 January give the last day of February and then 31 March; stepping
// from the February date would lose the 31st.
std::string dueDate(const QDate &start, const std::string &frequency, int index)
{
    QDate date = start;
    // "custom" has no step of its own and falls to the monthly branch, which gives dates that can
    // be edited afterwards.
    if (frequency == "weekly")
        date = start.addDays(7 * index);
    else if (frequency == "biweekly")
        date = start.addDays(14 * index);
    else
        date = start.addMonths(index);
    return date.toString(Qt::ISODate).toStdString();
}

} // namespace

Response PaymentPlans::create(std::int64_t companyId, const Json &body)
{
    FieldReader reader(body);
    const std::string frequency = textOf(body, "frequency");
    if (frequency != "weekly" && frequency != "biweekly" && frequency != "monthly"
        && frequency != "custom")
        reader.fail("frequency", "The frequency is weekly, biweekly, monthly or custom.");
    const std::string start = textOf(body, "start_date").substr(0, 10);
    if (!isDateText(start))
        reader.fail("start_date", "The start date must be a date.");
    const auto count = numberOf(body, "total_installments");
    // The comparison with its own whole part refuses a count such as 2.5; both 2 and 24 are
    // allowed.
    if (!count || *count != int(*count) || *count < kMinInstallments || *count > kMaxInstallments)
        reader.fail("total_installments", "A plan has 2 to 24 instalments.");
    const auto invoiceId = idOf(body, "invoice_id");
    // An id that is missing and one that names no invoice end the same way, as a fault on
    // `invoice_id`.
    const auto invoice
        = invoiceId ? _records.find(scopeOf(companyId, "invoices"), *invoiceId) : std::nullopt;
    if (!invoice)
        reader.fail("invoice_id", "The invoice does not exist.");
    // From here on the invoice, the count and the start date are known to be there, so they are
    // read without further tests.
    reader.throwIfFailed();

    const std::string status = textOf(*invoice, "status");
    const double balance = roundedToCents(amountOf(*invoice, "balance_due"));
    // The balance is tested besides the status, because an invoice with nothing due would give
    // instalments of zero.
    if (status == "draft" || status == "paid" || status == "cancelled" || balance <= 0)
        throw refusal("invoice_id", "Only an issued invoice with a balance gets a payment plan.");
    // A cancelled plan does not stand in the way of a new one. Ids are stored as text in these
    // records, hence the conversion.
    for (const Json &plan : recordsWhere(
             _records, scopeOf(companyId, kPlans), "invoice_id", std::to_string(*invoiceId)))
        if (textOf(plan, "status") != "cancelled")
            throw refusal("invoice_id", "The invoice already has a payment plan.");

    const int installments = int(*count);
    // The split the plan screen previews, so that what the user saw is what is stored.
    const std::vector<documentfigures::Cents> shares
        = documentfigures::evenShares(documentfigures::toCents(balance), installments);
    // The plan goes in first because the instalments need its id. Its total is the rounded balance
    // that was split, and `installment_amount` is the first share.
    const Json plan = _records.insert(scopeOf(companyId, kPlans),
        Json { { "invoice_id", std::to_string(*invoiceId) }, { "total_installments", installments },
            { "installment_amount", documentfigures::fromCents(shares.front()) },
            { "total_amount", balance }, { "frequency", frequency }, { "start_date", start },
            { "status", "active" } });
    const QDate first = QDate::fromString(QString::fromStdString(start), Qt::ISODate);
    for (int i = 0; i < installments; ++i) {
        // Numbers start at 1 while shares and dates are taken by an index from 0. Each instalment
        // also carries the invoice's id, which `link` uses to find all instalments of an invoice.
        _records.insert(scopeOf(companyId, kInstallments),
            Json { { "payment_plan_id", plan["id"] }, { "invoice_id", std::to_string(*invoiceId) },
                { "installment_number", i + 1 }, { "due_date", dueDate(first, frequency, i) },
                { "amount", documentfigures::fromCents(shares[std::size_t(i)]) },
                { "status", "pending" }, { "payment_id", nullptr } });
    }
    // Read back from the records so that the answer holds the instalments with the plan.
    return Response::ok(planWithInstallments(companyId, recordId(plan)), 201);
}

Response PaymentPlans::save(std::int64_t companyId, std::int64_t planId, const Json &body)
{
    // The editor sends the instalments still to pay; the paid ones stay as they are and the
    // amounts sent add up to what is left of the plan.
    const std::vector<Part> sent = readParts(body, 1);
    const Json plan = requireRecord(_records, scopeOf(companyId, kPlans), planId);
    const RecordScope scope = scopeOf(companyId, kInstallments);
    const auto existing
        = recordsWhere(_records, scope, "payment_plan_id", plan["id"].get<std::string>());
    // What the paid instalments ask for is set aside, since the amounts sent have to cover only
    // the rest.
    double paid = 0.0;
    for (const Json &one : existing)
        if (isPaid(one))
            paid += amountOf(one, "amount");
    std::vector<Part> parts;
    for (const Part &part : sent) {
        // A part without an id matches nothing and so counts as a new instalment.
        const auto found = std::find_if(existing.begin(), existing.end(),
            [&](const Json &one) { return part.id && recordId(one) == *part.id; });
        // Keeps an id of another plan from being changed through this one.
        if (part.id && found == existing.end())
            throw refusal("installments", "An instalment does not belong to this plan.");
        if (found != existing.end() && !coversPaid(*found, part.amount))
            throw refusal("installments",
                isPaid(*found) ? "A paid instalment keeps its amount."
                               : "An instalment asks at least for what was paid on it.");
        // A paid instalment sent back unchanged is accepted but left out, so it is neither written
        // nor counted in the sum below.
        if (found == existing.end() || !isPaid(*found))
            parts.push_back(part);
    }
    // With a total of 300 and one paid instalment of 100, the rest must come to 200: 50 and 150
    // pass, 100 and 90 do not.
    if (sumOf(parts) != roundedToCents(amountOf(plan, "total_amount") - paid))
        throw refusal("installments", "The instalments must add up to what is left to pay.");
    // An open instalment the client did not send is to be removed. The ids are only gathered here,
    // so a refusal further down the list comes before any record is gone.
    std::vector<std::int64_t> dropped;
    for (const Json &one : existing) {
        const bool kept = std::any_of(parts.begin(), parts.end(),
            [&](const Part &part) { return part.id && *part.id == recordId(one); });
        if (kept || isPaid(one))
            continue;
        // Removing it would lose the tie between the plan and the payments linked to it.
        if (hasPayments(one))
            throw refusal("installments", "An instalment with payments cannot be removed.");
        dropped.push_back(recordId(one));
    }
    for (const std::int64_t id : dropped)
        _records.remove(scope, id);
    for (const Part &part : parts) {
        // Only the amount and date come from the client; for an instalment that exists, its status
        // and payments stay as they are.
        const Json values { { "amount", part.amount }, { "due_date", part.dueDate } };
        if (part.id) {
            _records.update(scope, *part.id, values);
        } else {
            // The number 0 only holds the place until `renumber` below gives the real one, by due
            // date.
            Json fields { { "payment_plan_id", plan["id"] }, { "invoice_id", plan["invoice_id"] },
                { "installment_number", 0 }, { "status", "pending" }, { "payment_id", nullptr } };
            fields.update(values);
            _records.insert(scope, fields);
        }
    }
    return Response::ok(renumber(companyId, planId));
}

Response PaymentPlans::change(std::int64_t companyId, std::int64_t installmentId, const Json &body)
{
    FieldReader reader(body);
    // The amount may be left out, but one that is sent must be a number that is still above zero
    // once rounded to cents.
    if (body.contains("amount")
        && (!numberOf(body, "amount") || roundedToCents(amountOf(body, "amount")) <= 0))
        reader.fail("amount", "The amount must be greater than zero.");
    if (body.contains("due_date") && !isDateText(textOf(body, "due_date")))
        reader.fail("due_date", "The due date must be a date.");
    reader.throwIfFailed();
    const RecordScope scope = scopeOf(companyId, kInstallments);
    const Json installment = requireRecord(_records, scope, installmentId);
    // Holds just the members that were sent, so the others keep their stored values.
    Json changes = Json::object();
    if (body.contains("amount")) {
        if (!coversPaid(installment, roundedToCents(amountOf(body, "amount"))))
            throw refusal("amount",
                isPaid(installment) ? "A paid instalment keeps its amount."
                                    : "An instalment asks at least for what was paid on it.");
        changes["amount"] = roundedToCents(amountOf(body, "amount"));
    }
    if (body.contains("due_date"))
        changes["due_date"] = textOf(body, "due_date").substr(0, 10);
    _records.update(scope, installmentId, changes);
    // A single instalment's new amount changes what the plan asks for in all.
    const std::int64_t planId = *idOf(installment, "payment_plan_id");
    // Added up after the update, so the new amount is in it: three instalments of 100, one of them
    // raised to 150, give 350.
    double total = 0.0;
    for (const Json &one : recordsWhere(_records, scope, "payment_plan_id", std::to_string(planId)))
        total += amountOf(one, "amount");
    _records.update(
        scopeOf(companyId, kPlans), planId, Json { { "total_amount", roundedToCents(total) } });
    // A new due date can move the instalment past others, and a new amount on the first one
    // changes the plan's `installment_amount`.
    renumber(companyId, planId);
    // Read again because the renumbering may have changed this instalment's number.
    return Response::ok(requireRecord(_records, scope, installmentId));
}

// Removing an instalment lowers what the plan asks for; its amount is not spread over the others.
// Taking 100 out of a plan of 300 leaves 200.
Response PaymentPlans::remove(std::int64_t companyId, std::int64_t installmentId)
{
    const RecordScope scope = scopeOf(companyId, kInstallments);
    const Json installment = requireRecord(_records, scope, installmentId);
    if (hasPayments(installment))
        throw refusal("installment", "An instalment with payments cannot be removed.");
    _records.remove(scope, installmentId);
    const std::int64_t planId = *idOf(installment, "payment_plan_id");
    const Json plan = requireRecord(_records, scopeOf(companyId, kPlans), planId);
    // The amount comes from the copy read before the removal, as the record itself is gone by now.
    _records.update(scopeOf(companyId, kPlans), planId,
        Json { { "total_amount",
            roundedToCents(amountOf(plan, "total_amount") - amountOf(installment, "amount")) } });
    // Closes the gap in the numbers and lowers the plan's count.
    renumber(companyId, planId);
    return Response::message(u"Deleted"_s);
}

// Replaces one instalment by two or more that add up to it: 100 may become 60 and 40. The plan's
// total therefore stays as it is and is not written here.
Response PaymentPlans::split(std::int64_t companyId, std::int64_t installmentId, const Json &body)
{
    const std::vector<Part> parts = readParts(body, 2);
    const RecordScope scope = scopeOf(companyId, kInstallments);
    const Json installment = requireRecord(_records, scope, installmentId);
    if (hasPayments(installment))
        throw refusal("installment", "An instalment with payments cannot be split.");
    if (sumOf(parts) != roundedToCents(amountOf(installment, "amount")))
        throw refusal("installments", "The parts must add up to the instalment's amount.");
    // Removed after all checks have passed; the copy read above still supplies the plan and
    // invoice ids for the parts.
    _records.remove(scope, installmentId);
    for (const Part &part : parts) {
        // The parts are new records: an id sent with a part is not used. They start as pending
        // with no payment, numbered 0 until `renumber` places them by date.
        _records.insert(scope,
            Json { { "payment_plan_id", installment["payment_plan_id"] },
                { "invoice_id", installment.value("invoice_id", Json()) },
                { "installment_number", 0 }, { "due_date", part.dueDate },
                { "amount", part.amount }, { "status", "pending" }, { "payment_id", nullptr } });
    }
    return Response::ok(renumber(companyId, *idOf(installment, "payment_plan_id")));
}

// Adds one payment to the instalment's list and keeps those already there. The payment must be of
// the same invoice, and the instalment must not yet be covered by linked payments.
Response PaymentPlans::link(std::int64_t companyId, std::int64_t installmentId, const Json &body)
{
    const RecordScope scope = scopeOf(companyId, kInstallments);
    const Json installment = requireRecord(_records, scope, installmentId);
    const auto paymentId = idOf(body, "payment_id");
    const auto payment
        = paymentId ? _records.find(scopeOf(companyId, "payments"), *paymentId) : std::nullopt;
    if (!payment)
        throw refusal("payment_id", "The payment does not exist.");
    if (idOf(*payment, "invoice_id") != idOf(installment, "invoice_id"))
        throw refusal("payment_id", "The payment is not one of this invoice.");
    // An instalment paid by money without a link still takes one: a payment recorded for it is
    // stored before it is linked, and pays the first instalment owed until then.
    if (installmentLinks(_records, companyId, installment).held
        >= documentfigures::toCents(amountOf(installment, "amount")))
        throw refusal("payment_id", "The instalment is paid in full.");
    // Looks through the instalments of the whole invoice, this one included, so the same payment
    // is not counted on two of them or twice on one.
    for (const Json &one : recordsWhere(
             _records, scope, "invoice_id", std::to_string(*idOf(installment, "invoice_id")))) {
        const auto ids = installmentPaymentIds(one);
        if (std::find(ids.begin(), ids.end(), *paymentId) != ids.end())
            throw refusal("payment_id", "The payment is already linked to an instalment.");
    }
    // The list is written as a whole, so the ids already linked are copied first; all are stored
    // as text.
    Json linked = Json::array();
    for (const std::int64_t id : installmentPaymentIds(installment))
        linked.push_back(std::to_string(id));
    linked.push_back(std::to_string(*paymentId));
    // Only the links are written here; the status and paid amount are not set by this method.
    _records.update(scope, installmentId, Json { { "payment_ids", linked } });
    return Response::ok(requireRecord(_records, scope, installmentId));
}

// Drops all payments linked to the instalment at once; the payment records themselves are not
// touched.
Response PaymentPlans::unlink(std::int64_t companyId, std::int64_t installmentId)
{
    const RecordScope scope = scopeOf(companyId, kInstallments);
    const Json installment = requireRecord(_records, scope, installmentId);
    if (!hasPayments(installment))
        throw refusal("payment_id", "The instalment has no payment linked.");
    // Clears the list that `link` writes together with the single `payment_id` that instalments
    // are created with.
    _records.update(
        scope, installmentId, Json { { "payment_ids", Json::array() }, { "payment_id", nullptr } });
    return Response::ok(requireRecord(_records, scope, installmentId));
}

// Puts the instalments in order of due date, numbers them from 1 and brings the plan's count and
// first amount up to date. It does not touch `total_amount`, so callers that change the total must
// write it themselves.
Json PaymentPlans::renumber(std::int64_t companyId, std::int64_t planId)
{
    const RecordScope scope = scopeOf(companyId, kInstallments);
    auto installments = recordsWhere(_records, scope, "payment_plan_id", std::to_string(planId));
    // Dates are stored as year, month, day, so comparing them as text sorts them by time.
    // Instalments due on the same day keep the order they were listed in.
    std::stable_sort(installments.begin(), installments.end(),
        [](const Json &a, const Json &b) { return textOf(a, "due_date") < textOf(b, "due_date"); });
    for (std::size_t i = 0; i < installments.size(); ++i) {
        // Writes only where the number differs, so instalments already in place cause no update.
        if (installments[i].value("installment_number", 0) != int(i + 1))
            _records.update(
                scope, recordId(installments[i]), Json { { "installment_number", int(i + 1) } });
    }
    const Json plan = requireRecord(_records, scopeOf(companyId, kPlans), planId);
    // `front` is the earliest instalment after the sort. A plan whose last instalment was removed
    // gets a count of 0 and an amount of 0.
    _records.update(scopeOf(companyId, kPlans), planId,
        Json { { "total_installments", int(installments.size()) },
            { "installment_amount",
                installments.empty() ? 0.0 : amountOf(installments.front(), "amount") } });
    return planWithInstallments(companyId, planId);
}

// Reads the plan afresh, so the answer shows what the writes before it left.
Json PaymentPlans::planWithInstallments(std::int64_t companyId, std::int64_t planId)
{
    return withInstallments(
        _records, companyId, requireRecord(_records, scopeOf(companyId, kPlans), planId));
}

} // namespace backend
