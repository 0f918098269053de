/*
 * Builds file parts and adds them, with plain fields, to a form; the add methods append without
 * looking for an equal name, so repeated names are all kept, and return the form for chaining.
 */
#include "http/form_data.h"

#include <QFileInfo>

namespace http {

FormFile FormFile::fromBytes(QByteArray bytes, QString fileName, QByteArray contentType)
{
    return { .bytes = std::move(bytes),
        .path = {},
        .fileName = std::move(fileName),
        .contentType = std::move(contentType) };
}

FormFile FormFile::fromPath(QString path, QString fileName, QByteArray contentType)
{
    // Must run before `path` is moved from below; "/tmp/a.png" gives "a.png".
    if (fileName.isEmpty())
        fileName = QFileInfo(path).fileName();
    return { .bytes = {},
        .path = std::move(path),
        .fileName = std::move(fileName),
        .contentType = std::move(contentType) };
}

FormData &FormData::addField(QString name, QString value)
{
    fields.append({ std::move(name), std::move(value) });
    return *this;
}

FormData &FormData::addFile(QString name, FormFile file)
{
    files.append({ std::move(name), std::move(file) });
    return *this;
}

} // namespace http
