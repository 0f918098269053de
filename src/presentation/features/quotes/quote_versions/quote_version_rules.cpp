/*
 * Holds the rules that the version cards and the comparison table share, so that both show the
 * same figures for the same quote. liveQuoteVersions() filters and sorts the quotes, and
 * referenceQuote() relies on that order when no version is accepted. The sums over line items go
 * through inArea(), where an absent area id means all lines, and amounts are grouped by the keys
 * of bucketOfLineType(). The functions keep no state between calls apart from constant tables.
 */
#include "presentation/features/quotes/quote_versions/quote_version_rules.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/project_types.h"
#include "l10n/texts/quote_approval_sending_lines.h"
#include "l10n/texts/quote_form_list_stage_move.h"

#include <QHash>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

// The card and the table show only groups listed here. A key that bucketOfLineType() returns must
// therefore be in this list, or its amounts would be missing from both, and it needs a branch in
// bucketLabel() to get its own name.
const QStringList kQuoteCostGroups { u"material"_s, u"fabrication"_s, u"edge"_s, u"backsplash"_s,
    u"cutouts"_s, u"installation"_s, u"delivery"_s, u"other"_s };

namespace {

// Works by exclusion: a status other than these three counts as live, including one added to the
// enum later.
bool isLive(const Quote &quote)
{
    return quote.status != QuoteStatus::Superseded && quote.status != QuoteStatus::Rejected
        && quote.status != QuoteStatus::Expired;
}

// A missing date becomes 0, the epoch, which sorts behind every later date.
qint64 versionCreatedMicros(const Quote &quote)
{
    return quote.createdAt ? quote.createdAt->microsecondsSinceEpoch() : 0;
}

// A line without an area id matches only when no area is asked for, so the sums of the single
// areas can be less than the sum over all lines.
bool inArea(const QuoteLineItem &line, const std::optional<QString> &areaId)
{
    return !areaId || line.areaId == areaId;
}

QString areaDisplayName(const std::optional<QString> &name)
{
    const QString trimmed = name.value_or(QString()).trimmed();
    if (trimmed.isEmpty())
        return u"-"_s;
    // Only the first letter changes: "master BATH" becomes "Master BATH".
    return trimmed.left(1).toUpper() + trimmed.mid(1);
}

} // namespace

QList<Quote> liveQuoteVersions(const QList<Quote> &quotes)
{
    QList<Quote> live;
    std::copy_if(quotes.cbegin(), quotes.cend(), std::back_inserter(live), isLive);
    // Acceptance outranks age: an accepted quote from January comes before a sent one from March.
    // The stable sort keeps quotes with equal status and time in their incoming order.
    std::stable_sort(live.begin(), live.end(), [](const Quote &a, const Quote &b) {
        const bool acceptedA = a.status == QuoteStatus::Accepted;
        const bool acceptedB = b.status == QuoteStatus::Accepted;
        if (acceptedA != acceptedB)
            return acceptedA;
        return versionCreatedMicros(a) > versionCreatedMicros(b);
    });
    return live;
}

// The result refers to an element of `versions`, so it is valid only while that list lives and is
// not changed.
const Quote &referenceQuote(const QList<Quote> &versions)
{
    Q_ASSERT(!versions.isEmpty());
    const auto accepted = std::find_if(versions.cbegin(), versions.cend(),
        [](const Quote &quote) { return quote.status == QuoteStatus::Accepted; });
    return accepted != versions.cend() ? *accepted : versions.first();
}

QList<QuoteVersionArea> quoteVersionAreas(const QList<Quote> &versions)
{
    QList<QuoteVersionArea> areas;
    QSet<QString> seen;
    for (const Quote &version : versions) {
        for (const QuoteLineItem &line : version.lineItems) {
            // Identity goes by id alone: two ids with the same name stay two areas, and lines
            // without an id add none.
            if (!line.areaId || seen.contains(*line.areaId))
                continue;
            seen.insert(*line.areaId);
            areas.append({ *line.areaId, areaDisplayName(line.areaName) });
        }
    }
    return areas;
}

QString bucketOfLineType(const std::optional<QString> &type)
{
    // Built once, on the first call. The keys must be in lower case because the type is lowered
    // before the lookup: "Waste" is found as "waste" and gives "material".
    static const QHash<QString, QString> groups {
        { u"material"_s, u"material"_s },
        { u"mitered_material"_s, u"material"_s },
        { u"waste"_s, u"material"_s },
        { u"fabrication"_s, u"fabrication"_s },
        { u"bumpout"_s, u"fabrication"_s },
        { u"corner"_s, u"fabrication"_s },
        { u"mitered"_s, u"fabrication"_s },
        { u"waterfall"_s, u"fabrication"_s },
        { u"waterfall_labor"_s, u"fabrication"_s },
        { u"edge_finish"_s, u"edge"_s },
        { u"appliance_edge"_s, u"edge"_s },
        { u"edge"_s, u"edge"_s },
        { u"edge_flat_rate"_s, u"edge"_s },
        { u"backsplash"_s, u"backsplash"_s },
        { u"cutout"_s, u"cutouts"_s },
        { u"installation"_s, u"installation"_s },
        { u"waterfall_install"_s, u"installation"_s },
        { u"delivery"_s, u"delivery"_s },
    };
    return groups.value(type.value_or(QString()).toLower(), u"other"_s);
}

QString bucketLabel(const AppLocalizations &l10n, const QString &group)
{
    if (group == u"material"_s)
        return texts::material(l10n);
    if (group == u"fabrication"_s)
        return texts::fabrication(l10n);
    if (group == u"edge"_s)
        return texts::edge(l10n);
    if (group == u"backsplash"_s)
        return texts::backsplash(l10n);
    if (group == u"cutouts"_s)
        return texts::cutouts(l10n);
    if (group == u"installation"_s)
        return texts::installation(l10n);
    if (group == u"delivery"_s)
        return texts::delivery(l10n);
    return texts::accountTypeOther(l10n);
}

// For 10 pieces at 50 the gross is 500; a percentage discount of 10 leaves 450, and a fixed one of
// 30 leaves 470. The fixed value comes off once per line, not per piece.
double quoteVersionLineAmount(const QuoteLineItem &line)
{
    const double gross = line.qty * line.unitPrice;
    if (line.discountType == u"percentage"_s)
        return gross * (1 - line.discountValue / 100);
    if (line.discountType == u"fixed"_s)
        return gross - line.discountValue;
    return gross;
}

QMap<QString, double> quoteBreakdown(const Quote &quote, const std::optional<QString> &areaId)
{
    QMap<QString, double> groups;
    for (const QuoteLineItem &line : quote.lineItems) {
        // operator[] starts a new group at 0, so the first line of a group needs no special case.
        if (inArea(line, areaId))
            groups[bucketOfLineType(line.type)] += quoteVersionLineAmount(line);
    }
    return groups;
}

double quoteTotalFor(const Quote &quote, const std::optional<QString> &areaId)
{
    // The whole quote uses its stored total, which is not recomputed from the lines. An area sum
    // has no share of the quote's tax or discount, so the areas need not add up to the total.
    if (!areaId)
        return quote.total;
    double sum = 0;
    for (const QuoteLineItem &line : quote.lineItems) {
        if (inArea(line, areaId))
            sum += quoteVersionLineAmount(line);
    }
    return sum;
}

double quoteSqFt(const Quote &quote, const std::optional<QString> &areaId)
{
    double sum = 0;
    for (const QuoteLineItem &line : quote.lineItems) {
        const QString type = line.type.value_or(QString()).toLower();
        // Narrower than the "material" cost group: waste is left out. Lines of 40 material and 5
        // waste give 40 here, though the cost of both is in the group.
        if (inArea(line, areaId) && (type == u"material"_s || type == u"mitered_material"_s))
            sum += line.qty;
    }
    return sum;
}

QString quoteVersionTitle(const Quote &quote, const QString &fallback)
{
    const QString name = quote.name.value_or(QString()).trimmed();
    if (!name.isEmpty())
        return name;
    const QString number = quote.number.value_or(QString());
    return number.isEmpty() ? fallback : number;
}
