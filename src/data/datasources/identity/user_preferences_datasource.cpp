/*
 * Reads and writes the user's view preferences: the week schedule, kanban card fields, project
 * table columns and workspace tabs. Each public operation runs its request inside apiCall, then
 * unwraps the reply and turns it into records. The updates of the first three return what the
 * reply holds, not what was sent, so callers should adopt the returned value. Helpers at the top
 * accept both enveloped and bare replies, and mapDioError decides the text an HTTP failure
 * carries.
 */
#include "data/datasources/identity/user_preferences_datasource.h"

#include "core/errors/app_exception.h"
#include "core/errors/failure_texts.h"
#include "core/network/api_client.h"
#include "core/utils/json/json_io.h"
#include "data/datasources/identity/identity_api.h"
#include "l10n/texts/network_and_sign_in.h"

using namespace Qt::StringLiterals;

namespace {

using Json = nlohmann::ordered_json;

// An envelope's `data` object, or the body itself; the body must be an object.
const Json &unwrapPreferences(const Json &body)
{
    jsonio::requireObject(body, "reply body");
    const auto data = body.find("data");
    // Both marks are needed: {"success": true, "data": {...}} yields the inner object, while a
    // body with `data` but no `success` is returned whole. The result refers into `body`, so the
    // reply must outlive it.
    if (body.contains("success") && data != body.end() && data->is_object())
        return *data;
    return body;
}

// The list under `key` of the unwrapped reply, each element read as a record.
template <typename Record> QList<Record> preferenceList(const Json &body, const char *key)
{
    QList<Record> records;
    const Json *list = jsonio::find(unwrapPreferences(body), key);
    // A reply without the list counts as no saved preferences, not as a failure.
    if (!list)
        return records;
    if (!list->is_array())
        jsonio::failType(key, "a list");
    // Strict reading: each element must be an object, whereas getWorkspaceTabs skips entries it
    // cannot use.
    for (const Json &element : *list)
        records.append(Record::fromJson(jsonio::requireObject(element, key)));
    return records;
}

} // namespace

UserPreferencesDataSource::UserPreferencesDataSource(std::shared_ptr<ApiClient> client)
    : _client(std::move(client))
{ }

std::exception_ptr UserPreferencesDataSource::mapDioError(const http::Failure &failure) const
{
    // Stays empty when no reply arrived, for example when the connection failed, so callers can
    // tell that from a refused request.
    const std::optional<int> status
        = failure.response() ? std::optional(failure.response()->statusCode) : std::nullopt;
    // The text is chosen in order: the reply's `message`, the failure's own message, then the
    // localised network text. A 422 reply with {"message": "Too long"} becomes an AppException
    // with "Too long" and 422.
    if (failure.response()) {
        const Json &body = failure.response()->data;
        if (body.is_object()) {
            const auto message = body.find("message");
            if (message != body.end() && message->is_string())
                return std::make_exception_ptr(AppException(message->get<QString>(), status));
        }
    }
    const QString text
        = failure.message().isEmpty() ? currentText(&texts::networkErrorShort) : failure.message();
    return std::make_exception_ptr(AppException(text, status));
}

QCoro::Task<WeekSchedulePrefs> UserPreferencesDataSource::getWeekSchedule()
{
    auto call = apiCall([this]() -> QCoro::Task<WeekSchedulePrefs> {
        const http::Response response
            = co_await _client->get(identityapi::userPreferencesWeekSchedule.path());
        co_return WeekSchedulePrefs::fromJson(unwrapPreferences(response.data));
    });
    co_return co_await std::move(call);
}

QCoro::Task<WeekSchedulePrefs> UserPreferencesDataSource::updateWeekSchedule(
    WeekSchedulePrefs prefs)
{
    // Capturing `prefs` by reference works because it is a by-value parameter held in this
    // coroutine's frame, which lasts until the awaited call ends. The other updates rely on the
    // same rule.
    auto call = apiCall([this, &prefs]() -> QCoro::Task<WeekSchedulePrefs> {
        const Json body = prefs.toJson();
        const http::Response response
            = co_await _client->put(identityapi::userPreferencesWeekSchedule.path(), body);
        co_return WeekSchedulePrefs::fromJson(unwrapPreferences(response.data));
    });
    co_return co_await std::move(call);
}

QCoro::Task<QList<KanbanCardFieldPref>> UserPreferencesDataSource::getKanbanCardFields()
{
    auto call = apiCall([this]() -> QCoro::Task<QList<KanbanCardFieldPref>> {
        const http::Response response
            = co_await _client->get(identityapi::userPreferencesKanbanCard.path());
        co_return preferenceList<KanbanCardFieldPref>(response.data, "fields");
    });
    co_return co_await std::move(call);
}

QCoro::Task<QList<KanbanCardFieldPref>> UserPreferencesDataSource::updateKanbanCardFields(
    QList<KanbanCardFieldPref> fields)
{
    auto call = apiCall([this, &fields]() -> QCoro::Task<QList<KanbanCardFieldPref>> {
        // Starting from an explicit array makes an empty `fields` go out as [], where a
        // default-constructed Json would be null.
        Json list = Json::array();
        // The const view keeps the loop from detaching the implicitly shared list.
        for (const KanbanCardFieldPref &field : std::as_const(fields))
            list.push_back({ { "key", field.key }, { "visible", field.visible } });
        // A braced list of pairs that start with a string becomes a JSON object, here {"fields":
        // [...]}.
        const Json body = { { "fields", list } };
        const http::Response response
            = co_await _client->put(identityapi::userPreferencesKanbanCard.path(), body);
        co_return preferenceList<KanbanCardFieldPref>(response.data, "fields");
    });
    co_return co_await std::move(call);
}

QCoro::Task<QList<ProjectTableColumnPref>> UserPreferencesDataSource::getProjectTableColumns()
{
    auto call = apiCall([this]() -> QCoro::Task<QList<ProjectTableColumnPref>> {
        const http::Response response
            = co_await _client->get(identityapi::userPreferencesProjectTable.path());
        co_return preferenceList<ProjectTableColumnPref>(response.data, "columns");
    });
    co_return co_await std::move(call);
}

QCoro::Task<QList<ProjectTableColumnPref>> UserPreferencesDataSource::updateProjectTableColumns(
    QList<ProjectTableColumnPref> columns)
{
    auto call = apiCall([this, &columns]() -> QCoro::Task<QList<ProjectTableColumnPref>> {
        Json list = Json::array();
        // The position is written out as `order`, so moving a column means moving it in the list:
        // for columns A and B, A is sent with 0 and B with 1.
        for (qsizetype order = 0; order < columns.size(); ++order) {
            const ProjectTableColumnPref &column = columns.at(order);
            list.push_back(
                { { "key", column.key }, { "visible", column.visible }, { "order", order } });
        }
        const Json body = { { "columns", list } };
        const http::Response response
            = co_await _client->put(identityapi::userPreferencesProjectTable.path(), body);
        co_return preferenceList<ProjectTableColumnPref>(response.data, "columns");
    });
    co_return co_await std::move(call);
}

QCoro::Task<QList<SavedWorkspaceTab>> UserPreferencesDataSource::getWorkspaceTabs()
{
    auto call = apiCall([this]() -> QCoro::Task<QList<SavedWorkspaceTab>> {
        const http::Response response
            = co_await _client->get(identityapi::userPreferencesWorkspaceTabs.path());
        QList<SavedWorkspaceTab> tabs;
        const Json *list = jsonio::find(unwrapPreferences(response.data), "tabs");
        if (!list)
            co_return tabs;
        if (!list->is_array())
            jsonio::failType("tabs", "a list");
        // One unusable entry must not cost the user the other tabs: [{"route": "/a"}, 5, {"label":
        // "x"}] gives a single tab for "/a". The survivors keep their relative order.
        for (const Json &element : *list) {
            if (!element.is_object())
                continue;
            const auto route = element.find("route");
            if (route == element.end() || !route->is_string())
                continue;
            tabs.append({ .route = route->get<QString>(),
                .label = jsonio::readOptionalString(element, "label") });
        }
        co_return tabs;
    });
    co_return co_await std::move(call);
}

QCoro::Task<> UserPreferencesDataSource::updateWorkspaceTabs(QList<SavedWorkspaceTab> tabs)
{
    auto call = apiCall([this, &tabs]() -> QCoro::Task<> {
        Json list = Json::array();
        for (const SavedWorkspaceTab &tab : std::as_const(tabs)) {
            Json entry = Json::object();
            entry["route"] = tab.route;
            // A tab without a label is sent with an explicit null, so the key is present in each
            // entry. Both branches are spelled as Json because the conditional needs one common
            // type.
            entry["label"] = tab.label ? Json(*tab.label) : Json(nullptr);
            list.push_back(entry);
        }
        const Json body = { { "tabs", list } };
        // The reply is awaited but not read, so success here only means that the request did not
        // fail; callers keep their own list.
        co_await _client->put(identityapi::userPreferencesWorkspaceTabs.path(), body);
    });
    co_await std::move(call);
}
