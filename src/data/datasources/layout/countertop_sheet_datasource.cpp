/*
 * Loads and saves a project's countertop sheet settings, and delivers the finished sheet by
 * e-mail. Settings travel through this class's own client inside apiCall, and both directions read
 * the reply with the same helper. Sending instead goes through the file and e-mail data sources,
 * outside this class's apiCall, so their exceptions pass to the caller as thrown.
 */
#include "data/datasources/layout/countertop_sheet_datasource.h"

#include "core/network/api_client.h"
#include "core/utils/json/json_io.h"
#include "data/datasources/administration/email_log_datasource.h"
#include "data/datasources/files/project_files_datasource.h"
#include "data/datasources/layout/layout_api.h"
#include "data/models/files/project_file.h"
#include "data/wire/reply_shapes.h"

#include <stdexcept>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// Stands in when a reply has no sink_setback_in: a project with only a fabricator e-mail reads
// back with a setback of 3.
constexpr double kDefaultSinkSetbackIn = 3;

CountertopSheetSettings countertopSettingsOf(const Json &body)
{
    const Json &data = replyshape::dataObject(body);
    return { .fabricatorEmail = jsonio::readOptionalString(data, "fabricator_email"),
        .sinkSetbackIn = jsonio::readDoubleOr(data, "sink_setback_in", kDefaultSinkSetbackIn) };
}

} // namespace

CountertopSheetDataSource::CountertopSheetDataSource(std::shared_ptr<ApiClient> client,
    std::shared_ptr<ProjectFilesDataSource> files, std::shared_ptr<EmailLogDataSource> emailLog)
    : _client(std::move(client))
    , _files(std::move(files))
    , _emailLog(std::move(emailLog))
{ }

QCoro::Task<ProjectFile> CountertopSheetDataSource::send(QString projectId, QString messageBody,
    QString fileName, QByteArray pdf, QString subject, QString recipientEmail)
{
    const QList<FileToUpload> files { { .bytes = pdf, .name = fileName } };
    const FileOwner owner { .projectId = projectId };
    // The upload must finish first, since the e-mail refers to the sheet by the id that the stored
    // file receives.
    const QList<ProjectFile> stored
        = co_await _files->uploadProjectFiles(files, owner, std::nullopt);
    // Guards the first() call below, which requires a non-empty list, and stops before an e-mail
    // without its sheet goes out.
    if (stored.isEmpty())
        throw std::logic_error((fileName + u" was not saved to the project"_s).toStdString());
    const ProjectFile sheet = stored.first();
    // The attachment is named by id only; the PDF bytes are not passed again.
    CustomEmail email { .recipientEmail = recipientEmail,
        .subject = subject,
        .body = messageBody,
        .projectId = projectId,
        .attachmentIds = { sheet.id } };
    co_await _emailLog->sendCustomEmail(email);
    co_return sheet;
}

QCoro::Task<CountertopSheetSettings> CountertopSheetDataSource::settings(QString projectId)
{
    auto call = apiCall([this, &projectId]() -> QCoro::Task<CountertopSheetSettings> {
        const QString path = layoutapi::projectLayoutCountertopSheet.path(projectId);
        const http::Response response = co_await _client->get(path);
        co_return countertopSettingsOf(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<CountertopSheetSettings> CountertopSheetDataSource::remember(
    QString projectId, QString fabricatorEmail, double sinkSetbackIn)
{
    auto call = apiCall([&]() -> QCoro::Task<CountertopSheetSettings> {
        const QString path = layoutapi::projectLayoutCountertopSheet.path(projectId);
        // Both values are written together, so a caller changing one must pass the current value
        // of the other.
        const Json body { { "fabricator_email", fabricatorEmail },
            { "sink_setback_in", sinkSetbackIn } };
        const http::Response response = co_await _client->put(path, body);
        co_return countertopSettingsOf(response.data);
    });
    co_return co_await std::move(call);
}
