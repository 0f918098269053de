#pragma once

#include <QByteArray>
#include <QImage>

namespace pdf {

class ObjectWriter;

/// A picture of JPEG bytes for the page, carrying those bytes so that the page takes them as they
/// are instead of encoding pixels again. Its own pixels are a small grey stand-in in the
/// picture's proportions, read from the bytes' frame header (decoding the photo would only be
/// thrown away); the page decodes the bytes only where they cannot go in as they are. JPEG that
/// no PDF reader takes as it is comes decoded, a null image when it does not decode.
QImage pictureFromJpeg(const QByteArray &jpeg);
/// The JPEG bytes a picture stands for; empty for any other picture.
QByteArray jpegSourceOf(const QImage &image);
/// Makes a picture cut from another stand for its own pixels only.
void forgetJpegSource(QImage &image);
/// The picture at its full size: the decoded JPEG bytes it stands for, or the picture itself.
QImage fullPicture(const QImage &image);

/// Writes the picture as an image object and returns its number: JPEG source bytes unchanged,
/// any other picture compressed without loss, its transparency as a soft mask.
int writePicture(ObjectWriter &writer, const QImage &image);

} // namespace pdf
