#include "presentation/features/calendar/widgets/calendar_card_painter.h"

#include "core/theme/argb.h"
#include "data/labels/calendar_labels.h"
#include "data/models/calendar/scheduled_activity.h"
#include "data/models/calendar/scheduled_activity_type_style.h"
#include "data/models/clients/client.h"

#include "ui/theme.h"

#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace calendarcard {

namespace {

constexpr qreal kRadius = 4;
constexpr qreal kBar = 3;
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
    const AppLocalizations &l10n)
{
    const ui::Theme &theme = ui::theme();
    const QColor color = colorOf(activity);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(rect, kRadius, kRadius);
    painter.fillPath(shape, theme.colors.surfaceContainerLowest);
    painter.fillPath(shape, ui::withAlpha(color, theme.isDark() ? 0.32 : 0.18));
    painter.setClipPath(shape);
    painter.fillRect(QRectF(rect.left(), rect.top(), kBar, rect.height()), color);
    const QRectF text = rect.adjusted(kBar + kPad, 2, -kPad, -2);
    QFont small = theme.font(theme.text.labelSmall);
    QFont bold = theme.font(theme.text.labelMedium);
    bold.setBold(true);
    painter.setPen(theme.colors.onSurface);
    const QFontMetricsF boldMetrics(bold);
    qreal y = text.top();
    painter.setFont(bold);
    painter.drawText(QRectF(text.left(), y, text.width(), boldMetrics.height()),
        Qt::AlignLeft | Qt::AlignTop,
        boldMetrics.elidedText(titleOf(l10n, activity), Qt::ElideRight, text.width()));
    y += boldMetrics.height();
    painter.setFont(small);
    const QFontMetricsF smallMetrics(small);
    const QString time = activityTimeRange(activity).value_or(QString());
    const QString line = time.isEmpty() ? activityTypeLabel(l10n, activity.type)
                                        : time + u" · "_s + activityTypeLabel(l10n, activity.type);
    if (y + smallMetrics.height() <= text.bottom() + 1) {
        painter.setPen(theme.colors.onSurfaceVariant);
        painter.drawText(QRectF(text.left(), y, text.width(), smallMetrics.height()),
            Qt::AlignLeft | Qt::AlignTop,
            smallMetrics.elidedText(line, Qt::ElideRight, text.width()));
    }
    painter.restore();
}

std::optional<QRectF> timeRect(const QRectF &rect, const ScheduledActivity &activity)
{
    const std::optional<QString> time = activityTimeRange(activity);
    if (!time)
        return std::nullopt;
    const ui::Theme &theme = ui::theme();
    QFont bold = theme.font(theme.text.labelMedium);
    bold.setBold(true);
    const QFontMetricsF small(theme.font(theme.text.labelSmall));
    const QRectF text = rect.adjusted(kBar + kPad, 2, -kPad, -2);
    const qreal y = text.top() + QFontMetricsF(bold).height();
    if (y + small.height() > text.bottom() + 1)
        return std::nullopt;
    return QRectF(
        text.left(), y, std::min(text.width(), small.horizontalAdvance(*time)), small.height());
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
