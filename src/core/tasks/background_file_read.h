#pragma once

#include <QByteArray>
#include <QString>

#include <qcoro/qcorofwd.h>

#include <functional>
#include <optional>

/// The share of a file read so far, in percent.
using FileReadProgress = std::function<void(int percent)>;

/// Reads the whole file at `path` on a worker thread, so that the caller's thread stays free;
/// none when it cannot be opened or read. `onProgress` hears, on the caller's thread, how much
/// of a file of known size has been read.
QCoro::Task<std::optional<QByteArray>> readFileInBackground(
    QString path, FileReadProgress onProgress = {});
