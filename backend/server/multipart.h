#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace backend {

/// One part of a multipart/form-data body.
struct FormPart {
    QString name;
    std::optional<QString> fileName; // set for a file part
    QByteArray contentType;
    QByteArray data;
};

/// Whether `contentType` names a multipart/form-data body.
bool isMultipart(const QByteArray &contentType);

/// The parts of a multipart/form-data body; nothing when the body is malformed.
std::optional<QList<FormPart>> parseMultipart(
    const QByteArray &body, const QByteArray &contentType);

} // namespace backend
