/*
 * Draws one activity as a chip in the grid, or as a small filled box while it is dragged. `paint`
 * moves a vertical cursor `y` down the chip: the helpers draw a line and advance `y`, or draw
 * nothing when the line would pass the bottom, so whatever is offered first gets the space. Both
 * painting functions take their colours from the activity's type and status and wrap their changes
 * in save and restore, so the caller's painter comes back as it was. Nothing is kept between
 * calls; the caller hands in the fonts so that many chips can share one set.
 */
#include "presentation/features/calendar/schedule/week_schedule_chip_painter.h"

#include "core/theme/argb.h"
#include "data/labels/calendar_labels.h"
#include "data/models/calendar/daily_workload.h"
#include "data/models/clients/client.h"
#include "presentation/common/settings/user_units.h"
#include "presentation/features/calendar/schedule/week_schedule_model.h"

#include "ui/icons.h"
#include "ui/painting.h"
#include "ui/theme.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace schedulechip {

namespace {

constexpr qreal kChipRadius = 6;
constexpr qreal kChipPad = 6;
constexpr qreal kChipIcon = 16;
constexpr qreal kDragWidth = 110;
constexpr qreal kDragHeight = 28;
// What `stateColor` returns for a state that has no entry in `kStateColors`.
constexpr quint32 kScheduledColor = 0xFF546E7A;
constexpr quint32 kOnColorText = 0xFFFFFFFF;

constexpr std::pair<ActivityCurrentState, quint32> kStateColors[] {
    { ActivityCurrentState::Cancelled, 0xFF9E9E9E },
    { ActivityCurrentState::Completed, kCompletedGreen },
    { ActivityCurrentState::Working, 0xFF1E88E5 },
    { ActivityCurrentState::OnSite, 0xFF00897B },
    { ActivityCurrentState::InTransit, 0xFF5E35B1 },
    { ActivityCurrentState::Overdue, 0xFFD32F2F },
    { ActivityCurrentState::Confirmed, 0xFF2E7D32 },
    { ActivityCurrentState::Unconfirmed, 0xFFEF6C00 },
    { ActivityCurrentState::InProgress, 0xFF0277BD },
};

// Paints one line and moves `y` below it; false once the chip has no room left.
bool chipLine(QPainter &painter, const QRectF &area, qreal &y, const QFont &font,
    const QColor &color, const QString &text, const QString &icon = {})
{
    const QFontMetricsF metrics(font);
    // Icons are 14 px high, so a line with one is never lower than that, even in a smaller font.
    const qreal height = std::max<qreal>(metrics.height(), icon.isEmpty() ? 0 : 14);
    // Half a pixel of tolerance for fractional font heights: with the bottom at 100 and a height
    // of 14, a line at 86.4 ends at 100.4 and is drawn, one at 86.6 is not. `y` stays put then, so
    // a lower line offered later may still fit.
    if (y + height > area.bottom() + 0.5)
        return false;
    qreal x = area.left();
    if (!icon.isEmpty()) {
        ui::paintIcon(painter, QRectF(x, y, 14, 14), icon, color);
        // The 14 px icon and a gap of 4.
        x += 18;
    }
    painter.setFont(font);
    painter.setPen(color);
    const QRectF box(x, y, area.right() - x, height);
    painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter,
        metrics.elidedText(text, Qt::ElideRight, box.width()));
    y += height + 1;
    return true;
}

// A tinted box as wide as its text plus 5 px on either side, but no wider than the area, where the
// text is elided instead. When it does not fit it leaves `y` alone like `chipLine`, but does not
// tell the caller.
void badge(QPainter &painter, const QRectF &area, qreal &y, const QString &text,
    const QColor &color, const QFont &font)
{
    const QFontMetricsF metrics(font);
    const qreal height = metrics.height() + 2;
    if (y + height > area.bottom() + 0.5)
        return;
    const qreal width = std::min(area.width(), metrics.horizontalAdvance(text) + 10);
    const QRectF box(area.left(), y, width, height);
    painter.fillPath(ui::roundedPath(box, 4), ui::withAlpha(color, 0.16));
    painter.setFont(font);
    painter.setPen(textColorOf(color));
    painter.drawText(box.adjusted(5, 0, -5, 0), Qt::AlignLeft | Qt::AlignVCenter,
        metrics.elidedText(text, Qt::ElideRight, box.width() - 10));
    y += height + 2;
}

// The assigned user stands in only when there are no participants and is not added to them. Empty
// when there is neither, which makes `paint` leave the line out.
QString peopleOf(const ScheduledActivity &activity)
{
    QStringList names;
    for (const User &participant : activity.participants)
        names.append(participant.name);
    if (!names.isEmpty())
        return names.join(u", "_s);
    return activity.assignedUser ? activity.assignedUser->name : QString();
}

// The type's colour deep enough to carry white text.
QColor filledColorOf(const ActivityTypeLookup &types, const ScheduledActivity &activity)
{
    // `darker(175)` divides the HSV value by 1.75, so a value of 210 becomes 120.
    return colorOf(types, activity).darker(175);
}

QColor onColorText()
{
    return argb(kOnColorText);
}

} // namespace

QColor stateColor(ActivityCurrentState state)
{
    for (const auto &[shown, color] : kStateColors) {
        if (shown == state)
            return argb(color);
    }
    return argb(kScheduledColor);
}

// Looks at the stored `status`, not at the `ActivityCurrentState` that `paint` is also given; the
// two reach the chip by different ways.
QColor colorOf(const ActivityTypeLookup &types, const ScheduledActivity &activity)
{
    if (activity.status == ScheduledActivityStatus::Completed)
        return argb(kCompletedGreen);
    return types.scheduledActivityColor(activity);
}

QColor textColorOf(const QColor &color)
{
    // Moves the colour away from the background: lighter on a dark theme, darker on a light one,
    // where dividing by 1.7 takes an HSV value of 204 to 120.
    return ui::theme().isDark() ? color.lighter(160) : color.darker(170);
}

QString titleOf(const ScheduledActivity &activity)
{
    if (!activity.project)
        return {};
    // A client with an empty name counts as no client, so the project's name is used instead of a
    // blank title.
    if (activity.project->client && !activity.project->client->name.isEmpty())
        return activity.project->client->name;
    return activity.project->name();
}

QString timeOf(const ScheduledActivity &activity)
{
    if (!activity.scheduledTime)
        return {};
    // Without a range the first five characters of the time are shown, "09:30:00" becoming
    // "09:30". The empty string returned above for no time makes `paint` put the type alone on the
    // first line.
    return activityTimeRange(activity).value_or(activity.scheduledTime->left(5));
}

Fonts Fonts::ofTheme()
{
    const ui::Theme &theme = ui::theme();
    // The initialisers follow the order of the members: bold, small, body, strong. The weights are
    // then set on these copies, so `bold` is a heavier labelMedium and `strong` a heavier
    // bodySmall.
    Fonts fonts { theme.font(theme.text.labelMedium), theme.font(theme.text.labelSmall),
        theme.font(theme.text.bodySmall), theme.font(theme.text.bodySmall) };
    fonts.bold.setBold(true);
    fonts.strong.setWeight(QFont::DemiBold);
    return fonts;
}

// `state` decides only the badge at the bottom; the chip's colour and icon follow the activity's
// own status and type.
void paint(QPainter &painter, const QRectF &rect, const ScheduledActivity &activity,
    ActivityCurrentState state, const ActivityTypeLookup &types, const AppLocalizations &l10n,
    bool metric, const Fonts &fonts)
{
    const ui::Theme &theme = ui::theme();
    const bool completed = activity.status == ScheduledActivityStatus::Completed;
    const QColor color = colorOf(types, activity);
    const QColor text = textColorOf(color);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath shape = ui::roundedPath(rect, kChipRadius);
    // The tint painted next is translucent, so it needs this surface under it; otherwise the
    // cell's hover or highlight fill would show through and shift the chip's colour.
    painter.fillPath(shape, theme.colors.surfaceContainerLowest);
    painter.fillPath(shape, ui::withAlpha(color, theme.isDark() ? 0.26 : 0.12));
    painter.setPen(QPen(ui::withAlpha(color, 0.7), 1));
    painter.drawPath(shape);
    // Set after the outline is drawn: the pen straddles the path, and this clip would cut away its
    // outer half.
    painter.setClipPath(shape);
    const QRectF inner = rect.adjusted(kChipPad, kChipPad, -kChipPad, -kChipPad);
    ui::paintIcon(painter, QRectF(inner.topLeft(), QSizeF(kChipIcon, kChipIcon)),
        completed ? u"check_circle"_s : types.scheduledActivityIcon(activity), text);
    // Text starts to the right of the icon. In a chip 112 px wide the padding leaves 100, and the
    // icon with its gap leaves 80 for each line.
    const QRectF area = inner.adjusted(kChipIcon + 4, 0, 0, 0);
    const QFont &bold = fonts.bold;
    const QFont &small = fonts.small;
    qreal y = area.top();
    const QString time = timeOf(activity);
    const QString type = types.scheduledActivityTypeLabel(l10n, activity);
    // The time keeps its line; the type follows on the next when both do not fit.
    const QFontMetricsF boldMetrics(bold);
    const QString both = time + u"  "_s + type;
    if (time.isEmpty())
        chipLine(painter, area, y, bold, text, type);
    else if (boldMetrics.horizontalAdvance(both) <= area.width())
        chipLine(painter, area, y, bold, text, both);
    else {
        chipLine(painter, area, y, bold, text, time);
        chipLine(painter, area, y, bold, text, type);
    }
    const std::optional<Project> &project = activity.project;
    if (project && project->code && !project->code->isEmpty())
        badge(painter, area, y, *project->code, theme.colors.primary, small);
    if (project) {
        const QString title = titleOf(activity);
        chipLine(painter, area, y, fonts.strong, theme.colors.onSurface, title);
        // `titleOf` falls back to the project's name, which would then be printed twice.
        if (project->name() != title)
            chipLine(painter, area, y, small, theme.colors.onSurfaceVariant, project->name());
        if (const auto place = shortJobAddress(project->address, project->formattedAddress))
            chipLine(painter, area, y, small, theme.colors.onSurfaceVariant, *place, u"place"_s);
        if (project->latestCountertopDrawing) {
            const double sqft = activitySqft(activity);
            // An area of zero is left out, while the material below is shown regardless of it.
            if (sqft > 0)
                chipLine(painter, area, y, small, theme.colors.onSurfaceVariant,
                    areaText(sqft, metric, l10n), u"straighten"_s);
            if (const auto material = project->latestCountertopDrawing->materialName())
                chipLine(
                    painter, area, y, small, theme.colors.onSurfaceVariant, *material, u"layers"_s);
        }
    }
    const QString people = peopleOf(activity);
    if (!people.isEmpty())
        chipLine(painter, area, y, small, theme.colors.onSurfaceVariant, people, u"group"_s);
    // Offered last, so a chip already full of lines shows no state badge.
    badge(painter, area, y, activityCurrentStateLabel(l10n, state), stateColor(state), small);
    painter.restore();
}

void paintDragImage(QPainter &painter, const QPointF &topLeft, const ScheduledActivity &activity,
    const ActivityTypeLookup &types, const AppLocalizations &l10n)
{
    const ui::Theme &theme = ui::theme();
    QString title = titleOf(activity);
    // Only the part of the type before the first slash is kept, as the box is narrow: a label like
    // "Measure / Template" would give "Measure".
    if (title.isEmpty())
        title = types.scheduledActivityTypeLabel(l10n, activity).section(u'/', 0, 0).trimmed();
    const QRectF box(topLeft, QSizeF(kDragWidth, kDragHeight));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(ui::roundedPath(box, kChipRadius), filledColorOf(types, activity));
    const QFont font = theme.font(theme.text.labelMedium);
    painter.setFont(font);
    painter.setPen(onColorText());
    // Padding of 8 px on each side leaves 94 of the 110 for the title.
    painter.drawText(box.adjusted(8, 0, -8, 0), Qt::AlignLeft | Qt::AlignVCenter,
        QFontMetricsF(font).elidedText(title, Qt::ElideRight, box.width() - 16));
    painter.restore();
}

} // namespace schedulechip
