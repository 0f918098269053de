#pragma once

#include <QByteArray>
#include <QImage>

namespace pdf {

class ObjectWriter;

/// The picture decoded from JPEG bytes, carrying those bytes so that a PDF page takes them as
/// they are instead of encoding the pixels again. A null image when the bytes do not decode.
QImage pictureFromJpeg(const QByteArray &jpeg);
/// The JPEG bytes a picture was decoded from; empty for any other picture.
QByteArray jpegSourceOf(const QImage &image);

/// Writes the picture as an image object and returns its number: JPEG source bytes unchanged,
/// any other picture compressed without loss, its transparency as a soft mask.
int writePicture(ObjectWriter &writer, const QImage &image);

} // namespace pdf
