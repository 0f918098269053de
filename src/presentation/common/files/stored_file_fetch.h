#pragma once

#include "core/utils/file_download_helper.h"
#include "data/models/files/project_file.h"

#include "state/state.h"

#include <QByteArray>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>

namespace http {
class Client;
}

/// Stored files are fetched from their own addresses, never with the backend's sign-in.
std::shared_ptr<http::Client> buildStoredFileClient(state::Ref &ref);
/// Where fetched copies of stored files are written: a folder of the application's own.
QString buildFileCopiesFolder(state::Ref &ref);

inline const auto storedFileClientProvider
    = state::provider(buildStoredFileClient, state::Lifetime::KeepAlive);
inline const auto fileCopiesFolderProvider
    = state::provider(buildFileCopiesFolder, state::Lifetime::KeepAlive);
/// Asks where a fetched file is saved: the desktop's save-as dialog.
inline const auto fileSaveChooserProvider = state::provider(
    [](state::Ref &) { return FileDownloadHelper::saveAsDialog(); }, state::Lifetime::KeepAlive);

/// Whether `address` may be fetched or opened: http or https only.
bool isWebAddress(const QString &address);

/// The bytes at a stored file's address, asked for as a download first and plainly once more
/// when that fails. Throws for an address that is not http or https.
QCoro::Task<QByteArray> fetchProjectFileBytes(std::shared_ptr<http::Client> client, QString url);

/// Where the PDF copy of `file` is kept in `folder`: its id, made plain, and its last change,
/// so a replaced file gets a copy of its own.
QString pdfCopyPath(const QString &folder, const ProjectFile &file);

/// Whether the file at `path` starts as a PDF document does.
bool isValidPdf(const QString &path);

/// The local copy of a stored PDF document, fetched when there is none that still reads as a
/// PDF. Throws with a message the viewer shows.
QCoro::Task<QString> preparePdfCopy(
    std::shared_ptr<http::Client> client, QString folder, ProjectFile file);
