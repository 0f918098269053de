#pragma once

#include "http/form_data.h"

#include <QByteArray>
#include <QString>

#include <stdexcept>

/// A local file that could not be read for sending.
class LocalFileError : public std::runtime_error {
public:
    explicit LocalFileError(const QString &path);
};

/// The content type the MIME table gives for the file name's extension,
/// "application/octet-stream" when it has none.
QByteArray contentTypeOf(const QString &fileName);

/// The file at `path`, read now, as a form part named after the path's base name.
http::FormFile readFormFile(const QString &path);
