#include "presentation/common/media/pdf_page_view.h"

#include "core/pdf/pdf_pages.h"
#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"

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

PdfPageView::~PdfPageView() = default;

int PdfPageView::pageCount() const
{
    return _pages->pageCount();
}

int PdfPageView::pageHeight(int page) const
{
    const QSizeF points = _pages->pagePointSize(page);
    if (points.width() <= 0)
        return 0;
    return qRound(_pageWidth * points.height() / points.width());
}

QSize PdfPageView::sizeHint() const
{
    int height = 0;
    for (int page = 0; page < pageCount(); ++page)
        height += pageHeight(page) + (page > 0 ? kPageGap : 0);
    return QSize(_pageWidth, height);
}

void PdfPageView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    int top = 0;
    for (int page = 0; page < pageCount(); ++page) {
        const QRect box(0, top, _pageWidth, pageHeight(page));
        top = box.bottom() + 1 + kPageGap;
        if (!box.intersects(event->rect()))
            continue;
        auto found = _rendered.find(page);
        if (found == _rendered.end()) {
            const qreal ratio = devicePixelRatioF();
            QImage image = _pages->render(page, (QSizeF(box.size()) * ratio).toSize());
            image.setDevicePixelRatio(ratio);
            found = _rendered.insert(page, image);
        }
        painter.fillRect(box, argb(fixedcolors::kWhite));
        painter.drawImage(box.topLeft(), *found);
    }
}
