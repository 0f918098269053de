/*
 * Talks to the backend's CompanyCam operations and turns the replies into the structs of the
 * header. Each method runs its request and its reading inside one coroutine handed to apiCall, so
 * a failure in building the path, in sending or in reading arises within that call. The inner
 * coroutines refer to the outer method's parameters, which is why those are taken by value and why
 * the call is awaited before the method ends.
 */
#include "data/datasources/files/companycam_datasource.h"

#include "core/errors/app_exception.h"
#include "core/network/api_client.h"
#include "core/utils/json/json_io.h"
#include "data/datasources/files/files_api.h"
#include "data/datasources/secret_failure.h"
#include "data/wire/reply_shapes.h"

using namespace Qt::StringLiterals;

namespace {

using Json = nlohmann::ordered_json;

// Reads one project. An element without an `id` still gives a project, whose id is then the text
// "null": `{"name": "Oak St"}` gives id "null" and name "Oak St".
CompanyCamProject companyCamProjectOf(const Json &json)
{
    const Json *id = jsonio::find(json, "id");
    return CompanyCamProject {
        .id = id ? jsonio::textForm(*id) : u"null"_s,
        .name = jsonio::readStringOr(json, "name", QString()),
        .address = jsonio::readOptionalString(json, "address"),
    };
}

// Reads a count with no conversion and no default: 3 passes, while 3.0, "3" and a missing key are
// type failures, so a reply without the count is never taken for zero.
qint64 strictInteger(const Json &object, std::string_view key)
{
    const Json *value = jsonio::find(object, key);
    if (!value || !value->is_number_integer())
        jsonio::failType(key, "an integer");
    return value->get<qint64>();
}

} // namespace

CompanyCamDataSource::CompanyCamDataSource(std::shared_ptr<ApiClient> client)
    : _client(std::move(client))
{ }

QCoro::Task<CompanyCamStatus> CompanyCamDataSource::status()
{
    auto call = apiCall([this]() -> QCoro::Task<CompanyCamStatus> {
        auto fetching = _client->get(filesapi::companyCamStatus.path());
        // The response needs a name of its own, because `data` below refers into it until the last
        // field is read.
        const http::Response response = co_await std::move(fetching);
        const Json &data = replyshape::dataObject(response.data);
        co_return CompanyCamStatus {
            .companyName = jsonio::readOptionalString(data, "cc_company_name"),
            .connected = jsonio::isTrue(data, "connected"),
            .oauthAvailable = jsonio::isTrue(data, "oauth_available"),
        };
    });
    co_return co_await std::move(call);
}

QCoro::Task<QString> CompanyCamDataSource::authUrl()
{
    auto call = apiCall([this]() -> QCoro::Task<QString> {
        auto fetching = _client->get(filesapi::companyCamAuthUrl.path());
        const http::Response response = co_await std::move(fetching);
        co_return jsonio::readString(replyshape::dataObject(response.data), "url");
    });
    co_return co_await std::move(call);
}

QCoro::Task<> CompanyCamDataSource::connectWithToken(QString accessToken)
{
    try {
        // The token is captured by reference and stays in the outer frame, where the handler below
        // needs it again.
        auto call = apiCall([this, &accessToken]() -> QCoro::Task<> {
            Json body = Json::object();
            body["access_token"] = accessToken;
            auto posting = _client->post(filesapi::companyCamConnectToken.path(), body);
            co_await std::move(posting);
        });
        // The await belongs inside the try block, since the failure of the request surfaces here.
        co_await std::move(call);
    } catch (const AppException &) {
        // The caught failure is passed through withoutEchoedSecrets with the token as the text to
        // keep out, and what comes back is thrown in its place. Exceptions of types other than
        // AppException do not come through here.
        std::rethrow_exception(withoutEchoedSecrets(std::current_exception(), { accessToken }));
    }
}

QCoro::Task<> CompanyCamDataSource::disconnect()
{
    auto call = apiCall([this]() -> QCoro::Task<> {
        auto posting = _client->post(filesapi::companyCamDisconnect.path());
        co_await std::move(posting);
    });
    co_await std::move(call);
}

QCoro::Task<std::optional<CompanyCamProject>> CompanyCamDataSource::linkedProject(QString projectId)
{
    auto call = apiCall([this, &projectId]() -> QCoro::Task<std::optional<CompanyCamProject>> {
        auto fetching = _client->get(filesapi::companyCamProjectLink.path(projectId));
        const http::Response response = co_await std::move(fetching);
        const Json &link = replyshape::dataObject(response.data);
        // This id alone decides whether the project counts as linked: without it the result is
        // none, even if the reply holds a `companycam_project` object.
        const std::optional<QString> id = jsonio::readOptionalString(link, "companycam_project_id");
        if (!id)
            co_return std::nullopt;
        // A backend that names only the id leaves the project without a name.
        const Json *project = jsonio::find(link, "companycam_project");
        CompanyCamProject linked = project && project->is_object()
            ? companyCamProjectOf(*project)
            : CompanyCamProject { .id = *id, .name = {}, .address = std::nullopt };
        // The link's own id wins over the one in the nested object. With `companycam_project_id`
        // "77" and a nested `{"name": "Oak St"}`, companyCamProjectOf gives the id "null", and
        // this line makes it "77".
        linked.id = *id;
        co_return linked;
    });
    co_return co_await std::move(call);
}

QCoro::Task<QList<CompanyCamProject>> CompanyCamDataSource::searchProjects(QString query)
{
    auto call = apiCall([this, &query]() -> QCoro::Task<QList<CompanyCamProject>> {
        const http::Query parameters { { u"query"_s, query } };
        auto fetching = _client->get(filesapi::companyCamProjects.path(), parameters);
        const http::Response response = co_await std::move(fetching);
        QList<CompanyCamProject> projects;
        // Projects keep the order of the reply, and one element that cannot be read fails the
        // whole search.
        for (const Json &element : replyshape::dataList(response.data))
            projects.append(companyCamProjectOf(element));
        co_return projects;
    });
    co_return co_await std::move(call);
}

QCoro::Task<> CompanyCamDataSource::link(
    QString projectId, std::optional<QString> companyCamProjectId)
{
    auto call = apiCall([this, &projectId, &companyCamProjectId]() -> QCoro::Task<> {
        const QString path = filesapi::companyCamProjectLink.path(projectId);
        Json body = Json::object();
        // Without an id the key is left out and the body is an empty object; it is not sent as
        // null.
        if (companyCamProjectId)
            body["companycam_project_id"] = *companyCamProjectId;
        co_await _client->post(path, body);
    });
    co_await std::move(call);
}

QCoro::Task<> CompanyCamDataSource::unlink(QString projectId)
{
    auto call = apiCall([this, &projectId]() -> QCoro::Task<> {
        // Uses the same path as link and linkedProject; only the verb differs.
        auto deleting = _client->deleteRequest(filesapi::companyCamProjectLink.path(projectId));
        co_await std::move(deleting);
    });
    co_await std::move(call);
}

QCoro::Task<qint64> CompanyCamDataSource::pullPhotos(QString projectId)
{
    auto call = apiCall([this, &projectId]() -> QCoro::Task<qint64> {
        auto posting = _client->post(filesapi::companyCamPullPhotos.path(projectId));
        const http::Response response = co_await std::move(posting);
        // A reply without a whole-number `imported` fails, even though the request itself went
        // through.
        co_return strictInteger(replyshape::dataObject(response.data), "imported");
    });
    co_return co_await std::move(call);
}
