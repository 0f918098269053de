/*
 * Sends the payment, payment plan, instalment and statistics requests of BillingDatasource and
 * turns the replies into models or plain JSON. Each method hands billingCall the client, a lambda
 * that builds the DatasourceRequest, a reader for the reply body and the opening text of a failure
 * message. The lambdas capture by reference, which holds because a coroutine's parameters and
 * locals stay in its frame while it awaits the call. Replies wrap their records differently from
 * route to route, so a route and its reader must be changed together. Methods that return nothing
 * pass ignoreReply.
 */
#include "data/datasources/billing/billing_datasource.h"

#include "core/errors/app_exception.h"
#include "core/errors/failure_texts.h"
#include "core/utils/json/json_io.h"
#include "core/utils/numbers/lenient_number.h"
#include "data/datasources/billing/billing_api.h"
#include "data/datasources/billing/billing_call.h"
#include "data/datasources/datasource_request.h"
#include "data/models/billing/payment_plan.h"
#include "data/wire/given.h"
#include "data/wire/reply_shapes.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/invoices_payments_plans.h"

#include "http/client.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// Pages of the payment list read at most; a list said to be longer is refused whole rather than
// cut short, as the list's totals and searches would leave payments out without a word.
constexpr int kMaxPaymentPages = 1000;
// Used by getEveryPayment only, as getPayments takes its size from the caller. With the limit
// above, at most 1000 x 100 = 100000 payments are asked for.
constexpr int kPaymentPageSize = 100;

// Reads the payments and drops the paging data; readNumberedPaymentPage builds on it where the
// page count matters.
QList<Payment> readPaymentPage(const Json &body)
{
    return replyshape::readEach<Payment>(replyshape::pageDataList(body));
}

// One page of the list and the number of the last page. lastPage starts at 1, so a reply without a
// page count passes for the complete list and getEveryPayment stops after it.
struct PaymentPage {
    QList<Payment> payments;
    int lastPage = 1;
};

PaymentPage readNumberedPaymentPage(const Json &body)
{
    // Only the first member is given, so lastPage keeps its default until the reply supplies a
    // usable number.
    PaymentPage page { readPaymentPage(body) };
    const Json *meta = jsonio::find(body, "meta");
    // A meta that is not an object counts as absent, so a list without paging data is no failure.
    const Json *lastPage = meta && meta->is_object() ? jsonio::find(*meta, "last_page") : nullptr;
    if (!lastPage)
        return page;
    const auto pages = jsonio::lenientReal(*lastPage, "last_page", jsonio::numbers::records).value;
    // Clamped before the cast, as converting a double outside int's range is undefined. The upper
    // bound lies one above the limit so that getEveryPayment can still tell a list that is too
    // long: 5000 becomes 1001 and is refused, 1000 stays and is read, 0 becomes 1.
    if (pages)
        page.lastPage = int(std::clamp(*pages, 1.0, double(kMaxPaymentPages + 1)));
    return page;
}

// Shared by both list methods, so a filter means the same whether one page or all are read. Pages
// count from 1.
http::Query paymentListQuery(const BillingPaymentFilter &filter, int page, int perPage)
{
    http::Query query;
    given::put(query, u"project_id"_s, filter.projectId);
    given::put(query, u"client_id"_s, filter.clientId);
    given::put(query, u"status"_s, filter.status);
    query.append({ u"page"_s, QString::number(page) });
    query.append({ u"per_page"_s, QString::number(perPage) });
    return query;
}

// Accepts two shapes: data as the array of payments itself, or data as an object that holds them
// under payments. The array has to be tried first, as the second reader demands an object.
QList<Payment> readInvoicePayments(const Json &body)
{
    const Json *data = replyshape::data(body);
    if (data && data->is_array())
        return replyshape::readEach<Payment>(*data);
    return jsonio::readRecordList<Payment>(replyshape::requiredDataObject(body), "payments");
}

// The refunded payment sits one level deeper than a created or updated one, under data.payment, so
// replyshape::readRecord does not serve here.
Payment readRefundedPayment(const Json &body)
{
    return jsonio::readRecord<Payment>(replyshape::requiredDataObject(body), "payment");
}

GatewaySync readGatewaySync(const Json &body)
{
    const Json &data = replyshape::requiredDataObject(body);
    // Only a JSON true sets the flag; a missing key, null, 1 or the text "true" reads as false.
    // The type is tested first because get<bool>() throws on anything but a boolean.
    const Json *refund = jsonio::find(data, "refund_detected");
    return { jsonio::readRecord<Payment>(data, "payment"),
        refund && refund->is_boolean() && refund->get<bool>() };
}

} // namespace

// Loads the first page only, pageSize payments long. The page count is dropped, so the caller does
// not learn whether there are more; getEveryPayment is the one for a complete list.
QCoro::Task<QList<Payment>> BillingDatasource::getPayments(int pageSize, PaymentFilter filter)
{
    auto call = billingCall<QList<Payment>>(
        _client,
        [&] {
            return DatasourceRequest { "GET", billingapi::payments.path(), {},
                paymentListQuery(filter, 1, pageSize) };
        },
        readPaymentPage, u"Failed to load payments: "_s);
    co_return co_await std::move(call);
}

// Walks the pages one request at a time and joins them in that order; with a last_page of 3 it
// sends three requests. A failure on one page ends the coroutine with an exception, and the pages
// read before it are not returned.
QCoro::Task<QList<Payment>> BillingDatasource::getEveryPayment(PaymentFilter filter)
{
    QList<Payment> payments;
    for (int page = 1; page <= kMaxPaymentPages; ++page) {
        auto call = billingCall<PaymentPage>(
            _client,
            [&] {
                return DatasourceRequest { "GET", billingapi::payments.path(), {},
                    paymentListQuery(filter, page, kPaymentPageSize) };
            },
            readNumberedPaymentPage, u"Failed to load payments: "_s);
        const PaymentPage read = co_await std::move(call);
        // The count is read anew from each reply and tested before its payments are appended, so a
        // list that is too long from the start is refused after one request.
        if (read.lastPage > kMaxPaymentPages)
            throw AppException(currentText([](const AppLocalizations &l10n) {
                return texts::paymentListTooLong(l10n, kMaxPaymentPages);
            }));
        payments.append(read.payments);
        // An empty page ends the walk even when last_page promises more, so a wrong count does not
        // cost hundreds of requests. As the newest count applies, a list that grows from 3 to 4
        // pages meanwhile is followed to page 4.
        if (page >= read.lastPage || read.payments.isEmpty())
            break;
    }
    co_return payments;
}

QCoro::Task<Payment> BillingDatasource::getPayment(QString paymentId)
{
    auto call = billingCall<Payment>(
        _client,
        [&] {
            return DatasourceRequest { "GET", billingapi::paymentById.path(paymentId) };
        },
        replyshape::readRecord<Payment>, u"Failed to load payment: "_s);
    co_return co_await std::move(call);
}

QCoro::Task<QList<Payment>> BillingDatasource::getInvoicePayments(QString invoiceId)
{
    auto call = billingCall<QList<Payment>>(
        _client,
        [&] {
            return DatasourceRequest { "GET", billingapi::invoicePayments.path(invoiceId) };
        },
        readInvoicePayments, u"Failed to load invoice payments: "_s);
    co_return co_await std::move(call);
}

QCoro::Task<Payment> BillingDatasource::createPayment(Json body)
{
    // Made once, outside the lambda, so that every request built for this call carries the same
    // key and a repeat can be recognised as the same payment. Inside the lambda it would be made
    // anew with each request.
    const http::Headers key = idempotencyKeyHeader();
    auto call = billingCall<Payment>(
        _client,
        [&] {
            return DatasourceRequest { "POST", billingapi::payments.path(), body, {}, key };
        },
        replyshape::readRecord<Payment>, u"Failed to create payment: "_s);
    co_return co_await std::move(call);
}

QCoro::Task<Payment> BillingDatasource::updatePayment(QString paymentId, Json body)
{
    auto call = billingCall<Payment>(
        _client,
        [&] {
            return DatasourceRequest { "PUT", billingapi::paymentById.path(paymentId), body };
        },
        replyshape::readRecord<Payment>, u"Failed to update payment: "_s);
    co_return co_await std::move(call);
}

QCoro::Task<> BillingDatasource::deletePayment(QString paymentId, bool deleteInQuickBooks)
{
    auto call = billingCall<IgnoredReply>(
        _client,
        [&] {
            http::Query query;
            // The choice travels in the query, not in a body, and false leaves the parameter out
            // instead of sending a 0.
            if (deleteInQuickBooks)
                query.append({ u"delete_in_quickbooks"_s, u"1"_s });
            return DatasourceRequest { "DELETE", billingapi::paymentById.path(paymentId), {},
                query };
        },
        ignoreReply, u"Failed to delete payment: "_s);
    co_await std::move(call);
}

QCoro::Task<Payment> BillingDatasource::refundPayment(QString paymentId, double amount)
{
    // One key for the whole call, as in createPayment; here it marks a repeated request as the
    // same refund and not a second one.
    const http::Headers key = idempotencyKeyHeader();
    auto call = billingCall<Payment>(
        _client,
        [&] {
            // The nested braces make a JSON object, so an amount of 12.5 is sent as
            // {"amount":12.5}.
            return DatasourceRequest { "POST", billingapi::paymentRefund.path(paymentId),
                Json { { "amount", amount } }, {}, key };
        },
        readRefundedPayment, u"Failed to refund payment: "_s);
    co_return co_await std::move(call);
}

QCoro::Task<> BillingDatasource::exportPaymentToQuickBooks(QString paymentId)
{
    auto call = billingCall<IgnoredReply>(
        _client,
        [&] {
            return DatasourceRequest { "POST",
                billingapi::paymentExportQuickbooks.path(paymentId) };
        },
        ignoreReply, u"Failed to export payment to QuickBooks: "_s);
    co_await std::move(call);
}

QCoro::Task<GatewaySync> BillingDatasource::syncPaymentGatewayStatus(QString paymentId)
{
    auto call = billingCall<GatewaySync>(
        _client,
        [&] {
            return DatasourceRequest { "POST",
                billingapi::paymentSyncGatewayStatus.path(paymentId) };
        },
        readGatewaySync, u"Failed to sync payment gateway status: "_s);
    co_return co_await std::move(call);
}

QCoro::Task<PaymentPlan> BillingDatasource::createPaymentPlan(Json plan)
{
    auto call = billingCall<PaymentPlan>(
        _client,
        [&] {
            return DatasourceRequest { "POST", billingapi::paymentPlans.path(), plan };
        },
        replyshape::readRecord<PaymentPlan>, u"Failed to create payment plan: "_s);
    co_return co_await std::move(call);
}

// The reply is dropped, so a caller that needs the instalments as the backend stored them has to
// load them again.
QCoro::Task<> BillingDatasource::saveInstallments(QString planId, Json installments)
{
    auto call = billingCall<IgnoredReply>(
        _client,
        [&] {
            return DatasourceRequest { "PUT", billingapi::paymentPlanInstallments.path(planId),
                Json { { "installments", installments } } };
        },
        ignoreReply, u"Failed to save installments: "_s);
    co_await std::move(call);
}

QCoro::Task<Installment> BillingDatasource::updateInstallment(
    QString installmentId, std::optional<double> amount, std::optional<QString> dueDate)
{
    auto call = billingCall<Installment>(
        _client,
        [&] {
            // Starts as an object because a default Json is null: with neither value given the
            // body is {}. The tests below are on the optionals, so an amount of 0 is still sent.
            Json body = Json::object();
            if (amount)
                body["amount"] = *amount;
            if (dueDate)
                body["due_date"] = dueDate->toStdString();
            return DatasourceRequest { "PUT", billingapi::installmentById.path(installmentId),
                body };
        },
        replyshape::readRecord<Installment>, u"Failed to update installment: "_s);
    co_return co_await std::move(call);
}

QCoro::Task<> BillingDatasource::deleteInstallment(QString installmentId)
{
    auto call = billingCall<IgnoredReply>(
        _client,
        [&] {
            return DatasourceRequest { "DELETE", billingapi::installmentById.path(installmentId) };
        },
        ignoreReply, u"Failed to delete installment: "_s);
    co_await std::move(call);
}

// The parts go as one array under installments. As in saveInstallments nothing comes back, so the
// new instalments and their ids must be fetched separately.
QCoro::Task<> BillingDatasource::splitInstallment(QString installmentId, Json installments)
{
    auto call = billingCall<IgnoredReply>(
        _client,
        [&] {
            return DatasourceRequest { "POST", billingapi::installmentSplit.path(installmentId),
                Json { { "installments", installments } } };
        },
        ignoreReply, u"Failed to split installment: "_s);
    co_await std::move(call);
}

QCoro::Task<Installment> BillingDatasource::linkInstallmentPayment(
    QString installmentId, QString paymentId)
{
    auto call = billingCall<Installment>(
        _client,
        [&] {
            return DatasourceRequest { "POST",
                billingapi::installmentLinkPayment.path(installmentId),
                Json { { "payment_id", paymentId.toStdString() } } };
        },
        replyshape::readRecord<Installment>, u"Failed to link installment payment: "_s);
    co_return co_await std::move(call);
}

// Same route as linkInstallmentPayment, with DELETE. The instalment alone identifies the link, so
// no payment id is sent.
QCoro::Task<Installment> BillingDatasource::unlinkInstallmentPayment(QString installmentId)
{
    auto call = billingCall<Installment>(
        _client,
        [&] {
            return DatasourceRequest { "DELETE",
                billingapi::installmentLinkPayment.path(installmentId) };
        },
        replyshape::readRecord<Installment>, u"Failed to unlink installment payment: "_s);
    co_return co_await std::move(call);
}

QCoro::Task<Json> BillingDatasource::sendInstallmentInvoice(
    QString installmentId, InstallmentSending sending)
{
    auto call = billingCall<Json>(
        _client,
        [&] {
            Json body = Json::object();
            // An empty address is left out like a missing one, whereas an empty custom or SMS
            // message is sent as given.
            if (sending.email && !sending.email->isEmpty())
                body["email"] = sending.email->toStdString();
            if (sending.customMessage)
                body["custom_message"] = sending.customMessage->toStdString();
            if (sending.sendSms)
                body["send_sms"] = true;
            if (sending.smsMessage)
                body["sms_message"] = sending.smsMessage->toStdString();
            DatasourceRequest request { "POST", billingapi::installmentSend.path(installmentId) };
            // Without any entry the request keeps its default body instead of carrying an empty
            // object.
            if (!body.empty())
                request.body = body;
            return request;
        },
        replyshape::dataObjectOrEmpty, u"Failed to send installment invoice: "_s);
    co_return co_await std::move(call);
}

QCoro::Task<Json> BillingDatasource::getInvoiceStats(
    std::optional<QDate> from, std::optional<QDate> to, std::optional<QString> salesperson)
{
    // The two dates are independent, so from alone sends date_from without date_to. The reader
    // lambda's deduced return type is never a reference, so the result is a Json of its own and
    // does not point into the reply body.
    auto call = billingCall<Json>(
        _client,
        [&] {
            http::Query query;
            if (from)
                query.append({ u"date_from"_s, from->toString(Qt::ISODate) });
            if (to)
                query.append({ u"date_to"_s, to->toString(Qt::ISODate) });
            given::put(query, u"salesperson"_s, salesperson);
            return DatasourceRequest { "GET", billingapi::invoiceStats.path(), {}, query };
        },
        [](const Json &body) { return replyshape::requiredDataObject(body); },
        u"Failed to load invoice stats: "_s);
    co_return co_await std::move(call);
}

// Takes no dates and no salesperson, unlike getInvoiceStats, but reads the reply by the same rule.
QCoro::Task<Json> BillingDatasource::getPaymentStats()
{
    auto call = billingCall<Json>(
        _client,
        [&] {
            return DatasourceRequest { "GET", billingapi::paymentStats.path() };
        },
        [](const Json &body) { return replyshape::requiredDataObject(body); },
        u"Failed to load payment stats: "_s);
    co_return co_await std::move(call);
}
