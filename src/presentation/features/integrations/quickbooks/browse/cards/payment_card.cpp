#include "presentation/features/integrations/quickbooks/browse/cards/browse_card_look.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/quickbooks_connection_sync.h"

using namespace Qt::StringLiterals;
using namespace browsecard;

BrowseCardLook paymentCardLook(
    const BrowseRow &row, const browsevalues::Formats &formats, const AppLocalizations &l10n)
{
    BrowseCardLook look;
    look.icon = u"payment"_s;
    look.iconTone = BrowseTone::green;
    look.title = nameOr(l10n, row, "customerName");
    if (has(row, "txnDate"))
        look.lines.append({ date(formats, row, "txnDate"), BrowseTone::grey });
    if (has(row, "paymentMethod"))
        look.lines.append({ browsevalues::textOf(row, "paymentMethod"), BrowseTone::grey });
    if (has(row, "paymentRefNum"))
        look.lines.append({ texts::refNumber(l10n, browsevalues::textOf(row, "paymentRefNum")),
            BrowseTone::grey });
    look.trailing.append({ money(formats, row, "totalAmount"), BrowseTone::green, true });
    look.actions = { BrowseCardAction::linkPayment };
    return look;
}
