/*
 * Uploads a calendar file for the backend to read, and posts a body of events to be created. Both
 * methods take the reply's `data` object through the same helper but differ when there is none:
 * parse throws, while commit answers an empty object.
 */
#include "data/datasources/calendar/calendar_import_datasource.h"

#include "core/errors/app_exception.h"
#include "data/datasources/calendar/calendar_api.h"
#include "data/wire/reply_shapes.h"

#include "http/client.h"

#include <nlohmann/json.hpp>

#include <chrono>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// The reply's `data` when the reply is an object holding an object there.
const Json *dataObjectIn(const Json &body)
{
    // The object test comes first, so replyshape::data is called on objects only. A reply of
    // {"data": [1]} gives null, while {"data": {}} gives the empty object, which parse accepts as
    // a result.
    const Json *data = body.is_object() ? replyshape::data(body) : nullptr;
    return data && data->is_object() ? data : nullptr;
}

} // namespace

CalendarImportDatasource::CalendarImportDatasource(std::shared_ptr<http::Client> client)
    : _client(std::move(client))
{ }

QCoro::Task<Json> CalendarImportDatasource::parse(
    QByteArray bytes, QString fileName, QString mediaType)
{
    http::FormData form;
    form.addFile(u"file"_s, http::FormFile::fromBytes(bytes, fileName, mediaType.toUtf8()));
    http::RequestOptions options;
    options.method = "POST";
    options.path = calendarapi::calendarImportParse.path();
    options.body = std::move(form);
    // Reading a page of appointments takes the backend a while.
    options.sendTimeout = std::chrono::seconds(60);
    options.receiveTimeout = std::chrono::seconds(120);
    const http::Response response = co_await _client->request(std::move(options));
    const Json *data = dataObjectIn(response.data);
    if (!data)
        throw AppException(u"Empty response from AI"_s);
    // Answers a copy of the object, because `response` ends with this coroutine.
    co_return *data;
}

QCoro::Task<Json> CalendarImportDatasource::commit(Json body)
{
    const http::Response response
        = co_await _client->post(calendarapi::calendarImportCommit.path(), body);
    const Json *data = dataObjectIn(response.data);
    co_return data ? *data : Json::object();
}
