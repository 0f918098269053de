/*
 * Pure checks that look at emptiness first, so an empty field gets its own message and not the one
 * about length or mismatch.
 */
#include "presentation/features/settings/profile/password_rules.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/password_chat_widget_client_portal.h"

namespace {

// Compared with QString::size(), which counts UTF-16 units: seven fail, eight pass, and a
// character outside the basic plane counts as two.
constexpr qsizetype kMinimumLength = 8;

} // namespace

QString currentPasswordProblem(const QString &current, const AppLocalizations &l10n)
{
    return current.isEmpty() ? texts::pleaseEnterCurrentPassword(l10n) : QString();
}

QString newPasswordProblem(const QString &password, const AppLocalizations &l10n)
{
    if (password.isEmpty())
        return texts::pleaseEnterNewPassword(l10n);
    return password.size() < kMinimumLength ? texts::passwordMinLength8(l10n) : QString();
}

QString confirmationProblem(
    const QString &confirmation, const QString &password, const AppLocalizations &l10n)
{
    if (confirmation.isEmpty())
        return texts::pleaseConfirmPassword(l10n);
    return confirmation != password ? texts::passwordsDoNotMatch(l10n) : QString();
}
