/*
 * Takes a page's catalogue from its own scope, else the application's, else English before any
 * scope exists.
 */
#include "l10n/page_texts.h"

#include "l10n/app_localizations.h"
#include "l10n/localization_scope.h"

using namespace Qt::StringLiterals;

AppLocalizations pageTexts(const QWidget *page)
{
    if (LocalizationScope::find(page))
        return AppLocalizations::of(page);
    return AppLocalizations::current().value_or(AppLocalizations(u"en"_s));
}
