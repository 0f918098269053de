/*
 * Builds the update button of the settings home, with the platform chosen at compile time; outside
 * Windows a click only shows a notice.
 */
#include "presentation/features/settings/home/system_updates_button.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/quote_pdf_settings_hub.h"
#include "l10n/texts/settings_home_dashboard.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/shell/check_for_updates_button.h"

using namespace Qt::StringLiterals;

// The caption comes from the parent's texts, since this widget is not yet constructed when its
// base needs it.
SystemUpdatesButton::SystemUpdatesButton(QWidget *parent)
    : ui::Button(texts::checkForUpdates(pageTexts(parent)), Variant::Text, parent)
{
    setObjectName(u"checkForUpdatesButton"_s);
    setIconName(u"system_update"_s);
    connect(this, &ui::Button::clicked, this, [this] {
        SnackBarHelper::showInfo(this, texts::updatesFromSystemPackages(pageTexts(this)));
    });
}

QWidget *makeUpdatesButton(state::Scope &scope)
{
#ifdef Q_OS_WIN
    return new CheckForUpdatesButton(scope);
#else
    Q_UNUSED(scope);
    return new SystemUpdatesButton;
#endif
}
