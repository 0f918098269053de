#pragma once

#include <QColor>
#include <QMargins>
#include <QString>

#include <functional>

class ActivityTypeLookup;
class AppLocalizations;
class PillLabel;
class QWidget;
struct ScheduledActivity;

/// The pieces that the schedule's rows and the client's activity rows share.

/// The name of the activity's type: a company's own type by its name, else by its key, a
/// built-in one by its label in the user's language.
QString activityTypeName(const ActivityTypeLookup &types, const AppLocalizations &l10n,
    const ScheduledActivity &activity);
/// The 32 by 32 badge with the type's icon in its colour, or the warning sign when overdue.
QWidget *activityTypeBadge(
    const ActivityTypeLookup &types, const ScheduledActivity &activity, bool overdue);
/// The pill with "Overdue" or the activity's state, each in its colour.
QWidget *activityStatusPill(
    const AppLocalizations &l10n, const ScheduledActivity &activity, bool overdue);
/// A short text on a rounded fill: status pills, phase and area chips.
/// The colours are read from the theme in force each time the pill paints.
PillLabel *schedulePill(const QString &text, std::function<QColor()> fill,
    std::function<QColor()> textColor, QMargins padding);
