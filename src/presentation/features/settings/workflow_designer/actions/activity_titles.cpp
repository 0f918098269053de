/*
 * Makes the automatic title of an activity type from its label and recognises such titles again,
 * so a title the user wrote can be told apart from a generated one. Recognition builds each known
 * type's title anew and compares the whole text.
 */
#include "activity_titles.h"

#include "data/models/calendar/scheduled_activity_enums.h"

using namespace Qt::StringLiterals;

namespace {

// Only the names count here: the lookup's colours are left at the built-in ones.
ActivityTypeLookup lookupOfTypes(const QList<CompanyActivityType> &companyTypes)
{
    QHash<QString, CompanyActivityType> byKey;
    for (const CompanyActivityType &type : companyTypes)
        byKey.insert(type.key, type);
    return ActivityTypeLookup({}, std::move(byKey));
}

} // namespace

// `_lookup` is built from `_companyTypes`, so that member must stay declared before it. `l10n` is
// kept by reference and must outlive this object.
ActivityTitles::ActivityTitles(
    const AppLocalizations &l10n, QList<CompanyActivityType> companyTypes)
    : _l10n(l10n)
    , _companyTypes(std::move(companyTypes))
    , _lookup(lookupOfTypes(_companyTypes))
{ }

QString ActivityTitles::labelOf(const QString &key) const
{
    return _lookup.activityTypeChromeForKey(_l10n, key).label;
}

QString ActivityTitles::automaticTitle(const QString &key) const
{
    return labelOf(key) + u" - :project"_s;
}

bool ActivityTitles::isAutomatic(const QString &title) const
{
    const QString trimmed = title.trimmed();
    if (trimmed.isEmpty())
        return true;
    // The built-in custom type is skipped, so its title counts as automatic only if a company type
    // yields the same text.
    for (const auto &entry : kScheduledActivityTypeNames) {
        if (entry.value != ScheduledActivityType::Custom
            && trimmed == automaticTitle(QString::fromLatin1(entry.wire)))
            return true;
    }
    for (const CompanyActivityType &type : _companyTypes) {
        if (trimmed == automaticTitle(type.key))
            return true;
    }
    return false;
}
