/*
 * Drives the PDF preview dialog through zooming, printing, sharing and closing. Documents are
 * generated in memory, and printing and the choice of a save path are replaced by callbacks, so
 * the results land in temporary folders or variables where they can be read back. Failures are
 * looked for as snack bars under the window, with the dialog still usable. The last two tests go
 * through showPdfPreviewDialog, whose task must complete both when the dialog is closed and when
 * the calling widget is gone before it could open.
 */
#include "presentation/common/media/pdf_page_view.h"
#include "presentation/common/media/pdf_preview_dialog.h"

#include "l10n/localization_scope.h"
#include "media/pdf_printing.h"

#include "ui/buttons/icon_button.h"
#include "ui/snack_bar.h"

#include "support/wait.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfWriter>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace pdfpreviewtest {

/// A small generated document of `pages` A4 pages, each with its number.
QByteArray sampleDocument(int pages)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter(&writer);
    for (int page = 0; page < pages; ++page) {
        // The writer starts out on its first page, so a new one is needed only between pages.
        if (page > 0)
            writer.newPage();
        painter.setFont(QFont(u"Sans"_s, 40));
        painter.drawText(QRect(0, 0, 4000, 2000), Qt::AlignCenter, u"Page %1"_s.arg(page + 1));
    }
    // Ends the document before the bytes are returned; the painter's destructor would run too late
    // for that.
    painter.end();
    return bytes;
}

int pagesOf(const QByteArray &pdf)
{
    QByteArray copy = pdf;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    // Declared after the buffer, so the document is destroyed while the device it reads from still
    // exists.
    QPdfDocument document;
    document.load(&buffer);
    return document.pageCount();
}

class PdfPreview : public testing::Test {
protected:
    PdfPreviewDialog *open(PdfPreviewServices services = {})
    {
        window.resize(900, 700);
        window.show();
        auto *dialog = new PdfPreviewDialog(bytes, u"Quote Q-1001.pdf"_s, services, &window);
        dialog->show();
        // Lets the work queued by showing the dialog run before a test measures it.
        testsupport::runQueuedWork();
        return dialog;
    }
    [[nodiscard]] static int viewportWidth(PdfPreviewDialog *dialog)
    {
        // The viewport leaves out the space taken by a vertical scroll bar, so this is the width
        // the pages can really use.
        return dialog->body()->viewport()->width();
    }

    QWidget window;
    // Built after the window it is attached to and destroyed before it.
    LocalizationScope scope { &window, QLocale(QLocale::English) };
    QByteArray bytes = sampleDocument(3);
};

TEST_F(PdfPreview, ZoomStaysBetweenHalfAndFourAndRedrawsOnlyOnAChange)
{
    PdfPreviewDialog *dialog = open();
    ASSERT_EQ(dialog->pageView()->pageCount(), 3);
    // A real zoom change replaces the page view with a new object, so comparing pointers tells
    // whether the pages were redrawn.
    PdfPageView *view = dialog->pageView();
    // The zoom is already 1, so resetting must keep the same view.
    dialog->resetZoom();
    EXPECT_EQ(dialog->pageView(), view);

    // Two steps of 0.25 lead from 1.0 to the lower limit of 0.5. A third must leave the value and
    // the view alone.
    dialog->zoomOut();
    dialog->zoomOut();
    EXPECT_DOUBLE_EQ(dialog->zoom(), 0.5);
    view = dialog->pageView();
    dialog->zoomOut();
    EXPECT_DOUBLE_EQ(dialog->zoom(), 0.5);
    EXPECT_EQ(dialog->pageView(), view);

    // At 0.25 a step, 14 steps lead from 0.5 to 4.0, so twenty run well past the upper limit.
    for (int i = 0; i < 20; ++i)
        dialog->zoomIn();
    EXPECT_DOUBLE_EQ(dialog->zoom(), 4.0);
    view = dialog->pageView();
    dialog->zoomIn();
    EXPECT_EQ(dialog->pageView(), view);
    dialog->resetZoom();
    EXPECT_DOUBLE_EQ(dialog->zoom(), 1.0);
    EXPECT_NE(dialog->pageView(), view);
}

TEST_F(PdfPreview, ZoomingInPastOneScrollsSidewaysOverAWiderBox)
{
    PdfPreviewDialog *dialog = open();
    // Measured before zooming, because the expected widths below are all based on it.
    const int w = viewportWidth(dialog);
    EXPECT_EQ(dialog->body()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(dialog->body()->widget()->width(), w);
    EXPECT_EQ(dialog->pageView()->width(), w - 16);

    QTest::mouseClick(dialog->findChild<ui::IconButton *>(u"pdfZoomIn"_s), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(dialog->zoom(), 1.25);
    EXPECT_EQ(dialog->body()->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    // Past 1 the page scales from the whole viewport width, and the 16 pixels of margin are added
    // around it. With a viewport of 800, the page goes from 784 to 1000 and the box becomes 1016.
    EXPECT_EQ(dialog->body()->widget()->width(), 16 + qRound(w * 1.25));
    EXPECT_EQ(dialog->pageView()->width(), qRound(w * 1.25));

    // Two presses go from 1.25 through 1.0 to 0.75, and the direct call after them reaches 0.5.
    QTest::mouseClick(dialog->findChild<ui::IconButton *>(u"pdfZoomOut"_s), Qt::LeftButton);
    QTest::mouseClick(dialog->findChild<ui::IconButton *>(u"pdfZoomOut"_s), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(dialog->zoom(), 0.75);
    dialog->zoomOut();
    EXPECT_EQ(dialog->body()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_LE(dialog->pageView()->width(), viewportWidth(dialog) / 2);
}

TEST_F(PdfPreview, TheToolbarNamesItsActions)
{
    PdfPreviewDialog *dialog = open();
    // These are the English texts, because the fixture's scope puts English on the window.
    EXPECT_EQ(dialog->findChild<ui::IconButton *>(u"pdfPrint"_s)->toolTip(), u"Printing"_s);
    EXPECT_EQ(dialog->findChild<ui::IconButton *>(u"pdfShare"_s)->toolTip(), u"Share"_s);
    EXPECT_EQ(dialog->findChild<ui::IconButton *>(u"pdfResetZoom"_s)->toolTip(), u"Reset Zoom"_s);
    QTest::mouseClick(dialog->findChild<ui::IconButton *>(u"pdfPreviewClose"_s), Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(PdfPreview, PrintsEveryPageUnderTheFileName)
{
    QTemporaryDir folder;
    const QString target = folder.filePath(u"printed.pdf"_s);
    QString job;
    PdfPreviewDialog *dialog = open({ .print = [&](const QByteArray &pdf, const QString &name) {
        job = name;
        // Prints into a PDF file instead of to a device, so the pages can be counted afterwards.
        // The printer is destroyed when the callback returns, before the file is opened below.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(target);
        preparePdfPrinter(printer, name);
        printPdfPages(pdf, printer);
    } });
    QTest::mouseClick(dialog->findChild<ui::IconButton *>(u"pdfPrint"_s), Qt::LeftButton);
    EXPECT_EQ(job, u"Quote Q-1001.pdf"_s);
    QFile printed(target);
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    EXPECT_EQ(pagesOf(printed.readAll()), 3);
}

TEST_F(PdfPreview, APrintFailureShowsAnErrorAndKeepsTheDialog)
{
    PdfPreviewDialog *dialog = open({ .print
        = [](const QByteArray &, const QString &) { throw std::runtime_error("no printer"); } });
    // Zooming first gives the dialog a state to lose: a reset or rebuilt dialog would show 1.0 at
    // the end instead of 1.25.
    dialog->zoomIn();
    QTest::mouseClick(dialog->findChild<ui::IconButton *>(u"pdfPrint"_s), Qt::LeftButton);
    testsupport::runQueuedWork();
    const QList<ui::SnackBar *> bars = window.findChildren<ui::SnackBar *>();
    ASSERT_EQ(bars.size(), 1);
    // The exception's own text becomes the message.
    EXPECT_EQ(bars.first()->message(), u"no printer"_s);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_DOUBLE_EQ(dialog->zoom(), 1.25);
}

TEST_F(PdfPreview, ShareWritesTheBytesOnlyWhereTheUserChooses)
{
    QTemporaryDir folder;
    QString suggested;
    QString chosen;
    // Both strings are captured by reference, so each share() answers whatever chosen holds at
    // that moment. It starts empty, which stands for a cancelled choice.
    PdfPreviewDialog *dialog = open({ .chooseSavePath = [&](QWidget *, const QString &name) {
        suggested = name;
        return chosen;
    } });
    dialog->share(); // cancelled: nothing written anywhere
    EXPECT_EQ(suggested, u"Quote Q-1001.pdf"_s);
    EXPECT_TRUE(QDir(folder.path()).isEmpty());

    chosen = folder.filePath(u"copy.pdf"_s);
    dialog->share();
    QFile written(chosen);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), bytes);

    // The parent folders do not exist and opening a file for writing does not create them, so this
    // save has to fail.
    chosen = folder.filePath(u"missing/folder/copy.pdf"_s);
    dialog->share();
    testsupport::runQueuedWork();
    const QList<ui::SnackBar *> bars = window.findChildren<ui::SnackBar *>();
    // One bar in total also shows that neither the cancelled share nor the successful one left a
    // message.
    ASSERT_EQ(bars.size(), 1);
    EXPECT_EQ(bars.first()->message(),
        u"Could not save the PDF there. Choose another folder and try again."_s);
}

// The system's reason for a refused write is English whatever the user reads: the user is
// told in their own language.
TEST(PdfPreviewSaving, ARefusedWriteIsToldInTheUsersLanguage)
{
    QTemporaryDir folder;
    QWidget window;
    // This test does without the fixture, whose scope would set the window to English.
    LocalizationScope portuguese { &window, QLocale(QLocale::Portuguese, QLocale::Brazil) };
    window.resize(900, 700);
    window.show();
    auto *dialog = new PdfPreviewDialog(sampleDocument(1), u"Fatura.pdf"_s,
        { .chooseSavePath
            = [&](QWidget *, const QString &) { return folder.filePath(u"nada/aqui.pdf"_s); } },
        &window);
    dialog->show();
    dialog->share();
    testsupport::runQueuedWork();
    const QList<ui::SnackBar *> bars = window.findChildren<ui::SnackBar *>();
    ASSERT_EQ(bars.size(), 1);
    EXPECT_EQ(bars.first()->message(),
        u"Não foi possível salvar o PDF nesse local. Escolha outra pasta e tente novamente."_s);
}

TEST_F(PdfPreview, NothingShowsWhenTheCallerWentAwayDuringTheWait)
{
    window.show();
    auto *caller = new QWidget(&window);
    bool before = false;
    auto task = showPdfPreviewDialog(caller, u"a.pdf"_s, bytes, [&] {
        before = true;
        // Deletes the caller from inside the callback that runs before the dialog opens. The task
        // must still complete, without showing anything, so that whoever awaits it is not left
        // hanging.
        delete caller;
    });
    testsupport::waitUntil([&] { return task.isReady(); }, 1s);
    EXPECT_TRUE(before);
    EXPECT_TRUE(task.isReady());
    EXPECT_EQ(window.findChild<PdfPreviewDialog *>(), nullptr);
}

TEST_F(PdfPreview, OpensOverTheWindowAndCompletesWhenClosed)
{
    window.show();
    auto *caller = new QWidget(&window);
    auto task = showPdfPreviewDialog(caller, u"a.pdf"_s, bytes);
    testsupport::waitUntil([&] { return window.findChild<PdfPreviewDialog *>() != nullptr; }, 1s);
    auto *dialog = window.findChild<PdfPreviewDialog *>();
    ASSERT_NE(dialog, nullptr);
    // The task stays pending for as long as the dialog is open.
    EXPECT_FALSE(task.isReady());
    QTest::keyClick(dialog, Qt::Key_Escape); // Escape closes it like the close button
    testsupport::waitUntil([&] { return task.isReady(); }, 1s);
    EXPECT_TRUE(task.isReady());
}

} // namespace pdfpreviewtest
