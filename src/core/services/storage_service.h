#pragma once

#include "http/client.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class SecureStorageService;

/// Stores files on the backend and gives back where they live. Its uploads go around the shared
/// client: no context headers, no time-outs, no retries; failures reach the caller.
class StorageService {
public:
    /// Image options in the order they are sent.
    using ImageOptions = QList<QPair<QString, QString>>;

    StorageService(QString baseUrl, SecureStorageService &storage);

    QCoro::Task<QString> uploadBytes(QByteArray bytes, QString fileName, QString folder,
        std::optional<QByteArray> contentType = std::nullopt);
    /// For photos of paper checks: gives the stored file's path, not its URL.
    QCoro::Task<QString> uploadBytesReturningPath(
        QByteArray bytes, QByteArray contentType, QString fileName);
    QCoro::Task<QString> uploadFile(QString localPath, QString fileName, ImageOptions imageOptions);
    QCoro::Task<QString> uploadImage(QString fileName, QString localPath);

    /// The content type that a local file's extension names; empty when it names none.
    [[nodiscard]] static QByteArray contentTypeOf(const QString &path);

private:
    QCoro::Task<http::Response> send(http::FormData form);

    std::shared_ptr<http::Client> _client;
    SecureStorageService *_storage;
};
