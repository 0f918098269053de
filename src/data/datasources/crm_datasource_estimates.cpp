#include "data/datasources/crm_datasource.h"

#include "core/constants/api_constants.h"
#include "core/network/api_client.h"
#include "data/datasources/crm_body_members.h"
#include "data/datasources/crm_replies.h"
#include "data/datasources/reply_members.h"
#include "data/models/deadline_reminder.h"
#include "data/models/project_estimate.h"
#include "data/models/stage_warning.h"
#include "data/models/visualizer_photo_session.h"

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

ProjectEstimate readEstimate(const Json &body)
{
    return ProjectEstimate::fromJson(replymembers::dataObject(body));
}

Json estimatePaymentBody(const EstimatePayment &payment)
{
    Json body = Json::object();
    body["amount"] = payment.amount;
    body["payment_method"] = payment.paymentMethod;
    body["payment_date"] = crmreply::dateText(payment.paymentDate);
    body["export_quickbooks"] = true;
    crmbody::putGiven(body, "reference_number", payment.referenceNumber);
    return body;
}

QList<StageWarning> readSkippedStageWarnings(const Json &body)
{
    const Json &result = crmreply::dataObjectOrBody(body);
    return replymembers::readEach(
        crmreply::objectList(result, "stage_warnings"), StageWarning::fromJson);
}

QList<VisualizerPhotoSession> readPhotoSessions(const Json &body)
{
    QList<VisualizerPhotoSession> sessions;
    for (const Json &element : crmreply::objectList(replymembers::dataOrBody(body), "sessions")) {
        if (element.is_object())
            sessions.append(VisualizerPhotoSession::fromJson(element));
    }
    return sessions;
}

Json photoLinkBody(const VisualizerPhotoLinkRequest &request)
{
    Json body = Json::object();
    crmbody::putGiven(body, "client_id", request.clientId);
    body["project_id"] = request.projectId;
    crmbody::putGiven(body, "quote_id", request.quoteId);
    return body;
}

} // namespace

QCoro::Task<QList<ProjectEstimate>> CrmDataSource::getProjectEstimates(QString projectId)
{
    auto call = apiCall([this, &projectId]() -> QCoro::Task<QList<ProjectEstimate>> {
        const QString path = ApiConstants::projectEstimates(projectId);
        const http::Response response = co_await _client->get(path);
        co_return replymembers::readEach(
            replymembers::dataListOrEmpty(response.data), ProjectEstimate::fromJson);
    });
    co_return co_await std::move(call);
}

QCoro::Task<ProjectEstimate> CrmDataSource::getProjectEstimate(QString id)
{
    auto call = apiCall([this, &id]() -> QCoro::Task<ProjectEstimate> {
        const QString path = ApiConstants::projectEstimateById(id);
        const http::Response response = co_await _client->get(path);
        co_return readEstimate(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<ProjectEstimate> CrmDataSource::patchProjectEstimate(QString id, Json fields)
{
    auto call = apiCall([this, &id, &fields]() -> QCoro::Task<ProjectEstimate> {
        const QString path = ApiConstants::projectEstimateById(id);
        const http::Response response = co_await _client->put(path, fields);
        co_return readEstimate(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<void> CrmDataSource::deleteProjectEstimate(QString id)
{
    auto call = apiCall([this, &id]() -> QCoro::Task<void> {
        const QString path = ApiConstants::projectEstimateById(id);
        co_await _client->deleteRequest(path);
    });
    co_await std::move(call);
}

QCoro::Task<void> CrmDataSource::recordProjectEstimatePayment(EstimatePayment payment)
{
    auto call = apiCall([this, &payment]() -> QCoro::Task<void> {
        const QString path = ApiConstants::projectEstimatePayments(payment.estimateId);
        const Json body = estimatePaymentBody(payment);
        co_await _client->post(path, body);
    });
    co_await std::move(call);
}

QCoro::Task<void> CrmDataSource::exportProjectEstimateToQuickBooks(QString id)
{
    auto call = apiCall([this, &id]() -> QCoro::Task<void> {
        const QString path = ApiConstants::projectEstimateExportQuickbooks(id);
        co_await _client->post(path);
    });
    co_await std::move(call);
}

QCoro::Task<ProjectEstimate> CrmDataSource::acceptProjectEstimate(QString id)
{
    auto call = apiCall([this, &id]() -> QCoro::Task<ProjectEstimate> {
        const QString path = ApiConstants::projectEstimateAccept(id);
        const http::Response response = co_await _client->post(path);
        co_return readEstimate(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<ProjectEstimate> CrmDataSource::sendProjectEstimate(QString id)
{
    auto call = apiCall([this, &id]() -> QCoro::Task<ProjectEstimate> {
        const QString path = ApiConstants::projectEstimateSend(id);
        const http::Response response = co_await _client->post(path);
        co_return readEstimate(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<QList<StageWarning>> CrmDataSource::skipStageRequirement(
    QString projectId, QString reqKey, std::optional<QString> mode)
{
    auto call = apiCall([this, &projectId, &reqKey, &mode]() -> QCoro::Task<QList<StageWarning>> {
        const QString path = ApiConstants::projectSkipStageRequirement(projectId);
        const Json body { { "req_key", reqKey }, { "mode", jsonio::write(mode) } };
        const http::Response response = co_await _client->put(path, body);
        co_return readSkippedStageWarnings(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<Project> CrmDataSource::patchProjectDescription(QString projectId, QString description)
{
    Json fields { { "description", description } };
    co_return co_await patchProject(std::move(fields), projectId);
}

QCoro::Task<QList<VisualizerPhotoSession>> CrmDataSource::getVisualizerPhotoSessions(
    QString projectId)
{
    auto call = apiCall([this, &projectId]() -> QCoro::Task<QList<VisualizerPhotoSession>> {
        const QString path = u"/visualizer/photo-sessions"_s;
        const http::Query pairs { { u"project_id"_s, projectId } };
        const http::Response response = co_await _client->get(path, pairs);
        co_return readPhotoSessions(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<QString> CrmDataSource::createVisualizerPhotoLink(VisualizerPhotoLinkRequest request)
{
    auto call = apiCall([this, &request]() -> QCoro::Task<QString> {
        const QString path = u"/visualizer/photo-sessions"_s;
        const Json body = photoLinkBody(request);
        const http::Response response = co_await _client->post(path, body);
        co_return jsonio::readString(replymembers::dataOrBody(response.data), "url");
    });
    co_return co_await std::move(call);
}

QCoro::Task<void> CrmDataSource::deleteVisualizerPhotoSession(QString id)
{
    auto call = apiCall([this, &id]() -> QCoro::Task<void> {
        const QString path = ApiConstants::visualizerPhotoSessionById(id);
        co_await _client->deleteRequest(path);
    });
    co_await std::move(call);
}

QCoro::Task<DailySummary> CrmDataSource::getDailySummary()
{
    auto call = apiCall([this]() -> QCoro::Task<DailySummary> {
        const QString path = u"/reminders/summary"_s;
        const http::Response response = co_await _client->get(path);
        co_return DailySummary::fromJson(crmreply::dataObjectOrBody(response.data));
    });
    co_return co_await std::move(call);
}
