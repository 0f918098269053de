/*
 * Turns a stored quote line into the texts of the editor's fields and back, and works out the
 * line's amounts from those texts. fromItem() fills the line and, where the user's measuring
 * system calls for another unit, show() rewrites quantity and price; stored() takes that
 * conversion back for toJson(). The same metric flag therefore has to be used in both directions.
 * Amounts are parsed and calculated anew at each call, so they follow the texts as they are typed.
 */
#include "presentation/features/quotes/quote_form/quote_editor_line.h"

#include "core/utils/json/json_io.h"
#include "core/utils/numbers/decimal_round.h"
#include "core/utils/numbers/number_text.h"
#include "data/models/quotes/quote_line_item.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/project_types.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "presentation/common/quotes/quote_line_units.h"
#include "presentation/common/widgets/fields/currency_input_formatter.h"
#include "presentation/features/quotes/quote_form/quote_line_fields.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

// The order has to match the TaxCategory enumerators, since both conversions below cast between an
// enumerator and its position here. The names also go into the stored JSON, so changing one makes
// older lines read as "other".
constexpr std::array<const char *, 6> kCategoryNames { "material", "labor", "installation",
    "fabrication", "delivery", "other" };

double lineNumberOr(const QString &text, double fallback)
{
    return numbertext::parseReal(text).value_or(fallback);
}

} // namespace

QString taxCategoryName(TaxCategory category)
{
    return QString::fromLatin1(kCategoryNames.at(static_cast<std::size_t>(category)));
}

// The match is exact and minds capitals: "labor" gives labor, while "Labor", an unknown name or no
// name gives other.
TaxCategory parseTaxCategory(const std::optional<QString> &name)
{
    if (!name)
        return TaxCategory::other;
    for (std::size_t i = 0; i < kCategoryNames.size(); ++i) {
        if (*name == QLatin1StringView(kCategoryNames.at(i)))
            return static_cast<TaxCategory>(i);
    }
    return TaxCategory::other;
}

QString taxCategoryLabel(TaxCategory category, const AppLocalizations &l10n)
{
    switch (category) {
    case TaxCategory::material:
        return texts::material(l10n);
    case TaxCategory::labor:
        return texts::labor(l10n);
    case TaxCategory::installation:
        return texts::installation(l10n);
    case TaxCategory::fabrication:
        return texts::fabrication(l10n);
    case TaxCategory::delivery:
        return texts::delivery(l10n);
    case TaxCategory::other:
        break;
    }
    return texts::accountTypeOther(l10n);
}

QString taxCategoryIcon(TaxCategory category)
{
    switch (category) {
    case TaxCategory::material:
        return u"layers"_s;
    case TaxCategory::labor:
        return u"handyman"_s;
    case TaxCategory::installation:
        return u"build"_s;
    case TaxCategory::fabrication:
        return u"construction"_s;
    case TaxCategory::delivery:
        return u"local_shipping"_s;
    case TaxCategory::other:
        break;
    }
    return u"keyboard_control"_s;
}

QuoteEditorLine QuoteEditorLine::fromItem(
    const QuoteLineItem &item, const QString &currency, bool metric)
{
    QuoteEditorLine line;
    line.typeText = item.type.value_or(QString());
    line.nameText = item.name;
    line.qtyText = formatEditorQty(item.qty);
    // Written with the unit price's own number of decimals; baseAmount() parses with the same
    // constant, and the two have to agree.
    line.unitPriceText = CurrencyInputFormatter::format(
        currency, item.unitPrice, CurrencyInputFormatter::kUnitPriceDecimals);
    line.discountValueText = jsonio::realText(item.discountValue);
    line.discountType = item.discountType;
    line.taxCategory = parseTaxCategory(item.taxCategory);
    line.isTaxable = item.isTaxable;
    line.taxRate = item.taxRate;
    line.rateKept = true;
    line.unit = item.unit;
    line.hiddenOnQuote = item.hiddenOnQuote;
    line.areaName = item.areaName;
    line.areaId = item.areaId;
    line.areaUnits = item.areaUnits;
    line.allowDiscount = item.allowDiscount;
    line.editablePriceOnQuote = item.editablePriceOnQuote;
    // The texts so far hold the stored numbers. They are rewritten only when the factor is not 1,
    // and from the item's numbers rather than the texts, so no rounding from formatting gets in.
    // savedUnit() depends on unit and typeText, which is why this comes after them.
    if (quoteLineUnitFactor(line.savedUnit(), metric) != 1)
        line.show(currency, metric, item.qty, item.unitPrice);
    return line;
}

double QuoteEditorLine::baseAmount() const
{
    // An empty or unreadable quantity counts as 0 here, so a line being typed has no amount yet.
    return lineNumberOr(qtyText, 0)
        * CurrencyInputFormatter::parse(unitPriceText, CurrencyInputFormatter::kUnitPriceDecimals);
}

double QuoteEditorLine::lineTotal() const
{
    return amounts().total;
}

double QuoteEditorLine::taxAmount() const
{
    return amounts().tax;
}

// Works in a fixed order: base, then discount, then tax on what is left. A base of 200 with 10
// percent off gives a total of 180, and a tax rate of 8 adds a tax of 14.40. The tax is returned
// beside the total, not included in it, and nothing is rounded here.
QuoteLineAmounts QuoteEditorLine::amounts() const
{
    QuoteLineAmounts amounts;
    amounts.base = baseAmount();
    amounts.total = amounts.base;
    // With any other discount type the total stays equal to the base, whatever the value text
    // holds.
    if (discountType == u"percentage"_s || discountType == u"fixed"_s) {
        const double discount = lineNumberOr(discountValueText, 0);
        // A percentage is held between 0 and 100, so 150 takes off the whole base and not more. A
        // fixed discount stops at 0: 250 off a base of 200 gives 0.
        amounts.total = discountType == u"percentage"_s
            ? amounts.base * (1 - std::clamp(discount, 0.0, 100.0) / 100)
            : std::max(amounts.base - discount, 0.0);
    }
    // The line's rate is a percentage, hence the division by 100.
    amounts.tax = isTaxable ? amounts.total * taxRate / 100 : 0;
    return amounts;
}

// A unit set on the line wins; otherwise the type decides, with a blank type treated as "item",
// just as toJson() stores it.
QString QuoteEditorLine::savedUnit() const
{
    if (unit)
        return *unit;
    const QString type = typeText.trimmed();
    return defaultQuoteLineUnit(type.isEmpty() ? u"item"_s : type);
}

// Folds several spellings, and the metric units, into one name for each kind of measure: "linearM"
// becomes "linear_ft" and "sqm" becomes "sqft". The result does not tell which unit the numbers
// are in, so conversions and saving use savedUnit() instead.
QString QuoteEditorLine::effectiveUnit() const
{
    const QString saved = savedUnit();
    if (saved == u"linearFt"_s || saved == u"lin ft"_s || saved == u"linearM"_s)
        return u"linear_ft"_s;
    if (saved == u"sqm"_s)
        return u"sqft"_s;
    return saved;
}

std::pair<double, double> QuoteEditorLine::stored(bool metric) const
{
    return quoteLineStoredValues(qtyText, unitPriceText, savedUnit(), metric);
}

void QuoteEditorLine::show(const QString &currency, bool metric, double qty, double unitPrice)
{
    // Replaces both texts together, as a quantity in one unit beside a price for another would
    // give a wrong amount.
    std::tie(qtyText, unitPriceText)
        = quoteLineFieldTexts(savedUnit(), currency, metric, qty, unitPrice);
}

nlohmann::ordered_json QuoteEditorLine::toJson(bool metric) const
{
    const QString type = typeText.trimmed();
    // Quantity and price are converted back to the saved unit, the one written beside them as
    // "unit".
    const auto [qty, price] = stored(metric);
    nlohmann::ordered_json json {
        { "type", (type.isEmpty() ? u"item"_s : type).toStdString() },
        { "name", nameText.trimmed().toStdString() },
        { "qty", qty },
        { "unit_price", price },
        { "unit", savedUnit().toStdString() },
        { "discount_type", discountType.toStdString() },
        { "discount_value", lineNumberOr(discountValueText, 0) },
        { "allow_discount", allowDiscount },
        { "editable_price_on_quote", editablePriceOnQuote },
        { "tax_category", taxCategoryName(taxCategory).toStdString() },
        { "tax_rate", taxRate },
        { "tax_amount", roundAsWritten(taxAmount(), 2) },
        { "is_taxable", isTaxable },
    };
    // From here on a key is written only when it says something: a visible line has no
    // "hidden_on_quote", and an "area_units" of 1 is left out. Whoever reads the JSON has to take
    // a missing key as the default.
    if (hiddenOnQuote)
        json["hidden_on_quote"] = true;
    if (areaName)
        json["area_name"] = areaName->toStdString();
    if (areaId)
        json["area_id"] = areaId->toStdString();
    if (areaUnits > 1)
        json["area_units"] = areaUnits;
    return json;
}
