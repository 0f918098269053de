/*
 * Keeps an add-on as the texts of its input fields and converts between those texts, numbers and
 * JSON. fromJson() passes stored values through make(), so stored and new add-ons are written
 * alike. No number is cached: qty() and unitPrice() parse the texts at each call, and total() and
 * toJson() build on them.
 */
#include "presentation/features/quotes/quote_form/optional_item_draft.h"

#include "core/utils/json/json_io.h"
#include "core/utils/numbers/decimal_round.h"
#include "core/utils/numbers/number_text.h"
#include "presentation/common/widgets/fields/currency_input_formatter.h"

#include <QLocale>

#include <nlohmann/json.hpp>

#include <cmath>

namespace {

// Reads the value through its text form, so 2 and "2" both give 2; a missing key or unreadable
// text gives the fallback.
double numberOr(const nlohmann::ordered_json &json, std::string_view key, double fallback)
{
    const auto *value = jsonio::find(json, key);
    if (!value)
        return fallback;
    return numbertext::parseReal(jsonio::textForm(*value)).value_or(fallback);
}

} // namespace

OptionalItemDraft OptionalItemDraft::make(const QString &name, double qty, double unitPrice)
{
    OptionalItemDraft draft;
    draft.nameText = name;
    // 3.0 is written "3" and 2.5 is written "2.5", with the fewest digits that read back as the
    // same number.
    draft.qtyText = qty == std::trunc(qty)
        ? QString::number(static_cast<qint64>(qty))
        : QString::number(qty, 'f', QLocale::FloatingPointShortest);
    draft.unitPriceText = unitPrice == 0 ? QString() : QString::number(unitPrice, 'f', 2);
    return draft;
}

OptionalItemDraft OptionalItemDraft::fromJson(const nlohmann::ordered_json &json)
{
    const auto *name = jsonio::find(json, "name");
    OptionalItemDraft draft = make(name ? jsonio::textForm(*name) : QString(),
        numberOr(json, "qty", 1), numberOr(json, "unit_price", 0));
    if (const auto *description = jsonio::find(json, "description"))
        draft.description = jsonio::textForm(*description);
    draft.selected = jsonio::isTrue(json, "selected");
    return draft;
}

double OptionalItemDraft::qty() const
{
    return numbertext::parseReal(qtyText).value_or(1);
}

double OptionalItemDraft::unitPrice() const
{
    return CurrencyInputFormatter::parse(unitPriceText);
}

double OptionalItemDraft::total() const
{
    return qty() * unitPrice();
}

std::optional<nlohmann::ordered_json> OptionalItemDraft::toJson(double taxRate) const
{
    const QString name = nameText.trimmed();
    if (name.isEmpty())
        return std::nullopt;
    nlohmann::ordered_json json { { "name", name.toStdString() } };
    if (description)
        json["description"] = description->toStdString();
    json["qty"] = qty();
    json["unit_price"] = unitPrice();
    // The rate is a fraction and applies to the whole line: 2 × 50.00 at 0.08 stores 8.00. The tax
    // is stored whether or not the add-on is selected.
    json["tax"] = roundAsWritten(total() * taxRate, 2);
    json["selected"] = selected;
    return json;
}
