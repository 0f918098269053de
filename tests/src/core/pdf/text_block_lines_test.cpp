#include "core/pdf/pdf_blocks.h"

#include "core/pdf/pdf_document.h"
#include "core/utils/pdf_fonts.h"
#include "support/outside_program.h"
#include "support/temporary_data_folder.h"

#include <QImage>
#include <QPainter>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>
#include <numeric>

using namespace Qt::StringLiterals;

namespace textblocklinestest {

constexpr int kWords = 700;

const PdfTheme &theme()
{
    static const PdfTheme loaded = PdfFonts::shared().loadTheme();
    return loaded;
}

// "w0001 w0002 ...", with a line end after every `perLine` words (none: 0) and an empty line
// after every `perParagraph` lines (none: 0).
QString numberedWords(int perLine, int perParagraph)
{
    QString text;
    int lines = 0;
    for (int i = 1; i <= kWords; ++i) {
        text += u"w%1"_s.arg(i, 4, 10, QChar(u'0'));
        if (i == kWords)
            break;
        if (perLine > 0 && i % perLine == 0) {
            text += u'\n';
            if (perParagraph > 0 && ++lines % perParagraph == 0)
                text += u'\n';
        } else {
            text += u' ';
        }
    }
    return text;
}

// The text of a one-section document, as pdftotext reads it, a page a string.
QStringList pagesOf(const pdf::PageFormat &format, const pdf::BlockPtr &content)
{
    pdf::Document document(theme());
    document.addSection({ format, {}, {}, { content } });
    const QByteArray bytes = document.write();
    const testsupport::TemporaryDataFolder folder;
    const QString path = folder.write(u"text.pdf"_s, bytes);
    const testsupport::ProgramRun read = testsupport::runProgram(u"pdftotext"_s, { path, u"-"_s });
    EXPECT_EQ(read.exitCode, 0) << read.err.toStdString();
    QStringList pages = read.out.split(u'\f');
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// The lines of text that carry words, blanks folded, in reading order.
QStringList linesOf(const QStringList &pages)
{
    QStringList lines;
    for (const QString &page : pages)
        for (const QString &line : page.split(u'\n'))
            if (!line.trimmed().isEmpty())
                lines.append(line.simplified());
    return lines;
}

QList<int> wordNumbers(const QStringList &lines)
{
    QList<int> numbers;
    static const QRegularExpression word(u"w(\\d{4})"_s);
    for (const QString &line : lines)
        for (const QRegularExpressionMatch &match : word.globalMatch(line))
            numbers.append(match.captured(1).toInt());
    return numbers;
}

struct SplitCase {
    const char *name;
    QString content;
    pdf::TextStyle style;
    // The text inside what the page holds.
    std::function<pdf::BlockPtr(pdf::BlockPtr)> wrap;
};

pdf::TextStyle styled(Qt::Alignment align, bool justify = false)
{
    pdf::TextStyle style;
    style.align = align;
    style.justify = justify;
    return style;
}

pdf::BlockPtr asIs(pdf::BlockPtr text)
{
    return text;
}

pdf::BlockPtr inBoxAfterATitle(pdf::BlockPtr text)
{
    return pdf::column(
        { pdf::text(u"Conditions"_s),
            pdf::box(std::move(text), { .padding = 6, .border = QColor(Qt::gray) }) },
        4);
}

// A paragraph taller than a page goes on over the next ones: each page ends at one of its lines
// and the next begins at the line after, so that every word is drawn once, in order, on the
// lines it has when the whole paragraph stands on one page.
TEST(PdfTextBlockLines, AParagraphBrokenOverPagesDrawsEachOfItsLinesOnce)
{
    const SplitCase cases[] {
        { "one paragraph", numberedWords(0, 0), {}, asIs },
        { "short lines with empty lines between paragraphs", numberedWords(9, 4), {}, asIs },
        { "justified", numberedWords(0, 0), styled(Qt::AlignLeft, true), asIs },
        { "centred lines", numberedWords(11, 0), styled(Qt::AlignHCenter), asIs },
        { "right-aligned", numberedWords(0, 0), styled(Qt::AlignRight), asIs },
        { "in a box under a title", numberedWords(13, 3), {}, inBoxAfterATitle },
    };
    const pdf::PageFormat page { QSizeF(320, 300), 24 };
    const pdf::PageFormat tall { QSizeF(320, 4000), 24 };
    QList<int> everyWord(kWords);
    std::iota(everyWord.begin(), everyWord.end(), 1);
    for (const SplitCase &c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList pages = pagesOf(page, c.wrap(pdf::text(c.content, c.style)));
        ASSERT_GE(pages.size(), 3);
        const QStringList onOnePage = linesOf(pagesOf(tall, c.wrap(pdf::text(c.content, c.style))));
        EXPECT_EQ(wordNumbers(linesOf(pages)), everyWord);
        EXPECT_EQ(linesOf(pages), onOnePage);
    }
}

// The text a block draws into a white picture as wide as the rectangle given.
QImage drawn(const pdf::BlockPtr &block, QPaintDevice *device, const PdfTheme &faces, double width)
{
    pdf::Canvas canvas { device, &faces, nullptr };
    const double height = block->height(canvas, width);
    QImage picture(int(width) + 40, int(height) + 20, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    canvas.painter = &painter;
    block->paint(canvas, QRectF(10, 10, width, height));
    painter.end();
    return picture;
}

QImage onDevice(int dotsPerInch)
{
    QImage device(4, 4, QImage::Format_ARGB32);
    device.setDotsPerMeterX(qRound(dotsPerInch / 0.0254));
    device.setDotsPerMeterY(qRound(dotsPerInch / 0.0254));
    return device;
}

struct RelayoutCase {
    const char *name;
    double measuredWidth;
    double drawnWidth;
    bool otherFaces; // drawn in the writer's built-in faces, measured in the bundled ones
    int otherDpi; // drawn on a device of this resolution (0: the one it was measured on)
};

// A block measured for one width, font or resolution and then drawn or measured for another
// lays its text out again: it draws what a block new to that width draws, at the height that
// one has.
TEST(PdfTextBlockLines, ABlockAskedForAnotherWidthOrFontLaysItsTextOutAgain)
{
    const QString content = u"Doors in maple, shaker profile, brushed nickel pulls on 128 mm "
                            u"centres.\nBox in 3/4 in plywood; drawers dovetailed in birch."_s;
    const RelayoutCase cases[] {
        { "the same width", 240, 240, false, 0 },
        { "narrower", 320, 120, false, 0 },
        { "wider", 120, 320, false, 0 },
        { "other faces", 240, 240, true, 0 },
        { "a finer device", 240, 240, false, 300 },
    };
    const PdfTheme builtIn = PdfTheme::builtIn();
    for (const RelayoutCase &c : cases) {
        SCOPED_TRACE(c.name);
        QImage first = onDevice(72);
        QImage second = c.otherDpi > 0 ? onDevice(c.otherDpi) : QImage();
        QPaintDevice *drawOn = c.otherDpi > 0 ? &second : &first;
        const PdfTheme &drawFaces = c.otherFaces ? builtIn : theme();

        const pdf::BlockPtr measured = pdf::text(content);
        const pdf::Canvas before { &first, &theme(), nullptr };
        const double naturalBefore = measured->naturalWidth(before);
        const double heightBefore = measured->height(before, c.measuredWidth);
        const pdf::BlockPtr fresh = pdf::text(content);
        const pdf::Canvas after { drawOn, &drawFaces, nullptr };
        EXPECT_EQ(measured->height(after, c.drawnWidth), fresh->height(after, c.drawnWidth));
        EXPECT_EQ(measured->naturalWidth(after), fresh->naturalWidth(after));
        const QImage expected = drawn(fresh, drawOn, drawFaces, c.drawnWidth);
        EXPECT_TRUE(drawn(measured, drawOn, drawFaces, c.drawnWidth) == expected)
            << "drawn otherwise than by a block new to it";
        // Where the case changes something, what the first measure laid out looks otherwise, so
        // that the comparisons above tell a kept layout from a new one.
        if (c.measuredWidth != c.drawnWidth || c.otherFaces || c.otherDpi > 0) {
            EXPECT_TRUE(drawn(pdf::text(content), &first, theme(), c.measuredWidth) != expected);
            EXPECT_TRUE(heightBefore != measured->height(after, c.drawnWidth)
                || naturalBefore != measured->naturalWidth(after));
        }
    }
}

// The part of a broken text that goes on to the next page, drawn at another width than the one
// it was broken at, wraps its own lines afresh: the page's lines it began with are not kept.
TEST(PdfTextBlockLines, ThePartAfterABreakDrawnAtAnotherWidthWrapsItsOwnText)
{
    QStringList lines;
    for (int i = 1; i <= 12; ++i)
        lines.append(u"Line %1 of the conditions, in full"_s.arg(i));
    QImage device = onDevice(72);
    const pdf::Canvas canvas { &device, &theme(), nullptr };
    const pdf::BlockPtr whole = pdf::text(lines.join(u'\n'));
    const pdf::BlockPtr firstLine = pdf::text(lines.front());
    const double lineHeight = firstLine->height(canvas, 400);
    const double fourLines = pdf::text(lines.mid(0, 4).join(u'\n'))->height(canvas, 400);
    const auto parts = whole->split(canvas, 400, fourLines + lineHeight / 2);
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->head->height(canvas, 400), fourLines);

    const pdf::BlockPtr rest = pdf::text(lines.mid(4).join(u'\n'));
    EXPECT_EQ(parts->tail->height(canvas, 400), rest->height(canvas, 400));
    for (const double width : { 400.0, 90.0 }) {
        SCOPED_TRACE(width);
        EXPECT_EQ(parts->tail->height(canvas, width), rest->height(canvas, width));
        EXPECT_TRUE(drawn(parts->tail, &device, theme(), width)
            == drawn(pdf::text(lines.mid(4).join(u'\n')), &device, theme(), width))
            << "drawn otherwise than the same lines in a block of their own";
    }
    EXPECT_GT(rest->height(canvas, 90), rest->height(canvas, 400));
}

// The control character that would start a second variant of the text no longer hides what
// follows it.
TEST(PdfTextBlockLines, TextAfterAVariantMarkIsDrawn)
{
    const QStringList pages = pagesOf(
        { QSizeF(320, 300), 24 }, pdf::text(u"Painted white\u009C, second coat included"_s));
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages.front().contains(u"second coat included"_s)) << pages.front().toStdString();
}

} // namespace textblocklinestest
