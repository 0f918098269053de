/*
 * Paints one calendar card from a face that is already laid out: background first, then the pieces
 * in list order so later ones lie on top, then a translucent white outline over both. No layout
 * happens here, and the painter gets its state back at the end.
 */
#include "presentation/features/calendar/widgets/calendar_card_painter.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"

#include "ui/icons.h"
#include "ui/theme.h"

#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace calendarcard {

namespace {

constexpr qreal kRadius = 4;

} // namespace

void paintFace(QPainter &painter, const QRectF &rect, const CardFace &face)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Multiplied, not replaced: a painter already at 0.5 draws a face of 0.5 at 0.25.
    painter.setOpacity(painter.opacity() * face.opacity);
    QPainterPath shape;
    shape.addRoundedRect(rect, kRadius, kRadius);
    painter.fillPath(shape, face.background);
    // This inner save confines the clip to the pieces; the outline is drawn after it is lifted.
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    for (const Piece &piece : face.pieces) {
        switch (piece.kind) {
        case Piece::Kind::Fill: {
            QPainterPath path;
            path.addRoundedRect(piece.rect, piece.radius, piece.radius);
            painter.fillPath(path, piece.color);
            break;
        }
        case Piece::Kind::Icon:
            ui::paintIcon(painter, piece.rect, piece.text, piece.color);
            break;
        case Piece::Kind::Text:
            painter.setFont(piece.font);
            painter.setPen(piece.color);
            painter.drawText(piece.rect, piece.flags, piece.text);
            break;
        }
    }
    painter.restore();
    painter.setPen(QPen(ui::withAlpha(argb(fixedcolors::kWhite), 0.55), 1));
    painter.setBrush(Qt::NoBrush);
    // Half a pixel inwards keeps the 1-wide stroke inside the card: a left edge at 10 is stroked
    // from 10 to 11.
    painter.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
    painter.restore();
}

} // namespace calendarcard
