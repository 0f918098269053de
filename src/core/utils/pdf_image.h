#pragma once

#include <QByteArray>
#include <QImage>

/// An image for the PDF writer: encoded bytes it decodes itself, or decoded RGBA pixels.
struct PdfImage {
    QByteArray encoded;
    QImage pixels; // RGBA, 8 bits a channel; null when the image travels encoded

    [[nodiscard]] bool isRaw() const { return !pixels.isNull(); }
};

/// JPEG bytes pass through; other formats are decoded to pixels here, and bytes that cannot be
/// decoded go to the writer as they are. Never fails.
PdfImage pdfImageFromBytes(const QByteArray &bytes);

/// At least four bytes beginning FF D8 FF.
bool isJpeg(const QByteArray &bytes);
