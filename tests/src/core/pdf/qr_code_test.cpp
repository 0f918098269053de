#include "core/pdf/pdf_blocks.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kSide = 290;

QImage painted(const QString &content)
{
    QImage image(kSide, kSide, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const pdf::Canvas canvas { .device = &image, .painter = &painter };
    pdf::qrCode(content, kSide)->paint(canvas, QRectF(0, 0, kSide, kSide));
    return image;
}

bool dark(const QImage &image, double x, double y)
{
    return qGray(image.pixel(static_cast<int>(x), static_cast<int>(y))) < 128;
}

// The 7 by 7 finder pattern whose top left module is at (left, top), in modules: a dark ring, a
// light ring, a dark centre of 3 by 3.
void expectFinderAt(const QImage &image, double cell, int left, int top)
{
    for (int row = 0; row < 7; ++row) {
        for (int column = 0; column < 7; ++column) {
            const int ring = std::min({ row, column, 6 - row, 6 - column });
            EXPECT_EQ(
                dark(image, (left + column + 0.5) * cell, (top + row + 0.5) * cell), ring != 1)
                << "module " << column << ", " << row << " of the pattern at " << left << ", "
                << top;
        }
    }
}

// A client portal's address, accents and all, comes out as a QR code: its three finder patterns
// at their corners, on a grid of a QR code's size; another address draws another code.
TEST(QrCodeBlock, DrawsTheTextAsAQrCode)
{
    const QImage image = painted(u"https://portal.torvanel.app/q/Cozinha-Conceição-42?v=3"_s);
    int finderSide = 0;
    while (finderSide < kSide && dark(image, finderSide, 1))
        ++finderSide;
    ASSERT_GT(finderSide, 0) << "nothing drawn";
    const double cell = finderSide / 7.0;
    const int modules = qRound(kSide / cell);
    ASSERT_GE(modules, 21);
    EXPECT_EQ((modules - 21) % 4, 0) << modules;
    expectFinderAt(image, cell, 0, 0);
    expectFinderAt(image, cell, modules - 7, 0);
    expectFinderAt(image, cell, 0, modules - 7);

    EXPECT_NE(painted(u"https://portal.torvanel.app/q/Cozinha-Conceição-43?v=3"_s), image);
}

// Text longer than the largest QR code holds draws nothing.
TEST(QrCodeBlock, DrawsNothingForTextNoCodeHolds)
{
    QImage blank(kSide, kSide, QImage::Format_RGB32);
    blank.fill(Qt::white);
    EXPECT_EQ(painted(QString(3000, u'x')), blank);
}

} // namespace
