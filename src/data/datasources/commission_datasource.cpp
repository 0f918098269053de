/*
 * Lists commissions, reads, creates, changes and deletes single ones, and fetches a summary for a
 * date range. Each request runs in a lambda coroutine under `apiCall`, together with the reading
 * of its reply. Approving and cancelling differ only in their path and share one helper. The
 * methods that create or change a commission return it as the reply gives it, so a caller need not
 * fetch it again.
 */
#include "data/datasources/commission_datasource.h"

#include "core/constants/api_constants.h"
#include "core/network/api_client.h"
#include "data/datasources/reply_reading.h"

using namespace Qt::StringLiterals;

CommissionDatasource::CommissionDatasource(std::shared_ptr<ApiClient> client)
    : _client(std::move(client))
{ }

QCoro::Task<QList<CommissionPayable>> CommissionDatasource::getCommissions(
    std::optional<QString> status)
{
    // The call is awaited in the same expression that creates the lambda, so the lambda and the
    // parameters it borrows outlive the request.
    co_return co_await apiCall([this, &status]() -> QCoro::Task<QList<CommissionPayable>> {
        http::Query query;
        // Only a missing status lifts the filter; an empty string would still be sent.
        if (status)
            query.append({ u"status"_s, *status });
        // Asks for the first 20 and no more, so the length of the list must not be taken for the
        // number of commissions.
        query.append({ u"page"_s, u"1"_s });
        query.append({ u"per_page"_s, u"20"_s });
        const http::Response response = co_await _client->get(u"/commissions"_s, query);
        co_return replyreading::readEach<CommissionPayable>(replyreading::dataList(response.data));
    });
}

QCoro::Task<CommissionPayable> CommissionDatasource::getCommission(QString id)
{
    co_return co_await apiCall([this, &id]() -> QCoro::Task<CommissionPayable> {
        const http::Response response = co_await _client->get(ApiConstants::commissionById(id));
        co_return CommissionPayable::fromJson(replyreading::dataObject(response.data));
    });
}

QCoro::Task<CommissionSummary> CommissionDatasource::getSummary(
    std::optional<QString> dateFrom, std::optional<QString> dateTo)
{
    co_return co_await apiCall([this, &dateFrom, &dateTo]() -> QCoro::Task<CommissionSummary> {
        http::Query query;
        // The two bounds are independent: a start alone is sent without an end. The strings go out
        // as given, so the caller formats the dates.
        if (dateFrom)
            query.append({ u"date_from"_s, *dateFrom });
        if (dateTo)
            query.append({ u"date_to"_s, *dateTo });
        const http::Response response = co_await _client->get(u"/commissions/summary"_s, query);
        co_return CommissionSummary::fromJson(replyreading::dataObject(response.data));
    });
}

QCoro::Task<CommissionPayable> CommissionDatasource::approve(QString id)
{
    co_return co_await putWithoutBody(ApiConstants::commissionApprove(id));
}

QCoro::Task<CommissionPayable> CommissionDatasource::cancel(QString id)
{
    co_return co_await putWithoutBody(ApiConstants::commissionCancel(id));
}

QCoro::Task<CommissionPayable> CommissionDatasource::markPaid(QString id, Json payment)
{
    co_return co_await apiCall([this, &id, &payment]() -> QCoro::Task<CommissionPayable> {
        // The payment is sent as the caller built it; its fields are not looked at here.
        const http::Response response
            = co_await _client->put(ApiConstants::commissionMarkPaid(id), payment);
        co_return CommissionPayable::fromJson(replyreading::dataObject(response.data));
    });
}

QCoro::Task<CommissionPayable> CommissionDatasource::createManual(Json commission)
{
    co_return co_await apiCall([this, &commission]() -> QCoro::Task<CommissionPayable> {
        // Posts to the same path the list is read from, with the caller's JSON as the whole body.
        const http::Response response = co_await _client->post(u"/commissions"_s, commission);
        co_return CommissionPayable::fromJson(replyreading::dataObject(response.data));
    });
}

QCoro::Task<> CommissionDatasource::deleteCommission(QString id)
{
    co_await apiCall([this, &id]() -> QCoro::Task<> {
        // Uses the path that reads a single commission, with another verb, and drops the reply.
        co_await _client->deleteRequest(ApiConstants::commissionById(id));
    });
}

// Takes a finished path by value, so the temporary built by `approve` or `cancel` is kept in this
// frame while the request runs.
QCoro::Task<CommissionPayable> CommissionDatasource::putWithoutBody(QString path)
{
    co_return co_await apiCall([this, &path]() -> QCoro::Task<CommissionPayable> {
        const http::Response response = co_await _client->put(path);
        co_return CommissionPayable::fromJson(replyreading::dataObject(response.data));
    });
}
