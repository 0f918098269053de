#pragma once

#include <QByteArray>
#include <QString>

#include <qcoro/qcorofwd.h>

#include <chrono>
#include <optional>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The largest picture a document fetches; a bigger one is left out.
inline constexpr qint64 kPdfAssetMaxBytes = 20 * 1024 * 1024;

/// The service's web origin: its API address without the API's path.
QString backendWebOrigin(const QString &apiBaseUrl);

/// The address of a document's picture: as given when it begins with "http", else below the
/// service's web origin.
QString pdfAssetAddress(const QString &address, const QString &webOrigin);

/// One plain GET of a document's picture, with `authorization` as its only header when given;
/// the body on status 200, none on any other status, for an address that is not http(s), or
/// when the body passes `maxBytes`. Transport failures and the time-out throw.
QCoro::Task<std::optional<QByteArray>> fetchPdfAssetWith(QString url,
    std::chrono::milliseconds timeout, qint64 maxBytes, std::optional<QByteArray> authorization);
/// As `fetchPdfAssetWith`, without the session's headers.
QCoro::Task<std::optional<QByteArray>> fetchPdfAsset(
    QString url, std::chrono::milliseconds timeout, qint64 maxBytes = kPdfAssetMaxBytes);

/// The session's authorization for an address of the backend's own origin (its scheme, host and
/// port exactly), which serves the company's stored files only to its members; none for any
/// other address, and while signed out.
std::optional<QByteArray> pdfAssetAuthorization(state::Scope &scope, const QString &url);

/// A picture of the company's (its logo, a file of a project or an invoice) fetched for a
/// document: with the session when it is one of the backend's own files, plainly otherwise.
QCoro::Task<std::optional<QByteArray>> fetchCompanyPicture(
    state::Scope &scope, QString url, std::chrono::milliseconds timeout);
