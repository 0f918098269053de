#pragma once

#include <QByteArray>
#include <QString>

/// A photo of a paper check picked on this machine: where its file is and its name.
struct CheckPhoto {
    QString path;
    QString name;

    bool operator==(const CheckPhoto &) const = default;
};

/// A method by which checks are paid: its name holds "check" or "cheque" in any case.
[[nodiscard]] bool isCheckMethodName(const QString &methodName);

/// The photo's extension as stored: what follows the name's last dot, in lower case; "jpg" for a
/// name without a dot.
[[nodiscard]] QString checkPhotoExtension(const QString &fileName);

/// The stored file's name: "check_", the moment of the upload in milliseconds since the epoch,
/// and the photo's extension.
[[nodiscard]] QString checkPhotoUploadName(const QString &fileName, qint64 msecsSinceEpoch);

/// PNG for a "png" extension; every other picture goes as JPEG.
[[nodiscard]] QByteArray checkPhotoContentType(const QString &extension);
