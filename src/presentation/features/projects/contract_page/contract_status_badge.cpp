/*
 * Turns a contract's status string into a coloured badge. contractBadgeLook picks a label and a
 * single colour, and contractStatusBadge derives background and border from that colour by opacity
 * alone.
 */
#include "presentation/features/projects/contract_page/contract_status_badge.h"

#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/contracts_projects_quote_page.h"
#include "l10n/texts/support_field_workflow_workspace.h"
#include "presentation/common/widgets/status/status_badge.h"

#include "ui/theme.h"

using namespace Qt::StringLiterals;

namespace {

struct ContractBadgeLook {
    QString label;
    QColor color;
};

// The match is exact and case-sensitive, so "Sent" is not "sent" and reaches the last return,
// where the raw string becomes the untranslated label.
ContractBadgeLook contractBadgeLook(const QString &status, const AppLocalizations &l10n)
{
    using namespace fixedcolors;
    const ui::Theme &theme = ui::theme();
    if (status == u"draft")
        return { texts::statusDraft(l10n), theme.colors.onSurfaceVariant };
    if (status == u"sent")
        return { texts::sent(l10n), QColor::fromRgba(kBlue500) };
    if (status == u"viewed")
        return { texts::viewed(l10n), QColor::fromRgba(kOrange500) };
    if (status == u"signed")
        return { texts::signed_(l10n), QColor::fromRgba(kGreen500) };
    if (status == u"expired")
        return { texts::expired(l10n), theme.colors.error };
    return { status, theme.colors.onSurfaceVariant };
}

QColor badgeTint(QColor color, qreal alpha)
{
    color.setAlphaF(alpha);
    return color;
}

} // namespace

StatusBadge *contractStatusBadge(const QString &status, const AppLocalizations &l10n)
{
    const ContractBadgeLook look = contractBadgeLook(status, l10n);
    // Created without a parent: the caller has to put it into a layout or otherwise own it.
    auto *badge = new StatusBadge({ .label = look.label,
        .uppercase = true,
        .backgroundColor = badgeTint(look.color, 0.1),
        .foregroundColor = look.color,
        .borderColor = badgeTint(look.color, 0.3) });
    badge->setObjectName(u"contractStatusBadge"_s);
    return badge;
}
