/*
 * Paints a payment method's icon into a rounded box, using its SVG asset where one resolves and
 * loads, and otherwise a white glyph on a coloured background. The painting is a free function, so
 * it also works on a painter other than the widget's own.
 */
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
        // A theme without a valid tertiary colour falls back to its secondary one.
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

void paintPaymentMethodIcon(QPainter &painter, const QRect &box, const QString &methodName)
{
    // Saving here and restoring at the end keeps the clip and the antialiasing from leaking into
    // the caller's later painting.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(box), kCornerRadius, kCornerRadius);
    painter.setClipPath(clip);
    const auto asset = resolvePaymentMethodSvgAsset(methodName);
    QSvgRenderer renderer;
    // An asset that resolves but fails to load also takes the glyph branch, so the box is not left
    // empty.
    if (asset && renderer.load(paymentAssetResource(*asset))) {
        renderer.render(&painter, QRectF(box));
    } else {
        const MethodGlyph glyph = fallbackMethodGlyph(methodName);
        painter.fillRect(box, glyphBackground(glyph));
        // The glyph is moved from the origin by the distance between the two centres: in a 30 by
        // 20 box at the origin that is (15, 10) minus (8, 8), so it starts at (7, 2).
        const QRectF glyphBox(QPointF(0, 0), QSizeF(kGlyphSize, kGlyphSize));
        ui::paintIcon(painter, glyphBox.translated(QRectF(box).center() - glyphBox.center()),
            glyph.iconName, argb(fixedcolors::kWhite));
    }
    painter.restore();
}

void PaymentMethodIcon::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintPaymentMethodIcon(painter, rect(), _name);
}
