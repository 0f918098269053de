/*
 * Turns each project operation into one HTTP request and reads the reply into a model type. A
 * method wraps its work in a lambda coroutine, passes that to `apiCall` and awaits the result;
 * inside, it builds the path, then the query or body, awaits the client and parses the reply. The
 * helpers at the top build the two list queries and read reply shapes that several methods share.
 * All requests go through the one `_client`, and the object must stay alive until a started task
 * has finished, because the lambdas capture `this`.
 */
#include "data/datasources/projects/projects_datasource.h"

#include "core/network/api_client.h"
#include "core/utils/debug_log.h"
#include "data/datasources/api_constants.h"
#include "data/datasources/projects/project_bodies.h"
#include "data/datasources/projects/projects_api.h"
#include "data/models/projects/project_activity.h"
#include "data/models/projects/project_details_bundle.h"
#include "data/models/projects/project_pending_warning.h"
#include "data/models/projects/project_summary.h"
#include "data/models/projects/project_travel_info.h"
#include "data/models/projects/stage_transition_preview.h"
#include "data/models/projects/stage_update_result.h"
#include "data/models/projects/stage_warning.h"
#include "data/wire/reply_shapes.h"

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// Builds the query for `getProjects`. An unset filter is left out rather than sent empty: a
// `perPage` of 50 with no other filter gives `page=1` and `per_page=50`.
http::Query projectListQuery(const ProjectListQuery &query)
{
    // The page is fixed, so the caller gets the first page only, and `perPage` is the way to ask
    // for more projects.
    http::Query pairs { { u"page"_s, u"1"_s } };
    if (query.perPage)
        pairs.append({ u"per_page"_s, QString::number(*query.perPage) });
    if (query.clientId)
        pairs.append({ u"client_id"_s, *query.clientId });
    if (query.accountId)
        pairs.append({ u"account_id"_s, *query.accountId });
    // Checks only whether a search is set, so an empty one is still sent, unlike in
    // `projectPageQuery`.
    if (query.search)
        pairs.append({ u"search"_s, *query.search });
    return pairs;
}

http::Query projectPageQuery(const ProjectPageQuery &query)
{
    // The page number goes out as given, with no range check.
    http::Query pairs { { u"page"_s, QString::number(query.page) } };
    // An empty search text counts as no search, so a cleared field gives the same query as one
    // never set.
    if (query.search && !query.search->isEmpty())
        pairs.append({ u"search"_s, *query.search });
    if (query.clientId)
        pairs.append({ u"client_id"_s, *query.clientId });
    if (query.status)
        pairs.append({ u"status"_s, *query.status });
    if (query.perPage)
        pairs.append({ u"per_page"_s, QString::number(*query.perPage) });
    return pairs;
}

// The library's own name for the type, such as `string`, `boolean` or `number`; whole numbers and
// fractions both give `number`.
QString jsonTypeName(const Json &value)
{
    return QString::fromUtf8(value.type_name());
}

// What a project that could not be read held, for the debug log: its id and title, the failure,
// and each plain value.
void logUnreadableProject(const Json &item, const std::exception &failure)
{
    debugLog(
        u"[CRM] project %1 (%2) could not be read: %3"_s.arg(jsonio::textFormOrEmpty(item, "id"),
            jsonio::textFormOrEmpty(item, "title"), QString::fromUtf8(failure.what())));
    // Goes through the item's members one by one, so the log shows which value had an unexpected
    // type.
    for (const auto &[key, value] : item.items()) {
        // Nulls and nested values are skipped, which keeps each log entry to one short line.
        if (value.is_null() || value.is_object() || value.is_array())
            continue;
        debugLog(u"[CRM]   %1: %2 = %3"_s.arg(
            QString::fromStdString(key), jsonTypeName(value), jsonio::textForm(value)));
    }
}

// Reads a list reply and logs the raw item when one cannot be read. The paginated list reads its
// items without this log.
QList<Project> readProjectList(const Json &body)
{
    return replyshape::readEach(replyshape::dataListOrEmpty(body), [](const Json &item) {
        try {
            return Project::fromJson(item);
        } catch (const std::exception &failure) {
            // Logged here because the raw item is still at hand; further up only the exception
            // remains. The bare `throw` then passes on the same exception with its type intact, so
            // the failure is not swallowed.
            logUnreadableProject(item, failure);
            throw;
        }
    });
}

// Shared by `updateProjectStage` and `reorderProject`, since both can move a project and get the
// same kind of reply.
StageUpdateResult readStageUpdate(const Json &body)
{
    const Json &result = replyshape::dataObjectOrBody(body);
    // The parsed project is dropped. The call stays because it throws on a project that cannot be
    // read, so such a reply fails instead of passing as a successful move.
    Project::fromJson(replyshape::memberOrSelf(result, "project"));
    return { .actionResults = replyshape::readEach(
                 replyshape::memberListOrEmpty(result, "action_results"), ActionResult::fromJson) };
}

// Used by each method here that parses a single project from a reply, so the place of the record
// in the body is decided once.
Project readProject(const Json &body)
{
    return Project::fromJson(replyshape::namedRecord(body, "project"));
}

// Reads the warnings for `skipStageRequirement`; a reply without a `stage_warnings` list gives an
// empty result.
QList<StageWarning> readSkippedStageWarnings(const Json &body)
{
    const Json &result = replyshape::dataObjectOrBody(body);
    return replyshape::readEach(
        replyshape::memberListOrEmpty(result, "stage_warnings"), StageWarning::fromJson);
}

} // namespace

// Shares ownership of the client, which therefore lives at least as long as this object.
ProjectsDataSource::ProjectsDataSource(std::shared_ptr<ApiClient> client)
    : _client(std::move(client))
{ }

QCoro::Task<QList<Project>> ProjectsDataSource::getProjects(ProjectListQuery query)
{
    // `query` is a by-value parameter, so it lives in this coroutine's frame, and the inner
    // coroutine may refer to it across suspensions. That holds because `call` is awaited before
    // this method returns; handing `call` out instead would leave the reference dangling. The
    // other methods rely on the same rule.
    auto call = apiCall([this, &query]() -> QCoro::Task<QList<Project>> {
        // Path and query are named locals, so they stay in the coroutine frame until the request
        // is complete.
        const QString path = projectsapi::projects.path();
        const http::Query pairs = projectListQuery(query);
        const http::Response response = co_await _client->get(path, pairs);
        co_return readProjectList(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<PaginatedProjects> ProjectsDataSource::getProjectsPaginated(ProjectPageQuery query)
{
    auto call = apiCall([this, &query]() -> QCoro::Task<PaginatedProjects> {
        const QString path = projectsapi::projects.path();
        const http::Query pairs = projectPageQuery(query);
        const http::Response response = co_await _client->get(path, pairs);
        PaginatedProjects page;
        // Passes `Project::fromJson` directly, so an unreadable project raises its exception
        // without the log entry that `getProjects` writes.
        page.data
            = replyshape::readEach(replyshape::dataListOrEmpty(response.data), Project::fromJson);
        // Points into `response.data`, so it may be used only while `response` is alive.
        const Json *meta = replyshape::pageMeta(response.data);
        // The last argument of each call is the value to fall back on. A reply to page 1 with
        // three projects and no page data gives current page 1, last page 1 and total 3.
        page.currentPage = replyshape::pageNumber(meta, "current_page", query.page);
        page.lastPage = replyshape::pageNumber(meta, "last_page", 1);
        page.total = replyshape::pageNumber(meta, "total", int(page.data.size()));
        co_return page;
    });
    co_return co_await std::move(call);
}

QCoro::Task<Project> ProjectsDataSource::getProject(QString id)
{
    auto call = apiCall([this, &id]() -> QCoro::Task<Project> {
        const QString path = ApiConstants::projectById(id);
        const http::Response response = co_await _client->get(path);
        co_return readProject(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<ProjectSummary> ProjectsDataSource::getProjectSummary(QString id)
{
    auto call = apiCall([this, &id]() -> QCoro::Task<ProjectSummary> {
        const QString path = ApiConstants::projectSummary(id);
        const http::Response response = co_await _client->get(path);
        // Reads the summary from the `data` object or, failing that, from the body itself.
        co_return ProjectSummary::fromJson(replyshape::dataObjectOrBody(response.data));
    });
    co_return co_await std::move(call);
}

QCoro::Task<ProjectDetailsBundle> ProjectsDataSource::getProjectDetailsBundle(QString id)
{
    auto call = apiCall([this, &id]() -> QCoro::Task<ProjectDetailsBundle> {
        const QString path = ApiConstants::projectDetailsBundle(id);
        const http::Response response = co_await _client->get(path);
        co_return ProjectDetailsBundle::fromJson(replyshape::dataObjectOrBody(response.data));
    });
    co_return co_await std::move(call);
}

QCoro::Task<QList<ProjectPendingWarning>> ProjectsDataSource::getPendingWarnings(
    int limit, int offset)
{
    // The two numbers are captured by value, so nothing here refers back to the outer frame.
    auto call = apiCall([this, limit, offset]() -> QCoro::Task<QList<ProjectPendingWarning>> {
        const QString path = projectsapi::projectPendingWarnings.path();
        http::Query pairs { { u"limit"_s, QString::number(limit) } };
        // An offset of zero or below is left out. Limit 20 with offset 40 sends both, while limit
        // 20 with offset 0 sends only `limit=20`.
        if (offset > 0)
            pairs.append({ u"offset"_s, QString::number(offset) });
        const http::Response response = co_await _client->get(path, pairs);
        jsonio::requireObject(response.data, "reply body");
        const Json *data = jsonio::find(response.data, "data");
        // Stricter than the project lists: a missing `data` fails just as a wrong type does,
        // instead of counting as no warnings. An empty list is valid.
        if (!data || !data->is_array())
            jsonio::failType("data", "a list");
        co_return replyshape::readEach(*data, ProjectPendingWarning::fromJson);
    });
    co_return co_await std::move(call);
}

QCoro::Task<StageTransitionPreview> ProjectsDataSource::getStageTransitionPreview(
    QString projectId, QString targetStageSlug)
{
    auto call
        = apiCall([this, &projectId, &targetStageSlug]() -> QCoro::Task<StageTransitionPreview> {
              const QString path = projectsapi::projectStagePreview.path(projectId);
              // The nested braces hold one pair that starts with a string, which the JSON library
              // turns into an object with the member `target_stage`, not into an array.
              const http::Body body = Json { { "target_stage", targetStageSlug } };
              const http::Response response = co_await _client->post(path, body);
              co_return StageTransitionPreview::fromJson(replyshape::dataObject(response.data));
          });
    co_return co_await std::move(call);
}

QCoro::Task<ProjectTravelInfo> ProjectsDataSource::getProjectTravelInfo(QString projectId)
{
    auto call = apiCall([this, &projectId]() -> QCoro::Task<ProjectTravelInfo> {
        const QString path = projectsapi::projectTravelInfo.path(projectId);
        // A plain read each time, neither joined with another nor remembered.
        const http::Query pairs;
        const http::RequestOptions options;
        const http::Response response = co_await _client->get(path, pairs, options);
        co_return ProjectTravelInfo::fromJson(replyshape::dataObject(response.data));
    });
    co_return co_await std::move(call);
}

QCoro::Task<QByteArray> ProjectsDataSource::exportJobHeaderPdf(QString id)
{
    auto call = apiCall([this, &id]() -> QCoro::Task<QByteArray> {
        const QString path = ApiConstants::projectJobHeaderPdf(id);
        const http::Query pairs;
        http::RequestOptions options;
        // A PDF is not JSON, so the reply is requested as raw bytes and taken from `body`, where
        // the other methods read `data`.
        options.responseType = http::ResponseType::Bytes;
        const http::Response response = co_await _client->get(path, pairs, options);
        co_return response.body;
    });
    co_return co_await std::move(call);
}

QCoro::Task<Project> ProjectsDataSource::createProject(NewProject project)
{
    auto call = apiCall([this, &project]() -> QCoro::Task<Project> {
        const QString path = projectsapi::projects.path();
        // Creation sends form data rather than JSON, and the project returned is the one the
        // backend answered with.
        const http::FormData form = crmbody::newProject(project);
        const http::Response response = co_await _client->postFormData(path, form);
        co_return readProject(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<Project> ProjectsDataSource::updateProject(ProjectUpdate update)
{
    auto call = apiCall([this, &update]() -> QCoro::Task<Project> {
        const QString path = ApiConstants::projectById(update.id);
        // `update.id` picks the path, and `crmbody::projectUpdate` decides which fields go into
        // the form.
        const http::FormData form = crmbody::projectUpdate(update);
        const http::Response response = co_await _client->postFormData(path, form);
        co_return readProject(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<Project> ProjectsDataSource::patchProject(Json fields, QString id)
{
    auto call = apiCall([this, &fields, &id]() -> QCoro::Task<Project> {
        const QString path = ApiConstants::projectById(id);
        // Sends a PUT, despite the method's name, with no check of the fields.
        // `patchProjectDescription` comes through here as well.
        const http::Response response = co_await _client->put(path, fields);
        co_return readProject(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<Project> ProjectsDataSource::updateProjectNotes(ProjectNotesUpdate update)
{
    auto call = apiCall([this, &update]() -> QCoro::Task<Project> {
        const QString path = ApiConstants::projectById(update.id);
        const http::FormData form = crmbody::projectNotes(update);
        const http::Response response = co_await _client->postFormData(path, form);
        co_return readProject(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<ProjectActivity> ProjectsDataSource::addProjectNote(QString note, QString projectId)
{
    auto call = apiCall([this, &note, &projectId]() -> QCoro::Task<ProjectActivity> {
        const QString path = ApiConstants::projectAddNote(projectId);
        const Json body { { "note", note } };
        const http::Response response = co_await _client->post(path, body);
        // The reply holds the new activity, not the project, so a caller that shows the project
        // must refresh it separately.
        co_return ProjectActivity::fromJson(replyshape::namedRecord(response.data, "activity"));
    });
    co_return co_await std::move(call);
}

QCoro::Task<Project> ProjectsDataSource::generateProjectCode(QString id)
{
    auto call = apiCall([this, &id]() -> QCoro::Task<Project> {
        const QString path = ApiConstants::projectGenerateCode(id);
        // Sent without a body; the backend chooses the code, which the caller finds in the
        // returned project.
        const http::Response response = co_await _client->post(path);
        co_return readProject(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<Project> ProjectsDataSource::patchProjectCode(QString code, QString id)
{
    auto call = apiCall([this, &code, &id]() -> QCoro::Task<Project> {
        const QString path = ApiConstants::projectById(id);
        // Only the code is sent, and an empty one goes out as it stands.
        const Json body { { "code", code } };
        const http::Response response = co_await _client->put(path, body);
        co_return readProject(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<StageUpdateResult> ProjectsDataSource::updateProjectStage(StageChange change)
{
    auto call = apiCall([this, &change]() -> QCoro::Task<StageUpdateResult> {
        const QString path = ApiConstants::projectUpdateStage(change.projectId);
        const Json body = crmbody::stageChange(change);
        // A PATCH to the stage path, while `reorderProject` uses its own path and body; both
        // replies go through `readStageUpdate`.
        const http::Response response = co_await _client->patch(path, body);
        co_return readStageUpdate(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<StageUpdateResult> ProjectsDataSource::reorderProject(ProjectReorder reorder)
{
    auto call = apiCall([this, &reorder]() -> QCoro::Task<StageUpdateResult> {
        const QString path = ApiConstants::projectReorder(reorder.projectId);
        const Json body = crmbody::projectReorder(reorder);
        const http::Response response = co_await _client->patch(path, body);
        co_return readStageUpdate(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<void> ProjectsDataSource::deleteProject(QString id)
{
    auto call = apiCall([this, &id]() -> QCoro::Task<void> {
        const QString path = ApiConstants::projectById(id);
        // Nothing is read from the reply, so finishing without an exception is the only sign of
        // success.
        co_await _client->deleteRequest(path);
    });
    co_await std::move(call);
}

QCoro::Task<QList<StageWarning>> ProjectsDataSource::skipStageRequirement(
    QString projectId, QString reqKey, std::optional<QString> mode)
{
    auto call = apiCall([this, &projectId, &reqKey, &mode]() -> QCoro::Task<QList<StageWarning>> {
        const QString path = ApiConstants::projectSkipStageRequirement(projectId);
        // The `mode` key is in the body even when no mode is given, since leaving it unset is
        // itself a request: it undoes an earlier override.
        const Json body { { "req_key", reqKey }, { "mode", jsonio::write(mode) } };
        const http::Response response = co_await _client->put(path, body);
        co_return readSkippedStageWarnings(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<Project> ProjectsDataSource::patchProjectDescription(
    QString projectId, QString description)
{
    Json fields { { "description", description } };
    // Has no `apiCall` of its own because `patchProject` already makes one. That method is
    // virtual, so a subclass that overrides it changes this one too.
    co_return co_await patchProject(std::move(fields), projectId);
}
