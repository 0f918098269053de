/*
 * Carries out the estimate operations over HTTP and turns the replies into ProjectEstimate values.
 * Listing goes by project id, while the other operations address an estimate by its own id.
 * Deleting, recording a payment and exporting return nothing, so a caller that needs the new state
 * must fetch the estimate again. Each request runs in a lambda given to apiCall and refers to
 * values in the method's frame, which the method keeps alive by awaiting the call.
 */
#include "data/datasources/quotes/estimates_datasource.h"

#include "core/network/api_client.h"
#include "data/datasources/datasource_request.h"
#include "data/datasources/quotes/quotes_api.h"
#include "data/datasources/requests/request_values.h"
#include "data/models/projects/project_estimate.h"
#include "data/wire/given.h"
#include "data/wire/reply_shapes.h"

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// Common to the single-estimate methods, so a change in how a reply wraps its estimate is made
// here; the list has its own unwrapping.
ProjectEstimate readEstimate(const Json &body)
{
    return ProjectEstimate::fromJson(replyshape::dataObject(body));
}

// The estimate id is not in the body, as it belongs to the path.
Json estimatePaymentBody(const EstimatePayment &payment)
{
    Json body = Json::object();
    body["amount"] = payment.amount;
    body["payment_method"] = payment.paymentMethod;
    body["payment_date"] = crmvalues::plainDate(payment.paymentDate);
    // Every payment recorded here asks for the QuickBooks export; there is no way for the caller
    // to turn it off. This is separate from exportProjectEstimateToQuickBooks, which posts for an
    // estimate without a payment.
    body["export_quickbooks"] = true;
    given::put(body, "reference_number", payment.referenceNumber);
    return body;
}

} // namespace

EstimatesDataSource::EstimatesDataSource(std::shared_ptr<ApiClient> client)
    : _client(std::move(client))
{ }

QCoro::Task<QList<ProjectEstimate>> EstimatesDataSource::getProjectEstimates(QString projectId)
{
    auto call = apiCall([this, &projectId]() -> QCoro::Task<QList<ProjectEstimate>> {
        const QString path = quotesapi::projectEstimates.path(projectId);
        const http::Response response = co_await _client->get(path);
        co_return replyshape::readEach(
            replyshape::dataListOrEmpty(response.data), ProjectEstimate::fromJson);
    });
    co_return co_await std::move(call);
}

QCoro::Task<ProjectEstimate> EstimatesDataSource::getProjectEstimate(QString id)
{
    auto call = apiCall([this, &id]() -> QCoro::Task<ProjectEstimate> {
        const QString path = quotesapi::projectEstimateById.path(id);
        const http::Response response = co_await _client->get(path);
        co_return readEstimate(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<ProjectEstimate> EstimatesDataSource::patchProjectEstimate(QString id, Json fields)
{
    auto call = apiCall([this, &id, &fields]() -> QCoro::Task<ProjectEstimate> {
        const QString path = quotesapi::projectEstimateById.path(id);
        // Despite the method's name this is a PUT, and the fields go out exactly as the caller
        // built them.
        const http::Response response = co_await _client->put(path, fields);
        co_return readEstimate(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<void> EstimatesDataSource::deleteProjectEstimate(QString id)
{
    auto call = apiCall([this, &id]() -> QCoro::Task<void> {
        const QString path = quotesapi::projectEstimateById.path(id);
        co_await _client->deleteRequest(path);
    });
    co_await std::move(call);
}

QCoro::Task<void> EstimatesDataSource::recordProjectEstimatePayment(EstimatePayment payment)
{
    // The key is made once, outside the lambda, so whatever runs in the lambda uses the same key
    // for this payment. Calling the method again makes a new key and so counts as another payment,
    // even with equal values.
    const http::Headers key = idempotencyKeyHeader();
    auto call = apiCall([this, &payment, &key]() -> QCoro::Task<void> {
        const QString path = quotesapi::projectEstimatePayments.path(payment.estimateId);
        const Json body = estimatePaymentBody(payment);
        // The empty query only fills its place, so that the options with the key can follow it.
        co_await _client->post(path, body, http::Query {}, idempotentWrite(key));
    });
    co_await std::move(call);
}

QCoro::Task<void> EstimatesDataSource::exportProjectEstimateToQuickBooks(QString id)
{
    auto call = apiCall([this, &id]() -> QCoro::Task<void> {
        const QString path = quotesapi::projectEstimateExportQuickbooks.path(id);
        co_await _client->post(path);
    });
    co_await std::move(call);
}

QCoro::Task<ProjectEstimate> EstimatesDataSource::acceptProjectEstimate(QString id)
{
    auto call = apiCall([this, &id]() -> QCoro::Task<ProjectEstimate> {
        const QString path = quotesapi::projectEstimateAccept.path(id);
        // The POST has no body; the path carries both the estimate and the action. Sending an
        // estimate works the same way on its own path.
        const http::Response response = co_await _client->post(path);
        co_return readEstimate(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<ProjectEstimate> EstimatesDataSource::sendProjectEstimate(QString id)
{
    auto call = apiCall([this, &id]() -> QCoro::Task<ProjectEstimate> {
        const QString path = quotesapi::projectEstimateSend.path(id);
        const http::Response response = co_await _client->post(path);
        co_return readEstimate(response.data);
    });
    co_return co_await std::move(call);
}
