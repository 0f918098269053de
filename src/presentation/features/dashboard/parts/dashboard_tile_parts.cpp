/*
 * Supplies what dashboard list tiles share: a themed text label and the format for money amounts.
 */
#include "presentation/features/dashboard/parts/dashboard_tile_parts.h"

#include "core/constants/localization_constants.h"
#include "l10n/app_localizations.h"
#include "presentation/common/settings/user_settings_provider.h"

#include "ui/theme.h"

#include <QLabel>

QLabel *dashboardTileLine(const QString &text, bool bold)
{
    auto *label = new QLabel(text);
    // Plain text keeps a name that contains markup characters from being rendered as rich text.
    label->setTextFormat(Qt::PlainText);
    QFont font = ui::theme().font(ui::theme().text.bodyMedium);
    font.setBold(bold);
    label->setFont(font);
    return label;
}

CurrencyFormatContext dashboardMoneyFormat(state::Scope &scope, const AppLocalizations &l10n)
{
    const auto settings = scope.read(userSettingsProvider);
    // Without loaded settings the format is resolved from the page's language alone.
    return CurrencyFormatter::resolve(LocaleCode::parse(l10n.languageCode()),
        settings.hasValue() ? std::optional(settings.value()) : std::nullopt);
}
