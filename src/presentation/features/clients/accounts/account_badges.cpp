/*
 * Builds the badges for an account's type and status. Each goes through badge(), which hands the
 * label and two colours to a StatusBadge, and then gets an object name of its own.
 */
#include "presentation/features/clients/accounts/account_badges.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/common_labels.h"
#include "presentation/common/accounts/account_type_label.h"
#include "presentation/common/widgets/status/status_badge.h"

#include "ui/theme.h"

using namespace Qt::StringLiterals;

namespace {

constexpr qreal kActiveBackgroundOpacity = 0.12;

// The badge has no parent yet: the caller must place it in a layout, give it a parent or delete
// it.
QWidget *badge(const QString &label, const QColor &background, const QColor &foreground)
{
    StatusBadgeOptions options;
    options.label = label;
    options.backgroundColor = background;
    options.foregroundColor = foreground;
    return new StatusBadge(options);
}

} // namespace

QWidget *accountTypeBadge(const AppLocalizations &l10n, const QString &slug)
{
    const ui::Theme &theme = ui::theme();
    QWidget *shown = badge(accountTypeLabel(l10n, slug), theme.colors.secondaryContainer,
        theme.colors.onSecondaryContainer);
    shown->setObjectName(u"accountTypeBadge"_s);
    return shown;
}

QWidget *accountInactiveBadge(const AppLocalizations &l10n)
{
    const ui::Theme &theme = ui::theme();
    QWidget *shown
        = badge(texts::inactive(l10n), theme.colors.errorContainer, theme.colors.onErrorContainer);
    shown->setObjectName(u"accountInactiveBadge"_s);
    return shown;
}

QWidget *accountStatusBadge(const AppLocalizations &l10n, const QString &status)
{
    // The match is exact, so "Active" or an empty status also gives the inactive badge.
    if (status != u"active"_s)
        return accountInactiveBadge(l10n);
    // Uses fixed greens, not theme roles as the other badges do, with the fill at 12 % opacity.
    QWidget *shown = badge(texts::active(l10n),
        ui::withAlpha(argb(fixedcolors::kGreen500), kActiveBackgroundOpacity),
        argb(fixedcolors::kGreen700));
    shown->setObjectName(u"accountActiveBadge"_s);
    return shown;
}
