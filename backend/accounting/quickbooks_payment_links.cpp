/*
 * Offers, checks and links QuickBooks payments through one field, `local_payment_id`: while it is
 * null or absent the payment is free, and once it is set the payment is taken. `candidates` lists
 * the free ones, and `requireUnlinked` repeats the same tests on the one picked, so a payment
 * taken since the list was read is refused. `paymentOf` shapes the pick into a local payment, and
 * `link` comes last because it needs the id of that local record.
 */
#include "backend/accounting/quickbooks_payment_links.h"

#include "backend/quotes/sales_support.h"

#include <QString>

#include <algorithm>
#include <array>

namespace backend {

namespace {

// The payment methods a payment takes without the company naming them itself.
constexpr std::array kPlainMethods { "cash", "check", "credit_card", "card", "bank_transfer", "ach",
    "other" };

// Normalises the name before the lookup: " Credit Card " becomes "credit_card" and matches, while
// "Wire" or an empty name ends as "other".
std::string plainMethodOf(const Json &pretend)
{
    const std::string key = QString::fromStdString(textOf(pretend, "payment_method"))
                                .trimmed()
                                .toLower()
                                .replace(QLatin1Char(' '), QLatin1Char('_'))
                                .toStdString();
    return std::ranges::find(kPlainMethods, key) != kPlainMethods.end() ? key : "other";
}

} // namespace

namespace {

// The QuickBooks customer the client is linked to, whose payments alone a payment of the
// client's takes.
std::optional<Json> customerOf(
    QuickBooksBooks &books, std::int64_t companyId, std::optional<std::int64_t> clientId)
{
    // No client and a client without a linked customer both give nullopt, which the callers take
    // as no restriction by customer.
    return clientId ? books.findBy(
               companyId, QuickBooksBooks::kCustomers, "local_client_id", std::to_string(*clientId))
                    : std::nullopt;
}

} // namespace

Response QuickBooksPaymentLinks::candidates(
    std::int64_t companyId, std::optional<std::int64_t> clientId)
{
    const auto customer = customerOf(_books, companyId, clientId);
    Json rows = Json::array();
    std::vector<Json> payments = _books.all(companyId, QuickBooksBooks::kPayments);
    // The dates are compared as text, which puts yyyy-MM-dd days in calendar order; payments of
    // one day keep the order of the books.
    std::ranges::stable_sort(payments,
        [](const Json &a, const Json &b) { return textOf(a, "txn_date") > textOf(b, "txn_date"); });
    for (const Json &payment : payments) {
        if (!payment.value("local_payment_id", Json()).is_null())
            continue;
        // A payment without a customer id is skipped here too, since an empty optional never
        // equals a filled one.
        if (customer && idOf(payment, "customer_id") != std::optional(recordId(*customer)))
            continue;
        rows.push_back(Json { { "quickbooks_payment_id", std::to_string(recordId(payment)) },
            { "amount", roundedToCents(amountOf(payment, "amount")) }, { "currency", "USD" },
            { "doc_number", payment.value("payment_ref_num", Json()) },
            { "payment_date", payment.value("txn_date", Json()) },
            { "payment_method", payment.value("payment_method", Json()) },
            { "note", payment.value("customer_name", Json()) } });
    }
    return Response::ok(rows);
}

Json QuickBooksPaymentLinks::requireUnlinked(
    std::int64_t companyId, const Json &body, std::optional<std::int64_t> clientId)
{
    const auto id = idOf(body, "quickbooks_payment_id");
    const auto pretend
        = id ? _books.find(companyId, QuickBooksBooks::kPayments, *id) : std::nullopt;
    // A missing id and an unknown one get the same refusal. This test stays first, because the
    // ones below dereference `pretend`.
    if (!pretend)
        throw ApiError::validation(
            { { "quickbooks_payment_id", "The QuickBooks company has no payment of this id." } });
    if (!(*pretend).value("local_payment_id", Json()).is_null())
        throw ApiError::validation(
            { { "quickbooks_payment_id", "This QuickBooks payment is linked already." } });
    if (const auto customer = customerOf(_books, companyId, clientId);
        customer && idOf(*pretend, "customer_id") != std::optional(recordId(*customer)))
        throw ApiError::validation({ { "quickbooks_payment_id",
            "This QuickBooks payment is another customer's than the invoice's client." } });
    return *pretend;
}

// Only builds the Json and stores nothing; the QuickBooks payment stays free until `link` is
// called.
Json QuickBooksPaymentLinks::paymentOf(const Json &pretend, std::int64_t invoiceId)
{
    Json payment { { "invoice_id", std::to_string(invoiceId) },
        { "amount", roundedToCents(amountOf(pretend, "amount")) },
        { "payment_date", textOf(pretend, "txn_date") },
        { "payment_method", plainMethodOf(pretend) }, { "status", "completed" },
        { "source", "quickbooks" },
        { "quickbooks_payment_id", std::to_string(recordId(pretend)) } };
    // The key is left out rather than sent empty when the payment has no reference.
    if (const std::string reference = textOf(pretend, "payment_ref_num"); !reference.empty())
        payment["reference_number"] = reference;
    return payment;
}

// `payment` must be the stored record, since its id is what marks `pretend` as taken.
void QuickBooksPaymentLinks::link(std::int64_t companyId, const Json &pretend, const Json &payment)
{
    _books.change(companyId, QuickBooksBooks::kPayments, recordId(pretend),
        Json { { "local_payment_id", std::to_string(recordId(payment)) } });
}

} // namespace backend
