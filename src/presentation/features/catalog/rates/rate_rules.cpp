/*
 * Holds the rules behind the rates pages, apart from any widget: how multipliers are ranked,
 * labelled and turned into prices, how a scope becomes a choice string and back, and how labour
 * kinds, units and changes are expressed. The functions keep no state and depend on their
 * arguments alone, so the tabs and forms can call them in any order.
 */
#include "presentation/features/catalog/rates/rate_rules.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/catalog_quote_changelog_reviews_invitations.h"
#include "l10n/texts/catalog_texts.h"

#include <QLocale>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

using Json = nlohmann::ordered_json;

constexpr double kExampleList = 100;
// The two prefixes must differ, so that a choice string answers to one of the two chosen functions
// at most.
const QString kManufacturerScope = u"m:"_s;
const QString kLineScope = u"l:"_s;

// Gives the id behind the prefix, or nothing if the choice is of another level: "m:12" yields 12
// for the manufacturer prefix and no value for the line prefix.
std::optional<QString> chosenAfter(const QString &choice, const QString &prefix)
{
    if (!choice.startsWith(prefix))
        return std::nullopt;
    return choice.mid(prefix.size());
}

} // namespace

int multiplierRank(const CompanyMultiplier &multiplier)
{
    // The line is tested first, so a multiplier that holds both ids ranks as a line.
    if (multiplier.lineId)
        return 2;
    return multiplier.manufacturerId ? 1 : 0;
}

QList<CompanyMultiplier> byScope(QList<CompanyMultiplier> multipliers)
{
    // Ranks run from the company default at 0 to lines at 2. The sort is stable, so multipliers of
    // equal rank keep the order they came in.
    std::ranges::stable_sort(multipliers, {}, multiplierRank);
    return multipliers;
}

WorkedExample workedExample(const CompanyMultiplier &multiplier)
{
    // A missing cost multiplier counts as 1, which leaves the cost at the list price.
    const double cost = kExampleList * multiplier.costMultiplier.value_or(1);
    // The markup applies to the cost, not to the list price: 0.4 and 1.5 give a cost of 40 and a
    // sell price of 60. Without a markup the sell price is the list price, 100.
    const double sell = multiplier.sellMarkup ? cost * *multiplier.sellMarkup : kExampleList;
    return { kExampleList, cost, sell };
}

QString multiplierScopeLabel(const AppLocalizations &l10n, const CompanyMultiplier &multiplier)
{
    if (multiplier.line) {
        const QString maker = multiplier.manufacturer ? multiplier.manufacturer->name : QString();
        return texts::catalogQuoteLine(l10n) + u": "_s + maker + u" · "_s + multiplier.line->name;
    }
    if (multiplier.manufacturer)
        return multiplier.manufacturer->name;
    return texts::catCompanyDefault(l10n);
}

QString multiplierScopeChoice(const CompanyMultiplier &multiplier)
{
    // Tests the ids in the same order as multiplierRank, so the choice and the rank always name
    // the same level.
    if (multiplier.lineId)
        return kLineScope + *multiplier.lineId;
    if (multiplier.manufacturerId)
        return kManufacturerScope + *multiplier.manufacturerId;
    return {};
}

std::optional<QString> chosenManufacturer(const QString &choice)
{
    return chosenAfter(choice, kManufacturerScope);
}

std::optional<QString> chosenLine(const QString &choice)
{
    return chosenAfter(choice, kLineScope);
}

const QStringList &laborKinds()
{
    // The order is the order of the form's list, and the first entry is the kind a new rate starts
    // with.
    static const QStringList kinds { u"per_lf_base"_s, u"per_lf_wall"_s, u"per_tall"_s,
        u"per_box"_s, u"crown"_s, u"filler"_s, u"demo"_s, u"haul"_s, u"custom"_s };
    return kinds;
}

QString laborKindName(const AppLocalizations &l10n, const QString &kind, bool metric)
{
    if (metric && kind.startsWith(u"per_lf"_s))
        return texts::catLaborKindPerMeter(l10n, kind);
    return texts::catLaborKind(l10n, kind);
}

QString laborUnitSuffix(const QString &unit, bool metric)
{
    // Changes the caption only; the stored codes stay lf and sqft. "each" and unknown units pass
    // through unchanged.
    if (metric && unit == u"lf"_s)
        return u"m"_s;
    if (metric && unit == u"sqft"_s)
        return u"m²"_s;
    return unit;
}

QStringList laborUnitNames(const AppLocalizations &l10n, bool metric)
{
    // Both lists run length, each, area, matching kLaborUnits in the form, which maps a segment's
    // index to its code.
    if (metric)
        return { texts::catUnitLinearMeter(l10n), texts::catUnitEach(l10n),
            texts::catUnitSquareMeter(l10n) };
    return { texts::catUnitLf(l10n), texts::catUnitEach(l10n), texts::catUnitSqft(l10n) };
}

QString unitForLaborKind(const QString &kind)
{
    // The prefix covers both per_lf_base and per_lf_wall; crown is the one other kind measured by
    // length.
    return kind.startsWith(u"per_lf"_s) || kind == u"crown"_s ? u"lf"_s : u"each"_s;
}

nlohmann::ordered_json laborRateBody(
    const LaborRateInput &input, const std::optional<LaborRate> &current)
{
    const QString name = input.name.trimmed();
    Json body = Json::object();
    // Without a current rate every field is written. With one, a field is written only if it
    // differs, so changing just the price from 10 to 12 sends only the rate.
    if (!current || current->name != name)
        body["name"] = name.toStdString();
    if (!current || current->kind != input.kind)
        body["kind"] = input.kind.toStdString();
    if (!current || current->unit != input.unit)
        body["unit"] = input.unit.toStdString();
    // A stored rate without a price differs from any number, 0 included, so the field is then
    // sent.
    if (!current || current->rate != input.rate)
        body["rate"] = input.rate;
    if (!current || current->isTaxable != input.taxable)
        body["is_taxable"] = input.taxable;
    return body;
}

QString rateNumberText(const AppLocalizations &l10n, double value)
{
    QLocale locale(l10n.languageCode() + u'_' + l10n.countryCode());
    // Group separators are left out to keep the text plain for editing, and the shortest form adds
    // no padding zeros: 1234.5 reads "1234.5" in US English and "1234,5" in German.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', QLocale::FloatingPointShortest);
}
