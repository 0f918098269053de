#include "presentation/features/settings/company/portal/portal_header_preview.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"

#include "ui/icons.h"
#include "ui/theme.h"

#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace {

constexpr int kMark = 40;
constexpr int kHeaderPad = 12;

} // namespace

PortalHeaderPreview::PortalHeaderPreview(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"portalHeaderPreview"_s);
    setMinimumHeight(kMark + 2 * kHeaderPad);
}

void PortalHeaderPreview::setLook(
    const QColor &primary, const QColor &accent, const QColor &background, const QByteArray &logo)
{
    _primary = primary;
    _accent = accent;
    _background = background;
    _logo = logo.isEmpty() ? QImage() : QImage::fromData(logo);
    update();
}

void PortalHeaderPreview::setTexts(
    const QString &caption, const QString &title, const QString &button)
{
    _caption = caption;
    _title = title;
    _button = button;
    update();
}

QSize PortalHeaderPreview::sizeHint() const
{
    return { 320, kMark + 2 * kHeaderPad };
}

void PortalHeaderPreview::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF strip = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QColor frame = _primary;
    frame.setAlphaF(0.3F);
    painter.setPen(QPen(frame, 1));
    painter.setBrush(_background);
    painter.drawRoundedRect(strip, 8, 8);

    const QRectF mark(kHeaderPad, (height() - kMark) / 2.0, kMark, kMark);
    QPainterPath rounded;
    rounded.addRoundedRect(mark, 6, 6);
    if (!_logo.isNull()) {
        painter.save();
        painter.setClipPath(rounded);
        const QSizeF fitted = QSizeF(_logo.size()).scaled(mark.size(), Qt::KeepAspectRatio);
        const QRectF target(
            mark.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted);
        painter.drawImage(target, _logo);
        painter.restore();
    } else {
        painter.fillPath(rounded, _primary);
        ui::paintIcon(
            painter, mark.adjusted(10, 10, -10, -10), u"home"_s, argb(fixedcolors::kWhite));
    }

    const ui::Theme &theme = ui::theme();
    const QFont small = theme.font(theme.text.labelSmall);
    QFont bold = theme.font(theme.text.titleSmall);
    bold.setBold(true);
    const QFontMetrics buttonMetrics(bold);
    const qreal pillWidth = buttonMetrics.horizontalAdvance(_button) + 24.0;
    const QRectF pill(width() - kHeaderPad - pillWidth, (height() - 28) / 2.0, pillWidth, 28);
    const qreal textLeft = mark.right() + 12;
    const qreal textWidth = std::max(0.0, pill.left() - 8 - textLeft);

    painter.setFont(small);
    painter.setPen(theme.colors.onSurfaceVariant);
    painter.drawText(QRectF(textLeft, mark.top(), textWidth, kMark / 2.0),
        Qt::AlignLeft | Qt::AlignBottom,
        QFontMetrics(small).elidedText(_caption, Qt::ElideRight, int(textWidth)));
    painter.setFont(bold);
    painter.setPen(_primary);
    painter.drawText(QRectF(textLeft, mark.center().y(), textWidth, kMark / 2.0),
        Qt::AlignLeft | Qt::AlignTop,
        buttonMetrics.elidedText(_title, Qt::ElideRight, int(textWidth)));

    painter.setPen(Qt::NoPen);
    painter.setBrush(_accent);
    painter.drawRoundedRect(pill, 14, 14);
    painter.setPen(argb(fixedcolors::kWhite));
    painter.drawText(pill, Qt::AlignCenter, _button);
}
