/*
 * Turns the CSV import calls into requests on the API client and reads the replies into models.
 * Files go out as forms: the four whole-file imports meet in one private upload and differ only in
 * path, mapping and strategy, while rows already parsed go out as a JSON body. The methods take
 * their arguments by value, so these live in the coroutine frame across each suspension. Nothing
 * is caught here, so a failed request reaches whoever awaits the task.
 */
#include "data/datasources/clients/csv_import_datasource.h"

#include "core/network/api_client.h"
#include "data/datasources/clients/clients_api.h"
#include "data/wire/reply_shapes.h"

#include "http/form_data.h"
#include "http/request_options.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <stdexcept>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// Set for sending and for receiving separately, so one batch may take longer than 120 seconds in
// all.
constexpr std::chrono::seconds kJsonImportTimeout { 120 };

// A path wins when the file has both a path and bytes, and an empty path counts as none. Bytes
// that are present but empty still make a form file.
http::FormFile formFile(const PlatformFile &file)
{
    if (file.path && !file.path->isEmpty())
        return http::FormFile::fromPath(*file.path, file.name);
    if (file.bytes)
        return http::FormFile::fromBytes(*file.bytes, file.name);
    // Thrown while the form is being built, so no request has been sent when the caller sees it.
    throw std::runtime_error("Selected file has no data");
}

CsvImportResult importResultOf(const http::Response &response)
{
    return CsvImportResult::fromJson(replyshape::dataObject(response.data));
}

} // namespace

CsvImportDatasource::CsvImportDatasource(std::shared_ptr<ApiClient> client)
    : _client(std::move(client))
{ }

QCoro::Task<CsvPreviewResult> CsvImportDatasource::previewCsv(
    PlatformFile file, std::optional<QString> catalogType)
{
    http::FormData form;
    form.addFile(u"file"_s, formFile(file));
    // A missing type and an empty one are treated alike: the field is left out, not sent blank.
    if (catalogType && !catalogType->isEmpty())
        form.addField(u"catalog_type"_s, *catalogType);
    auto sending = _client->post(clientsapi::csvImportPreview.path(), std::move(form));
    const http::Response response = co_await std::move(sending);
    co_return CsvPreviewResult::fromJson(replyshape::dataObject(response.data));
}

QCoro::Task<QList<ImportMapping>> CsvImportDatasource::listMappings(QString type)
{
    // A plain read: the list is read again right after a save, which must show the new one.
    auto fetching = _client->get(
        clientsapi::csvImportMappings.path(), { { u"type"_s, type } }, http::RequestOptions {});
    const http::Response response = co_await std::move(fetching);
    // A reply without `data`, or with null there, means no saved mappings. This is settled before
    // the list is read, so that case gives an empty list.
    const Json *data = replyshape::data(response.data);
    if (!data || data->is_null())
        co_return QList<ImportMapping> {};
    co_return replyshape::readEach<ImportMapping>(replyshape::dataList(response.data));
}

QCoro::Task<> CsvImportDatasource::saveMapping(
    QString type, QString name, CsvMapping mapping, QString dedupeStrategy)
{
    // Each inner pair starts with a string, which is what makes nlohmann build an object here and
    // not an array of arrays.
    const Json body { { "type", type.toStdString() }, { "name", name.toStdString() },
        { "mapping", csvmapping::toJson(mapping) },
        { "dedupe_strategy", dedupeStrategy.toStdString() } };
    auto sending = _client->post(clientsapi::csvImportMappings.path(), body);
    // The reply is dropped: returning without an exception is the only sign of success, and a
    // caller that wants the stored mapping lists them again.
    co_await std::move(sending);
}

QCoro::Task<CsvImportResult> CsvImportDatasource::upload(
    QString path, PlatformFile file, CsvMapping mapping, std::optional<QString> strategy)
{
    http::FormData form;
    form.addFile(u"file"_s, formFile(file));
    // The mapping travels as JSON text inside one form field. An empty mapping sends no field at
    // all, not an empty object.
    if (!mapping.isEmpty())
        form.addField(u"mapping"_s, QString::fromStdString(csvmapping::toJson(mapping).dump()));
    if (strategy && !strategy->isEmpty())
        form.addField(u"dedupe_strategy"_s, *strategy);
    auto sending = _client->post(path, std::move(form));
    const http::Response response = co_await std::move(sending);
    co_return importResultOf(response);
}

QCoro::Task<CsvImportResult> CsvImportDatasource::autoImport(PlatformFile file)
{
    // With an empty mapping and no strategy, the form carries the file alone.
    auto sending = upload(clientsapi::csvImportAuto.path(), std::move(file), {}, std::nullopt);
    co_return co_await std::move(sending);
}

QCoro::Task<CsvImportResult> CsvImportDatasource::importProjects(
    PlatformFile file, CsvMapping mapping)
{
    auto sending = upload(
        clientsapi::csvImportProjects.path(), std::move(file), std::move(mapping), std::nullopt);
    co_return co_await std::move(sending);
}

QCoro::Task<CsvImportResult> CsvImportDatasource::importQuotes(
    PlatformFile file, CsvMapping mapping)
{
    auto sending = upload(
        clientsapi::csvImportQuotes.path(), std::move(file), std::move(mapping), std::nullopt);
    co_return co_await std::move(sending);
}

QCoro::Task<CsvImportResult> CsvImportDatasource::importClients(
    PlatformFile file, QString dedupeStrategy, CsvMapping mapping)
{
    // The only upload that passes a strategy on; an empty one is dropped in `upload`, which leaves
    // the same fields as a project or quote import.
    auto sending = upload(clientsapi::csvImportClients.path(), std::move(file), std::move(mapping),
        std::move(dedupeStrategy));
    co_return co_await std::move(sending);
}

QCoro::Task<CsvImportResult> CsvImportDatasource::importFromJson(http::CancelToken cancel,
    QList<CsvRawParser::Record> records, QString dedupeStrategy, CsvType type, CsvJsonBatch batch)
{
    // Starts as an array, so an empty record list goes out as [] and not as null.
    Json data = Json::array();
    // Values stay text: a cell "42" is sent as the string "42". If a record held the same key
    // twice, the later text would replace the earlier one.
    for (const CsvRawParser::Record &record : records) {
        Json row = Json::object();
        for (const auto &[key, text] : record)
            row[key.toStdString()] = text.toStdString();
        data.push_back(std::move(row));
    }
    Json body { { "type", csvtype::value(type).toLower().toStdString() },
        { "data", std::move(data) } };
    if (!dedupeStrategy.isEmpty())
        body["dedupe_strategy"] = dedupeStrategy.toStdString();
    // Sent with every batch, as 1 unless the caller set it, while the fields below are sent only
    // when they hold something.
    body["first_row"] = batch.firstRow;
    // The numbers go out in the order given and are not compared with the records, so the caller
    // keeps the two lists in step: records from rows 2, 3 and 5 need [2, 3, 5].
    if (!batch.rows.isEmpty()) {
        Json rows = Json::array();
        for (const qint64 row : batch.rows)
            rows.push_back(row);
        body["rows"] = std::move(rows);
    }
    if (!batch.importKey.isEmpty())
        body["import_key"] = batch.importKey.toStdString();
    // Cut to 255 UTF-16 units, so a name of 300 loses its last 45, extension included.
    if (!batch.fileName.isEmpty())
        body["file_name"] = batch.fileName.left(255).toStdString();
    http::RequestOptions options;
    options.sendTimeout = kJsonImportTimeout;
    options.receiveTimeout = kJsonImportTimeout;
    auto sending = _client->post(clientsapi::csvImportJson.path(), std::move(body), {},
        std::move(options), std::move(cancel));
    const http::Response response = co_await std::move(sending);
    co_return importResultOf(response);
}

QCoro::Task<QByteArray> CsvImportDatasource::downloadTemplate(QString type)
{
    http::RequestOptions options;
    // Asks for raw bytes and returns the body as received, so no JSON is read from this reply.
    options.responseType = http::ResponseType::Bytes;
    auto fetching = _client->get(
        clientsapi::csvImportTemplate.path(), { { u"type"_s, type } }, std::move(options));
    const http::Response response = co_await std::move(fetching);
    co_return response.body;
}
