/*
 * Turns one payment row into the look of its card, headed by the customer instead of a document
 * number, with the amount in green.
 */
#include "presentation/features/integrations/quickbooks/browse/cards/browse_card_look.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/quickbooks_connection_sync.h"

using namespace Qt::StringLiterals;

BrowseCardLook paymentCardLook(
    const BrowseRow &row, const browsevalues::Formats &formats, const AppLocalizations &l10n)
{
    BrowseCardLook look;
    look.icon = u"payment"_s;
    look.iconTone = BrowseTone::green;
    look.title = browsecard::nameOr(l10n, row, "customerName");
    // Date, method and reference are each optional and add a line of their own, so a row with none
    // of them leaves the card with no lines.
    if (browsecard::has(row, "txnDate"))
        look.lines.append({ browsecard::date(formats, row, "txnDate"), BrowseTone::grey });
    if (browsecard::has(row, "paymentMethod"))
        look.lines.append({ browsevalues::textOf(row, "paymentMethod"), BrowseTone::grey });
    if (browsecard::has(row, "paymentRefNum"))
        look.lines.append({ texts::refNumber(l10n, browsevalues::textOf(row, "paymentRefNum")),
            BrowseTone::grey });
    look.trailing.append(
        { browsecard::money(formats, row, "totalAmount"), BrowseTone::green, true });
    look.actions = { BrowseCardAction::linkPayment };
    return look;
}
