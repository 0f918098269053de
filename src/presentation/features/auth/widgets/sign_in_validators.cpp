/*
 * Checks form values and answers with a localized message, or with an empty string when the value
 * passes. Each check tests for an empty value first, so a blank field asks for input instead of
 * complaining about its form. withServerError puts a server message for the field ahead of the
 * local answer.
 */
#include "presentation/features/auth/widgets/sign_in_validators.h"

#include "l10n/app_localizations.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace signinvalidators {

QString email(const AppLocalizations &l10n, const QString &value)
{
    static const QRegularExpression pattern(u"^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$"_s);
    if (value.isEmpty())
        return l10n.pleaseEnterEmail();
    if (!pattern.match(value).hasMatch())
        return l10n.pleaseEnterValidEmail();
    return {};
}

QString emailWithAtSign(const AppLocalizations &l10n, const QString &value)
{
    if (value.isEmpty())
        return l10n.pleaseEnterEmail();
    if (!value.contains(u'@'))
        return l10n.pleaseEnterValidEmail();
    return {};
}

QString password(const AppLocalizations &l10n, const QString &value)
{
    if (value.isEmpty())
        return l10n.pleaseEnterPassword();
    if (value.size() < 8)
        return l10n.passwordMinLength8();
    return {};
}

QString requiredPassword(const AppLocalizations &l10n, const QString &value)
{
    return value.isEmpty() ? l10n.pleaseEnterPassword() : QString();
}

QString name(const AppLocalizations &l10n, const QString &value)
{
    if (value.isEmpty())
        return l10n.pleaseEnterName();
    if (value.size() < 3)
        return l10n.nameMinLength();
    return {};
}

QString withServerError(const std::optional<QMap<QString, QString>> &fieldErrors,
    const QString &field, const QString &localAnswer)
{
    if (fieldErrors) {
        const auto found = fieldErrors->constFind(field);
        // An empty server message counts as none, so the local answer stands.
        if (found != fieldErrors->constEnd() && !found->isEmpty())
            return *found;
    }
    return localAnswer;
}

} // namespace signinvalidators
