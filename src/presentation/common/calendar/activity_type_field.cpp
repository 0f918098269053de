#include "presentation/common/calendar/activity_type_field.h"

#include "core/theme/fixed_colors.h"
#include "data/labels/calendar_labels.h"
#include "data/models/calendar/scheduled_activity_type_style.h"

using namespace Qt::StringLiterals;

namespace {

constexpr quint32 kUnknownActivityGrey = fixedcolors::kGrey500;

std::optional<ScheduledActivityType> builtInType(const QString &key)
{
    for (const auto &entry : kScheduledActivityTypeNames) {
        if (entry.value != ScheduledActivityType::Custom && key == QLatin1String(entry.wire))
            return entry.value;
    }
    return std::nullopt;
}

// A company's own type first, then the built-in type of that name, else a plain grey entry
// labelled with the key itself.
DropdownItem activityEntry(const AppLocalizations &l10n,
    const QList<CompanyActivityType> &companyTypes, const QString &key)
{
    for (const CompanyActivityType &type : companyTypes) {
        if (type.key == key)
            return { key, type.name, type.icon(), QColor::fromRgba(type.color()) };
    }
    if (const auto type = builtInType(key)) {
        return { key, activityTypeLabel(l10n, *type), activityTypeIcon(*type),
            QColor::fromRgba(activityTypeColor(*type)) };
    }
    return { key, key, u"event"_s, QColor::fromRgba(kUnknownActivityGrey) };
}

} // namespace

ActivityTypeField::ActivityTypeField(const AppLocalizations &l10n, const QString &label,
    QList<CompanyActivityType> companyTypes, const QString &activityType,
    std::function<void(const QString &)> onChanged, QWidget *parent)
    : AppDropdownField(l10n, label, parent)
{
    setObjectName(u"activityTypeField"_s);
    setItems(entries(l10n, companyTypes, activityType));
    setValue(activityType);
    setOnChanged([onChanged = std::move(onChanged)](const QVariant &value) {
        if (value.isValid() && onChanged)
            onChanged(value.toString());
    });
}

QList<DropdownItem> ActivityTypeField::entries(const AppLocalizations &l10n,
    const QList<CompanyActivityType> &companyTypes, const QString &activityType)
{
    // The company's types in use come first; one no longer in use is named only when chosen.
    QStringList keys;
    for (const CompanyActivityType &type : companyTypes) {
        if (type.isActive)
            keys.append(type.key);
    }
    bool builtIn = false;
    for (const auto &entry : kScheduledActivityTypeNames) {
        if (entry.value == ScheduledActivityType::Custom)
            continue;
        const QString name = QLatin1String(entry.wire);
        keys.append(name);
        builtIn = builtIn || name == activityType;
    }
    if (!keys.contains(activityType) && !builtIn)
        keys.append(activityType);
    QList<DropdownItem> items;
    for (const QString &key : keys)
        items.append(activityEntry(l10n, companyTypes, key));
    return items;
}
