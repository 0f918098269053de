/*
 * Reads the picked file into memory and sends it to storage, giving back the stored path. An
 * unreadable file throws before any request is made.
 */
#include "presentation/common/payments/check_photo_uploads_holder.h"

#include "core/errors/app_exception.h"
#include "core/providers/http_client_provider.h"
#include "core/providers/shared_state_providers.h"
#include "core/services/storage_service.h"

#include "http/client.h"

#include <QDateTime>
#include <QFile>

using namespace Qt::StringLiterals;

// Kept: no reads(...) here: a stored photo changes no record until a payment names it.

QCoro::Task<QString> CheckPhotoUploads::upload(CheckPhoto photo)
{
    QFile file(photo.path);
    if (!file.open(QIODevice::ReadOnly))
        throw AppException(file.errorString());
    QByteArray bytes = file.readAll();
    // Taken from the photo's name, not its path; checkPhotoUploadName() derives the same extension
    // from that name, so the content type and the stored name agree.
    const QString extension = checkPhotoExtension(photo.name);
    const auto storage = std::make_shared<StorageService>(
        read(httpClientProvider)->options().baseUrl, *read(secureStorageServiceProvider));
    auto uploading
        = storage->uploadBytesReturningPath(std::move(bytes), checkPhotoContentType(extension),
            checkPhotoUploadName(photo.name, QDateTime::currentMSecsSinceEpoch()));
    co_return co_await std::move(uploading);
}
