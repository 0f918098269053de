#include "app/auto_save_notice.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/catalog_quote_changelog_reviews_invitations.h"
#include "l10n/texts/company_roles_schedules.h"
#include "presentation/common/feedback/auto_save_feedback.h"
#include "presentation/common/feedback/snack_bar_helper.h"

void showAutoSaveNotice(QWidget *window, const AutoSaveSignal &signal)
{
    if (!signal.failed) {
        SnackBarHelper::showAutoSaved(window);
        return;
    }
    const AppLocalizations l10n = AppLocalizations::of(window);
    // An empty failure text would leave "Error saving: " hanging: the plain text says it better.
    const bool told = signal.error && !signal.error->isEmpty();
    SnackBarHelper::showError(
        window, told ? texts::errorSaving(l10n, *signal.error) : texts::failedToSave(l10n));
}
