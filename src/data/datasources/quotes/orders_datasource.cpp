/*
 * Turns calls about orders into HTTP requests and their JSON replies into Order values. Each
 * method wraps its request in a lambda handed to apiCall and awaits the resulting task. The
 * parameters are taken by value and the lambda borrows them by reference, which holds because they
 * live in the method's own coroutine frame until that await ends. Most replies are read through
 * dataOrBody; the order list and the stats instead insist on an object as the reply body. Listing
 * walks the pages one after another and gives either the whole list or an exception.
 */
#include "data/datasources/quotes/orders_datasource.h"

#include "core/errors/app_exception.h"
#include "core/errors/failure_texts.h"
#include "core/network/api_client.h"
#include "core/utils/json/json_io.h"
#include "data/datasources/api_constants.h"
#include "data/datasources/quotes/quotes_api.h"
#include "data/wire/given.h"
#include "data/wire/reply_shapes.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/order_screens_quote_link.h"

using namespace Qt::StringLiterals;
using replyshape::Json;

namespace {

// Together these bound a listing at 1000 pages of 100, so 100,000 orders. The bound is checked
// against the page count the backend reports, not against the orders read.
constexpr int kOrdersPerPage = 100;
constexpr int kLastOrderPage = 1000;

// Page and page size go with every request, and the filters are repeated on each page, so all
// pages are cut from the same selection. A filter that is unset adds no parameter; one set to an
// empty text is still sent.
http::Query orderPageQuery(int page, const OrderFilters &filters)
{
    http::Query query { { u"page"_s, QString::number(page) },
        { u"per_page"_s, QString::number(kOrdersPerPage) } };
    if (filters.status)
        query.append({ u"status"_s, *filters.status });
    if (filters.paymentStatus)
        query.append({ u"payment_status"_s, *filters.paymentStatus });
    if (filters.projectId)
        query.append({ u"project_id"_s, *filters.projectId });
    if (filters.clientId)
        query.append({ u"client_id"_s, *filters.clientId });
    return query;
}

// Payment terms and the deposit flag are always in the body, even when the flag is false. The
// remaining members are optional or exceptional and are added one by one below.
Json orderTermsBody(const OrderFromQuote &terms)
{
    Json body { { "payment_terms", terms.paymentTerms },
        { "deposit_required", terms.depositRequired } };
    given::put(body, "deposit_percentage", terms.depositPercentage);
    given::put(body, "deposit_amount", terms.depositAmount);
    given::put(body, "installments_count", terms.installmentsCount);
    // The three override flags travel only when true. A false one leaves its key out instead of
    // sending false, so the backend sees an override only where the caller asked for one.
    if (terms.skipContract)
        body["skip_contract"] = true;
    if (terms.skipDepositRequirement)
        body["skip_deposit_requirement"] = true;
    if (terms.creditLimitOverride)
        body["credit_limit_override"] = true;
    given::put(body, "po_number", terms.poNumber);
    return body;
}

} // namespace

OrdersDataSource::OrdersDataSource(std::shared_ptr<ApiClient> client)
    : _client(std::move(client))
{ }

QCoro::Task<Order> OrdersDataSource::getOrder(QString orderId)
{
    auto call = apiCall([this, &orderId]() -> QCoro::Task<Order> {
        const QString path = ApiConstants::orderById(orderId);
        const http::Response response = co_await _client->get(path);
        co_return Order::fromJson(replyshape::dataOrBody(response.data));
    });
    co_return co_await std::move(call);
}

// Sends `changes` as it stands in a PATCH, with no check of its keys here. The returned order is
// read from the reply, not merged locally, so it shows what the backend answered.
QCoro::Task<Order> OrdersDataSource::updateOrder(QString orderId, Json changes)
{
    auto call = apiCall([this, &orderId, &changes]() -> QCoro::Task<Order> {
        const QString path = ApiConstants::orderById(orderId);
        const http::Response response = co_await _client->patch(path, changes);
        co_return Order::fromJson(replyshape::dataOrBody(response.data));
    });
    co_return co_await std::move(call);
}

QCoro::Task<Order> OrdersDataSource::cancelOrder(QString orderId)
{
    auto call = apiCall([this, &orderId]() -> QCoro::Task<Order> {
        const QString path = ApiConstants::orderCancel(orderId);
        // An explicit empty object, so the request carries `{}` as its body; the QuickBooks posts
        // below pass no body at all.
        const Json body = Json::object();
        const http::Response response = co_await _client->post(path, body);
        co_return Order::fromJson(replyshape::dataOrBody(response.data));
    });
    co_return co_await std::move(call);
}

// The reply is not read. Success is simply the await finishing; a failure leaves as an exception
// through the same await.
QCoro::Task<> OrdersDataSource::deleteOrder(QString orderId)
{
    auto call = apiCall([this, &orderId]() -> QCoro::Task<> {
        const QString path = ApiConstants::orderById(orderId);
        co_await _client->deleteRequest(path);
    });
    co_await std::move(call);
}

QCoro::Task<Order> OrdersDataSource::exportToQuickBooks(QString orderId)
{
    auto call = apiCall([this, &orderId]() -> QCoro::Task<Order> {
        const QString path = ApiConstants::orderExportQuickbooks(orderId);
        const http::Response response = co_await _client->post(path);
        co_return Order::fromJson(replyshape::dataOrBody(response.data));
    });
    co_return co_await std::move(call);
}

QCoro::Task<Order> OrdersDataSource::retryQuickBooksExport(QString orderId)
{
    auto call = apiCall([this, &orderId]() -> QCoro::Task<Order> {
        const QString path = ApiConstants::orderRetryQuickbooks(orderId);
        const http::Response response = co_await _client->post(path);
        co_return Order::fromJson(replyshape::dataOrBody(response.data));
    });
    co_return co_await std::move(call);
}

QCoro::Task<Order> OrdersDataSource::disableQuickBooksExport(QString orderId)
{
    auto call = apiCall([this, &orderId]() -> QCoro::Task<Order> {
        const QString path = ApiConstants::orderDisableQuickbooks(orderId);
        const http::Response response = co_await _client->post(path);
        co_return Order::fromJson(replyshape::dataOrBody(response.data));
    });
    co_return co_await std::move(call);
}

// Fetches page 1, learns the page count from it, and goes on until the last page or an empty one.
// With 250 matches and a reported `last_page` of 3, it sends three requests and appends 100, 100
// and 50 orders. The requests run strictly in turn, so the orders keep the backend's sequence.
QCoro::Task<QList<Order>> OrdersDataSource::getOrders(OrderFilters filters)
{
    auto call = apiCall([this, &filters]() -> QCoro::Task<QList<Order>> {
        QList<Order> orders;
        const QString path = quotesapi::orders.path();
        for (int page = 1;; ++page) {
            const http::Response response
                = co_await _client->get(path, orderPageQuery(page, filters));
            jsonio::requireObject(response.data, "reply body");
            // The elements are pointers into this page's reply, so they must be turned into orders
            // before the pass ends and `response` is destroyed.
            const auto elements = replyshape::memberElements(response.data, "data");
            for (const Json *element : elements)
                orders.append(Order::fromJson(*element));
            // Read afresh from every page, so a count that changes during the walk is followed.
            // Without a reported count it is 1, and the loop ends after the first page.
            const int last
                = replyshape::pageNumber(jsonio::find(response.data, "meta"), "last_page", 1);
            // A list said to be longer is refused whole rather than cut short: a search or a
            // total over it would leave orders out without a word.
            if (last > kLastOrderPage)
                throw AppException(currentText([](const AppLocalizations &l10n) {
                    // A reported count of 1000 is still read in full; 1001 throws on the first
                    // page that reports it, and the orders gathered so far are dropped with the
                    // exception.
                    return texts::ordersListTooLong(l10n, kLastOrderPage);
                }));
            // The empty-page test ends the walk early when the list has shrunk below the count
            // reported, instead of asking for further pages that hold nothing.
            if (page >= last || elements.empty())
                break;
        }
        co_return orders;
    });
    co_return co_await std::move(call);
}

// The figures are handed on as raw JSON, without a model type. Unlike the calls that use
// dataOrBody, this one does not fall back to the body when `data` is missing: the caller then gets
// an empty object. A `data` that is there but is not an object is refused.
QCoro::Task<OrdersDataSource::Json> OrdersDataSource::getOrdersStats()
{
    auto call = apiCall([this]() -> QCoro::Task<Json> {
        const QString path = quotesapi::orderStats.path();
        const http::Response response = co_await _client->get(path);
        jsonio::requireObject(response.data, "reply body");
        const Json *stats = jsonio::find(response.data, "data");
        co_return stats ? jsonio::requireObject(*stats, "data") : Json::object();
    });
    co_return co_await std::move(call);
}

// The quote is named by the path alone; the body holds only the terms, built by orderTermsBody.
QCoro::Task<Order> OrdersDataSource::createOrderFromQuote(QString quoteId, OrderFromQuote terms)
{
    auto call = apiCall([this, &quoteId, &terms]() -> QCoro::Task<Order> {
        const QString path = ApiConstants::orderFromQuote(quoteId);
        const Json body = orderTermsBody(terms);
        const http::Response response = co_await _client->post(path, body);
        co_return Order::fromJson(replyshape::dataOrBody(response.data));
    });
    co_return co_await std::move(call);
}

// Amount and method are always sent, the amount exactly as given, with no rounding or range check
// here. The result is the order as the reply describes it, so callers need no second request to
// see the payment's effect.
QCoro::Task<Order> OrdersDataSource::recordPayment(
    double amount, QString method, QString orderId, std::optional<QString> reference)
{
    auto call = apiCall([this, amount, &method, &orderId, &reference]() -> QCoro::Task<Order> {
        const QString path = ApiConstants::orderRecordPayment(orderId);
        Json body { { "amount", amount }, { "method", method } };
        given::put(body, "reference", reference);
        const http::Response response = co_await _client->post(path, body);
        co_return Order::fromJson(replyshape::dataOrBody(response.data));
    });
    co_return co_await std::move(call);
}

// Addressed to a project, not to an order, which is why it takes a project id. The reply has no
// model type and is returned as JSON.
QCoro::Task<OrdersDataSource::Json> OrdersDataSource::sendPaymentLink(
    double amount, std::optional<QString> description, QString projectId)
{
    auto call = apiCall([this, amount, &description, &projectId]() -> QCoro::Task<Json> {
        const QString path = quotesapi::projectSendPaymentLink.path(projectId);
        Json body { { "amount", amount } };
        given::put(body, "description", description);
        const http::Response response = co_await _client->post(path, body);
        // dataOrBody picks a part of `response`, and the Json return type makes the result a value
        // of its own that outlives the reply.
        co_return replyshape::dataOrBody(response.data);
    });
    co_return co_await std::move(call);
}
