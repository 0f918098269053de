/*
 * Turns one invoice row into the look of its card, where being paid or not decides the icon, the
 * tone and whether the open balance is shown.
 */
#include "presentation/features/integrations/quickbooks/browse/cards/browse_card_look.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/quickbooks_connection_sync.h"

using namespace Qt::StringLiterals;

BrowseCardLook invoiceCardLook(
    const BrowseRow &row, const browsevalues::Formats &formats, const AppLocalizations &l10n)
{
    // QuickBooks' own word, as it writes it: "paid" in lower case is some other status.
    const bool paid = browsevalues::textOf(row, "status") == u"Paid";
    const BrowseTone tone = paid ? BrowseTone::green : BrowseTone::amber;
    BrowseCardLook look;
    look.icon = paid ? u"check_circle"_s : u"receipt"_s;
    look.iconTone = tone;
    look.title = browsecard::numberLabel(row);
    // Upper-cased for show only: "Paid" and "paid" both read "PAID", but the second keeps the
    // amber tone.
    look.badge = BrowseCardText { browsevalues::textOf(row, "status").toUpper(), tone };
    look.lines.append({ browsevalues::textOf(row, "customerName") });

    QString dates = browsecard::date(formats, row, "txnDate");
    // The arrow needs both dates, so a row with only a due date does not start with a dangling
    // arrow.
    if (browsecard::has(row, "txnDate") && browsecard::has(row, "dueDate"))
        dates += u" → "_s;
    if (browsecard::has(row, "dueDate"))
        dates += texts::dueWithDate(l10n, browsecard::date(formats, row, "dueDate"));
    if (!dates.isEmpty())
        look.lines.append({ dates, BrowseTone::grey });
    if (const auto count = browsecard::lineCountText(row))
        look.lines.append({ *count, BrowseTone::grey });

    look.trailing.append(
        { browsecard::money(formats, row, "totalAmount"), BrowseTone::text, true });
    // The balance is a second trailing text under the total, in the same amber as the badge of an
    // unpaid invoice.
    if (!paid)
        look.trailing.append(
            { texts::dueWithAmount(l10n, browsecard::money(formats, row, "balance")),
                BrowseTone::amber });
    look.actions = { BrowseCardAction::linkInvoice };
    return look;
}
