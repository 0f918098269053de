#include "presentation/features/integrations/quickbooks/browse/cards/browse_card_look.h"

using namespace Qt::StringLiterals;
using namespace browsecard;

namespace {

BrowseTone estimateStatusTone(const QString &status)
{
    if (status == u"Accepted")
        return BrowseTone::green;
    if (status == u"Closed")
        return BrowseTone::grey;
    if (status == u"Rejected")
        return BrowseTone::red;
    return BrowseTone::blue;
}

} // namespace

BrowseCardLook estimateCardLook(
    const BrowseRow &row, const browsevalues::Formats &formats, const AppLocalizations &)
{
    const QString status = has(row, "status") ? browsevalues::textOf(row, "status") : u"Pending"_s;
    const BrowseTone tone = estimateStatusTone(status);
    BrowseCardLook look;
    look.icon = u"description"_s;
    look.iconTone = tone;
    look.title = numberLabel(row);
    look.badge = BrowseCardText { status.toUpper(), tone };
    look.lines.append({ browsevalues::textOf(row, "customerName") });
    QString dates = date(formats, row, "txnDate");
    if (has(row, "expirationDate"))
        dates += u" • Exp: "_s + date(formats, row, "expirationDate");
    if (!dates.isEmpty())
        look.lines.append({ dates, BrowseTone::grey });
    if (const auto count = lineCountText(row))
        look.lines.append({ *count, BrowseTone::grey });
    look.trailing.append({ money(formats, row, "totalAmount"), BrowseTone::text, true });
    look.actions = { BrowseCardAction::linkEstimate };
    return look;
}
