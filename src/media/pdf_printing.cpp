/*
 * Prints a finished PDF by drawing each page as an image on the chosen printer. The exported
 * function sets the job name and A4 layout first, so the print dialog opens with them, and draws
 * only once the dialog is accepted. An unreadable or empty document, or a printer that does not
 * start, throws std::runtime_error.
 */
#include "media/pdf_printing.h"

#include "core/utils/pdf_print_helper.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfDocument>
#include <QPrintDialog>
#include <QPrinter>

#include <stdexcept>
#include <type_traits>

namespace pdfprint {
namespace {

constexpr double kMarginPoints = 56.69;
// Pages are rasterised at this density: sharp on paper without images of hundreds of megabytes.
constexpr double kRasterDpi = 300;

QPageLayout a4Layout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
        QMarginsF(kMarginPoints, kMarginPoints, kMarginPoints, kMarginPoints), QPageLayout::Point);
}

// The page's size fitted into `area`, centred, keeping its proportions.
QRectF fitted(const QSizeF &page, const QRectF &area)
{
    const QSizeF size = page.scaled(area.size(), Qt::KeepAspectRatio);
    return { area.x() + (area.width() - size.width()) / 2,
        area.y() + (area.height() - size.height()) / 2, size.width(), size.height() };
}

} // namespace
} // namespace pdfprint

void printPdfPages(const QByteArray &pdf, QPrinter &printer)
{
    QByteArray bytes = pdf;
    // The document reads from this buffer while rendering, so the bytes and buffer are declared
    // first and outlive it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument document;
    document.load(&buffer);
    if (document.status() != QPdfDocument::Status::Ready || document.pageCount() == 0)
        throw std::runtime_error("the document is not a readable PDF");
    QPainter painter;
    if (!painter.begin(&printer))
        throw std::runtime_error("the printer could not be started");
    const QRectF area = printer.pageLayout().paintRectPixels(printer.resolution());
    const QRectF areaPoints = printer.pageLayout().paintRect(QPageLayout::Point);
    for (int page = 0; page < document.pageCount(); ++page) {
        // Starting the painter already opens the first page.
        if (page > 0)
            printer.newPage();
        const QRectF target = pdfprint::fitted(document.pagePointSize(page), area);
        const QSizeF points = pdfprint::fitted(document.pagePointSize(page), areaPoints).size();
        // A point is 1/72 inch, so a fitted width of 432 points gives 432 * 300 / 72 = 1800
        // pixels, whatever the printer's own resolution.
        const QSize pixels = (points * pdfprint::kRasterDpi / 72).toSize();
        const QImage image = document.render(page, pixels);
        // The painter's origin is the corner inside the margins, while target is measured from the
        // paper's edge, so the margin offset is taken off.
        painter.drawImage(target.translated(-area.topLeft()), image);
    }
    painter.end();
}

void preparePdfPrinter(QPrinter &printer, const QString &jobName)
{
    printer.setDocName(jobName);
    printer.setPageLayout(pdfprint::a4Layout());
}

extern "C" Q_DECL_EXPORT void torvanel_print_pdf(const QByteArray &pdf, const QString &jobName)
{
    QPrinter printer(QPrinter::HighResolution);
    preparePdfPrinter(printer, jobName);
    QPrintDialog dialog(&printer);
    dialog.setWindowTitle(jobName);
    if (dialog.exec() != QDialog::Accepted)
        return;
    printPdfPages(pdf, printer);
}
static_assert(std::is_same_v<decltype(torvanel_print_pdf), PrintPrebuiltPdf>);
