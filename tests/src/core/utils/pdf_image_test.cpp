/*
 * Checks when pdfImageFromBytes hands image bytes on as they are and when it decodes them. JPEG
 * data stays encoded, a PNG becomes raw RGBA pixels, and bytes that can't be decoded stay encoded
 * too.
 */
#include "core/utils/pdf_image.h"

#include "support/png_bytes.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace pdfimagetest {

TEST(PdfImage, JpegBytesPassThroughUntouched)
{
    // Only the start of a JPEG header, up to the letters JFIF.
    const QByteArray jpeg = QByteArray::fromHex("FFD8FFE000104A464946");
    const PdfImage image = pdfImageFromBytes(jpeg);
    EXPECT_FALSE(image.isRaw());
    EXPECT_EQ(image.encoded, jpeg);
}

TEST(PdfImage, APngBecomesRgbaPixelsOfItsSize)
{
    QImage source(3, 2, QImage::Format_ARGB32);
    source.fill(QColor(10, 20, 30, 128));
    source.setPixelColor(2, 1, QColor(200, 100, 50));
    const PdfImage image = pdfImageFromBytes(testsupport::pngBytes(source));
    ASSERT_TRUE(image.isRaw());
    EXPECT_EQ(image.pixels.size(), QSize(3, 2));
    EXPECT_EQ(image.pixels.format(), QImage::Format_RGBA8888);
    // The third pixel of the second row starts 2 * 4 = 8 bytes into its line. RGBA8888 stores red,
    // green, blue and alpha in that byte order on every platform, so the bytes can be compared
    // directly.
    const uchar *last = image.pixels.constScanLine(1) + 2 * 4;
    EXPECT_EQ(
        (QList<int> { last[0], last[1], last[2], last[3] }), (QList<int> { 200, 100, 50, 255 }));
}

TEST(PdfImage, ThreeJpegBytesAreNoJpegAndGoEncodedWhenUndecodable)
{
    const QByteArray stub = QByteArray::fromHex("FFD8FF");
    EXPECT_FALSE(isJpeg(stub));
    const PdfImage image = pdfImageFromBytes(stub);
    EXPECT_FALSE(image.isRaw());
    EXPECT_EQ(image.encoded, stub);
}

} // namespace pdfimagetest
