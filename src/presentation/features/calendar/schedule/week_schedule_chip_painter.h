#pragma once

#include "data/models/calendar/scheduled_activity.h"
#include "presentation/common/calendar/activity_type_lookup.h"

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

class AppLocalizations;
class QPainter;

// The week schedule's chip of one activity, painted in its cell and under the pointer while it
// is dragged.
namespace schedulechip {

inline constexpr QRgb kCompletedGreen = 0xFF3B6E4D;

[[nodiscard]] QColor stateColor(ActivityCurrentState state);
// The type's colour as the company shows it, green once the activity is completed.
[[nodiscard]] QColor colorOf(const ActivityTypeLookup &types, const ScheduledActivity &activity);
// A colour of the activity's type that reads as text on the theme's surfaces.
[[nodiscard]] QColor textColorOf(const QColor &color);
// The client's name, else the project's; empty without a project.
[[nodiscard]] QString titleOf(const ScheduledActivity &activity);
// The first line: the start time, when there is one, and the type.
[[nodiscard]] QString timeOf(const ScheduledActivity &activity);

// The chip's fonts, taken from the theme once per painting of many chips.
struct Fonts {
    QFont bold;
    QFont small;
    QFont body;
    QFont strong;

    [[nodiscard]] static Fonts ofTheme();
};

// The area in square metres when `metric`.
void paint(QPainter &painter, const QRectF &rect, const ScheduledActivity &activity,
    ActivityCurrentState state, const ActivityTypeLookup &types, const AppLocalizations &l10n,
    bool metric, const Fonts &fonts);
// What follows the pointer: a 110 px box in the type's colour with the title, else the type.
void paintDragImage(QPainter &painter, const QPointF &topLeft, const ScheduledActivity &activity,
    const ActivityTypeLookup &types, const AppLocalizations &l10n);

} // namespace schedulechip
