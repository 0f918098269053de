#include "backend/billing/payments.h"

#include "backend/billing/invoices.h"
#include "backend/billing/job_money.h"
#include "backend/projects/stage_automation.h"
#include "backend/quotes/sales_support.h"
#include "backend/reports/report_sources.h"
#include "backend/server/company_documents.h"
#include "backend/server/json_text.h"
#include "backend/server/references.h"
#include "backend/server/session.h"
#include "backend/server/uploads.h"
#include "backend/team/rights.h"

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

const char *const kPayments = "payments";

// Members only the server sets on a payment.
const char *const kPaymentServerOwned[] = { "refunded_amount", "payment_number", "sequence_number",
    "applied_to_invoice_id", "is_applied_deposit", "pays" };

// A method is named as the company's list names it, in words: markup and control characters
// name none.
bool isMethodName(const std::string &text)
{
    const QString name = QString::fromStdString(text);
    return std::all_of(name.begin(), name.end(),
        [](QChar c) { return c.isLetterOrNumber() || QStringView(u" -_.,/&'()#+").contains(c); });
}

// The methods every company takes, by the keys the application and the stand-in's own payments
// (deposits, card payments) name them with; "deposit" is a deposit asked for on a quote.
constexpr std::array kBuiltInMethods
    = { "cash", "check", "credit_card", "card", "bank_transfer", "ach", "pix", "deposit", "other" };

// Checks the members a payment is made of; `partial` checks only those given.
void checkPayment(FieldReader &reader, const Json &body, bool partial)
{
    if (!partial || body.contains("amount")) {
        const auto amount = numberOf(body, "amount");
        if (!amount || roundedToCents(*amount) <= 0)
            reader.fail("amount", "The amount must be greater than zero.");
    }
    if (!partial || body.contains("payment_method")) {
        const auto method = reader.requiredText("payment_method", 64);
        if (method && !isMethodName(*method))
            reader.fail("payment_method", "The payment method is named in letters and digits.");
    }
    if ((!partial || body.contains("payment_date")) && !isDateText(textOf(body, "payment_date")))
        reader.fail("payment_date", "The payment date must be a date.");
    if (body.contains("status")) {
        const std::string status = textOf(body, "status");
        if (status != "pending" && status != "completed" && status != "failed")
            reader.fail("status", "The status is pending, completed or failed.");
    }
    reader.optionalText("reference_number", 255);
    reader.optionalText("notes", 2000);
}

// A check's photo is one the company stored: a payment never points at another's file or at a
// path of its own making.
void checkPhotoPath(FieldReader &reader, Uploads &uploads, std::int64_t companyId, const Json &body)
{
    if (!body.contains("check_photo_path") || body["check_photo_path"].is_null())
        return;
    const Json &path = body["check_photo_path"];
    if (!path.is_string()
        || !uploads.holds(companyId, QString::fromStdString(path.get<std::string>())))
        reader.fail("check_photo_path", "The check photo must be a file stored for the company.");
}

// Whether `payment`, as recorded, is what made the invoice it landed on paid in full.
bool paidItsInvoiceInFull(Records &records, std::int64_t companyId, const Json &payment)
{
    const auto invoiceId = idOf(payment, "invoice_id");
    const auto invoice
        = invoiceId ? records.find(scopeOf(companyId, "invoices"), *invoiceId) : std::nullopt;
    return invoice && textOf(*invoice, "status") == "paid"
        && roundedToCents(amountOf(*invoice, "total_paid") - netAmount(payment))
        < roundedToCents(amountOf(*invoice, "total"));
}

// Whether `payment`, as recorded, is what covered the deposit its job's quote asks, whichever
// record it pays.
bool paidItsQuotesDeposit(Records &records, std::int64_t companyId, const Json &payment)
{
    const auto quoteId = idOf(payment, "quote_id");
    const auto quote
        = quoteId ? records.find(scopeOf(companyId, "quotes"), *quoteId) : std::nullopt;
    return quote && flagOf(*quote, "deposit_required") && flagOf(*quote, "deposit_paid")
        && roundedToCents(paidTowardQuote(records, companyId, *quoteId) - netAmount(payment))
        < requiredDeposit(*quote);
}

// A refusal of what a payment holds, told apart by its code so that the page words it.
ApiError paymentRefusal(const char *code, const char *field, const std::string &message)
{
    return ApiError(422, code, message, { { field, message } });
}

} // namespace

Response Payments::remove(const Session &session, std::int64_t paymentId, const Request &request)
{
    Response response = remove(requireCompany(session), session.userId, paymentId);
    // The local backend reaches no QuickBooks: a deletion there is reported as not made.
    response.body["data"] = Json { { "deleted", true }, { "delete_in_quickbooks", false } };
    if (request.queryValue(u"delete_in_quickbooks"_s) == u"1")
        response.body["message"] = "Deleted here; not deleted in QuickBooks: the local "
                                   "backend reaches no outside service.";
    return response;
}

void checkPaymentMethod(
    FieldReader &reader, Records &records, std::int64_t companyId, const Json &body)
{
    const auto given = body.find("payment_method");
    if (given == body.end() || !given->is_string())
        return;
    const QString method = fromStd(given->get<std::string>()).trimmed();
    // "Credit Card", as the default list names it, is the key credit_card.
    const QString key = method.toLower().replace(u' ', u'_');
    if (std::ranges::any_of(kBuiltInMethods,
            [&](const char *builtIn) { return key == QLatin1StringView(builtIn); }))
        return;
    for (const Json &stored :
        records.list(scopeOf(companyId, "payment-methods"), wholeCollection()).items) {
        if (method.compare(fromStd(textOf(stored, "name")).trimmed(), Qt::CaseInsensitive) == 0)
            return;
    }
    reader.fail("payment_method", "The payment method is not one of the company's methods.");
}

Response Payments::create(std::int64_t companyId, Json body, const Session *by)
{
    requireReferences(_db, _records, companyId, body);
    FieldReader reader(body);
    checkPayment(reader, body, false);
    checkPaymentMethod(reader, _records, companyId, body);
    checkPhotoPath(reader, _uploads, companyId, body);
    reader.throwIfFailed();

    // What was refunded follows the refunds; the payment pays the record it names, and the job's
    // rule places its money when the write ends.
    Json fields = body;
    for (const char *key : kPaymentServerOwned)
        fields.erase(key);
    fields["amount"] = roundedToCents(*numberOf(body, "amount"));
    fields["refunded_amount"] = 0.0;
    if (!fields.contains("status"))
        fields["status"] = "completed";
    // Paid on a project alone, the money is for the project's sale: its accepted quote.
    if (const auto projectId = idOf(body, "project_id"); projectId
        && std::ranges::none_of(std::array { "quote_id", "order_id", "invoice_id" },
            [&](const char *key) { return idOf(body, key).has_value(); }))
        if (const auto quote = acceptedQuoteOf(_records, companyId, *projectId))
            body["quote_id"] = (*quote)["id"];
    fields = inItsDocumentsCurrency(
        _records, companyId, namingWhatItPays(_records, companyId, std::move(fields), body));
    // Of the client and the project of what it pays, unless it names its own.
    const Pays pays = paysOf(fields);
    const std::string collection = std::string(paysWord(pays)) + "s";
    if (const std::optional<Json> paid = pays == Pays::nothing
            ? std::nullopt
            : _records.find(scopeOf(companyId, collection.c_str()), *idOf(fields, paysKey(pays)))) {
        for (const char *key : { "client_id", "project_id" }) {
            if (!fields.contains(key) || fields[key].is_null())
                fields[key] = paid->value(key, Json());
        }
    }
    const DocumentNumber number = nextDocumentNumber(_db, companyId, kPaymentNumbers);
    fields["payment_number"] = number.text;
    fields["sequence_number"] = number.sequence;
    const RecordScope scope = scopeOf(companyId, kPayments);
    const std::int64_t id = recordId(_records.insert(scope, fields));
    const Json payment = requireRecord(_records, scope, id);
    Invoices(_db, _records, _automation).billTheRestOnceTheDepositIsPaid(companyId, payment);
    const std::optional<std::int64_t> projectId = idOf(payment, "project_id");
    if (paidItsInvoiceInFull(_records, companyId, payment))
        _automation.onEvent(by, companyId, projectId, "invoice_paid");
    if (flagOf(payment, "is_deposit") || paidItsQuotesDeposit(_records, companyId, payment))
        _automation.onEvent(by, companyId, projectId, "deposit_paid");
    Response response = Response::ok(payment, 201);
    response.body["message"] = "Created";
    return response;
}

Response Payments::update(std::int64_t companyId, std::int64_t paymentId, Json body)
{
    requireReferences(_db, _records, companyId, body);
    FieldReader reader(body);
    checkPayment(reader, body, true);
    checkPaymentMethod(reader, _records, companyId, body);
    checkPhotoPath(reader, _uploads, companyId, body);
    reader.throwIfFailed();
    const RecordScope scope = scopeOf(companyId, kPayments);
    const Json current = requireRecord(_records, scope, paymentId);
    Json changes = body;
    for (const char *key : kPaymentServerOwned)
        changes.erase(key);
    if (changes.contains("amount")) {
        const double amount = roundedToCents(amountOf(changes, "amount"));
        if (amount < amountOf(current, "refunded_amount"))
            throw paymentRefusal("amount_below_refunded", "amount",
                "The amount cannot be less than what was refunded.");
        changes["amount"] = amount;
    }
    // Named anew, what it pays is the record the change names; the job's rule places it.
    changes = namingWhatItPays(_records, companyId, std::move(changes), body);
    if (changes.contains("pays") || changes.contains("currency")) {
        Json named = current;
        named.update(changes);
        changes["currency"] = inItsDocumentsCurrency(_records, companyId, named)["currency"];
    }
    _records.update(scope, paymentId, changes);
    return Response::ok(requireRecord(_records, scope, paymentId));
}

Response Payments::remove(std::int64_t companyId, std::int64_t userId, std::int64_t paymentId)
{
    const RecordScope scope = scopeOf(companyId, kPayments);
    requireRecord(_records, scope, paymentId);
    // The instalments it was linked to let it go as its invoice's money is counted again.
    _records.remove(scope, paymentId, userId);
    return Response::message(u"Deleted"_s);
}

void Payments::checkRefund(const Json &payment, std::optional<double> amount)
{
    const std::string status = textOf(payment, "status");
    if (status == "pending" || status == "failed" || status == "refunded")
        throw paymentRefusal(
            "payment_not_refundable", "payment", "This payment cannot be refunded.");
    if (!amount || roundedToCents(*amount) <= 0 || roundedToCents(*amount) > netAmount(payment))
        throw paymentRefusal("refund_above_payment", "amount",
            "The refund must be above zero and at most what is left of the payment.");
}

Response Payments::refund(std::int64_t companyId, std::int64_t paymentId, const Json &body)
{
    const RecordScope scope = scopeOf(companyId, kPayments);
    const Json payment = requireRecord(_records, scope, paymentId);
    const auto amount = numberOf(body, "amount");
    checkRefund(payment, amount);
    const double refunded = roundedToCents(amountOf(payment, "refunded_amount") + *amount);
    _records.update(scope, paymentId,
        Json { { "refunded_amount", refunded },
            { "status",
                refunded >= amountOf(payment, "amount") ? "refunded" : "partially_refunded" } });
    return Response::ok(Json { { "payment", requireRecord(_records, scope, paymentId) } });
}

Response Payments::stats(std::int64_t companyId)
{
    ListQuery query;
    query.limit = 100000;
    const std::string month = todayText().substr(0, 7);
    // Amounts of two currencies add up to nothing: the sums are the company's currency's, the
    // money received in any other is listed apart.
    // A company that names no currency of its own has its first payment's.
    const std::vector<Json> payments = _records.list(scopeOf(companyId, kPayments), query).items;
    const std::string currency = companyCurrency(_db, companyId)
                                     .value_or(payments.empty() ? "USD" : currencyOf(payments[0]));
    OtherCurrencies others;
    double received = 0.0, refunded = 0.0, monthAmount = 0.0;
    int count = 0, pending = 0, monthCount = 0;
    for (const Json &payment : payments) {
        ++count;
        pending += textOf(payment, "status") == "pending";
        if (const std::string own = textOf(payment, "currency"); !own.empty() && own != currency) {
            others.add(own, documentfigures::toCents(netAmount(payment)));
            continue;
        }
        received += netAmount(payment);
        refunded += amountOf(payment, "refunded_amount");
        if (textOf(payment, "payment_date").starts_with(month)) {
            ++monthCount;
            monthAmount += netAmount(payment);
        }
    }
    return Response::ok(Json { { "total_amount", roundedToCents(received) },
        { "currency", currency }, { "other_currencies", others.json("payments") },
        { "total_payments", count }, { "pending_payments", pending },
        { "total_refunded", roundedToCents(refunded) },
        { "this_month", { { "count", monthCount }, { "amount", roundedToCents(monthAmount) } } } });
}

} // namespace backend
