#include "core/services/storage_service.h"

#include "core/services/firebase_service.h"

#include "core/errors/app_exception.h"
#include "core/network/core_api.h"
#include "core/storage/secure_storage_service.h"
#include "core/utils/debug_log.h"
#include "core/utils/json/json_qstring.h"

#include <QHash>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

bool uploadSucceeded(int status)
{
    return status == 200 || status == 201;
}

QString bodyText(const http::Response &response)
{
    return QString::fromUtf8(response.body);
}

/// `key` from the answer's `data` object, else from the answer itself; nothing when neither holds
/// text. An answer that is no JSON throws.
std::optional<QString> answerText(const http::Response &response, const char *key)
{
    const nlohmann::ordered_json body = nlohmann::ordered_json::parse(response.body.toStdString());
    for (const nlohmann::ordered_json *holder :
        { body.contains("data") ? &body["data"] : nullptr, &body }) {
        if (holder && holder->is_object() && holder->contains(key) && (*holder)[key].is_string())
            return (*holder)[key].get<QString>();
    }
    return std::nullopt;
}

QString storedUrl(const http::Response &response)
{
    const std::optional<QString> url = answerText(response, "url");
    if (!url)
        throw AppException(u"Upload response has no url"_s);
    return *url;
}

QString exceptionText(const std::exception &failure)
{
    if (const auto *appException = dynamic_cast<const AppException *>(&failure))
        return appException->message();
    return QString::fromUtf8(failure.what());
}

QString failureText(const http::Response &response, const QString &prefix)
{
    return prefix + QString::number(response.statusCode) + u" - "_s + bodyText(response);
}

// A refused upload: the log names its status and body; the user reads the backend's refusal as
// for any other request, in their language, never the raw body.
[[noreturn]] void throwRefusedUpload(const http::Response &response, const QString &prefix)
{
    const QString line = failureText(response, prefix);
    debugLog(line);
    http::Response answered = response;
    answered.data = nlohmann::ordered_json::parse(response.body.toStdString(), nullptr, false);
    if (answered.data.is_discarded())
        answered.data = nullptr;
    std::rethrow_exception(AppException::fromDioException(
        http::Failure(http::FailureKind::BadResponse, line, {}, std::move(answered))));
}

} // namespace

StorageService::StorageService(QString baseUrl, SecureStorageService &storage)
    : _client(std::make_shared<http::Client>(http::BaseOptions {
        .baseUrl = std::move(baseUrl),
        .validateStatus = [](int) { return true; },
        .responseType = http::ResponseType::Bytes,
    }))
    , _storage(&storage)
{ }

QByteArray StorageService::contentTypeOf(const QString &path)
{
    static const QHash<QString, QByteArray> kTypes {
        { u"jpg"_s, "image/jpeg" },
        { u"jpeg"_s, "image/jpeg" },
        { u"png"_s, "image/png" },
        { u"gif"_s, "image/gif" },
        { u"webp"_s, "image/webp" },
        { u"pdf"_s, "application/pdf" },
        { u"doc"_s, "application/msword" },
        { u"docx"_s, "application/vnd.openxmlformats-officedocument.wordprocessingml.document" },
        { u"xls"_s, "application/vnd.ms-excel" },
        { u"xlsx"_s, "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet" },
        { u"mp4"_s, "video/mp4" },
        { u"mov"_s, "video/quicktime" },
        { u"mp3"_s, "audio/mpeg" },
        { u"wav"_s, "audio/wav" },
    };
    return kTypes.value(path.section(u'.', -1).toLower());
}

QCoro::Task<http::Response> StorageService::send(http::FormData form)
{
    std::shared_ptr<http::Client> client = _client;
    auto pending = _storage->read(u"auth_token"_s);
    const std::optional<QString> token = co_await std::move(pending);
    http::RequestOptions options;
    options.method = "POST";
    options.path = coreapi::storageUpload.path();
    options.body = std::move(form);
    options.headers.set("Accept", "application/json");
    if (token)
        options.headers.set("Authorization", "Bearer " + token->toUtf8());
    co_return co_await client->request(std::move(options));
}

QCoro::Task<QString> StorageService::uploadBytes(
    QByteArray bytes, QString fileName, QString folder, std::optional<QByteArray> contentType)
{
    PerformanceTrace trace = FirebaseService::createTrace(u"storage_upload_bytes"_s);
    trace.start();
    try {
        http::FormData form;
        form.addFile(u"file"_s,
                http::FormFile::fromBytes(
                    std::move(bytes), fileName, contentType.value_or(QByteArray())))
            .addField(u"folder"_s, folder);
        const http::Response response = co_await send(std::move(form));
        trace.stop();
        if (!uploadSucceeded(response.statusCode))
            throwRefusedUpload(response, u"Erro no upload: "_s);
        const QString url = storedUrl(response);
        debugLog(u"✅ Upload de bytes concluído: "_s + url);
        co_return url;
    } catch (const std::exception &failure) {
        debugLog(u"❌ Erro no upload de bytes: "_s + exceptionText(failure));
        throw;
    }
}

QCoro::Task<QString> StorageService::uploadBytesReturningPath(
    QByteArray bytes, QByteArray contentType, QString fileName)
{
    http::FormData form;
    form.addFile(u"file"_s, http::FormFile::fromBytes(std::move(bytes), fileName, contentType))
        .addField(u"folder"_s, u"check_photos"_s);
    const http::Response response = co_await send(std::move(form));
    if (!uploadSucceeded(response.statusCode))
        throwRefusedUpload(response, u"Upload failed: "_s);
    const std::optional<QString> path = answerText(response, "path");
    if (!path || path->isEmpty())
        throw AppException(u"Upload response has no path"_s);
    const QString found = *path;
    co_return found;
}

QCoro::Task<QString> StorageService::uploadFile(
    QString localPath, QString fileName, ImageOptions imageOptions)
{
    PerformanceTrace trace = FirebaseService::createTrace(u"storage_upload"_s);
    trace.start();
    try {
        nlohmann::ordered_json metadata = nlohmann::ordered_json::object();
        for (const auto &[name, value] : imageOptions)
            metadata[name.toStdString()] = value;
        http::FormData form;
        form.addFile(
                u"file"_s, http::FormFile::fromPath(localPath, fileName, contentTypeOf(localPath)))
            .addField(u"folder"_s, u"user_profiles"_s)
            .addField(u"metadata"_s, QString::fromStdString(metadata.dump()));
        const http::Response response = co_await send(std::move(form));
        trace.stop();
        if (!uploadSucceeded(response.statusCode))
            throwRefusedUpload(response, u"Erro no upload: "_s);
        const QString url = storedUrl(response);
        debugLog(u"✅ Upload concluído: "_s + url);
        co_return url;
    } catch (const std::exception &failure) {
        debugLog(u"❌ Erro no upload: "_s + exceptionText(failure));
        throw;
    }
}

QCoro::Task<QString> StorageService::uploadImage(QString fileName, QString localPath)
{
    try {
        ImageOptions options { { u"maxWidth"_s, u"512"_s }, { u"maxHeight"_s, u"512"_s },
            { u"quality"_s, u"85"_s } };
        const QString url = co_await uploadFile(localPath, fileName, options);
        co_return url;
    } catch (const std::exception &failure) {
        debugLog(u"❌ Erro no upload de imagem: "_s + exceptionText(failure));
        throw;
    }
}
