#pragma once

#include "data/models/calendar/company_activity_type.h"
#include "data/models/calendar/scheduled_activity.h"
#include "data/models/company/department.h"
#include "presentation/common/calendar/activity_type_lookup.h"

#include <QColor>
#include <QList>
#include <QSet>
#include <QString>

class AppLocalizations;

// One activity type offered by the calendar's type filter.
struct CalendarTypeOption {
    QColor color;
    QString key;
    QString label;
};

// The company's active types in their order, then the built-in ones in the company's colours
// (labels up to the first "/").
[[nodiscard]] QList<CalendarTypeOption> calendarTypeOptions(const AppLocalizations &l10n,
    const ActivityTypeLookup &types, const QList<CompanyActivityType> &companyTypes);

// The departments offered as ready-made type filters: active, shown in filters and with types.
[[nodiscard]] QList<Department> calendarDepartmentPresets(const QList<Department> &departments);
// The type filter holds exactly the department's types.
[[nodiscard]] bool calendarPresetApplied(const Department &preset, const QSet<QString> &typeKeys);
// A type filter that is no department's preset.
[[nodiscard]] bool calendarTypesHandPicked(
    const QSet<QString> &typeKeys, const QList<Department> &presets);
// The type filter after choosing a preset: cleared when applied, else the department's types.
[[nodiscard]] QSet<QString> calendarTypesAfterPreset(
    const Department &preset, const QSet<QString> &typeKeys);
