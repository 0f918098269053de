/*
 * Paints the two custom buttons of a picture gallery, a checkable thumbnail and a round arrow.
 * Both draw themselves entirely in `paintEvent`; the thumbnail repaints when its picture announces
 * a change.
 */
#include "presentation/common/files/gallery_parts.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "presentation/common/widgets/images/network_image_cache.h"

#include "ui/icons.h"
#include "ui/network_picture.h"
#include "ui/theme.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kGalleryArrowIconSize = 24;

} // namespace

GalleryThumbnail::GalleryThumbnail(const QString &url, QWidget *parent)
    : QAbstractButton(parent)
    , _picture(new ui::NetworkPicture(&networkImageCache(), this))
{
    setFixedSize(kSize, kSize);
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    // Connected before `setUrl`, so a change announced during that call still repaints the button.
    connect(_picture, &ui::NetworkPicture::changed, this, qOverload<>(&QWidget::update));
    _picture->setUrl(url);
}

void GalleryThumbnail::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The side of 56 less 2 at both ends leaves 52 for the picture. The frame's line is 2 wide and
    // centred 1 inside the edge, so it covers 0 to 2 and just meets the picture.
    const QRectF inner = QRectF(rect()).adjusted(2, 2, -2, -2);
    QPainterPath rounded;
    rounded.addRoundedRect(inner, 6, 6);
    painter.setOpacity(isChecked() ? 1.0 : 0.5);
    if (!_picture->image().isNull()) {
        painter.setClipPath(rounded);
        // Fills the square without distortion: a picture of 200 by 100 becomes 104 by 52, and the
        // clip cuts off what lies beyond 52.
        const QImage scaled = _picture->image().scaled(
            inner.size().toSize(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        painter.drawImage(inner.topLeft(), scaled);
        painter.setClipping(false);
    }
    painter.setOpacity(1.0);
    if (isChecked()) {
        painter.setPen(QPen(ui::theme().colors.primary, 2));
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 8, 8);
    }
}

GalleryArrow::GalleryArrow(const QString &icon, const QString &name, QWidget *parent)
    : QAbstractButton(parent)
    , _icon(icon)
{
    setObjectName(name);
    setFixedSize(kSide, kSide);
    setCursor(Qt::PointingHandCursor);
}

void GalleryArrow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor disc = argb(fixedcolors::kBlack);
    disc.setAlphaF(0.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(disc);
    painter.drawEllipse(rect());
    const QPixmap chevron = ui::icon(_icon, argb(fixedcolors::kWhite), kGalleryArrowIconSize)
                                .pixmap(kGalleryArrowIconSize);
    // Centres the icon: (40 - 24) / 2 puts it 8 in from the left and the top.
    painter.drawPixmap(
        (width() - kGalleryArrowIconSize) / 2, (height() - kGalleryArrowIconSize) / 2, chevron);
}
