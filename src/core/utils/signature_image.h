#pragma once

#include <QByteArray>
#include <QString>

/// A drawn signature as it travels: "data:image/png;base64," and the PNG's standard Base64.
QString signatureDataUrl(const QByteArray &png);

/// The image bytes of a stored signature, with or without its data-URL prefix. Text that is not
/// clean Base64 (line breaks, missing padding, stray characters) is read leniently: whatever is
/// outside the alphabet is dropped and the rest decoded in groups of four.
QByteArray signatureImageBytes(const QString &stored);
