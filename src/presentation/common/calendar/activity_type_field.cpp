/*
 * Builds the list behind a dropdown of activity types and reports the user's choice as a plain key
 * string. The constructor hands its inputs to the static entries(), which settles which keys are
 * offered and in what order. activityEntry() then turns each key into a drawable item.
 */
#include "presentation/common/calendar/activity_type_field.h"

using namespace Qt::StringLiterals;

namespace {

// A company's own type of this list first, else as the company's lookup draws the key.
DropdownItem activityEntry(const AppLocalizations &l10n, const ActivityTypeLookup &types,
    const QList<CompanyActivityType> &companyTypes, const QString &key)
{
    // Retired types are searched too, so an activity that still carries one shows the type's name
    // instead of its bare key.
    for (const CompanyActivityType &type : companyTypes) {
        if (type.key == key)
            return { key, type.name, type.icon(), QColor::fromRgba(type.color()) };
    }
    const ActivityTypeChrome chrome = types.activityTypeChromeForKey(l10n, key);
    return { key, chrome.label, chrome.icon, chrome.color };
}

} // namespace

ActivityTypeField::ActivityTypeField(const AppLocalizations &l10n, const QString &label,
    const ActivityTypeLookup &types, QList<CompanyActivityType> companyTypes,
    const QString &activityType, std::function<void(const QString &)> onChanged, QWidget *parent)
    : AppDropdownField(l10n, label, parent)
{
    setObjectName(u"activityTypeField"_s);
    setItems(entries(l10n, types, companyTypes, activityType));
    setValue(activityType);
    // Attached after the starting value is set, so that first setValue() cannot reach the caller
    // through this handler. An invalid QVariant, meaning no choice, is dropped.
    setOnChanged([onChanged = std::move(onChanged)](const QVariant &value) {
        if (value.isValid() && onChanged)
            onChanged(value.toString());
    });
}

QList<DropdownItem> ActivityTypeField::entries(const AppLocalizations &l10n,
    const ActivityTypeLookup &types, const QList<CompanyActivityType> &companyTypes,
    const QString &activityType)
{
    // The company's types in use come first; one no longer in use is named only when chosen.
    QStringList keys;
    for (const CompanyActivityType &type : companyTypes) {
        if (type.isActive)
            keys.append(type.key);
    }
    bool builtIn = false;
    for (const auto &entry : kScheduledActivityTypeNames) {
        // Custom only marks an activity as having a company type, so it is not a choice in itself.
        if (entry.value == ScheduledActivityType::Custom)
            continue;
        const QString name = QLatin1String(entry.wire);
        keys.append(name);
        builtIn = builtIn || name == activityType;
    }
    // With active company types "a" and "b" and a current key "old", the list runs a, b, the
    // built-in names, old.
    if (!keys.contains(activityType) && !builtIn)
        keys.append(activityType);
    QList<DropdownItem> items;
    for (const QString &key : keys)
        items.append(activityEntry(l10n, types, companyTypes, key));
    return items;
}
