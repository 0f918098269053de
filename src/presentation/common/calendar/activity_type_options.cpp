/*
 * Prepares the choices of the type filter and answers how a set of chosen type keys relates to the
 * departments' presets. The functions keep no state: the caller passes in the current set and gets
 * back a list, an answer or the next set. calendarPresetApplied() is the shared test on which the
 * last two functions rest.
 */
#include "presentation/common/calendar/activity_type_options.h"

#include "core/theme/argb.h"
#include "data/labels/calendar_labels.h"

#include <algorithm>

using namespace Qt::StringLiterals;

QList<CalendarTypeOption> calendarTypeOptions(const AppLocalizations &l10n,
    const ActivityTypeLookup &types, const QList<CompanyActivityType> &companyTypes)
{
    QList<CalendarTypeOption> options;
    for (const CompanyActivityType &type : companyTypes) {
        if (type.isActive)
            options.append({ argb(type.color()), type.key, type.name });
    }
    for (const auto &[type, name] : kScheduledActivityTypeNames) {
        if (type == ScheduledActivityType::Custom)
            continue;
        // A label "Visit / Call" becomes "Visit": section() takes the part before the slash and
        // trimmed() drops the space left behind. A label without a slash stays whole.
        options.append({ types.activityColor(type), QString::fromLatin1(name),
            activityTypeLabel(l10n, type).section(u'/', 0, 0).trimmed() });
    }
    return options;
}

QList<Department> calendarDepartmentPresets(const QList<Department> &departments)
{
    QList<Department> presets;
    for (const Department &department : departments) {
        if (department.isActive && department.showInFilters && !department.activityTypes.isEmpty())
            presets.append(department);
    }
    return presets;
}

// Order does not count, but extra keys do: for a preset [a, b], {b, a} matches while {a} and {a,
// b, c} do not.
bool calendarPresetApplied(const Department &preset, const QSet<QString> &typeKeys)
{
    const QSet<QString> wanted(preset.activityTypes.begin(), preset.activityTypes.end());
    return typeKeys.size() == preset.activityTypes.size() && typeKeys == wanted;
}

// An empty set is no filter, so it does not count as hand-picked. Without presets, any other set
// does.
bool calendarTypesHandPicked(const QSet<QString> &typeKeys, const QList<Department> &presets)
{
    return !typeKeys.isEmpty()
        && std::none_of(presets.begin(), presets.end(),
            [&](const Department &preset) { return calendarPresetApplied(preset, typeKeys); });
}

// Choosing a preset replaces the set rather than adding to it: with {c} chosen, preset [a, b]
// gives {a, b}, and choosing it again gives the empty set.
QSet<QString> calendarTypesAfterPreset(const Department &preset, const QSet<QString> &typeKeys)
{
    if (calendarPresetApplied(preset, typeKeys))
        return {};
    return QSet<QString>(preset.activityTypes.begin(), preset.activityTypes.end());
}
