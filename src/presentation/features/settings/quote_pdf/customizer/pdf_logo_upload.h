#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

/// The name a PDF logo is stored under: the company ("unknown" without one), "-pdf-logo." and
/// the picked file's extension in lower case (its whole name when it has no dot).
[[nodiscard]] QString pdfLogoFileName(
    const std::optional<QString> &companyId, const QString &pickedName);

/// The type the picture's own bytes say it is (PNG, JPEG, WebP, GIF); JPEG for bytes of no
/// known picture, as the picker hands on only pictures.
[[nodiscard]] QByteArray pictureContentType(const QByteArray &bytes);
