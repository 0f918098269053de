/*
 * Paints the whole hint in one pass, from back to front: the tinted frame, then a circle with the
 * icon, then the label in its box. The circle and the box are centred as one group, and the box is
 * sized from the label's font metrics, so a new label needs only a repaint.
 */
#include "presentation/common/widgets/files/file_drop_overlay.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"

#include "ui/icons.h"
#include "ui/theme.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

FileDropOverlay::FileDropOverlay(QString label, QWidget *parent)
    : QWidget(parent)
    , _label(std::move(label))
{
    setObjectName(u"fileDropOverlay"_s);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void FileDropOverlay::setLabel(const QString &label)
{
    _label = label;
    update();
}

void FileDropOverlay::paintEvent(QPaintEvent *)
{
    const ui::Theme &t = ui::theme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The 2-pixel pen is centred on the outline, so a 1-pixel inset keeps its outer half inside
    // the widget.
    const QRectF frame = QRectF(rect()).adjusted(1, 1, -1, -1);
    QPainterPath outline;
    outline.addRoundedRect(frame, 12, 12);
    painter.fillPath(outline, ui::withAlpha(t.colors.primary, 0.08));
    painter.setPen(QPen(t.colors.primary, 2));
    painter.drawPath(outline);

    QFont font = t.font(t.text.titleSmall);
    font.setWeight(QFont::DemiBold);
    const QFontMetricsF metrics(font);
    const QSizeF labelSize(metrics.horizontalAdvance(_label) + 24, metrics.height() + 12);
    const qreal circle = 72;
    // Circle, gap and box make one column: with a box 32 high the total is 72 + 12 + 32 = 116, so
    // the circle starts 58 above the centre.
    const qreal total = circle + 12 + labelSize.height();
    const QPointF top(frame.center().x(), frame.center().y() - total / 2);
    const QRectF iconCircle(top.x() - circle / 2, top.y(), circle, circle);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ui::withAlpha(t.colors.primary, 0.12));
    painter.drawEllipse(iconCircle);
    ui::paintIcon(painter, iconCircle.adjusted(16, 16, -16, -16), u"download"_s, t.colors.primary);

    const QRectF labelBox(top.x() - labelSize.width() / 2, iconCircle.bottom() + 12,
        labelSize.width(), labelSize.height());
    QPainterPath box;
    box.addRoundedRect(labelBox, 8, 8);
    // The shadow is the same box moved 2 pixels down, and must be filled before the box that
    // covers it.
    painter.fillPath(box.translated(0, 2), ui::withAlpha(argb(fixedcolors::kBlack), 0.1));
    painter.fillPath(box, ui::withAlpha(t.colors.surface, 0.95));
    painter.setFont(font);
    painter.setPen(t.colors.primary);
    painter.drawText(labelBox, Qt::AlignCenter, _label);
}
