/*
 * Answers the requests on a project's estimates, from creation through sending, acceptance and
 * payment to deletion. `editableFields` picks and checks what a client may set, and `priceLines`
 * works out the totals from the lines, so they are not taken from the request. An estimate starts
 * as a draft and can be sent or accepted; once accepted, its lines and tax are fixed and it cannot
 * be sent again. Payments are records of their own beneath the estimate, whose `amount_paid` holds
 * the running sum that limits later payments and price changes.
 */
#include "backend/projects/project_estimates.h"

#include "backend/billing/payments.h"
#include "backend/quotes/sales_support.h"
#include "backend/server/clock.h"
#include "backend/server/company_documents.h"
#include "backend/server/json_text.h"
#include "backend/server/session.h"

using namespace Qt::StringLiterals;

namespace backend {

namespace {

constexpr DocumentKind kEstimateNumbers { "project-estimates", "EST-", 4, "estimate_number_start" };

// For a request the estimate's status rules out, where no single field of the body is to blame.
ApiError estimateOutOfOrder(const std::string &message)
{
    return ApiError(422, "invalid_state", message);
}

/// Checks the lines given and sets each line's `total` and the estimate's `subtotal` and
/// `total` from them; `tax` is kept as given (zero when absent).
void priceLines(Json &fields, const Json &lines, double tax)
{
    if (!lines.is_array())
        throw refusal("line_items", "The line items must be a list.");
    Json priced = Json::array();
    double subtotal = 0;
    for (const Json &line : lines) {
        if (!line.is_object())
            throw refusal("line_items", "Every line item must be an object.");
        // A line without a quantity counts as one piece, but a price is required. Zero is allowed
        // for both; negative values are refused.
        const double quantity = numberOf(line, "quantity").value_or(1);
        const auto unitPrice = numberOf(line, "unit_price");
        if (!unitPrice || quantity < 0 || *unitPrice < 0)
            throw refusal("line_items", "Every line item needs a quantity and a unit price.");
        Json copy = line;
        // Overwrites a `total` the client sent with the line; its other members are kept. Each
        // line is rounded before it is summed, so the subtotal matches the lines as shown: two
        // lines of 1 at 0.333 give 0.33 each and 0.66 together, not 0.67.
        copy["total"] = roundedToCents(quantity * *unitPrice);
        subtotal += copy["total"].get<double>();
        priced.push_back(std::move(copy));
    }
    fields["line_items"] = std::move(priced);
    fields["subtotal"] = roundedToCents(subtotal);
    fields["tax"] = roundedToCents(tax);
    // The tax is an amount and not a rate: a subtotal of 69.97 with a tax of 5.60 gives 75.57.
    fields["total"] = roundedToCents(subtotal + tax);
}

/// The members a client may set: the lines, the tax, the notes and the validity date.
Json editableFields(const Json &body, const Json &current)
{
    Json fields = Json::object();
    FieldReader reader(body);
    // The outer optional tells whether there is anything to set, the inner one whether it is text
    // or null. A null is stored as null, which clears the member.
    for (const char *key : { "notes", "valid_until", "currency" }) {
        if (const auto text = reader.optionalText(key))
            fields[key] = *text ? Json(**text) : Json(nullptr);
    }
    reader.throwIfFailed();
    if (fields.contains("valid_until") && fields["valid_until"].is_string()
        && !isDateText(fields["valid_until"].get<std::string>()))
        throw refusal("valid_until", "The valid until date must be a date.");
    const auto tax = numberOf(body, "tax");
    if (body.contains("tax") && (!tax || *tax < 0))
        throw refusal("tax", "The tax must be an amount of zero or more.");
    // A new tax alone also reprices, using the stored lines: lines of 100 with a tax changed from
    // 8 to 5 give a total of 105. New lines alone keep the stored tax of 8. The result then holds
    // `line_items` in both cases, which `change` relies on.
    if (body.contains("line_items") || tax) {
        const Json &lines = body.contains("line_items")
            ? body["line_items"]
            : current.value("line_items", Json::array());
        priceLines(fields, lines, tax.value_or(amountOf(current, "tax")));
    }
    return fields;
}

} // namespace

Response ProjectEstimates::show(std::int64_t companyId, std::int64_t id)
{
    return Response::ok(requireRecord(_records, scopeOf(companyId, "project-estimates"), id));
}

Response ProjectEstimates::remove(const Session &session, std::int64_t id)
{
    // The session's user goes along with the deletion, which is why this takes a session and not
    // just a company id.
    if (!_records.remove(scopeOf(requireCompany(session), "project-estimates"), id, session.userId))
        throw ApiError::notFound();
    return Response::ok(Json { { "success", true } });
}

Response ProjectEstimates::listOfProject(std::int64_t companyId, std::int64_t projectId)
{
    Json listed = Json::array();
    // The project's id is compared as text because `create` stores it as text.
    for (Json &estimate : recordsWhere(_records, scopeOf(companyId, "project-estimates"),
             "project_id", std::to_string(projectId)))
        listed.push_back(std::move(estimate));
    return Response::ok(std::move(listed));
}

Response ProjectEstimates::create(
    std::int64_t companyId, std::int64_t projectId, const Request &request)
{
    const Json body = parseObjectBody(request.body);
    Json fields = editableFields(body, Json::object());
    // Reached when the body has neither lines nor tax. It gives the estimate an empty list and
    // zero totals, so later reads find the amounts in place.
    if (!fields.contains("line_items"))
        priceLines(fields, Json::array(), 0);
    // Taken after the body has passed its checks, so a refused request does not draw a number.
    const DocumentNumber number = nextDocumentNumber(_db, companyId, kEstimateNumbers);
    fields["project_id"] = std::to_string(projectId);
    fields["number"] = number.text;
    fields["sequence_number"] = number.sequence;
    fields["status"] = "draft";
    fields["currency"] = documentCurrency(_db, companyId, fields);
    fields["amount_paid"] = 0.0;
    return Response::ok(_records.insert(scopeOf(companyId, "project-estimates"), fields), 201);
}

Response ProjectEstimates::change(std::int64_t companyId, std::int64_t id, const Request &request)
{
    const RecordScope estimates = scopeOf(companyId, "project-estimates");
    const Json current = requireRecord(_records, estimates, id);
    const Json body = parseObjectBody(request.body);
    const Json fields = editableFields(body, current);
    const std::string status = textOf(current, "status");
    // Covers a change of tax too, since repricing puts `line_items` among the fields. Notes,
    // validity date and currency can still change in any status.
    if (fields.contains("line_items") && status != "draft" && status != "sent")
        throw estimateOutOfOrder("The lines of an accepted estimate cannot change.");
    // With 60 already paid, a new total of 50 is refused and one of 60 passes. A change that does
    // not reprice has no `total` and skips this.
    if (fields.contains("total")
        && amountOf(current, "amount_paid") > fields["total"].get<double>())
        throw refusal("line_items", "The total cannot fall below what was already paid.");
    return Response::ok(*_records.update(estimates, id, fields));
}

Response ProjectEstimates::recordPayment(
    std::int64_t companyId, std::int64_t id, const Request &request)
{
    const RecordScope estimates = scopeOf(companyId, "project-estimates");
    const Json estimate = requireRecord(_records, estimates, id);
    const Json body = parseObjectBody(request.body);
    const auto amount = numberOf(body, "amount");
    if (!amount || *amount <= 0)
        throw refusal("amount", "The amount must be above zero.");
    // A way every company takes, or one of the company's own by its name, as the payment
    // form offers them.
    const std::string method = textOf(body, "payment_method");
    FieldReader reader(body);
    if (method.empty())
        reader.fail("payment_method", "The payment method is not one of the known methods.");
    checkPaymentMethod(reader, _records, companyId, body);
    reader.throwIfFailed();
    const std::string date = textOf(body, "payment_date");
    if (!isDateText(date))
        throw refusal("payment_date", "The payment date must be a date.");
    const double paid = amountOf(estimate, "amount_paid");
    // Rounded so that floating-point residue cannot refuse an exact final payment: a total of 100
    // with 33.33 paid leaves 66.67, so 66.67 is taken and 66.68 refused.
    const double balance = roundedToCents(amountOf(estimate, "total") - paid);
    if (roundedToCents(*amount) > balance)
        throw refusal("amount", "The amount is more than the balance due.");

    // The date is cut to its first ten characters, the length of YYYY-MM-DD, which drops any time
    // after it.
    Json payment { { "amount", roundedToCents(*amount) }, { "payment_method", method },
        { "payment_date", date.substr(0, 10) },
        { "reference_number", body.value("reference_number", Json()) },
        // The accounting service is not reached from here: nothing is exported.
        { "exported_to_quickbooks", false } };
    Json stored = _records.insert({ companyId, "project-estimates/payments", id }, payment);
    // Adds to the sum read before the insert and writes only that member, leaving the status
    // alone. The answer is the payment, not the estimate.
    _records.update(estimates, id, Json { { "amount_paid", roundedToCents(paid + *amount) } });
    return Response::ok(std::move(stored), 201);
}

Response ProjectEstimates::accept(std::int64_t companyId, std::int64_t id)
{
    const RecordScope estimates = scopeOf(companyId, "project-estimates");
    const Json estimate = requireRecord(_records, estimates, id);
    const std::string status = textOf(estimate, "status");
    // A draft can be accepted without having been sent. A second acceptance is refused, so
    // `accepted_at` keeps its first time.
    if (status != "draft" && status != "sent")
        throw estimateOutOfOrder("Only a draft or sent estimate can be accepted.");
    return Response::ok(*_records.update(
        estimates, id, Json { { "status", "accepted" }, { "accepted_at", nowText() } }));
}

Response ProjectEstimates::send(std::int64_t companyId, std::int64_t id)
{
    const RecordScope estimates = scopeOf(companyId, "project-estimates");
    const Json estimate = requireRecord(_records, estimates, id);
    const std::string status = textOf(estimate, "status");
    // A sent estimate may be sent again, which renews `sent_at`. An accepted one is refused, as
    // sending would set its status back to sent.
    if (status != "draft" && status != "sent")
        throw estimateOutOfOrder("Only a draft or sent estimate can be sent.");
    const Json project = requireRecord(
        _records, scopeOf(companyId, "projects"), std::stoll(textOf(estimate, "project_id")));
    std::string recipient;
    const auto clientId = idOf(project, "client_id");
    if (clientId) {
        if (const auto client = _records.find(scopeOf(companyId, "clients"), *clientId))
            recipient = textOf(*client, "email");
    }
    // Also catches a project without a client and a client that is not found, since both leave the
    // recipient empty. That makes it certain that `clientId` holds a value when it is dereferenced
    // for the mail.
    if (recipient.find('@') == std::string::npos)
        throw refusal("email", "The project's client has no e-mail address to send to.");
    _outbox.send(companyId,
        OutgoingMail { "estimate", recipient, "Your estimate " + textOf(estimate, "number"), {},
            Json(textOf(estimate, "project_id")), Json(std::to_string(*clientId)) });
    // Comes after the mail is handed over, so an exception there leaves the status and `sent_at`
    // unchanged.
    return Response::ok(
        *_records.update(estimates, id, Json { { "status", "sent" }, { "sent_at", nowText() } }));
}

} // namespace backend
