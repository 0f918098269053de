/*
 * Maps an order's QuickBooks status to what the menu entry does and to the content of the export
 * dialog. Both functions depend on their arguments alone and change nothing.
 */
#include "presentation/features/orders/order_page/order_quickbooks_rules.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/order_screens_quote_link.h"
#include "l10n/texts/permissions_roles_stages.h"

using namespace Qt::StringLiterals;

QuickBooksMenuStep quickBooksMenuStep(QuickBooksStatus status)
{
    switch (status) {
    case QuickBooksStatus::Exported:
        return QuickBooksMenuStep::TellExported;
    case QuickBooksStatus::Disabled:
        return QuickBooksMenuStep::TellDisabled;
    // A first export and a failed one both lead to the dialog, where quickBooksDialogMode() tells
    // them apart.
    case QuickBooksStatus::NotExported:
    case QuickBooksStatus::NeedsAttention:
        break;
    }
    return QuickBooksMenuStep::OpenDialog;
}

QuickBooksDialogMode quickBooksDialogMode(const Order &order, const AppLocalizations &l10n)
{
    QuickBooksDialogMode mode;
    // NeedsAttention alone makes a retry; any other status gets the first-export wording.
    mode.retry = order.quickbooksStatus == QuickBooksStatus::NeedsAttention;
    if (mode.retry) {
        mode.icon = u"refresh"_s;
        mode.title = texts::tryAgainExport(l10n);
        mode.question = texts::wantToRetryExportToQuickBooks(l10n);
        mode.confirm = texts::tryAgainExport(l10n);
        // A missing or empty error leaves previousError empty. The retry also leaves offersDisable
        // false.
        if (order.quickbooksError && !order.quickbooksError->isEmpty())
            mode.previousError = texts::previousError(l10n, *order.quickbooksError);
        return mode;
    }
    mode.icon = u"cloud_upload"_s;
    mode.title = texts::exportToQuickBooksTitle(l10n);
    mode.question = texts::wantToExportToQuickBooks(l10n);
    mode.confirm = texts::export_(l10n);
    mode.offersDisable = true;
    return mode;
}
