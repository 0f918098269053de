/*
 * Names a UserType in the catalogue's language; Fabricator breaks out to the final return, which
 * also serves a value outside the cases.
 */
#include "data/labels/user_labels.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/quote_pdf_settings_hub.h"

QString getLabel(UserType type, const AppLocalizations &l10n)
{
    switch (type) {
    case UserType::Professional:
        return texts::userTypeProfessional(l10n);
    case UserType::Homeowner:
        return texts::userTypeHomeowner(l10n);
    case UserType::Fabricator:
        break;
    }
    return texts::userTypeFabricator(l10n);
}
