/*
 * Supplies failure texts in the current language and shortens URLs inside transport messages. Both
 * catalogue functions ask for the current catalogue on each call, so a change of language shows in
 * the next text.
 */
#include "core/errors/failure_texts.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/network_and_sign_in.h"
#include "l10n/texts/pipeline_project_page.h"

#include <QRegularExpression>

#include <array>

using namespace Qt::StringLiterals;

namespace {

struct BackendPhrase {
    QStringView fragment;
    CatalogueMessage message;
};

// First match wins; the backend's wording is matched with its letter case.
const std::array<BackendPhrase, 10> kBackendPhrases { {
    { u"Invalid email or password", &texts::invalidEmailOrPassword },
    { u"email address is already in use", &texts::emailAlreadyInUse },
    { u"password is invalid", &texts::incorrectPassword },
    { u"wrong password", &texts::incorrectPassword },
    { u"user not found", &texts::userNotFound },
    { u"no user record", &texts::userNotFound },
    { u"invalid email", &texts::invalidEmail },
    { u"too many requests", &texts::tooManyAttemptsTryLater },
    { u"network", &texts::connectionErrorCheckInternet },
    { u"connection", &texts::connectionErrorCheckInternet },
} };

} // namespace

QString currentText(CatalogueMessage message)
{
    if (const std::optional<AppLocalizations> l10n = AppLocalizations::current())
        return message(*l10n);
    return message(AppLocalizations(u"en"_s));
}

QString translateBackendText(const QString &text)
{
    const std::optional<AppLocalizations> l10n = AppLocalizations::current();
    if (!l10n)
        return text;
    // The order of the table decides when several fragments occur: "wrong password, too many
    // requests" gives the incorrect password text. "User not found" matches no fragment because of
    // its capital and is returned unchanged.
    for (const BackendPhrase &phrase : kBackendPhrases) {
        if (text.contains(phrase.fragment))
            return phrase.message(*l10n);
    }
    // Compared whole, so a longer text that merely contains these words keeps its details.
    if (text == u"An error occurred"_s)
        return texts::errorOccurred(*l10n);
    return text;
}

QString withoutUrlDetails(const QString &text)
{
    // The group stops at the first slash, question mark, hash, quote or space, and the rest of the
    // match is dropped: after the scheme, "host:8080/a?b=c" keeps "host:8080".
    static const QRegularExpression url(uR"(\b([a-zA-Z][a-zA-Z0-9+.-]*://[^\s/"'?#]*)[^\s"']*)"_s);
    QString result = text;
    return result.replace(url, u"\\1"_s);
}
