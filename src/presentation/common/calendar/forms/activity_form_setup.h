#pragma once

#include "presentation/common/calendar/forms/area_phase_selection.h"
#include "presentation/common/projects/project_selector_field.h"

#include <QDate>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class AppLocalizations;

// The fields the create-activity dialog and the edit screen set up alike.

// The project field with the area and phase picker under it. Choosing another project clears
// the areas and the phase first (`onAreas` with an empty selection), then reports the project.
struct ActivityProjectBlock {
    ProjectSelectorField::Args project;
    AreaPhaseSelection areas;
    std::function<void(const AreaPhaseSelection &)> onAreas;
};
QWidget *activityProjectBlock(
    state::Scope &scope, const AppLocalizations &l10n, ActivityProjectBlock block);

// The date box: the day in `pattern` (`placeholder` without one) opening the date picker, which
// offers from `daysBack` days before `today` (or the day, when earlier) to a year ahead, and opens
// on `today` when there is no day.
struct ActivityDateBox {
    QString objectName;
    std::optional<QDate> date;
    /// The user's today (`userToday`), not the machine's.
    QDate today;
    QString placeholder;
    QString pattern = QStringLiteral("ddd, d MMM yyyy");
    int daysBack = 365;
    std::function<void(QDate)> onPicked;
};
QWidget *activityDateBox(QWidget *context, const AppLocalizations &l10n, ActivityDateBox box);
