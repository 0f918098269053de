#pragma once

#include "data/models/calendar/company_activity_type.h"
#include "data/models/calendar/scheduled_activity.h"
#include "presentation/common/calendar/activity_colors_notifier.h"

#include "state/state.h"

#include <QColor>
#include <QHash>
#include <QString>

#include <map>
#include <optional>

class AppLocalizations;

/// What an activity type is drawn with.
struct ActivityTypeChrome {
    QColor color;
    QString icon;
    QString label;
};

/// The one place an activity or an activity type gets its colour, icon and label: built-in
/// types take the company's colours, a company's own type its own colour, icon and name.
class ActivityTypeLookup {
public:
    ActivityTypeLookup() = default;
    ActivityTypeLookup(std::map<ScheduledActivityType, QColor> builtInColors,
        QHash<QString, CompanyActivityType> companyTypes);

    [[nodiscard]] QColor activityColor(ScheduledActivityType type) const;
    /// The company's own type of a custom activity with that raw key; none for a built-in type.
    [[nodiscard]] std::optional<CompanyActivityType> customActivityTypeFor(
        ScheduledActivityType type, const std::optional<QString> &customKey) const;
    [[nodiscard]] QColor activityColorFor(
        ScheduledActivityType type, const std::optional<QString> &customKey) const;
    [[nodiscard]] QString activityIconFor(
        ScheduledActivityType type, const std::optional<QString> &customKey) const;
    [[nodiscard]] QString activityTypeLabelFor(const AppLocalizations &l10n,
        ScheduledActivityType type, const std::optional<QString> &customKey) const;
    /// For a bare key: a company type with it, else the built-in type of that name, else the
    /// blue grey, the event icon and the key itself.
    [[nodiscard]] ActivityTypeChrome activityTypeChromeForKey(
        const AppLocalizations &l10n, const QString &key) const;

    [[nodiscard]] QColor scheduledActivityColor(const ScheduledActivity &activity) const;
    [[nodiscard]] QString scheduledActivityIcon(const ScheduledActivity &activity) const;
    [[nodiscard]] QString scheduledActivityTypeLabel(
        const AppLocalizations &l10n, const ScheduledActivity &activity) const;

    bool operator==(const ActivityTypeLookup &) const = default;

private:
    std::map<ScheduledActivityType, QColor> _builtInColors;
    QHash<QString, CompanyActivityType> _companyTypes;
};

/// The lookup over the company's current colours and types; views watch it and repaint when
/// either changes.
ActivityTypeLookup buildActivityTypeLookup(state::Ref &ref);
inline const auto activityTypeLookupProvider = state::provider(buildActivityTypeLookup);
