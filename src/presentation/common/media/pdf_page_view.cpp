/*
 * Shows a PDF as a column of pages, sized either by a common width or by a box. pageSize() decides
 * each page's size, and sizeHint(), pageRect() and paintEvent() all stack those sizes with the
 * same gap, so a change to the stacking belongs in all three. Images are rendered on first paint
 * and kept by page index until the box changes.
 */
#include "presentation/common/media/pdf_page_view.h"

#include "core/pdf/pdf_pages.h"
#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"

#include "ui/theme.h"

#include <QPaintEvent>
#include <QPainter>

namespace {

constexpr int kPageGap = 8;

} // namespace

PdfPageView::PdfPageView(const QByteArray &bytes, int pageWidth, QWidget *parent)
    : QWidget(parent)
    , _pages(openPdfPages(bytes))
    , _pageWidth(qMax(1, pageWidth))
{
    setFixedSize(sizeHint());
}

// Defined here, where PdfPages is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
PdfPageView::~PdfPageView() = default;

int PdfPageView::pageCount() const
{
    return _pages->pageCount();
}

void PdfPageView::fitPagesInto(QSize box)
{
    // At least 1 x 1, because an empty _fitBox means the fixed-width mode.
    const QSize fit(qMax(1, box.width()), qMax(1, box.height()));
    if (fit == _fitBox)
        return;
    _fitBox = fit;
    // The kept images have the old size in pixels.
    _rendered.clear();
    setFixedSize(sizeHint());
    update();
}

QSize PdfPageView::pageSize(int page) const
{
    const QSizeF points = _pages->pagePointSize(page);
    if (points.width() <= 0 || points.height() <= 0)
        return {};
    if (_fitBox.isEmpty())
        return { _pageWidth, qRound(_pageWidth * points.height() / points.width()) };
    // A 600 x 800 point page in a 300 x 300 box scales by 0.375 to 225 x 300.
    const qreal scale = qMin(_fitBox.width() / points.width(), _fitBox.height() / points.height());
    return { qMax(1, qRound(points.width() * scale)), qMax(1, qRound(points.height() * scale)) };
}

int PdfPageView::viewWidth() const
{
    return _fitBox.isEmpty() ? _pageWidth : _fitBox.width();
}

QRect PdfPageView::pageRect(int page) const
{
    const int width = viewWidth();
    int top = 0;
    for (int before = 0; before < page; ++before)
        top += pageSize(before).height() + kPageGap;
    const QSize size = pageSize(page);
    return { (width - size.width()) / 2, top, size.width(), size.height() };
}

QSize PdfPageView::sizeHint() const
{
    int height = 0;
    for (int page = 0; page < pageCount(); ++page)
        height += pageSize(page).height() + (page > 0 ? kPageGap : 0);
    return { viewWidth(), height };
}

void PdfPageView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const int width = viewWidth();
    int top = 0;
    for (int page = 0; page < pageCount(); ++page) {
        const QSize size = pageSize(page);
        const QRect box((width - size.width()) / 2, top, size.width(), size.height());
        top += size.height() + kPageGap;
        // Pages run downwards, so none after this one can be in the exposed area.
        if (box.top() > event->rect().bottom())
            break;
        if (!box.intersects(event->rect()))
            continue;
        auto found = _rendered.find(page);
        if (found == _rendered.end()) {
            const qreal ratio = devicePixelRatioF();
            // Rendered in device pixels: at ratio 2 a 300 x 400 box gets a 600 x 800 image, which
            // the ratio set on it draws at 300 x 400 again.
            QImage image = _pages->render(page, (QSizeF(box.size()) * ratio).toSize());
            image.setDevicePixelRatio(ratio);
            found = _rendered.insert(page, image);
        }
        painter.fillRect(box, argb(fixedcolors::kWhite));
        painter.drawImage(box.topLeft(), *found);
        // A white page on a light background needs its edge drawn to be seen as a page.
        painter.setPen(ui::theme().colors.outlineVariant);
        // A one-pixel outline extends one pixel past its rectangle, so shrinking it keeps the edge
        // inside the page.
        painter.drawRect(box.adjusted(0, 0, -1, -1));
    }
}
