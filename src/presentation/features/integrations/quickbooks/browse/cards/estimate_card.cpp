/*
 * Turns one estimate row into the look of its card: the status picks a single tone for icon and
 * badge, and lines whose fields are missing are left out.
 */
#include "presentation/features/integrations/quickbooks/browse/cards/browse_card_look.h"

using namespace Qt::StringLiterals;

namespace {

BrowseTone estimateStatusTone(const QString &status)
{
    // The match is exact and case-sensitive, so "accepted" falls through to blue, as does
    // "Pending".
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
    // A row without a status reads "PENDING" on a blue badge.
    const QString status
        = browsecard::has(row, "status") ? browsevalues::textOf(row, "status") : u"Pending"_s;
    const BrowseTone tone = estimateStatusTone(status);
    BrowseCardLook look;
    look.icon = u"description"_s;
    look.iconTone = tone;
    look.title = browsecard::numberLabel(row);
    look.badge = BrowseCardText { status.toUpper(), tone };
    look.lines.append({ browsevalues::textOf(row, "customerName") });
    QString dates = browsecard::date(formats, row, "txnDate");
    // With both dates the line reads like "<txn date> • Exp: <expiry date>"; without an expiry no
    // separator is added.
    if (browsecard::has(row, "expirationDate"))
        dates += u" • Exp: "_s + browsecard::date(formats, row, "expirationDate");
    if (!dates.isEmpty())
        look.lines.append({ dates, BrowseTone::grey });
    if (const auto count = browsecard::lineCountText(row))
        look.lines.append({ *count, BrowseTone::grey });
    look.trailing.append(
        { browsecard::money(formats, row, "totalAmount"), BrowseTone::text, true });
    look.actions = { BrowseCardAction::linkEstimate };
    return look;
}
