/*
 * Prints generated PDF bytes through a QPrinter that writes a PDF file, then opens that file to
 * check its page count and page size. The printer is prepared first, then pointed at the file, and
 * only then given the pages. Bytes that are no PDF must end in an exception.
 */
#include "media/pdf_printing.h"

#include "support/temporary_data_folder.h"

#include <QBuffer>
#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfWriter>
#include <QPrinter>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace pdfprinttest {

// A document of `pages` Letter pages, each with a line of text.
QByteArray letterPdf(int pages)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::Letter));
    QPainter painter(&writer);
    for (int page = 0; page < pages; ++page) {
        // The writer starts with a page already open, so a new one is needed only between pages;
        // calling this for the first page too would leave a blank page in front.
        if (page > 0)
            writer.newPage();
        painter.drawText(QPointF(200, 200), u"Page %1"_s.arg(page + 1));
    }
    // Ending the painter finishes the PDF, so the bytes are complete before they are returned.
    painter.end();
    return bytes;
}

TEST(PdfPrinting, EveryPageGoesOnA4AsItIs)
{
    testsupport::TemporaryDataFolder folder;
    QPrinter printer(QPrinter::HighResolution);
    preparePdfPrinter(printer, u"Quote 12"_s);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(u"printed.pdf"_s));

    EXPECT_EQ(printer.docName(), u"Quote 12"_s);
    const QMarginsF margins = printer.pageLayout().margins(QPageLayout::Point);
    // 56.69 points are 20 mm: 20 / 25.4 * 72.
    EXPECT_NEAR(margins.left(), 56.69, 0.01);
    EXPECT_NEAR(margins.top(), 56.69, 0.01);

    printPdfPages(letterPdf(3), printer);

    QPdfDocument printed;
    printed.load(folder.filePath(u"printed.pdf"_s));
    // The page checks below mean nothing unless the file has loaded, so the test stops here
    // otherwise.
    ASSERT_EQ(printed.status(), QPdfDocument::Status::Ready);
    EXPECT_EQ(printed.pageCount(), 3);
    // A Letter page is 612 by 792 points, so these sizes show that the output has A4 sheets and
    // not the source's page size.
    EXPECT_NEAR(printed.pagePointSize(0).width(), 595.28, 1);
    EXPECT_NEAR(printed.pagePointSize(0).height(), 841.89, 1);
}

TEST(PdfPrinting, BytesThatAreNoPdfAreRefused)
{
    testsupport::TemporaryDataFolder folder;
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(u"never.pdf"_s));
    EXPECT_THROW(printPdfPages("not a pdf", printer), std::runtime_error);
}

} // namespace pdfprinttest
