/*
 * Turns one vendor row into the look of its card: whether it is linked to a supplier and whether
 * it is active set the icon, tone and chip, and the contact fields that are present follow as
 * lines.
 */
#include "presentation/features/integrations/quickbooks/browse/cards/browse_card_look.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/quickbooks_connection_sync.h"

using namespace Qt::StringLiterals;

BrowseCardLook vendorCardLook(
    const BrowseRow &row, const browsevalues::Formats &formats, const AppLocalizations &l10n)
{
    const bool linked = browsecard::has(row, "linkedSupplierId");
    const bool active = browsecard::isTrue(row, "active");
    BrowseCardLook look;
    look.icon = linked ? u"check_circle"_s : u"store"_s;
    // Linked outranks active: a linked but inactive vendor is still green, and grey is left for
    // one that is neither.
    look.iconTone = linked ? BrowseTone::green : active ? BrowseTone::gold : BrowseTone::grey;
    look.tinted = linked || active;
    look.title = browsecard::nameOr(l10n, row, "name");
    look.chip = browsecard::stateChip(l10n, linked, active);

    const QString company = browsevalues::textOf(row, "company");
    // A company equal to the name would repeat the title. The comparison is exact, so a difference
    // in case alone still adds the line.
    if (!company.isEmpty() && company != browsevalues::textOf(row, "name"))
        look.lines.append({ company });
    for (const char *key : { "email", "phone", "address" })
        if (browsecard::has(row, key))
            look.lines.append({ browsevalues::textOf(row, key), BrowseTone::grey });
    if (const QString place = browsecard::cityAndState(row); !place.isEmpty())
        look.lines.append({ place, BrowseTone::grey });
    if (browsecard::has(row, "website"))
        look.lines.append({ browsevalues::textOf(row, "website"), BrowseTone::primary });
    if (browsecard::has(row, "acctNum"))
        look.lines.append(
            { texts::acctNumber(l10n, browsevalues::textOf(row, "acctNum")), BrowseTone::grey });
    // The supplier's name counts only together with the link id; a name without the id is not
    // shown.
    if (linked && browsecard::has(row, "supplierName"))
        look.lines.append(
            { u"→ "_s + browsevalues::textOf(row, "supplierName"), BrowseTone::green });

    // Amber marks a balance above zero; any other balance keeps the plain text tone.
    look.trailing.append({ browsecard::money(formats, row, "balance"),
        browsecard::isPositive(row, "balance") ? BrowseTone::amber : BrowseTone::text, true });
    look.trailing.append({ u"QB #"_s + browsevalues::textOf(row, "id"), BrowseTone::grey });
    if (browsecard::has(row, "term"))
        look.trailing.append({ browsevalues::textOf(row, "term"), BrowseTone::grey });
    return look;
}
