/*
 * Turns one product or service row into the look of its card, with descriptive facts as lines and
 * price, stock and cost as trailing texts; it sets no actions.
 */
#include "presentation/features/integrations/quickbooks/browse/cards/browse_card_look.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/quickbooks_connection_sync.h"

using namespace Qt::StringLiterals;

BrowseCardLook itemCardLook(
    const BrowseRow &row, const browsevalues::Formats &formats, const AppLocalizations &l10n)
{
    BrowseCardLook look;
    look.icon = u"inventory_2"_s;
    look.iconTone = BrowseTone::primary;
    look.title = browsecard::nameOr(l10n, row, "name");
    // The second argument is the linked state, which the vendor card fills from its row; an item
    // passes false, so only "active" varies its chip.
    look.chip = browsecard::stateChip(l10n, false, browsecard::isTrue(row, "active"));
    look.badge = BrowseCardText { browsecard::has(row, "type") ? browsevalues::textOf(row, "type")
                                                               : u"N/A"_s,
        BrowseTone::primary };
    if (browsecard::has(row, "description"))
        look.lines.append({ browsevalues::textOf(row, "description"), BrowseTone::grey });
    // Collected first and joined after, so the separator stands only between facts: an SKU alone
    // gives "SKU: A-1" with no bullet.
    QStringList facts;
    if (browsecard::has(row, "sku"))
        facts.append(u"SKU: "_s + browsevalues::textOf(row, "sku"));
    if (browsecard::isTrue(row, "taxable"))
        facts.append(texts::taxable(l10n));
    if (!facts.isEmpty())
        look.lines.append({ facts.join(u" • "_s), BrowseTone::grey });

    look.trailing.append({ browsecard::money(formats, row, "unitPrice"), BrowseTone::text, true });
    if (browsecard::has(row, "qtyOnHand"))
        look.trailing.append({ texts::qtyWithValue(l10n, browsevalues::textOf(row, "qtyOnHand")) });
    // Unlike the quantity, which only has to be present, the cost must be above zero to be shown.
    if (browsecard::isPositive(row, "purchaseCost"))
        look.trailing.append(
            { texts::costWithValue(l10n, browsecard::money(formats, row, "purchaseCost")),
                BrowseTone::grey });
    return look;
}
