/*
 * Builds two form blocks from ready-made fields: the project selector over the area and phase
 * picker, and a box that opens a date picker. Both functions take their argument struct by value
 * and copy what the callbacks need, so the caller's struct may go once they return. Neither
 * function keeps state; a choice leaves through the callbacks.
 */
#include "presentation/common/calendar/forms/activity_form_setup.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/common_actions.h"
#include "presentation/common/calendar/forms/activity_area_phase_picker.h"
#include "presentation/common/calendar/forms/activity_form_parts.h"

#include "ui/pickers/date_picker.h"

#include <QLocale>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

QWidget *activityProjectBlock(
    state::Scope &scope, const AppLocalizations &l10n, ActivityProjectBlock block)
{
    // The holder has no parent yet, so the caller takes charge of it by putting it in a layout.
    auto *holder = new QWidget;
    auto *column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    ProjectSelectorField::Args args = block.project;
    // args is a copy, so replacing its onChanged leaves the caller's own callback in block.project
    // for the capture.
    args.onChanged = [onAreas = block.onAreas, onProject = block.project.onChanged](
                         const std::optional<Project> &picked) {
        onAreas({});
        onProject(picked);
    };
    column->addWidget(new ProjectSelectorField(scope, l10n, std::move(args)));
    auto *areas = new ActivityAreaPhasePicker(scope, l10n, block.onAreas, holder);
    areas->setSelection(block.areas);
    areas->setProject(block.project.projectId);
    column->addWidget(areas);
    return holder;
}

QWidget *activityDateBox(QWidget *context, const AppLocalizations &l10n, ActivityDateBox box)
{
    const QLocale locale(l10n.languageCode());
    const QDate shown = box.date.value_or(box.today);
    const QString text = box.date ? locale.toString(*box.date, box.pattern) : box.placeholder;
    return activityPickerBox(box.objectName, u"calendar_today"_s, text,
        [context, l10n, shown, today = box.today, daysBack = box.daysBack, onPicked = box.onPicked,
            name = box.objectName] {
            ui::DatePicker picker(
                { texts::selectDate(l10n), texts::confirm(l10n), texts::cancel(l10n) }, shown,
                context);
            picker.setObjectName(name + u"Picker"_s);
            // The range is widened to hold the shown day: with daysBack 30 and a day 50 days ago,
            // the lower bound is that day and not today minus 30.
            picker.setRange(
                std::min(shown, today.addDays(-daysBack)), std::max(shown, today.addDays(365)));
            if (picker.exec() == QDialog::Accepted)
                onPicked(picker.selectedDate());
        });
}
