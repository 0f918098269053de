/*
 * Turns a local path into a form part by reading the whole file into memory, so the part no longer
 * needs the file.
 */
#include "data/datasources/form_files.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>

using namespace Qt::StringLiterals;

LocalFileError::LocalFileError(const QString &path)
    : std::runtime_error((u"Cannot read file: "_s + path).toStdString())
{ }

QByteArray contentTypeOf(const QString &fileName)
{
    // MatchExtension goes by the name alone: the file is not opened and need not exist.
    return QMimeDatabase().mimeTypeForFile(fileName, QMimeDatabase::MatchExtension).name().toUtf8();
}

http::FormFile readFormFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw LocalFileError(path);
    const QString fileName = QFileInfo(path).fileName();
    return http::FormFile::fromBytes(file.readAll(), fileName, contentTypeOf(fileName));
}
