#pragma once

#include <QMap>
#include <QString>

#include <optional>

class AppLocalizations;

/// The checks of the sign-in and sign-up fields. Each answers the message to show under the
/// field, or an empty text when the value passes.
namespace signinvalidators {

/// Required e-mail that must look like one address: one "@", no blanks, a dotted domain.
QString email(const AppLocalizations &l10n, const QString &value);
/// An e-mail field that may stay empty; anything typed must look like one address.
QString optionalEmail(const AppLocalizations &l10n, const QString &value);
/// The sign-in form's looser e-mail check: required, and an "@" somewhere.
QString emailWithAtSign(const AppLocalizations &l10n, const QString &value);
/// Required password of at least 8 characters, blanks included.
QString password(const AppLocalizations &l10n, const QString &value);
/// Required password of any length (signing in with an old, shorter one must stay possible).
QString requiredPassword(const AppLocalizations &l10n, const QString &value);
/// Required name of at least 3 characters, measured as typed.
QString name(const AppLocalizations &l10n, const QString &value);

/// The server's message for the field when the last request left one, else the local answer.
QString withServerError(const std::optional<QMap<QString, QString>> &fieldErrors,
    const QString &field, const QString &localAnswer);

} // namespace signinvalidators
