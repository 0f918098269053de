#include "backend/quotes/order_boxes.h"

#include "backend/quotes/sales_support.h"

#include <QStringList>

#include <cmath>
#include <map>
#include <vector>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

// The modification names of a box of the catalog input: its `mods`, each a name or an object
// with one.
Json modNames(const Json &entry)
{
    Json names = Json::array();
    const auto mods = entry.find("mods");
    if (mods == entry.end() || !mods->is_array())
        return names;
    for (const Json &mod : *mods) {
        if (mod.is_string())
            names.push_back(mod);
        else if (mod.is_object() && !textOf(mod, "name").empty())
            names.push_back(textOf(mod, "name"));
    }
    return names;
}

// The unit prices of the quote's lines of each catalog item, in the lines' order: two boxes
// of one item (two hinges of one SKU) are two lines of it, the first box's first.
std::map<std::int64_t, std::vector<Json>> linePricesByItem(const Json &quote)
{
    std::map<std::int64_t, std::vector<Json>> prices;
    const auto lines = quote.find("line_items");
    if (lines == quote.end() || !lines->is_array())
        return prices;
    for (const Json &line : *lines) {
        if (!line.is_object())
            continue;
        if (const auto item = idOf(line, "catalog_item_id"))
            prices[*item].push_back(line.value("unit_price", Json()));
    }
    return prices;
}

// What the manufacturer reads of a box: the item's own description; for an item without one
// (the ready lines' sizes), its kind and width, the line it is made in and the line's door style,
// such as "Base 24 in, Shaker White, Shaker".
Json boxDescription(Records &records, std::int64_t companyId, const Json &item)
{
    if (const std::string own = textOf(item, "description"); !own.empty())
        return own;
    QStringList parts;
    QString kind = QString::fromStdString(textOf(item, "kind"));
    if (!kind.isEmpty())
        kind[0] = kind[0].toUpper();
    if (const auto width = numberOf(item, "width_in"))
        kind += (kind.isEmpty() ? u""_s : u" "_s) + QString::number(*width) + u" in"_s;
    if (!kind.isEmpty())
        parts << kind;
    const auto lineId = idOf(item, "line_id");
    if (const auto line
        = lineId ? records.find(scopeOf(companyId, "catalog/lines"), *lineId) : std::nullopt) {
        for (const char *key : { "name", "door_style" }) {
            if (const std::string text = textOf(*line, key); !text.empty())
                parts << QString::fromStdString(text);
        }
    }
    return parts.isEmpty() ? Json() : Json(parts.join(u", "_s).toStdString());
}

// A line of work rather than of goods: nothing a manufacturer makes.
bool isWork(const Json &line)
{
    static const QStringList kWork { u"labor"_s, u"installation"_s, u"delivery"_s, u"fabrication"_s,
        u"service"_s, u"discount"_s };
    return kWork.contains(QString::fromStdString(textOf(line, "tax_category")).toLower())
        || kWork.contains(QString::fromStdString(textOf(line, "type")).toLower());
}

// The goods of a quote typed by hand, as the manufacturer is to make them: each line of a whole
// number of pieces, by its name and SKU, at its price; work and parts of a piece are left out.
Json typedLineBoxes(const Json &quote)
{
    Json boxes = Json::array();
    const auto lines = quote.find("line_items");
    if (lines == quote.end() || !lines->is_array())
        return boxes;
    for (const Json &line : *lines) {
        if (!line.is_object() || isWork(line))
            continue;
        const auto qty = numberOf(line, "qty");
        if (!qty || *qty < 1 || *qty != std::floor(*qty))
            continue;
        const std::string name = textOf(line, "name");
        boxes.push_back(Json { { "box", static_cast<std::int64_t>(boxes.size()) },
            { "catalog_item_id", nullptr }, { "sku", textOrNull(line, "sku") },
            { "description", name.empty() ? Json() : Json(name) },
            { "qty", static_cast<std::int64_t>(*qty) }, { "hinge", textOrNull(line, "hinge") },
            { "mods", Json::array() }, { "unit_price", line.value("unit_price", Json()) } });
    }
    return boxes;
}

} // namespace

Json quoteBoxes(Records &records, std::int64_t companyId, const Json &quote)
{
    Json boxes = Json::array();
    const Json input = quote.value("catalog_input", Json::object());
    const auto items = input.is_object() ? input.find("items") : input.end();
    if (!input.is_object() || items == input.end() || !items->is_array() || items->empty())
        return typedLineBoxes(quote);
    std::map<std::int64_t, std::vector<Json>> prices = linePricesByItem(quote);
    std::map<std::int64_t, std::size_t> pricesTaken;
    const RecordScope catalog = scopeOf(companyId, "catalog/items");
    for (const Json &entry : *items) {
        if (!entry.is_object())
            continue;
        const auto itemId = idOf(entry, "catalog_item_id");
        const auto item = itemId ? records.find(catalog, *itemId) : std::nullopt;
        const auto qty = numberOf(entry, "qty");
        Json price;
        if (itemId) {
            const std::vector<Json> &ofItem = prices[*itemId];
            if (const std::size_t taken = pricesTaken[*itemId]++; taken < ofItem.size())
                price = ofItem[taken];
        }
        boxes.push_back(Json { { "box", static_cast<std::int64_t>(boxes.size()) },
            { "catalog_item_id", item ? (*item)["id"] : Json() },
            { "sku", item ? item->value("sku", Json()) : entry.value("sku", Json()) },
            { "description", item ? boxDescription(records, companyId, *item) : Json() },
            { "qty", qty && *qty >= 1 ? static_cast<std::int64_t>(*qty) : 1 },
            { "hinge", textOrNull(entry, "hinge") }, { "mods", modNames(entry) },
            { "unit_price", std::move(price) } });
    }
    return boxes;
}

} // namespace backend
