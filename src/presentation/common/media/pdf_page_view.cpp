#include "presentation/common/media/pdf_page_view.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"

#include <QBuffer>
#include <QPaintEvent>
#include <QPainter>
#include <QPdfDocument>

namespace {

constexpr int kPageGap = 8;

} // namespace

PdfPageView::PdfPageView(const QByteArray &bytes, int pageWidth, QWidget *parent)
    : QWidget(parent)
    , _bytes(bytes)
    , _buffer(new QBuffer(&_bytes, this))
    , _document(new QPdfDocument(this))
    , _pageWidth(qMax(1, pageWidth))
{
    _buffer->open(QIODevice::ReadOnly);
    _document->load(_buffer);
    setFixedSize(sizeHint());
}

PdfPageView::~PdfPageView()
{
    _document->close();
}

int PdfPageView::pageCount() const
{
    return _document->status() == QPdfDocument::Status::Ready ? _document->pageCount() : 0;
}

int PdfPageView::pageHeight(int page) const
{
    const QSizeF points = _document->pagePointSize(page);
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
            QImage image = _document->render(page, (QSizeF(box.size()) * ratio).toSize());
            image.setDevicePixelRatio(ratio);
            found = _rendered.insert(page, image);
        }
        painter.fillRect(box, argb(fixedcolors::kWhite));
        painter.drawImage(box.topLeft(), *found);
    }
}
