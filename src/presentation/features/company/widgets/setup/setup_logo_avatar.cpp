/*
 * Shows a company logo in a circle, from one of three sources. setLogo() decides: a picked image
 * is painted by paintEvent(), a stored one is left to a child avatar covering the widget, and with
 * neither paintEvent() draws an icon.
 */
#include "presentation/features/company/widgets/setup/setup_logo_avatar.h"

#include "presentation/common/widgets/images/company_avatar.h"

#include "ui/icons.h"
#include "ui/theme.h"

#include <QPainter>
#include <QPainterPath>

SetupLogoAvatar::SetupLogoAvatar(int radius, QWidget *parent)
    : QWidget(parent)
    , _radius(radius)
{
    // Needs _radius already set, since sizeHint() computes from it.
    setFixedSize(sizeHint());
}

QSize SetupLogoAvatar::sizeHint() const
{
    return { 2 * _radius, 2 * _radius };
}

void SetupLogoAvatar::setLogo(const std::optional<QByteArray> &bytes, const QString &storedUrl)
{
    // Bytes that cannot be decoded give a null image, so the stored logo or the icon appears as if
    // nothing had been picked.
    _picked = bytes ? QImage::fromData(*bytes) : QImage();
    delete _stored;
    _stored = nullptr;
    if (_picked.isNull() && !storedUrl.isEmpty()) {
        _stored = new CompanyAvatar({ .logoUrl = storedUrl, .radius = qreal(_radius) }, this);
        _stored->setGeometry(rect());
        // A child added to a parent already on screen stays hidden until it is shown.
        _stored->show();
    }
    update();
}

void SetupLogoAvatar::paintEvent(QPaintEvent *)
{
    const ui::Theme &theme = ui::theme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF circle(rect());
    if (!_picked.isNull()) {
        QPainterPath clip;
        clip.addEllipse(circle);
        painter.setClipPath(clip);
        // Fills the circle and lets the longer side run over: at radius 32 a 400 x 200 image
        // becomes 128 x 64 and is drawn from x = -32, so its middle shows.
        const QImage covering
            = _picked.scaled(size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        painter.drawImage(
            circle.center() - QPointF(covering.width(), covering.height()) / 2, covering);
        return;
    }
    if (_stored)
        return;
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme.colors.primaryContainer);
    painter.drawEllipse(circle);
    const qreal icon = 0.8 * _radius;
    ui::paintIcon(painter, QRectF(circle.center() - QPointF(icon, icon) / 2, QSizeF(icon, icon)),
        QStringLiteral("business"), theme.colors.onPrimaryContainer);
}
