#pragma once

#include "data/models/calendar/company_activity_type.h"
#include "presentation/common/calendar/activity_type_lookup.h"
#include "presentation/common/widgets/fields/app_dropdown_field.h"

#include <functional>

/// The activity-type dropdown of the activity forms: the company's active types, then the
/// built-in ones, then the current key when it is neither (so a retired type still shows).
class ActivityTypeField : public AppDropdownField {
    Q_OBJECT
public:
    /// `companyTypes`: the company's active types in their order; empty while they load. Each
    /// entry is drawn as `types` draws its key.
    ActivityTypeField(const AppLocalizations &l10n, const QString &label,
        const ActivityTypeLookup &types, QList<CompanyActivityType> companyTypes,
        const QString &activityType, std::function<void(const QString &)> onChanged,
        QWidget *parent = nullptr);

    /// The entries for these company types and current key, with each key's colour, icon and
    /// label.
    static QList<DropdownItem> entries(const AppLocalizations &l10n,
        const ActivityTypeLookup &types, const QList<CompanyActivityType> &companyTypes,
        const QString &activityType);
};
