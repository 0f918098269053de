/*
 * Builds the default title of an activity from its type's label and tells such titles from ones
 * typed by hand. Both directions go through automaticTitle(), so they agree on the format.
 */
#include "activity_titles.h"

#include "data/labels/calendar_labels.h"
#include "data/models/calendar/scheduled_activity_enums.h"

using namespace Qt::StringLiterals;

ActivityTitles::ActivityTitles(
    const AppLocalizations &l10n, QList<CompanyActivityType> companyTypes)
    : _l10n(l10n)
    , _companyTypes(std::move(companyTypes))
{ }

// The company's own types come first, so a key they share with a built-in type gets the company's
// name.
QString ActivityTitles::labelOf(const QString &key) const
{
    for (const CompanyActivityType &type : _companyTypes) {
        if (type.key == key)
            return type.name;
    }
    return activityTypeKeyLabel(_l10n, key);
}

QString ActivityTitles::automaticTitle(const QString &key) const
{
    return labelOf(key) + u" - :project"_s;
}

// The comparison is with titles in the current language and the companies' current names; a blank
// title counts as automatic.
bool ActivityTitles::isAutomatic(const QString &title) const
{
    const QString trimmed = title.trimmed();
    if (trimmed.isEmpty())
        return true;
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
