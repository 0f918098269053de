#pragma once

#include <QString>
#include <QUrl>

/// Whether `address` is a file the backend at `apiBase` stores: `<apiBase>/storage/files/<name>`,
/// on the same scheme, host and port. A person's picture is fetched only from there, so that no
/// address a member typed (a tracking pixel) reaches their teammates' programs.
[[nodiscard]] bool isStoredFileAddress(const QString &address, const QUrl &apiBase);
