#include "presentation/common/payments/payment_method_icon.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "presentation/common/payments/payment_method_icons.h"

#include "ui/icons.h"
#include "ui/theme.h"

#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

namespace {

constexpr qreal kCornerRadius = 3;
constexpr qreal kGlyphSize = 16;

QColor glyphBackground(const MethodGlyph &glyph)
{
    const ui::ColorScheme &colors = ui::theme().colors;
    switch (glyph.tone) {
    case MethodGlyphTone::tertiary:
        return colors.tertiary.isValid() ? colors.tertiary : colors.secondary;
    case MethodGlyphTone::fixed:
        return glyph.color;
    case MethodGlyphTone::outline:
        break;
    }
    return colors.outline;
}

} // namespace

PaymentMethodIcon::PaymentMethodIcon(const QString &methodName, QSize size, QWidget *parent)
    : QWidget(parent)
    , _name(methodName)
    , _size(size)
{
    setFixedSize(size);
}

void PaymentMethodIcon::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(rect()), kCornerRadius, kCornerRadius);
    painter.setClipPath(clip);
    if (const auto asset = resolvePaymentMethodSvgAsset(_name)) {
        QSvgRenderer renderer(paymentAssetResource(*asset));
        if (renderer.isValid()) {
            renderer.render(&painter, QRectF(rect()));
            return;
        }
    }
    const MethodGlyph glyph = fallbackMethodGlyph(_name);
    painter.fillRect(rect(), glyphBackground(glyph));
    const QRectF box(QPointF(0, 0), QSizeF(kGlyphSize, kGlyphSize));
    ui::paintIcon(painter, box.translated(QRectF(rect()).center() - box.center()), glyph.iconName,
        argb(fixedcolors::kWhite));
}
