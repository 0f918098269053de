// The kit's own PDF output read back by outside readers: qpdf checks the file, pdffonts lists the
// embedded fonts, pdftotext reads the text and pdftoppm draws the page.

#include "core/pdf/pdf_blocks.h"
#include "core/pdf/pdf_document.h"
#include "core/utils/pdf_fonts.h"

#include "support/outside_program.h"
#include "support/temporary_data_folder.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace Qt::StringLiterals;

namespace pdfwritertest {

constexpr double kPictureSide = 60;

QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A picture with a band of every colour, so that re-encoding would change its bytes.
QByteArray jpegFixture()
{
    QImage image(48, 32, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 5, y * 7, 200 - x * 3));
    return encoded(image, "JPEG");
}

// The left half transparent, the right half opaque red.
QImage halfTransparent()
{
    QImage image(40, 40, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.fillRect(QRect(20, 0, 20, 40), Qt::red);
    painter.end();
    return image;
}

// Long enough to wrap: every line but the last spreads to both margins.
const QString kJustified = u"Prazo de entrega sujeito a confirmação após a medição final no "
                           u"local, com montagem incluída e acabamentos conforme a amostra "
                           u"aprovada pelo cliente no início da obra."_s;

// Every printable ASCII character in one face: past the first hundred glyphs of a face, the codes
// take every byte value that a string has to escape.
const QString kEveryAscii = [] {
    QString text;
    for (char16_t c = u'!'; c <= u'~'; ++c)
        text.append(QChar(c));
    return text;
}();

// A client's name in Hebrew and a line in Arabic, which Roboto has no glyphs for; a serif and a
// monospaced line; an SKU longer than its column is wide.
const QString kHebrew = u"שרה כהן"_s;
const QString kArabic = u"مطبخ عائلة"_s;
// Words a lam-alef ligature joins ("relationship", "Sunday"), of none of the letters of the
// kitchen word whose width is measured.
const QString kLamAlef = u"علاقة الأحد"_s;
const QString kLongSku = u"SKU-BASECABINET-SHAKER-MAPLE-36X34-FULLOVERLAY-SOFTCLOSE"_s;
constexpr double kSkuColumn = 120;
constexpr double kScriptSize = 14;

// Opaque halves of two colours: packed as colours, or as grey levels when both are grey.
QImage halves(QColor left, QColor right)
{
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(left);
    QPainter painter(&image);
    painter.fillRect(QRect(20, 0, 20, 40), right);
    painter.end();
    return image;
}

const QColor kBlue(0x1E, 0x5A, 0xC8);
const QColor kOrange(0xF0, 0x8C, 0x28);
const QColor kDarkGrey(0x40, 0x40, 0x40);
const QColor kLightGrey(0xC0, 0xC0, 0xC0);

struct Written {
    QByteArray bytes;
    QByteArray jpeg;
    QString path;
};

// One document for every check: the pictures side by side at the top left of a page left
// white (a JPEG, a half transparent one, an opaque one in colour and one in greys), then accented
// text in each of the four faces, a justified paragraph and a line of every printable ASCII
// character.
const Written &written()
{
    static const testsupport::TemporaryDataFolder folder;
    static const Written document = [] {
        Written out;
        out.jpeg = jpegFixture();
        pdf::Document document(PdfFonts::shared().loadTheme());
        document.setTitle(u"Orçamento Q-1001"_s);
        pdf::Section section { pdf::PageFormat::a4(), {}, {}, {} };
        section.content = {
            pdf::row({ pdf::fixed(
                           pdf::picture(pdfImageFromBytes(out.jpeg), kPictureSide, kPictureSide),
                           kPictureSide),
                pdf::fixed(pdf::picture(pdfImageFromBytes(encoded(halfTransparent(), "PNG")),
                               kPictureSide, kPictureSide),
                    kPictureSide),
                pdf::fixed(pdf::picture(pdfImageFromBytes(encoded(halves(kBlue, kOrange), "PNG")),
                               kPictureSide, kPictureSide),
                    kPictureSide),
                pdf::fixed(
                    pdf::picture(pdfImageFromBytes(encoded(halves(kDarkGrey, kLightGrey), "PNG")),
                        kPictureSide, kPictureSide),
                    kPictureSide) }),
            pdf::text(u"Orçamento Q-1001"_s, { .size = 18, .face = pdf::Face::bold }),
            pdf::text(u"Instalação e ação de montagem"_s, {}),
            pdf::text(u"Observações"_s, { .face = pdf::Face::italic }),
            pdf::text(u"Total 1.234,56"_s, { .face = pdf::Face::boldItalic }),
            pdf::text(kJustified, { .justify = true }),
            pdf::text(kEveryAscii, { .size = 6 }),
            pdf::text(kHebrew + u" — "_s + kArabic, { .size = kScriptSize }),
            pdf::text(u"Serif terms"_s, { .family = PdfFamily::serif }),
            pdf::text(u"Mono SKU"_s, { .face = pdf::Face::bold, .family = PdfFamily::mono }),
            pdf::row({ pdf::fixed(pdf::text(kLongSku, { .size = 9 }), kSkuColumn) }),
            pdf::text(kLamAlef, { .size = kScriptSize }),
        };
        document.addSection(section);
        out.bytes = document.write();
        out.path = folder.write(u"document.pdf"_s, out.bytes);
        return out;
    }();
    return document;
}

QString run(const QString &program, const QStringList &arguments)
{
    return testsupport::runProgram(program, arguments).out;
}

struct WordBox {
    double left = 0;
    double top = 0;
    double right = 0;
};

// The justified paragraph's words as pdftotext places them, line by line from its first word to
// its last.
QList<QList<WordBox>> paragraphLines()
{
    const QString boxes = run(u"pdftotext"_s, { u"-bbox"_s, written().path, u"-"_s });
    const QRegularExpression word(
        u"<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\"[^>]*>(\\S+)</word>"_s);
    QList<QList<WordBox>> lines;
    for (const QRegularExpressionMatch &match : word.globalMatch(boxes)) {
        if (lines.isEmpty() && match.captured(4) != u"Prazo"_s)
            continue;
        const WordBox box { match.captured(1).toDouble(), match.captured(2).toDouble(),
            match.captured(3).toDouble() };
        if (lines.isEmpty() || std::abs(box.top - lines.last().first().top) > 1)
            lines.append(QList<WordBox>());
        lines.last().append(box);
        if (match.captured(4) == u"obra."_s)
            break;
    }
    return lines;
}

// The page drawn at 72 dots an inch, one pixel a point.
QImage renderedPage()
{
    const testsupport::TemporaryDataFolder folder;
    const QString prefix = folder.path() + u"/page"_s;
    testsupport::runProgram(
        u"pdftoppm"_s, { u"-r"_s, u"72"_s, u"-png"_s, u"-singlefile"_s, written().path, prefix });
    return QImage(prefix + u".png"_s);
}

struct Check {
    const char *name;
    std::function<void()> expect;
};

const Check kChecks[] = {
    { "QpdfFindsNoFault",
        [] {
            EXPECT_EQ(
                testsupport::runProgram(u"qpdf"_s, { u"--check"_s, written().path }).exitCode, 0);
        } },
    { "EachFaceIsAnEmbeddedTaggedSubset",
        [] {
            const QString listing = run(u"pdffonts"_s, { written().path });
            for (const QString face :
                { u"Roboto-Regular"_s, u"Roboto-Bold"_s, u"Roboto-Italic"_s, u"Roboto-BoldItalic"_s,
                    u"LiberationSerif"_s, u"LiberationMono-Bold"_s, u"DejaVuSans"_s }) {
                const QRegularExpression line(u"^[A-Z]{6}\\+"_s + face
                        + u"\\s+CID TrueType\\s+Identity-H\\s+yes\\s+yes\\s+yes"_s,
                    QRegularExpression::MultilineOption);
                EXPECT_TRUE(line.match(listing).hasMatch()) << face.toStdString() << "\n"
                                                            << listing.toStdString();
            }
        } },
    { "AccentedTextReadsBackExactly",
        [] {
            const QString text = run(u"pdftotext"_s, { written().path, u"-"_s });
            for (const QString expected : { u"Orçamento Q-1001"_s,
                     u"Instalação e ação de montagem"_s, u"Observações"_s, u"Total 1.234,56"_s })
                EXPECT_TRUE(text.contains(expected)) << text.toStdString();
        } },
    { "JpegSourceGoesInByteForByte",
        [] { EXPECT_TRUE(written().bytes.contains(written().jpeg)); } },
    { "TransparentPixelsShowThePage",
        [] {
            const QImage page = renderedPage();
            ASSERT_FALSE(page.isNull());
            const pdf::PageFormat format = pdf::PageFormat::a4();
            const int top = int(format.margin + kPictureSide / 2);
            const int clear = int(format.margin + kPictureSide + kPictureSide / 4);
            const int red = int(format.margin + kPictureSide + 3 * kPictureSide / 4);
            EXPECT_EQ(page.pixelColor(clear, top), QColor(Qt::white));
            EXPECT_EQ(page.pixelColor(red, top), QColor(Qt::red));
        } },
    { "OpaquePicturesKeepTheirColours",
        [] {
            const QImage page = renderedPage();
            ASSERT_FALSE(page.isNull());
            const double margin = pdf::PageFormat::a4().margin;
            const int top = int(margin + kPictureSide / 2);
            const auto at = [&](int picture, double across) {
                return page.pixelColor(int(margin + kPictureSide * (picture + across)), top);
            };
            EXPECT_EQ(at(2, 0.25), kBlue);
            EXPECT_EQ(at(2, 0.75), kOrange);
            EXPECT_EQ(at(3, 0.25), kDarkGrey);
            EXPECT_EQ(at(3, 0.75), kLightGrey);
        } },
    { "JustifiedLineReachesBothMargins",
        [] {
            // The first line's last word ends at the right margin.
            const QList<QList<WordBox>> lines = paragraphLines();
            ASSERT_FALSE(lines.isEmpty());
            const pdf::PageFormat format = pdf::PageFormat::a4();
            EXPECT_NEAR(lines.first().first().left, format.margin, 1);
            EXPECT_NEAR(lines.first().last().right, format.size.width() - format.margin, 1.5);
        } },
    { "WrappedLinesStartAtTheMarginOneUnderAnother",
        [] {
            const QList<QList<WordBox>> lines = paragraphLines();
            ASSERT_GE(lines.size(), 2);
            const double step = lines.at(1).first().top - lines.at(0).first().top;
            EXPECT_GT(step, 10);
            for (qsizetype i = 0; i < lines.size(); ++i) {
                EXPECT_NEAR(lines.at(i).first().left, pdf::PageFormat::a4().margin, 1) << i;
                EXPECT_NEAR(
                    lines.at(i).first().top - lines.at(0).first().top, step * double(i), 0.5)
                    << i;
            }
        } },
    { "EveryGlyphCodeReadsBack",
        [] {
            const QString text = run(u"pdftotext"_s, { written().path, u"-"_s });
            EXPECT_TRUE(text.contains(kEveryAscii)) << text.toStdString();
        } },
    { "HebrewAndArabicReadBackInTheirOrder",
        [] {
            const QString text = run(u"pdftotext"_s, { written().path, u"-"_s });
            EXPECT_TRUE(text.contains(kHebrew)) << text.toStdString();
            EXPECT_TRUE(text.contains(kArabic)) << text.toStdString();
        } },
    // A ligature of two letters reads as they were typed, not turned around with the line.
    { "LamAlefLigaturesReadAsTyped",
        [] {
            const QString text = run(u"pdftotext"_s, { written().path, u"-"_s });
            EXPECT_TRUE(text.contains(kLamAlef)) << text.toStdString();
        } },
    // Joined Arabic letters are narrower than the same letters standing alone: the word takes
    // the width the shaped text has. The reader boxes right-to-left text a letter at a time.
    { "ArabicIsShapedAsItIsLaidOut",
        [] {
            const QString boxes = run(u"pdftotext"_s, { u"-bbox"_s, written().path, u"-"_s });
            const QRegularExpression letter(
                u"<word xMin=\"([\\d.]+)\" yMin=\"[\\d.]+\" xMax=\"([\\d.]+)\"[^>]*>([مطبخ])</word>"_s);
            double left = 1e9;
            double right = 0;
            for (const QRegularExpressionMatch &match : letter.globalMatch(boxes)) {
                left = std::min(left, match.captured(1).toDouble());
                right = std::max(right, match.captured(2).toDouble());
            }
            ASSERT_LT(left, right) << boxes.toStdString();
            QFont arabic = PdfFonts::shared().loadTheme().base;
            arabic.setPointSizeF(kScriptSize);
            // A device of 72 dots an inch, as the page is.
            QImage probe(1, 1, QImage::Format_RGB32);
            probe.setDotsPerMeterX(2835);
            probe.setDotsPerMeterY(2835);
            const double shaped = QFontMetricsF(arabic, &probe).horizontalAdvance(u"مطبخ"_s);
            EXPECT_NEAR(right - left, shaped, 1.5);
        } },
    { "ALongWordBreaksAtItsColumnsEdge",
        [] {
            const QString boxes = run(u"pdftotext"_s, { u"-bbox"_s, written().path, u"-"_s });
            const QRegularExpression word(
                u"<word xMin=\"([\\d.]+)\" yMin=\"[\\d.]+\" xMax=\"([\\d.]+)\"[^>]*>(SKU[^<]*|[A-Z0-9-]+)</word>"_s);
            const double edge = pdf::PageFormat::a4().margin + kSkuColumn;
            QString read;
            for (const QRegularExpressionMatch &match : word.globalMatch(boxes)) {
                if (read.isEmpty() && !match.captured(3).startsWith(u"SKU-"_s))
                    continue;
                read += match.captured(3);
                EXPECT_LE(match.captured(2).toDouble(), edge + 0.5)
                    << match.captured(3).toStdString();
                if (read.size() >= kLongSku.size())
                    break;
            }
            EXPECT_EQ(read, kLongSku);
        } },
    { "TitleIsTheDocumentsOwn",
        [] {
            const QString info = run(u"pdfinfo"_s, { written().path });
            EXPECT_TRUE(info.contains(u"Orçamento Q-1001"_s)) << info.toStdString();
        } },
};

class PdfWriterTest : public testing::TestWithParam<Check> { };

TEST_P(PdfWriterTest, ReadersAgree)
{
    GetParam().expect();
}

INSTANTIATE_TEST_SUITE_P(Checks, PdfWriterTest, testing::ValuesIn(kChecks),
    [](const testing::TestParamInfo<Check> &info) { return std::string(info.param.name); });

} // namespace pdfwritertest
