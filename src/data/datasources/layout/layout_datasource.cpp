/*
 * Loads, saves and copies a project's layout document, uploads a ProKitchen file for an import
 * preview and has a 3D view rendered. The helpers at the top build the request bodies and read the
 * replies; the methods join them to a route and await the client inside apiCall. Reading, saving,
 * copying and importing send the contract query, while rendering sends an empty one. Parameters
 * are taken by value and captured by reference, which holds because the method awaits the call
 * before its frame ends.
 */
#include "data/datasources/layout/layout_datasource.h"

#include "core/network/api_client.h"
#include "core/utils/json/json_io.h"
#include "data/datasources/layout/layout_api.h"
#include "data/wire/reply_shapes.h"

#include <chrono>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;
using layout::LayoutDocument;

namespace {

// The layout's form of the exchange this client speaks.
const http::Query &contractQuery()
{
    // Built on the first call and shared afterwards, so the returned reference stays valid for the
    // callers that await with it.
    static const http::Query query { { u"contract"_s, u"3"_s } };
    return query;
}

// A reply without a layout object is no layout, not a failure.
std::optional<LayoutDocument> storedLayoutOf(const Json &body)
{
    // The body itself must be an object. Below that, a missing `data`, a null or a list all give
    // no layout, while an object that is there must parse as a document.
    const Json *data = jsonio::find(jsonio::requireObject(body, "reply body"), "data");
    if (!data || !data->is_object())
        return std::nullopt;
    return LayoutDocument::fromJson(*data);
}

Json textOrNull(const std::optional<QString> &text)
{
    return text ? Json(*text) : Json(nullptr);
}

// With both flags off the body is just what the document writes. A flag sets its keys even when
// the document has no value: `withLook` without a catalog line sends `"line_id": null`, which
// clears the stored one, whereas leaving the flag off adds no such key.
Json layoutBody(const LayoutDocument &document, bool withLook, bool withWall)
{
    Json body = document.toJson();
    if (withLook) {
        body["line_id"] = textOrNull(document.lineId());
        body["door_color_hex"] = textOrNull(document.doorColorHex());
    }
    if (withWall)
        body["wall_color_hex"] = textOrNull(document.wallColorHex());
    return body;
}

http::FormData proKitchenForm(
    const QByteArray &file, const QString &fileName, const std::optional<QString> &lineId)
{
    http::FormData form;
    // The field is sent in any case, with empty text when no line was chosen.
    form.addField(u"line_id"_s, lineId.value_or(QString()));
    form.addFile(u"file"_s, http::FormFile::fromBytes(file, fileName));
    return form;
}

// Skips a missing value altogether, unlike the `line_id` field of the import form; a value that is
// present but empty is still sent.
void addLookField(http::FormData &form, const QString &name, const std::optional<QString> &value)
{
    if (value)
        form.addField(name, *value);
}

http::FormData aiRenderForm(const QByteArray &png, const AiRenderLook &look)
{
    http::FormData form;
    form.addFile(u"image"_s, http::FormFile::fromBytes(png, u"3d-view.png"_s, "image/png"));
    addLookField(form, u"countertop"_s, look.countertop);
    addLookField(form, u"floor"_s, look.floor);
    addLookField(form, u"walls"_s, look.walls);
    addLookField(form, u"style"_s, look.style);
    return form;
}

AiRendering renderingOf(const Json &body)
{
    const Json &data = replyshape::dataObject(body);
    // Designated initialisers must follow the order in which AiRendering declares its members, so
    // a reordering there has to be repeated here.
    return { .fileId = jsonio::readString(data, "file_id"),
        .name = jsonio::readString(data, "name"),
        .url = jsonio::readString(data, "url") };
}

} // namespace

LayoutDataSource::LayoutDataSource(std::shared_ptr<ApiClient> client)
    : _client(std::move(client))
{ }

QCoro::Task<std::optional<LayoutDocument>> LayoutDataSource::get(QString projectId)
{
    auto call = apiCall([this, &projectId]() -> QCoro::Task<std::optional<LayoutDocument>> {
        const QString path = layoutapi::projectLayout.path(projectId);
        auto fetching = _client->get(path, contractQuery());
        const http::Response response = co_await std::move(fetching);
        co_return storedLayoutOf(response.data);
    });
    co_return co_await std::move(call);
}

// Gives the document as read from the reply, not the one passed in. Here a reply has to carry a
// `data` object, whereas get() and copyFrom() accept its absence as no layout.
QCoro::Task<LayoutDocument> LayoutDataSource::save(
    QString projectId, LayoutDocument document, bool withLook, bool withWall)
{
    auto call = apiCall([&]() -> QCoro::Task<LayoutDocument> {
        const QString path = layoutapi::projectLayout.path(projectId);
        const Json body = layoutBody(document, withLook, withWall);
        auto putting = _client->put(path, body, contractQuery());
        const http::Response response = co_await std::move(putting);
        co_return LayoutDocument::fromJson(replyshape::dataObject(response.data));
    });
    co_return co_await std::move(call);
}

QCoro::Task<std::optional<LayoutDocument>> LayoutDataSource::copyFrom(
    QString projectId, QString sourceProjectId)
{
    auto call = apiCall([&]() -> QCoro::Task<std::optional<LayoutDocument>> {
        const QString path = layoutapi::projectLayoutCopy.path(projectId);
        // The inner pair of braces makes this an object with one key, not a list.
        const Json body { { "from_project_id", sourceProjectId } };
        auto posting = _client->post(path, body, contractQuery());
        const http::Response response = co_await std::move(posting);
        co_return storedLayoutOf(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<Json> LayoutDataSource::importProKitchen(
    QString projectId, QByteArray file, QString fileName, std::optional<QString> lineId)
{
    auto call = apiCall([&]() -> QCoro::Task<Json> {
        const QString path = layoutapi::projectLayoutImportProKitchen.path(projectId);
        const http::Body form = proKitchenForm(file, fileName, lineId);
        std::optional<http::RequestOptions> options { http::RequestOptions {} };
        // Gives the upload of the design file up to three minutes; the other options keep their
        // defaults.
        options->sendTimeout = 180s;
        auto posting = _client->post(path, form, contractQuery(), options);
        const http::Response response = co_await std::move(posting);
        co_return replyshape::dataObject(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<AiRendering> LayoutDataSource::aiRender(
    QString projectId, QByteArray png, AiRenderLook look)
{
    auto call = apiCall([&]() -> QCoro::Task<AiRendering> {
        const QString path = layoutapi::projectLayoutAiRender.path(projectId);
        const http::Body form = aiRenderForm(png, look);
        // Passed only to reach the options argument that follows it.
        const http::Query noQuery;
        std::optional<http::RequestOptions> options { http::RequestOptions {} };
        // Here it is the wait for the answer that may take three minutes, since the rendering
        // comes back in the reply to this same request; the send timeout keeps its default.
        options->receiveTimeout = 180s;
        const http::Response response = co_await _client->post(path, form, noQuery, options);
        co_return renderingOf(response.data);
    });
    co_return co_await std::move(call);
}
