/*
 * Lists, adds, closes, reopens and removes the punch items of a project. Closing and reopening
 * differ only in the body they build and both go through `putItem`; the other methods make their
 * own request. Apart from `list`, the methods return nothing, so a caller has to fetch the list
 * again to see the result.
 */
#include "data/datasources/projects/punch_datasource.h"

#include "core/network/api_client.h"
#include "core/utils/json/json_io.h"
#include "data/datasources/projects/projects_api.h"
#include "data/wire/reply_shapes.h"

using namespace Qt::StringLiterals;

namespace {

using Json = nlohmann::ordered_json;

// A missing `items` or one that is not a list fails; an empty list gives an empty result. Both
// failure helpers must throw, since the code after them dereferences `items`.
QList<PunchItem> punchItemsOf(const Json &body)
{
    const Json *items = jsonio::find(replyshape::dataObject(body), "items");
    if (!items)
        jsonio::failMissing("items");
    if (!items->is_array())
        jsonio::failType("items", "a list");
    QList<PunchItem> punchItems;
    for (const Json &item : *items)
        punchItems.append(PunchItem::fromJson(item));
    return punchItems;
}

} // namespace

PunchDataSource::PunchDataSource(std::shared_ptr<ApiClient> client)
    : _client(std::move(client))
{ }

QCoro::Task<QList<PunchItem>> PunchDataSource::list(QString projectId)
{
    auto call = apiCall([this, &projectId]() -> QCoro::Task<QList<PunchItem>> {
        auto fetching = _client->get(projectsapi::projectPunchItems.path(projectId));
        const http::Response response = co_await std::move(fetching);
        co_return punchItemsOf(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<> PunchDataSource::add(QString projectId, QString description,
    std::optional<QString> location, std::optional<QString> photoUrl)
{
    auto call = apiCall([&]() -> QCoro::Task<> {
        const QString path = projectsapi::projectPunchItems.path(projectId);
        // Starts as an object, because a default `Json` value is null. An unset location or photo
        // is left out instead of being sent as null.
        Json body = Json::object();
        body["description"] = description;
        if (location)
            body["location"] = *location;
        if (photoUrl)
            body["photo_url"] = *photoUrl;
        co_await _client->post(path, body);
    });
    co_await std::move(call);
}

QCoro::Task<> PunchDataSource::close(QString projectId, QString itemId,
    std::optional<QString> fixNote, std::optional<QString> fixPhotoUrl)
{
    Json body = Json::object();
    // Closing is a status change, so the item stays on the backend; `remove` is what deletes it.
    body["status"] = "done";
    if (fixPhotoUrl)
        body["fix_photo_url"] = *fixPhotoUrl;
    if (fixNote)
        body["fix_note"] = *fixNote;
    co_await putItem(projectId, itemId, body);
}

QCoro::Task<> PunchDataSource::reopen(QString projectId, QString itemId)
{
    Json body = Json::object();
    // Sends only the status, so the fix note and photo are not mentioned in the request.
    body["status"] = "open";
    co_await putItem(projectId, itemId, body);
}

QCoro::Task<> PunchDataSource::remove(QString projectId, QString itemId)
{
    auto call = apiCall([this, &projectId, &itemId]() -> QCoro::Task<> {
        auto deleting
            = _client->deleteRequest(projectsapi::projectPunchItemById.path(projectId, itemId));
        co_await std::move(deleting);
    });
    co_await std::move(call);
}

QCoro::Task<> PunchDataSource::putItem(QString projectId, QString itemId, Json body)
{
    // `body` is this coroutine's own copy and is captured by reference, so it must outlive `call`,
    // which is awaited below.
    auto call = apiCall([this, &projectId, &itemId, &body]() -> QCoro::Task<> {
        auto putting
            = _client->put(projectsapi::projectPunchItemById.path(projectId, itemId), body);
        co_await std::move(putting);
    });
    co_await std::move(call);
}
