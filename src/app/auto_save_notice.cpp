#include "app/auto_save_notice.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/catalog_quote_changelog_reviews_invitations.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/company_roles_schedules.h"
#include "presentation/common/providers/auto_save_feedback.h"
#include "presentation/common/widgets/auth_notices.h"

#include "ui/snack_bar.h"
#include "ui/theme.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

void showAutoSaveNotice(QWidget *window, const AutoSaveSignal &signal)
{
    const AppLocalizations l10n = AppLocalizations::of(window);
    if (signal.failed) {
        const bool told = signal.error && !signal.error->isEmpty();
        showErrorNotice(
            window, told ? texts::errorSaving(l10n, *signal.error) : texts::failedToSave(l10n));
        return;
    }
    const ui::ColorScheme &colors = ui::theme().colors;
    ui::SnackBar::Options options;
    options.iconName = u"check_circle"_s;
    options.background = colors.primary;
    options.foreground = colors.onPrimary;
    options.duration = 2s;
    ui::SnackBar::show(window, texts::savedSuccessfully(l10n), options);
}
