// Prints the time from opening the preview of a 20-page A4 document (text and a drawing on each
// page) to its first painted frame, which holds the first page, and the time of one page further
// down when it scrolls into view.

#include "presentation/common/media/pdf_page_view.h"
#include "presentation/common/media/pdf_preview_dialog.h"

#include "l10n/localization_scope.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QPainter>
#include <QPdfWriter>
#include <QScrollArea>
#include <QScrollBar>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

constexpr int kPages = 20;

// Draws the sample in memory, so that opening the preview involves no reading from disk.
QByteArray twentyPages()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter(&writer);
    for (int page = 0; page < kPages; ++page) {
        // The writer starts out on its first page, so a new one is begun only from the second
        // round on; otherwise the document would open with a blank page and have 21.
        if (page > 0)
            writer.newPage();
        painter.setFont(QFont(u"Sans"_s, 12));
        // The fortieth line stands at 300 + 39 * 220 = 8880, just above the rectangle that starts
        // at 9200, so text and drawing do not overlap.
        for (int line = 0; line < 40; ++line)
            painter.drawText(200, 300 + line * 220,
                u"Page %1, line %2: base cabinet 600 mm, maple, soft-close hinges"_s.arg(page + 1)
                    .arg(line + 1));
        painter.drawRect(200, 9200, 8000, 3000);
        painter.drawEllipse(2000, 9500, 2400, 2400);
    }
    // Ending the painter completes the PDF; the bytes are not a whole document before that.
    painter.end();
    return bytes;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QByteArray bytes = twentyPages();
    QWidget window;
    LocalizationScope scope(&window, QLocale(QLocale::English));
    window.resize(1280, 900);
    window.show();

    QElapsedTimer clock;
    // Runs from before the dialog is constructed, so loading the document counts as part of
    // opening it.
    clock.start();
    auto *dialog = new PdfPreviewDialog(bytes, u"Quote.pdf"_s, {}, &window);
    dialog->show();
    // Sized after show, when the dialog has its final layout. render then paints into the image at
    // once, without waiting for the event loop to deliver a paint event.
    QImage frame(dialog->size(), QImage::Format_ARGB32_Premultiplied);
    dialog->render(&frame);
    std::printf("first page of %d (%lld KB): %.1f ms, %d page(s) rendered\n", kPages,
        static_cast<long long>(bytes.size() / 1024), double(clock.nsecsElapsed()) / 1e6,
        dialog->pageView()->renderedPages());

    clock.restart();
    QScrollBar *bar = dialog->body()->verticalScrollBar();
    // Half of the range lands around page 10 or 11, far from the page already painted, so that the
    // time includes rendering a page that was not in view.
    bar->setValue(bar->maximum() / 2);
    dialog->render(&frame);
    std::printf("a page in the middle: %.1f ms\n", double(clock.nsecsElapsed()) / 1e6);
    return 0;
}
