#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace http {

/// A file part of a multipart form: bytes held in memory or a file streamed from disk.
struct FormFile {
    QByteArray bytes;
    QString path; // when not empty, the part's content is read from this file at sending
    QString fileName;
    QByteArray contentType; // empty: application/octet-stream

    static FormFile fromBytes(QByteArray bytes, QString fileName, QByteArray contentType = {});
    static FormFile fromPath(QString path, QString fileName = {}, QByteArray contentType = {});

    bool operator==(const FormFile &) const = default;
};

/// A multipart/form-data body. It is a value: each sending builds its own stream from it, so
/// one form can be sent again (a retry) without being rebuilt by the caller.
struct FormData {
    QList<QPair<QString, QString>> fields;
    QList<QPair<QString, FormFile>> files;

    FormData &addField(QString name, QString value);
    FormData &addFile(QString name, FormFile file);

    bool operator==(const FormData &) const = default;
};

} // namespace http
