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

bool hasCatalogInput(const Json &quote)
{
    const Json input = quote.value("catalog_input", Json::object());
    const auto items = input.is_object() ? input.find("items") : input.end();
    return input.is_object() && items != input.end() && items->is_array() && !items->empty();
}

// A line of a quote priced from the catalog that bills one of its boxes: the box list comes
// from the catalog input, not from this line.
bool billsACatalogBox(const Json &line, bool priced)
{
    return priced && idOf(line, "catalog_item_id").has_value();
}

QString wordOf(const Json &line, const char *key)
{
    return QString::fromStdString(textOf(line, key)).trimmed().toLower().replace(u' ', u'_');
}

// The unit a line is ordered by, as the quote's editor writes it or its kind implies it; none
// for work by the hour or at a flat rate.
std::string unitOf(const Json &line, const QString &kind)
{
    static const QStringList kLength { u"lf"_s, u"linear_ft"_s, u"linearft"_s, u"lin_ft"_s,
        u"ft"_s };
    static const QStringList kArea { u"sqft"_s, u"sq_ft"_s };
    static const QStringList kMetres { u"m"_s, u"linearm"_s, u"linear_m"_s, u"lin_m"_s };
    static const QStringList kSquareMetres { u"sqm"_s, u"sq_m"_s, u"m2"_s, u"m²"_s };
    static const QStringList kPieces { u"pieces"_s, u"piece"_s, u"pcs"_s, u"pc"_s };
    static const QStringList kEach { u"each"_s, u"ea"_s, u"unit"_s, u"box"_s, u"boxes"_s };
    static const QStringList kPieceKinds { u"hardware"_s, u"hinge"_s, u"hinges"_s, u"accessory"_s,
        u"accessories"_s, u"part"_s, u"parts"_s };
    QString unit = wordOf(line, "unit");
    if (unit.isEmpty()) {
        // The editor's default unit of the kind.
        static const QStringList kAreaKinds { u"material"_s, u"backsplash"_s, u"waterfall"_s,
            u"countertop"_s };
        static const QStringList kLengthKinds { u"edge_finish"_s, u"appliance_edge"_s, u"mitered"_s,
            u"molding"_s, u"moulding"_s, u"trim"_s };
        unit = kAreaKinds.contains(kind)  ? u"sqft"_s
            : kLengthKinds.contains(kind) ? u"lf"_s
                                          : u"each"_s;
    }
    if (kLength.contains(unit))
        return "lf";
    if (kArea.contains(unit))
        return "sq_ft";
    if (kMetres.contains(unit))
        return "m";
    if (kSquareMetres.contains(unit))
        return "sq_m";
    if (kPieces.contains(unit))
        return "pieces";
    if (kEach.contains(unit))
        return kPieceKinds.contains(kind) ? "pieces" : "each";
    return {};
}

} // namespace

TypedLineOrder typedLineOrder(const Json &line)
{
    static const QStringList kWork { u"labor"_s, u"labour"_s, u"installation"_s, u"delivery"_s,
        u"fabrication"_s, u"service"_s, u"discount"_s };
    static const QStringList kBoxKinds { QString(), u"cabinet"_s, u"cabinets"_s, u"box"_s,
        u"boxes"_s, u"product"_s, u"item"_s };
    TypedLineOrder order;
    const QString kind = wordOf(line, "type");
    if (kWork.contains(wordOf(line, "tax_category")) || kWork.contains(kind)) {
        order.reason = "work";
        return order;
    }
    order.unit = unitOf(line, kind);
    if (order.unit.empty()) {
        order.reason = "work";
        return order;
    }
    const auto qty = numberOf(line, "qty") ? numberOf(line, "qty") : numberOf(line, "quantity");
    if (!qty || *qty <= 0) {
        order.reason = "no_quantity";
        return order;
    }
    order.qty = *qty;
    const bool whole = *qty == std::floor(*qty);
    order.kind = order.unit == "each" && whole && kBoxKinds.contains(kind)
        ? TypedLineOrder::Kind::Box
        : TypedLineOrder::Kind::ByUnit;
    return order;
}

Json typedLinesBesideBoxes(const Json &quote)
{
    Json byUnit = Json::array();
    Json leftOut = Json::array();
    const auto lines = quote.find("line_items");
    const bool priced = hasCatalogInput(quote);
    if (lines != quote.end() && lines->is_array()) {
        for (std::size_t index = 0; index < lines->size(); ++index) {
            const Json &line = (*lines)[index];
            if (!line.is_object() || billsACatalogBox(line, priced))
                continue;
            const TypedLineOrder order = typedLineOrder(line);
            const std::string name = textOf(line, "name");
            const Json description = name.empty() ? textOrNull(line, "description") : Json(name);
            if (order.kind == TypedLineOrder::Kind::ByUnit)
                byUnit.push_back(Json { { "line", index }, { "description", description },
                    { "sku", textOrNull(line, "sku") }, { "qty", order.qty },
                    { "unit", order.unit }, { "unit_price", line.value("unit_price", Json()) } });
            else if (order.kind == TypedLineOrder::Kind::LeftOut)
                leftOut.push_back(Json { { "line", index }, { "description", description },
                    { "reason", order.reason } });
        }
    }
    return Json { { "by_unit", std::move(byUnit) }, { "left_out", std::move(leftOut) } };
}

namespace {

// The goods typed on a quote by hand that are boxes, as the manufacturer is to make them: by
// their name and SKU, at their price, numbered on from the `boxes` already listed.
void addTypedLineBoxes(const Json &quote, Json &boxes)
{
    const auto lines = quote.find("line_items");
    if (lines == quote.end() || !lines->is_array())
        return;
    const bool priced = hasCatalogInput(quote);
    for (const Json &line : *lines) {
        if (!line.is_object() || billsACatalogBox(line, priced))
            continue;
        const TypedLineOrder order = typedLineOrder(line);
        if (order.kind != TypedLineOrder::Kind::Box)
            continue;
        const std::string name = textOf(line, "name");
        boxes.push_back(Json { { "box", static_cast<std::int64_t>(boxes.size()) },
            { "catalog_item_id", nullptr }, { "sku", textOrNull(line, "sku") },
            { "description", name.empty() ? Json() : Json(name) },
            { "qty", static_cast<std::int64_t>(order.qty) }, { "hinge", textOrNull(line, "hinge") },
            { "mods", Json::array() }, { "unit_price", line.value("unit_price", Json()) } });
    }
}

} // namespace

Json quoteBoxes(Records &records, std::int64_t companyId, const Json &quote)
{
    Json boxes = Json::array();
    if (!hasCatalogInput(quote)) {
        addTypedLineBoxes(quote, boxes);
        return boxes;
    }
    const Json input = quote.value("catalog_input", Json::object());
    const auto items = input.find("items");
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
    // A cabinet typed beside the catalog's boxes is made like them.
    addTypedLineBoxes(quote, boxes);
    return boxes;
}

} // namespace backend
