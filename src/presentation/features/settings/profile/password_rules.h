#pragma once

#include <QString>

class AppLocalizations;

// The change-password page's rules, checked on the button only; nothing is trimmed. Each gives
// the field's message, or an empty text when the field passes.
QString currentPasswordProblem(const QString &current, const AppLocalizations &l10n);
QString newPasswordProblem(const QString &password, const AppLocalizations &l10n);
QString confirmationProblem(
    const QString &confirmation, const QString &password, const AppLocalizations &l10n);
