/*
 * Maps a commission's status, types and recipient to what the user sees: actions, colours, words
 * and icon names. The functions keep no state between calls. `commissionStatusBadge` joins the
 * label and the colour into a widget, while the details sheet turns the list from
 * `commissionSheetButtons` into buttons, so the order chosen here is the order on screen.
 */
#include "presentation/features/billing/commissions/commission_looks.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/commission_report_payment_plan.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_labels.h"
#include "presentation/common/widgets/status/status_badge.h"

using namespace Qt::StringLiterals;

QList<CommissionSheetButton> commissionSheetButtons(CommissionPayableStatus status, bool mayManage)
{
    using B = CommissionSheetButton;
    // The right is checked before the status, so no state can offer an action without it.
    if (!mayManage)
        return {};
    // Approval has to come before payment, and cancelling ends once part is paid: a `Partial`
    // commission can still be marked as paid but no longer cancelled. Deleting is offered in each
    // state.
    switch (status) {
    case CommissionPayableStatus::Pending:
        return { B::approve, B::cancel, B::deleteOutlined };
    case CommissionPayableStatus::Approved:
        return { B::markPaid, B::cancel, B::deleteOutlined };
    case CommissionPayableStatus::Partial:
        return { B::markPaid, B::deleteOutlined };
    case CommissionPayableStatus::Paid:
        return { B::deleteOutlined };
    case CommissionPayableStatus::Cancelled:
        // Deleting is the only action left here, so it takes the filled button instead of the
        // outlined one that stands below others.
        return { B::deleteFilled };
    }
    // Reached only by a value outside the named states. With no `default` in the switch, a
    // compiler's switch warning can point out a newly added status.
    return {};
}

QColor commissionStatusColor(CommissionPayableStatus status)
{
    switch (status) {
    case CommissionPayableStatus::Approved:
        return argb(fixedcolors::kBlue500);
    case CommissionPayableStatus::Paid:
        return argb(fixedcolors::kForest);
    case CommissionPayableStatus::Cancelled:
        return argb(fixedcolors::kBrick);
    // Both share the colour below with any value outside the enum.
    case CommissionPayableStatus::Pending:
    case CommissionPayableStatus::Partial:
        break;
    }
    return argb(fixedcolors::kUmber);
}

QString commissionStatusLabel(const CommissionPayable &commission, const AppLocalizations &l10n)
{
    // An empty label counts as none, so the status's own word is used instead of a blank badge.
    // The colour follows the status even when the backend's label is shown.
    if (commission.statusLabel && !commission.statusLabel->isEmpty())
        return *commission.statusLabel;
    switch (commission.status) {
    case CommissionPayableStatus::Pending:
        return texts::pending(l10n);
    case CommissionPayableStatus::Approved:
        return texts::commissionStatusApproved(l10n);
    case CommissionPayableStatus::Paid:
        return texts::commissionPaid(l10n);
    case CommissionPayableStatus::Partial:
        return texts::commissionStatusPartial(l10n);
    case CommissionPayableStatus::Cancelled:
        return texts::commissionStatusCancelled(l10n);
    }
    return {};
}

QString commissionKindLabel(CommissionType type, const AppLocalizations &l10n)
{
    // Only `Inclusive` is tested; a further type would take the deductive word as well.
    return type == CommissionType::Inclusive ? texts::commissionKindInclusive(l10n)
                                             : texts::commissionKindDeductive(l10n);
}

QString commissionRateLabel(CommissionRateType type, const AppLocalizations &l10n)
{
    switch (type) {
    case CommissionRateType::Percentage:
        return texts::percentage(l10n);
    case CommissionRateType::Fixed:
        return texts::commissionRateFixed(l10n);
    case CommissionRateType::Both:
        return texts::commissionRateCombined(l10n);
    }
    return {};
}

QWidget *commissionStatusBadge(const CommissionPayable &commission, const AppLocalizations &l10n)
{
    StatusBadgeOptions options;
    options.label = commissionStatusLabel(commission, l10n);
    options.color = commissionStatusColor(commission.status);
    // The badge is created without a parent, so the caller has to place it in a layout or
    // otherwise take it over.
    auto *badge = new StatusBadge(std::move(options));
    badge->setObjectName(u"commissionStatusBadge"_s);
    return badge;
}

QString recipientIconName(const CommissionPayable &commission)
{
    // The comparison is exact and case-sensitive: "client" gives the shop, while any other text,
    // an empty one included, gives the person.
    return commission.recipientType == u"client"_s ? u"store"_s : u"person"_s;
}
