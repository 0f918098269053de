#include "data/datasources/accounting/commission_datasource.h"

#include "core/errors/app_exception.h"
#include "core/errors/failure_texts.h"
#include "core/network/api_client.h"
#include "data/datasources/accounting/accounting_api.h"
#include "data/datasources/api_constants.h"
#include "data/datasources/datasource_request.h"
#include "data/wire/reply_shapes.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/commission_report_payment_plan.h"

using namespace Qt::StringLiterals;

namespace {

// The stand-in's largest page. A list said to be longer than the pages read at most is refused
// whole rather than cut short: the report's totals and filters would leave commissions out.
constexpr int kCommissionPageSize = 100;
constexpr int kMaxCommissionPages = 1000;

struct CommissionPage {
    QList<CommissionPayable> commissions;
    int lastPage = 1;
};

} // namespace

CommissionDatasource::CommissionDatasource(std::shared_ptr<ApiClient> client)
    : _client(std::move(client))
{ }

QCoro::Task<QList<CommissionPayable>> CommissionDatasource::getCommissions(
    std::optional<QString> status)
{
    QList<CommissionPayable> commissions;
    for (int page = 1; page <= kMaxCommissionPages; ++page) {
        auto call = apiCall([this, &status, page]() -> QCoro::Task<CommissionPage> {
            http::Query query;
            if (status)
                query.append({ u"status"_s, *status });
            query.append({ u"page"_s, QString::number(page) });
            query.append({ u"per_page"_s, QString::number(kCommissionPageSize) });
            auto fetching = _client->get(accountingapi::commissions.path(), query);
            const http::Response response = co_await std::move(fetching);
            co_return CommissionPage { replyshape::readEach<CommissionPayable>(
                                           replyshape::dataList(response.data)),
                replyshape::pageNumber(replyshape::pageMeta(response.data), "last_page", 1) };
        });
        const CommissionPage read = co_await std::move(call);
        if (read.lastPage > kMaxCommissionPages)
            throw AppException(currentText([](const AppLocalizations &l10n) {
                return texts::commissionListTooLong(l10n, kMaxCommissionPages);
            }));
        commissions.append(read.commissions);
        if (page >= read.lastPage || read.commissions.isEmpty())
            break;
    }
    co_return commissions;
}

QCoro::Task<CommissionPayable> CommissionDatasource::getCommission(QString id)
{
    auto call = apiCall([this, &id]() -> QCoro::Task<CommissionPayable> {
        auto fetching = _client->get(ApiConstants::commissionById(id));
        const http::Response response = co_await std::move(fetching);
        co_return CommissionPayable::fromJson(replyshape::dataObject(response.data));
    });
    co_return co_await std::move(call);
}

QCoro::Task<CommissionSummary> CommissionDatasource::getSummary(
    std::optional<QString> dateFrom, std::optional<QString> dateTo)
{
    auto call = apiCall([this, &dateFrom, &dateTo]() -> QCoro::Task<CommissionSummary> {
        http::Query query;
        if (dateFrom)
            query.append({ u"date_from"_s, *dateFrom });
        if (dateTo)
            query.append({ u"date_to"_s, *dateTo });
        auto fetching = _client->get(accountingapi::commissionSummary.path(), query);
        const http::Response response = co_await std::move(fetching);
        co_return CommissionSummary::fromJson(replyshape::dataObject(response.data));
    });
    co_return co_await std::move(call);
}

QCoro::Task<CommissionPayable> CommissionDatasource::approve(QString id)
{
    auto pending = putWithoutBody(ApiConstants::commissionApprove(id));
    co_return co_await std::move(pending);
}

QCoro::Task<CommissionPayable> CommissionDatasource::cancel(QString id)
{
    auto pending = putWithoutBody(ApiConstants::commissionCancel(id));
    co_return co_await std::move(pending);
}

QCoro::Task<CommissionPayable> CommissionDatasource::markPaid(QString id, Json payment)
{
    // One key for this payment, so that the stand-in records it once however often it arrives.
    const http::Headers key = idempotencyKeyHeader();
    auto call = apiCall([this, &id, &payment, &key]() -> QCoro::Task<CommissionPayable> {
        auto putting = _client->put(
            ApiConstants::commissionMarkPaid(id), payment, http::Query {}, idempotentWrite(key));
        const http::Response response = co_await std::move(putting);
        co_return CommissionPayable::fromJson(replyshape::dataObject(response.data));
    });
    co_return co_await std::move(call);
}

QCoro::Task<CommissionPayable> CommissionDatasource::createManual(Json commission)
{
    auto call = apiCall([this, &commission]() -> QCoro::Task<CommissionPayable> {
        auto posting = _client->post(accountingapi::commissions.path(), commission);
        const http::Response response = co_await std::move(posting);
        co_return CommissionPayable::fromJson(replyshape::dataObject(response.data));
    });
    co_return co_await std::move(call);
}

QCoro::Task<> CommissionDatasource::deleteCommission(QString id)
{
    auto call = apiCall([this, &id]() -> QCoro::Task<> {
        auto deleting = _client->deleteRequest(ApiConstants::commissionById(id));
        co_await std::move(deleting);
    });
    co_await std::move(call);
}

QCoro::Task<CommissionPayable> CommissionDatasource::putWithoutBody(QString path)
{
    auto call = apiCall([this, &path]() -> QCoro::Task<CommissionPayable> {
        const http::Response response = co_await _client->put(path);
        co_return CommissionPayable::fromJson(replyshape::dataObject(response.data));
    });
    co_return co_await std::move(call);
}
