/*
 * Makes the small widgets and texts from which activity rows are put together: type name, type
 * badge, status pill and the general pill beneath it. The functions keep no state, and each call
 * returns a new widget without a parent, which the caller has to place in a layout or give an
 * owner. `overdue` is passed in rather than worked out here, so one row should use the same value
 * for its badge and its pill.
 */
#include "presentation/common/schedule/activity_row_parts.h"

#include "data/labels/calendar_labels.h"
#include "data/models/calendar/scheduled_activity.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/common_labels.h"
#include "presentation/common/calendar/activity_type_lookup.h"
#include "presentation/common/projects/kanban_card/kanban_card_badges.h"
#include "presentation/common/widgets/labels/pill_label.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/icons.h"
#include "ui/theme.h"

#include <QLabel>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

constexpr int kTypeBadgeSize = 32;
constexpr int kTypeBadgeRadius = 6;
constexpr qreal kActivityTintOpacity = 0.15;

/// The rounded square behind the type's icon.
class ActivityTypeBadge : public QWidget {
public:
    // The badge stores a finished colour, so unlike the pills it keeps the one it was made with.
    ActivityTypeBadge(QString icon, QColor color)
        : _icon(std::move(icon))
        , _color(std::move(color))
    {
        setObjectName(u"activityTypeBadge"_s);
        setFixedSize(kTypeBadgeSize, kTypeBadgeSize);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Without a pen the rounded square gets no outline, just the tinted fill.
        painter.setPen(Qt::NoPen);
        painter.setBrush(ui::withAlpha(_color, kActivityTintOpacity));
        painter.drawRoundedRect(rect(), kTypeBadgeRadius, kTypeBadgeRadius);
        // Seven pixels off each side of the 32 pixel square leave 18 by 18 for the icon, drawn in
        // the full colour over its own tint.
        ui::paintIcon(painter, QRectF(rect()).adjusted(7, 7, -7, -7), _icon, _color);
    }

private:
    QString _icon;
    QColor _color;
};

} // namespace

QString activityTypeName(const ActivityTypeLookup &types, const AppLocalizations &l10n,
    const ScheduledActivity &activity)
{
    // A custom type that the lookup does not know has no name to offer, so the stored key is
    // shown. Without a key, the general label below applies.
    if (activity.type == ScheduledActivityType::Custom && activity.typeKey
        && !types.customActivityTypeFor(activity.type, activity.typeKey))
        return *activity.typeKey;
    return types.scheduledActivityTypeLabel(l10n, activity);
}

QWidget *activityTypeBadge(
    const ActivityTypeLookup &types, const ScheduledActivity &activity, bool overdue)
{
    if (overdue)
        return new ActivityTypeBadge(u"warning"_s, ui::theme().colors.error);
    return new ActivityTypeBadge(
        types.scheduledActivityIcon(activity), types.scheduledActivityColor(activity));
}

QWidget *activityStatusPill(
    const AppLocalizations &l10n, const ScheduledActivity &activity, bool overdue)
{
    const ScheduledActivityStatus status = activity.status;
    // Captures by value, because the pill calls this long after the function has returned. Fill
    // and text both go through it, so they stay shades of one colour.
    const auto color = [overdue, status] {
        return overdue ? ui::theme().colors.error : kanbanActivityStatusColor(status);
    };
    const QString text
        = overdue ? texts::overdue(l10n) : activityStatusLabel(l10n, activity.status);
    PillLabel *pill = schedulePill(
        text, [color] { return ui::withAlpha(color(), kActivityTintOpacity); },
        [color] { return readableAccent(color()); }, QMargins(8, 2, 8, 2));
    pill->setObjectName(u"activityStatusPill"_s);
    pill->setFont(ui::theme().font(ui::theme().text.labelSmall.withWeight(600)));
    return pill;
}

PillLabel *schedulePill(const QString &text, std::function<QColor()> fill,
    std::function<QColor()> textColor, QMargins padding)
{
    auto *pill = new PillLabel(std::move(fill), std::move(textColor));
    pill->setText(text);
    pill->setContentsMargins(padding);
    // Maximum stops a layout from stretching the pill beyond the width of its text and padding;
    // Fixed does the same for its height.
    pill->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    return pill;
}
