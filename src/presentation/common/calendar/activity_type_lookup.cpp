/*
 * Resolves the colour, icon and label of an activity type from two maps: the company's colours for
 * built-in types and its own types by key. There are two ways in. Callers with an activity or a
 * type pass through companyTypeIn(), which consults the company's types only for Custom, while
 * callers with a bare key use activityTypeChromeForKey(), which tries the company's types first.
 * The provider's builder watches both sources, so a change in either gives a new lookup.
 */
#include "presentation/common/calendar/activity_type_lookup.h"

#include "core/utils/json/json_io.h"
#include "data/labels/calendar_labels.h"
#include "data/models/calendar/scheduled_activity_type_style.h"

using namespace Qt::StringLiterals;

namespace {

const QString kFallbackIcon = u"event"_s;

// Compares the key with each built-in type's wire name; the match is exact and case-sensitive.
std::optional<ScheduledActivityType> builtInOfKey(const QString &key)
{
    for (const ScheduledActivityType type : scheduledActivityTypeSystemValues()) {
        if (QString::fromUtf8(jsonio::wireName(kScheduledActivityTypeNames, type)) == key)
            return type;
    }
    return std::nullopt;
}

// The company's own type of a custom activity with that key, without copying it.
const CompanyActivityType *companyTypeIn(const QHash<QString, CompanyActivityType> &types,
    ScheduledActivityType type, const std::optional<QString> &customKey)
{
    // A built-in type ignores the key, even if a company type happens to have the same one.
    if (type != ScheduledActivityType::Custom || !customKey)
        return nullptr;
    // The pointer leads into the hash and holds only while the hash is unchanged, so callers read
    // from it at once and do not keep it.
    const auto found = types.constFind(*customKey);
    return found != types.cend() ? &*found : nullptr;
}

} // namespace

ActivityTypeLookup::ActivityTypeLookup(std::map<ScheduledActivityType, QColor> builtInColors,
    QHash<QString, CompanyActivityType> companyTypes)
    : _builtInColors(std::move(builtInColors))
    , _companyTypes(std::move(companyTypes))
{ }

// A type without a company colour takes the application's default for it.
QColor ActivityTypeLookup::activityColor(ScheduledActivityType type) const
{
    const auto found = _builtInColors.find(type);
    return found != _builtInColors.end() ? found->second
                                         : QColor::fromRgba(activityTypeColor(type));
}

std::optional<CompanyActivityType> ActivityTypeLookup::customActivityTypeFor(
    ScheduledActivityType type, const std::optional<QString> &customKey) const
{
    if (const CompanyActivityType *company = companyTypeIn(_companyTypes, type, customKey))
        return *company;
    return std::nullopt;
}

// A Custom activity whose key is absent or unknown is treated like a built-in type and gets the
// general Custom colour. The icon and label methods below fall back in the same way.
QColor ActivityTypeLookup::activityColorFor(
    ScheduledActivityType type, const std::optional<QString> &customKey) const
{
    if (const CompanyActivityType *company = companyTypeIn(_companyTypes, type, customKey))
        return QColor::fromRgba(company->color());
    return activityColor(type);
}

QString ActivityTypeLookup::activityIconFor(
    ScheduledActivityType type, const std::optional<QString> &customKey) const
{
    if (const CompanyActivityType *company = companyTypeIn(_companyTypes, type, customKey))
        return company->icon();
    return activityTypeIcon(type);
}

QString ActivityTypeLookup::activityTypeLabelFor(const AppLocalizations &l10n,
    ScheduledActivityType type, const std::optional<QString> &customKey) const
{
    if (const CompanyActivityType *company = companyTypeIn(_companyTypes, type, customKey))
        return company->name;
    return activityTypeLabel(l10n, type);
}

// The order matters: a company type whose key equals a built-in name wins over the built-in one.
// An unknown key "xyz" is labelled "xyz", whereas activityTypeLabelFor() would give the general
// Custom label.
ActivityTypeChrome ActivityTypeLookup::activityTypeChromeForKey(
    const AppLocalizations &l10n, const QString &key) const
{
    const auto company = _companyTypes.constFind(key);
    if (company != _companyTypes.cend())
        return { QColor::fromRgba(company->color()), company->icon(), company->name };
    if (const auto builtIn = builtInOfKey(key))
        return { activityColor(*builtIn), activityTypeIcon(*builtIn),
            activityTypeLabel(l10n, *builtIn) };
    return { QColor::fromRgba(activityTypeColor(ScheduledActivityType::Custom)), kFallbackIcon,
        key };
}

// The three scheduledActivity methods pass the activity's type and raw key together, so built-in
// and company types need no separate handling by the caller.
QColor ActivityTypeLookup::scheduledActivityColor(const ScheduledActivity &activity) const
{
    return activityColorFor(activity.type, activity.typeKey);
}

QString ActivityTypeLookup::scheduledActivityIcon(const ScheduledActivity &activity) const
{
    return activityIconFor(activity.type, activity.typeKey);
}

QString ActivityTypeLookup::scheduledActivityTypeLabel(
    const AppLocalizations &l10n, const ScheduledActivity &activity) const
{
    return activityTypeLabelFor(l10n, activity.type, activity.typeKey);
}

// Uses watch rather than a single read, so the lookup is rebuilt when the colours or the types
// change.
ActivityTypeLookup buildActivityTypeLookup(state::Ref &ref)
{
    return ActivityTypeLookup(
        ref.watch(activityTypeColorsProvider), ref.watch(customActivityTypesByKeyProvider));
}
