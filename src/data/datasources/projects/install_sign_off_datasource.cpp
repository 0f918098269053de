/*
 * Looks up, creates, signs and lists installation sign-offs through an http::Client. The usual
 * path is to look one up for an activity, create it if there is none, then sign it by its own id.
 * Calls are not wrapped in apiCall here, so an http::Failure reaches the awaiting caller as it is,
 * apart from the 404 that getForActivity turns into an empty result.
 */
#include "data/datasources/projects/install_sign_off_datasource.h"

#include "core/utils/json/json_io.h"
#include "data/datasources/projects/projects_api.h"
#include "data/models/projects/install_sign_off.h"
#include "data/wire/reply_shapes.h"

#include "http/client.h"
#include "http/failure.h"

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

constexpr int kNotFound = 404;

Json signatureBody(const InstallSignature &signature)
{
    Json body = Json::object();
    body["acceptance_type"] = signature.acceptanceType;
    body["name"] = signature.name;
    body["signature"] = signature.signature;
    body["satisfaction_confirmed"] = signature.satisfactionConfirmed;
    // A missing or empty reason is left out, whatever the acceptance type; the other four values
    // are sent in every case.
    if (signature.rejectionReason && !signature.rejectionReason->isEmpty())
        body["rejection_reason"] = *signature.rejectionReason;
    return body;
}

} // namespace

InstallSignOffDatasource::InstallSignOffDatasource(std::shared_ptr<http::Client> client)
    : _client(std::move(client))
{ }

QCoro::Task<std::optional<InstallSignOff>> InstallSignOffDatasource::getForActivity(
    QString activityId)
{
    const QString path = projectsapi::activityInstallSignOff.path(activityId);
    // Stays empty only when the request ended in a 404; other failures leave the function through
    // the rethrow.
    std::optional<http::Response> response;
    try {
        response = co_await _client->get(path);
    } catch (const http::Failure &failure) {
        // The backend answers 404 for an activity that has no sign-off yet.
        if (!failure.response() || failure.response()->statusCode != kNotFound)
            throw;
    }
    if (!response)
        co_return std::nullopt;
    // A successful reply may also lack a data object, which gives the same nullopt as a 404, so
    // callers have one case for "no sign-off".
    const Json *data = replyshape::optionalDataObject(response->data);
    if (!data)
        co_return std::nullopt;
    co_return InstallSignOff::fromJson(*data);
}

QCoro::Task<InstallSignOff> InstallSignOffDatasource::create(QString activityId)
{
    Json body = Json::object();
    // The activity id travels in the body here, while getForActivity puts it into the path.
    body["scheduled_activity_id"] = activityId;
    auto posting = _client->post(projectsapi::installSignOffs.path(), body);
    const http::Response response = co_await std::move(posting);
    co_return replyshape::readRecord<InstallSignOff>(response.data);
}

QCoro::Task<InstallSignOff> InstallSignOffDatasource::sign(
    QString signOffId, InstallSignature signature)
{
    const QString path = projectsapi::installSignOffSign.path(signOffId);
    const Json body = signatureBody(signature);
    const http::Response response = co_await _client->post(path, body);
    co_return replyshape::readRecord<InstallSignOff>(response.data);
}

QCoro::Task<QList<InstallSignOff>> InstallSignOffDatasource::listByProject(QString projectId)
{
    // A single request is made with a page size of 50 and no page number, so the result holds just
    // what that one reply lists.
    const http::Query query { { u"project_id"_s, projectId }, { u"per_page"_s, u"50"_s } };
    auto fetching = _client->get(projectsapi::installSignOffs.path(), query);
    const http::Response response = co_await std::move(fetching);
    co_return replyshape::readEach<InstallSignOff>(replyshape::dataListOrEmpty(response.data));
}
