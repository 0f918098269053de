/*
 * Paints a line's colour as an outlined circle, as a bare pixmap or as a label that shows it, and
 * can lay the mark for a missing colour over an existing widget.
 */
#include "presentation/common/layout_pricing/line_swatch.h"

#include "features/layout/drawing/plan_geometry.h"

#include "ui/icons.h"
#include "ui/theme.h"

#include <QLabel>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

// How much of a swatch the mark of no colour takes.
constexpr qreal kNoColourShare = 0.55;

} // namespace

QPixmap roundSwatch(const std::optional<QColor> &colour, int size)
{
    // The pixmap holds twice the pixels for sharp edges: size 28 gives 56 by 56 pixels, while the
    // painting below still counts from 0 to 28.
    const qreal ratio = 2;
    QPixmap pixmap(QSize(size, size) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const ui::Theme &theme = ui::theme();
    painter.setPen(QPen(theme.colors.outline, 1));
    painter.setBrush(colour.value_or(theme.colors.surface));
    // The half-unit inset keeps the outline, 1 wide, inside the pixmap instead of cutting it at
    // the edge.
    painter.drawEllipse(QRectF(0.5, 0.5, size - 1, size - 1));
    if (!colour) {
        const qreal mark = size * kNoColourShare;
        ui::paintIcon(painter, QRectF((size - mark) / 2, (size - mark) / 2, mark, mark), u"block"_s,
            theme.colors.onSurfaceVariant);
    }
    return pixmap;
}

void markNoColour(QWidget *swatch, int size)
{
    const int mark = int(size * kNoColourShare);
    auto *label = new QLabel(swatch);
    // Presses pass through the mark to the swatch beneath, which would otherwise lose clicks in
    // its middle.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setPixmap(
        ui::icon(u"block"_s, ui::theme().colors.onSurfaceVariant, mark).pixmap(mark, mark));
    label->setGeometry((size - mark) / 2, (size - mark) / 2, mark, mark);
}

QLabel *lineSwatch(const std::optional<QString> &hex, int size, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setFixedSize(size, size);
    label->setPixmap(roundSwatch(layout::doorColorFromHex(hex), size));
    return label;
}
