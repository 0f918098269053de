/*
 * Checks the sign-in and sign-up fields one value at a time and answers a translated message,
 * empty when the value passes. The functions keep no state; withServerError() then lets a server's
 * message replace the local answer.
 */
#include "presentation/common/sign_in/sign_in_validators.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/network_and_sign_in.h"
#include "l10n/texts/workspace_shell_shared_views.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace signinvalidators {

namespace {

bool looksLikeOneAddress(const QString &value)
{
    static const QRegularExpression pattern(u"^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$"_s);
    return pattern.match(value).hasMatch();
}

} // namespace

QString email(const AppLocalizations &l10n, const QString &value)
{
    if (value.isEmpty())
        return texts::pleaseEnterEmail(l10n);
    return optionalEmail(l10n, value);
}

QString optionalEmail(const AppLocalizations &l10n, const QString &value)
{
    if (!value.isEmpty() && !looksLikeOneAddress(value))
        return texts::pleaseEnterValidEmail(l10n);
    return {};
}

QString emailWithAtSign(const AppLocalizations &l10n, const QString &value)
{
    if (value.isEmpty())
        return texts::pleaseEnterEmail(l10n);
    // Looser than email(): "a@b" passes here.
    if (!value.contains(u'@'))
        return texts::pleaseEnterValidEmail(l10n);
    return {};
}

QString password(const AppLocalizations &l10n, const QString &value)
{
    if (value.isEmpty())
        return texts::pleaseEnterPassword(l10n);
    // size() counts UTF-16 units, so a character outside the basic plane, such as most emoji,
    // counts as two.
    if (value.size() < 8)
        return texts::passwordMinLength8(l10n);
    return {};
}

QString requiredPassword(const AppLocalizations &l10n, const QString &value)
{
    return value.isEmpty() ? texts::pleaseEnterPassword(l10n) : QString();
}

QString name(const AppLocalizations &l10n, const QString &value)
{
    if (value.isEmpty())
        return texts::pleaseEnterName(l10n);
    // "Al" fails with 2, while "Al " passes with 3.
    if (value.size() < 3)
        return texts::nameMinLength(l10n);
    return {};
}

QString withServerError(const std::optional<QMap<QString, QString>> &fieldErrors,
    const QString &field, const QString &localAnswer)
{
    if (fieldErrors) {
        const auto found = fieldErrors->constFind(field);
        // An empty server message counts as none, so it cannot hide a local error.
        if (found != fieldErrors->constEnd() && !found->isEmpty())
            return *found;
    }
    return localAnswer;
}

} // namespace signinvalidators
