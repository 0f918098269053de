/*
 * Rebuilds an editable draft from the JSON input stored with a quote. Small readers fetch one
 * field each and separate absent values from values of the wrong type, which throw; draftFromSaved
 * calls them for boxes, labour, custom lines, discount and tax in turn. Since the input holds ids
 * but no SKUs or names for boxes and labour, those are taken from a pricing of the same input.
 */
#include "presentation/features/catalog_quote/draft/saved_draft.h"

#include "core/utils/json/json_failures.h"
#include "presentation/features/catalog_quote/draft/priced_boxes.h"

#include <QStringList>

#include <nlohmann/json.hpp>

#include <string>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

using Json = nlohmann::ordered_json;

// Null and absent count as the same thing for the readers below. nlohmann's find also gives end()
// on a value that is no object, so a malformed entry reads as one with its fields missing. The
// pointer refers into entry and lasts no longer than it.
const Json *savedValue(const Json &entry, const char *key)
{
    const auto found = entry.find(key);
    return found == entry.end() || found->is_null() ? nullptr : &*found;
}

std::optional<QString> savedText(const Json &entry, const char *key)
{
    const Json *value = savedValue(entry, key);
    if (!value)
        return std::nullopt;
    if (!value->is_string())
        throw JsonTypeError(std::string("saved catalog input: ") + key + " is not a text");
    return QString::fromStdString(value->get<std::string>());
}

QString requiredText(const Json &entry, const char *key)
{
    if (!savedValue(entry, key))
        throw JsonMissingError(std::string("saved catalog input: ") + key + " is missing");
    // The dereference holds because the value is known to be there: savedText then either returns
    // a text or throws for its type.
    return *savedText(entry, key);
}

std::optional<double> optionalNumber(const Json &entry, const char *key)
{
    const Json *value = savedValue(entry, key);
    if (!value)
        return std::nullopt;
    if (!value->is_number())
        throw JsonTypeError(std::string("saved catalog input: ") + key + " is not a number");
    return value->get<double>();
}

double requiredNumber(const Json &entry, const char *key)
{
    if (!savedValue(entry, key))
        throw JsonMissingError(std::string("saved catalog input: ") + key + " is missing");
    return *optionalNumber(entry, key);
}

// Catalog item ids were stored as numbers by older backends; both read as the same text.
QString itemId(const Json &entry)
{
    const Json *value = savedValue(entry, "catalog_item_id");
    // The number 417 becomes "417", the same key a text id would give. A fractional number falls
    // through to requiredText and fails there as no text.
    if (value && value->is_number_integer())
        return QString::number(value->get<qint64>());
    return requiredText(entry, "catalog_item_id");
}

const Json &listOf(const Json &input, const char *key)
{
    // One shared empty array, so that the function can return a reference and callers can loop
    // over an absent list without a test.
    static const Json none = Json::array();
    const Json *value = savedValue(input, key);
    if (!value)
        return none;
    if (!value->is_array())
        throw JsonTypeError(std::string("saved catalog input: ") + key + " is not a list");
    return *value;
}

// The pointers refer into pricing.lineItems and keep its order, which the pairing of labour
// entries by index depends on.
QList<const PricedLine *> linesOfType(const CatalogPricing &pricing, const QString &type)
{
    QList<const PricedLine *> lines;
    for (const PricedLine &line : pricing.lineItems) {
        if (line.type == type)
            lines.append(&line);
    }
    return lines;
}

QList<layout::DraftMod> savedMods(const Json &entry)
{
    QList<layout::DraftMod> mods;
    for (const Json &mod : listOf(entry, "mods"))
        mods.append({ requiredNumber(mod, "list_price"), requiredText(mod, "name") });
    return mods;
}

QList<layout::DraftItem> savedItems(const Json &input, const CatalogPricing &pricing)
{
    const Json &entries = listOf(input, "items");
    QList<QString> ids;
    // All ids are gathered before any box is built, because pricedLinesOfBoxes needs the whole
    // order to tell the first box of an item from its second.
    for (const Json &entry : entries)
        ids.append(itemId(entry));
    const QList<const PricedLine *> lines = pricedLinesOfBoxes(ids, pricing);
    QList<layout::DraftItem> items;
    for (const Json &entry : entries) {
        // items grows by one per entry, so its size is the index of the current entry in lines. A
        // box with no priced line gets an empty SKU and name but stays in the draft.
        const PricedLine *line = lines.at(items.size());
        const std::optional<double> position = optionalNumber(entry, "position");
        items.append({ itemId(entry), line ? line->sku.value_or(QString()) : QString(),
            line ? line->name : QString(), int(requiredNumber(entry, "qty")),
            savedText(entry, "hinge"), savedMods(entry), savedText(entry, "area_name"),
            savedText(entry, "wall_ref"),
            position ? std::optional(int(*position)) : std::nullopt });
    }
    return items;
}

bool taxableOf(const Json &entry)
{
    const Json *value = savedValue(entry, "is_taxable");
    // An entry saved without the flag counts as taxable.
    if (!value)
        return true;
    if (!value->is_boolean())
        throw JsonTypeError("saved catalog input: is_taxable is not a yes or no");
    return value->get<bool>();
}

} // namespace

layout::CatalogQuoteDraft draftFromSaved(const Json &input, const CatalogPricing &pricing)
{
    if (!input.is_object())
        throw JsonTypeError("saved catalog input is not an object");
    layout::CatalogQuoteDraft draft
        = layout::CatalogQuoteDraft {}.withItems(savedItems(input, pricing));
    const QList<const PricedLine *> laborLines = linesOfType(pricing, u"labor"_s);
    qsizetype index = 0;
    for (const Json &entry : listOf(input, "labor")) {
        // A labour entry beyond the priced labour lines is kept with an empty name; its rate id
        // and quantity come from the input.
        const QString name = index < laborLines.size() ? laborLines.at(index)->name : QString();
        draft = draft.setLabor(
            requiredText(entry, "labor_rate_id"), name, requiredNumber(entry, "qty"));
        ++index;
    }
    for (const Json &entry : listOf(input, "custom")) {
        draft = draft.addCustom({ .name = requiredText(entry, "name"),
            .qty = optionalNumber(entry, "qty").value_or(1),
            .unitPrice = requiredNumber(entry, "unit_price"),
            .isTaxable = taxableOf(entry),
            .unit = savedText(entry, "unit") });
    }
    // Unlike the lists above, a discount that is no object is passed over instead of failing the
    // read. Type and value may each be absent.
    if (const Json *discount = savedValue(input, "discount"); discount && discount->is_object())
        draft
            = draft.withDiscount(savedText(*discount, "type"), optionalNumber(*discount, "value"));
    // Without a saved percentage the draft keeps the tax setting it started with.
    if (const auto tax = optionalNumber(input, "tax_percentage"))
        draft = draft.withTaxPercentage(*tax);
    return draft;
}
