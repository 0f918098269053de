#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

/// A file the user picked or dropped: its name, where it is on disk when known, its content
/// when it came with it, and its size in bytes.
struct PlatformFile {
    QString name;
    std::optional<QString> path;
    std::optional<QByteArray> bytes;
    qint64 size = 0;
};
