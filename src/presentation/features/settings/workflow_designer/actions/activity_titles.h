#pragma once

#include "data/models/calendar/company_activity_type.h"
#include "presentation/common/calendar/activity_type_lookup.h"

#include <QList>
#include <QString>

class AppLocalizations;

/// The automatic titles of scheduled activities in the user's language: the label of the
/// activity type followed by " - :project". A company's own type is named by the company.
class ActivityTitles {
public:
    ActivityTitles(const AppLocalizations &l10n, QList<CompanyActivityType> companyTypes);

    /// The company's name for its type, else the built-in type's label, else the key itself,
    /// as the activity type lookup names a bare key.
    [[nodiscard]] QString labelOf(const QString &key) const;
    [[nodiscard]] QString automaticTitle(const QString &key) const;
    /// Blank, or exactly the automatic title of a built-in or company type in this language.
    [[nodiscard]] bool isAutomatic(const QString &title) const;

private:
    const AppLocalizations &_l10n;
    QList<CompanyActivityType> _companyTypes;
    ActivityTypeLookup _lookup;
};
