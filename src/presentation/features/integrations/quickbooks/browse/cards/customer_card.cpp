/*
 * Builds the look of a customer's card from one row, without creating widgets. Two facts steer it:
 * whether `linkedClientId` holds a value and whether `active` is true. Both shape the mark and the
 * chip, while the link alone picks the actions. Detail lines are added in a fixed order where the
 * row has them; balance and id are added in every case.
 */
#include "presentation/features/integrations/quickbooks/browse/cards/browse_card_look.h"

#include "l10n/app_localizations.h"

using namespace Qt::StringLiterals;

BrowseCardLook customerCardLook(
    const BrowseRow &row, const browsevalues::Formats &formats, const AppLocalizations &l10n)
{
    const bool linked = browsecard::has(row, "linkedClientId");
    const bool active = browsecard::isTrue(row, "active");
    BrowseCardLook look;
    look.icon = linked ? u"check_circle"_s : u"person"_s;
    // A link outranks inactivity: a linked but inactive customer still gets the green, tinted
    // mark.
    look.iconTone = linked || active ? BrowseTone::green : BrowseTone::grey;
    look.tinted = linked || active;
    look.title = browsecard::nameOr(l10n, row, "name");
    look.chip = browsecard::stateChip(l10n, linked, active);

    const QString name = browsevalues::textOf(row, "name");
    // A company equal to the name is left out, so the card does not say it twice.
    if (browsecard::has(row, "company") && browsevalues::textOf(row, "company") != name)
        look.lines.append({ browsevalues::textOf(row, "company") });
    for (const char *key : { "email", "phone" })
        if (browsecard::has(row, key))
            look.lines.append({ browsevalues::textOf(row, key), BrowseTone::grey });
    if (const QString place = browsecard::cityAndState(row); !place.isEmpty())
        look.lines.append({ place, BrowseTone::grey });
    if (linked && browsecard::has(row, "clientName"))
        look.lines.append({ u"→ "_s + browsevalues::textOf(row, "clientName"), BrowseTone::green });

    // A balance of 120 is amber; 0, a missing one or a credit of -5 is green.
    look.trailing.append({ browsecard::money(formats, row, "balance"),
        browsecard::isPositive(row, "balance") ? BrowseTone::amber : BrowseTone::green, true });
    look.trailing.append({ u"QB #"_s + browsevalues::textOf(row, "id"), BrowseTone::grey });
    look.actions = linked
        ? QList { BrowseCardAction::viewClient, BrowseCardAction::unlinkCustomer }
        : QList { BrowseCardAction::importCustomer, BrowseCardAction::linkCustomer };
    return look;
}
