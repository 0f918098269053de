#include "core/errors/failure_texts.h"

#include "l10n/app_localizations.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

struct BackendPhrase {
    QStringView fragment;
    CatalogueMessage message;
};

// First match wins; the backend's wording is matched with its letter case.
const std::array<BackendPhrase, 9> kBackendPhrases { {
    { u"email address is already in use", &AppLocalizationsMessages::emailAlreadyInUse },
    { u"password is invalid", &AppLocalizationsMessages::incorrectPassword },
    { u"wrong password", &AppLocalizationsMessages::incorrectPassword },
    { u"user not found", &AppLocalizationsMessages::userNotFound },
    { u"no user record", &AppLocalizationsMessages::userNotFound },
    { u"invalid email", &AppLocalizationsMessages::invalidEmail },
    { u"too many requests", &AppLocalizationsMessages::tooManyAttemptsTryLater },
    { u"network", &AppLocalizationsMessages::connectionErrorCheckInternet },
    { u"connection", &AppLocalizationsMessages::connectionErrorCheckInternet },
} };

} // namespace

QString currentText(CatalogueMessage message)
{
    if (const std::optional<AppLocalizations> l10n = AppLocalizations::current())
        return ((*l10n).*message)();
    return (AppLocalizations(u"en"_s).*message)();
}

QString translateBackendText(const QString &text)
{
    const std::optional<AppLocalizations> l10n = AppLocalizations::current();
    if (!l10n)
        return text;
    for (const BackendPhrase &phrase : kBackendPhrases) {
        if (text.contains(phrase.fragment))
            return ((*l10n).*phrase.message)();
    }
    if (text == u"An error occurred"_s)
        return l10n->errorOccurred();
    return text;
}
