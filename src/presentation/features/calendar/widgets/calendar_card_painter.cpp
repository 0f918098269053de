#include "presentation/features/calendar/widgets/calendar_card_painter.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "data/labels/calendar_labels.h"
#include "data/models/calendar/scheduled_activity.h"
#include "data/models/calendar/scheduled_activity_type_style.h"
#include "data/models/clients/client.h"

#include "ui/icons.h"
#include "ui/theme.h"

#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace calendarcard {

namespace {

constexpr qreal kRadius = 4;
constexpr qreal kPad = 4;

} // namespace

QString titleOf(const AppLocalizations &l10n, const ScheduledActivity &activity)
{
    if (activity.project) {
        if (activity.project->client && !activity.project->client->name.isEmpty())
            return activity.project->client->name;
        return activity.project->name();
    }
    return activityTypeLabel(l10n, activity.type);
}

QColor colorOf(const ScheduledActivity &activity)
{
    return argb(activityTypeColor(activity.type));
}

void paint(QPainter &painter, const QRectF &rect, const ScheduledActivity &activity,
    const CardFacts &facts, const AppLocalizations &l10n)
{
    paintFace(painter, rect, faceOf(rect, activity, facts, l10n));
}

void paintFace(QPainter &painter, const QRectF &rect, const CardFace &face)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(painter.opacity() * face.opacity);
    QPainterPath shape;
    shape.addRoundedRect(rect, kRadius, kRadius);
    painter.fillPath(shape, face.background);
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
    painter.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
    painter.restore();
}

void paintChip(QPainter &painter, const QRectF &rect, const ScheduledActivity &activity,
    const AppLocalizations &l10n)
{
    const ui::Theme &theme = ui::theme();
    const QColor color = colorOf(activity);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(rect, kRadius, kRadius);
    painter.fillPath(shape, ui::withAlpha(color, theme.isDark() ? 0.32 : 0.18));
    const qreal dot = 6;
    painter.setBrush(color);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(rect.left() + kPad, rect.center().y() - dot / 2, dot, dot));
    QFont font = theme.font(theme.text.labelSmall);
    painter.setFont(font);
    painter.setPen(theme.colors.onSurface);
    const QString time = activity.scheduledTime.value_or(QString()).left(5);
    const QString text
        = time.isEmpty() ? titleOf(l10n, activity) : time + u' ' + titleOf(l10n, activity);
    const QRectF area = rect.adjusted(kPad * 2 + dot, 0, -kPad, 0);
    painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter,
        QFontMetricsF(font).elidedText(text, Qt::ElideRight, area.width()));
    painter.restore();
}

} // namespace calendarcard
