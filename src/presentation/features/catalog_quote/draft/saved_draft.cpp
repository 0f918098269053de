#include "presentation/features/catalog_quote/draft/saved_draft.h"

#include <QHash>

#include <nlohmann/json.hpp>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

using Json = nlohmann::ordered_json;

std::optional<QString> savedText(const Json &entry, const char *key)
{
    const auto found = entry.find(key);
    if (found == entry.end() || !found->is_string())
        return std::nullopt;
    return QString::fromStdString(found->get<std::string>());
}

std::optional<double> savedNumber(const Json &entry, const char *key)
{
    const auto found = entry.find(key);
    return found != entry.end() && found->is_number() ? std::optional(found->get<double>())
                                                      : std::nullopt;
}

const Json &savedList(const Json &input, const char *key)
{
    static const Json none = Json::array();
    const auto found = input.find(key);
    return found != input.end() && found->is_array() ? *found : none;
}

// Each priced box's SKU and name by its catalog item; the unpriced ones by their SKU.
QHash<QString, std::pair<QString, QString>> savedNames(const CatalogPricing &pricing)
{
    QHash<QString, std::pair<QString, QString>> names;
    for (const UnpricedItem &item : pricing.unpriced)
        names.insert(item.itemId, { item.sku, item.sku });
    for (const PricedLine &line : pricing.lineItems) {
        if (line.catalogItemId && (line.type == u"cabinet"_s || line.type == u"catalog"_s))
            names.insert(*line.catalogItemId, { line.sku.value_or(line.name), line.name });
    }
    return names;
}

QList<layout::DraftMod> savedMods(const Json &entry)
{
    QList<layout::DraftMod> mods;
    for (const Json &mod : savedList(entry, "mods")) {
        const auto name = savedText(mod, "name");
        const auto price = savedNumber(mod, "list_price");
        if (name && price)
            mods.append({ *price, *name });
    }
    return mods;
}

} // namespace

layout::CatalogQuoteDraft draftFromSaved(const Json &input, const CatalogPricing &pricing)
{
    const QHash<QString, std::pair<QString, QString>> names = savedNames(pricing);
    QList<layout::DraftItem> items;
    for (const Json &entry : savedList(input, "items")) {
        std::optional<QString> id = savedText(entry, "catalog_item_id");
        if (!id && entry.contains("catalog_item_id")
            && entry["catalog_item_id"].is_number_integer())
            id = QString::number(entry["catalog_item_id"].get<qint64>());
        const auto qty = savedNumber(entry, "qty");
        if (!id || !qty || *qty < 1)
            continue;
        const auto [sku, label] = names.value(*id, { QString(), QString() });
        const auto position = savedNumber(entry, "position");
        items.append({ *id, sku, label, int(*qty), savedText(entry, "hinge"), savedMods(entry),
            savedText(entry, "area_name"), savedText(entry, "wall_ref"),
            position ? std::optional(int(*position)) : std::nullopt });
    }
    layout::CatalogQuoteDraft draft = layout::CatalogQuoteDraft {}.withItems(std::move(items));
    for (const Json &entry : savedList(input, "labor")) {
        const auto rate = savedText(entry, "labor_rate_id");
        const auto qty = savedNumber(entry, "qty");
        if (rate && qty)
            draft = draft.setLabor(*rate, QString(), *qty);
    }
    for (const Json &entry : savedList(input, "custom")) {
        const auto name = savedText(entry, "name");
        if (!name)
            continue;
        const auto taxable = entry.find("is_taxable");
        draft = draft.addCustom({ .name = *name,
            .qty = savedNumber(entry, "qty").value_or(1),
            .unitPrice = savedNumber(entry, "unit_price").value_or(0),
            .isTaxable
            = taxable == entry.end() || !taxable->is_boolean() || taxable->get<bool>() });
    }
    if (const auto discount = input.find("discount");
        discount != input.end() && discount->is_object()) {
        const auto value = savedNumber(*discount, "value");
        if (savedText(*discount, "type") == u"percentage"_s && value)
            draft = draft.setDiscount(*value);
    }
    if (const auto tax = savedNumber(input, "tax_percentage"))
        draft = draft.withTaxPercentage(*tax);
    return draft;
}
