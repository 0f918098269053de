#pragma once

#include <QByteArray>
#include <QString>

#include <qcoro/qcorofwd.h>

#include <chrono>
#include <optional>

/// The largest picture a document fetches; a bigger one is left out.
inline constexpr qint64 kPdfAssetMaxBytes = 20 * 1024 * 1024;

/// The service's web origin: its API address without the API's path.
QString backendWebOrigin(const QString &apiBaseUrl);

/// The address of a document's picture: as given when it begins with "http", else below the
/// service's web origin.
QString pdfAssetAddress(const QString &address, const QString &webOrigin);

/// One plain GET of a document's picture, without the session's headers (the service gives
/// pictures addresses that need none); the body on status 200, none on any other status or
/// when the body passes `maxBytes`. Transport failures and the time-out throw.
QCoro::Task<std::optional<QByteArray>> fetchPdfAsset(
    QString url, std::chrono::milliseconds timeout, qint64 maxBytes = kPdfAssetMaxBytes);
