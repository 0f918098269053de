/*
 * Turns a drawing's request of catalog boxes, labour and custom lines into money, as one total per
 * candidate line or as the full figures of a quote. The comparison walks the boxes again for each
 * line named, swapping a box for that line's item of the same SKU. The preview and the save share
 * pricedQuote, which builds the line items and figures, and then pricingOf, which shapes the
 * answer and drops the costs for a session without the right to them. Both ways take their factor
 * from multiplierOf and their extra lines from laborAndCustom. On a save the refusals come first,
 * then the quote is stored, and the modification prices are remembered last.
 */
#include "backend/catalog/line_pricing.h"

#include "backend/catalog/catalog_library.h"
#include "backend/catalog/state_base_rates.h"
#include "backend/quotes/quote_figures.h"
#include "backend/quotes/sales_support.h"
#include "backend/server/company_documents.h"
#include "backend/server/json_text.h"
#include "backend/server/session.h"
#include "backend/team/rights.h"
#include "document_figures/document_figures.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <map>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

// A SKU as the line switch compares it: without blanks, in capitals.
std::string normalSku(const std::string &sku)
{
    // Compiled once, since compareLine puts every SKU of a line through here. "w 3630" and "W3630"
    // both become "W3630"; punctuation stays, so "W-3630" is a different SKU.
    static const QRegularExpression blanks(u"\\s+"_s);
    return QString::fromStdString(sku).remove(blanks).toUpper().toStdString();
}

// A missing key or a value that is no array gives an empty list, and entries that are neither text
// nor whole numbers are dropped. Order and duplicates are kept, so a line named twice in
// `line_ids` is priced twice.
std::vector<std::string> pricingIds(const Json &body, const char *key)
{
    std::vector<std::string> texts;
    const auto found = body.find(key);
    if (found == body.end() || !found->is_array())
        return texts;
    for (const Json &value : *found) {
        if (value.is_string() || value.is_number_integer())
            texts.push_back(idText(value));
    }
    return texts;
}

const Json &requestItems(const Json &request)
{
    // The function returns a reference, so the empty case needs an array that outlives the call.
    // Otherwise the reference points into `request`, which the caller has to keep alive while
    // looping.
    static const Json none = Json::array();
    const auto found = request.find("items");
    return found != request.end() && found->is_array() ? *found : none;
}

const Json &modsOf(const Json &entry)
{
    // Shared for the same reason as in requestItems: callers can loop over the result without
    // first checking for a missing or misshapen `mods`.
    static const Json none = Json::array();
    const auto found = entry.find("mods");
    return found != entry.end() && found->is_array() ? *found : none;
}

// What the box's modifications add to its list price; a price that is no number adds nothing.
double modsListPrice(const Json &entry)
{
    double total = 0;
    for (const Json &mod : modsOf(entry)) {
        // A negative price counts as 0 and cannot lower the box's price: modifications at 40, -15
        // and without a price add 40.
        if (mod.is_object())
            total += std::max(0.0, numberOf(mod, "list_price").value_or(0));
    }
    return total;
}

// A discount by percentage takes off at most the whole: the body's shape bounds every other
// figure of the request, this one hangs on the discount's type.
void checkPricingRequest(const Json &body)
{
    // Only the percentage is capped here: 100 passes and 101 is refused. A fixed 250 passes
    // whatever the subtotal is; in a comparison afterDiscount then stops the result at 0.
    const auto discount = body.find("discount");
    if (discount != body.end() && discount->is_object()
        && discount->value("type", Json()) == "percentage"
        && numberOf(*discount, "value").value_or(0) > 100)
        throw refusal("discount.value", "A percentage must be a number from 0 to 100.");
}

bool listed(const std::vector<std::string> &texts, const std::string &text)
{
    return std::ranges::find(texts, text) != texts.end();
}

// The run kind whose rate prices an item; empty for items no run rate prices.
std::string runKindOf(const std::string &kind)
{
    if (kind == "wall" || kind == "tall")
        return kind;
    // Fillers and vanities have no rate of their own and take the one given for base boxes.
    if (kind == "base" || kind == "filler" || kind == "vanity")
        return "base";
    // The empty text is no key of priceByRun's rate map, which holds only base, wall and tall, so
    // the lookup misses and the item is skipped.
    return {};
}

// The target item of the same kind whose width is nearest the source's.
const Json *suggestionFor(const Json &source, const std::vector<Json> &targets)
{
    // The result points into `targets` and is valid only as long as that vector; it stays null
    // when the line has no item of the source's kind.
    const Json *best = nullptr;
    double distance = 0;
    for (const Json &target : targets) {
        if (textOf(target, "kind") != textOf(source, "kind"))
            continue;
        const double gap = std::abs(amountOf(target, "width_in") - amountOf(source, "width_in"));
        // The strict comparison keeps the earlier item on a tie: for a source 33 wide, targets of
        // 30 and 36 are both 3 away and the one listed first is suggested.
        if (!best || gap < distance) {
            best = &target;
            distance = gap;
        }
    }
    return best;
}

// Works on the unrounded subtotal, so the caller rounds once at the end. 200 less 10 percent is
// 180, 200 less a fixed 250 is 0, and a discount of another type changes nothing.
double afterDiscount(double subtotal, const Json &request)
{
    const auto discount = request.find("discount");
    if (discount == request.end() || !discount->is_object())
        return subtotal;
    const double value = amountOf(*discount, "value");
    if (textOf(*discount, "type") == "percentage")
        return subtotal * (1 - std::clamp(value, 0.0, 100.0) / 100);
    if (textOf(*discount, "type") == "fixed")
        return std::max(0.0, subtotal - value);
    return subtotal;
}

// Boxes of one source SKU that the compared line does not carry: their quantities added up, and
// the nearest item as a proposal, null when there is none of that kind.
struct Unmatched {
    double qty = 0;
    Json suggestion;
};

} // namespace

std::vector<Json> LinePricing::itemsOfLine(std::int64_t companyId, const std::string &lineId)
{
    ListQuery query = wholeCollection();
    query.equals.emplace_back("line_id", lineId);
    return _records.list(scopeOf(companyId, "catalog/items"), query).items;
}

// The most specific entry wins: the line's own, then its manufacturer's, then the company-wide
// one. With none of them the default stands, a factor of 1 with source "none", which prices at
// list.
LinePricing::Multiplier LinePricing::multiplierOf(std::int64_t companyId, const Json &line)
{
    const std::vector<Json> multipliers
        = _records.list(scopeOf(companyId, "catalog/multipliers"), wholeCollection()).items;
    const auto named = [&](const char *key, const Json &want) {
        return std::ranges::find_if(multipliers, [&](const Json &entry) {
            // An entry that names both a line and a manufacturer counts for that line only.
            // Without this check it would spill over to the manufacturer's other lines.
            return idText(entry.value(key, Json())) == idText(want)
                && (std::string(key) == "line_id" || entry.value("line_id", Json()).is_null());
        });
    };
    const auto of = [](const Json &entry, const char *source) {
        return Multiplier { amountOf(entry, "cost_multiplier"), source,
            numberOf(entry, "sell_markup") };
    };
    if (auto found = named("line_id", line.at("id")); found != multipliers.end())
        return of(*found, "line");
    if (auto found = named("manufacturer_id", line.value("manufacturer_id", Json()));
        found != multipliers.end())
        return of(*found, "manufacturer");
    // The company-wide entry is the one that names neither a line nor a manufacturer.
    const auto company = std::ranges::find_if(multipliers, [](const Json &entry) {
        return entry.value("line_id", Json()).is_null()
            && entry.value("manufacturer_id", Json()).is_null();
    });
    if (company != multipliers.end())
        return of(*company, "company");
    return {};
}

// Serves two callers: compareLine passes null for `lines` and uses the returned sum, pricedQuote
// passes its line items and ignores the sum. The sum is made of unrounded prices, while the lines
// carry unit prices rounded to cents.
double LinePricing::laborAndCustom(std::int64_t companyId, const Json &request, Json *lines)
{
    double total = 0;
    const RecordScope rates = scopeOf(companyId, "catalog/labor-rates");
    for (const Json &labor : request.value("labor", Json::array())) {
        const auto id = idOf(labor, "labor_rate_id");
        const auto rate = id ? _records.find(rates, *id) : std::nullopt;
        // Labour whose rate is not found is left out of both the sum and the lines; it does not
        // refuse the request. The price comes from the stored rate, not from the request.
        if (!rate)
            continue;
        const double qty = amountOf(labor, "qty");
        const double price = amountOf(*rate, "rate");
        total += qty * price;
        if (lines)
            lines->push_back(Json { { "type", "labor" }, { "name", rate->value("name", Json("")) },
                { "qty", qty }, { "unit_price", roundedToCents(price) },
                { "unit", rate->value("unit", Json("each")) } });
    }
    for (const Json &custom : request.value("custom", Json::array())) {
        const double qty = amountOf(custom, "qty");
        const double price = amountOf(custom, "unit_price");
        total += qty * price;
        if (!lines)
            continue;
        // A custom line is taxable unless the request says otherwise.
        Json line { { "type", "custom" }, { "name", custom.value("name", Json("")) },
            { "qty", qty }, { "unit_price", roundedToCents(price) },
            { "is_taxable", custom.value("is_taxable", Json(true)) } };
        if (const std::string unit = textOf(custom, "unit"); !unit.empty())
            line["unit"] = unit;
        lines->push_back(std::move(line));
    }
    return total;
}

// Prices the request as if its boxes were bought from `line`. Two boxes at a list price of 300
// with a multiplier of 0.4 add 240; the sell markup plays no part, so the boxes stand at cost.
// Labour, custom lines and the discount follow, and tax is not included.
Json LinePricing::compareLine(std::int64_t companyId, const Json &line, const Json &request,
    const std::vector<std::string> &keptLines)
{
    const std::string lineId = idText(line.at("id"));
    // Has to live to the end of the method: `bySku`, `target` and the suggestions point into this
    // vector. emplace keeps the first item when two SKUs have the same normal form.
    const std::vector<Json> targets = itemsOfLine(companyId, lineId);
    std::map<std::string, const Json *> bySku;
    for (const Json &target : targets)
        bySku.emplace(normalSku(textOf(target, "sku")), &target);
    const RecordScope items = scopeOf(companyId, "catalog/items");
    const Multiplier multiplier = multiplierOf(companyId, line);
    std::map<std::string, Multiplier> keptMultipliers;
    Json mapped = Json::array();
    std::vector<std::pair<std::string, Unmatched>> unmatched;
    double total = 0;
    for (const Json &entry : requestItems(request)) {
        const auto id = idOf(entry, "catalog_item_id");
        const auto source = id ? _records.find(items, *id) : std::nullopt;
        if (!source)
            continue;
        const double qty = amountOf(entry, "qty");
        const std::string sourceLine = idText(source->value("line_id", Json()));
        const Json *target = nullptr;
        Multiplier applied = multiplier;
        // A box stays as it is when its line is one the user keeps or is already the line being
        // priced; only other boxes are looked up by SKU.
        if (listed(keptLines, sourceLine) || sourceLine == lineId) {
            // Points into this pass's `source`, so it may be used only until the loop moves on.
            target = &*source;
            if (sourceLine != lineId) {
                // A kept box is still bought from its own line, so that line's multiplier prices
                // it. If the line is no longer found, the box counts at its list price.
                const auto kept
                    = _records.find(scopeOf(companyId, "catalog/lines"), std::stoll(sourceLine));
                applied = kept ? multiplierOf(companyId, *kept) : Multiplier {};
            }
        } else if (const auto match = bySku.find(normalSku(textOf(*source, "sku")));
                   match != bySku.end()) {
            target = match->second;
        }
        // A box without a counterpart adds nothing to the total, so totals of two lines compare
        // fairly only when read together with their `unmatched` rows.
        if (!target) {
            const std::string sku = textOf(*source, "sku");
            // Grouped by the SKU as written, in order of first appearance: "B30" ordered as 2 and
            // again as 1 becomes one row with a quantity of 3. The suggestion is worked out once,
            // from the first such box.
            auto known = std::ranges::find_if(
                unmatched, [&](const auto &pair) { return pair.first == sku; });
            if (known == unmatched.end()) {
                const Json *suggested = suggestionFor(*source, targets);
                unmatched.push_back({ sku,
                    { 0,
                        suggested ? Json { { "id", suggested->at("id") },
                            { "sku", suggested->value("sku", Json("")) } }
                                  : Json() } });
                // push_back may move the vector's storage, so the iterator is taken anew before
                // the quantity is added through it.
                known = unmatched.end() - 1;
            }
            known->second.qty += qty;
            continue;
        }
        // Copying the whole entry carries its quantity, area and modifications along; only the
        // item id changes.
        Json rewritten = entry;
        rewritten["catalog_item_id"] = target->at("id");
        mapped.push_back(std::move(rewritten));
        total += qty * amountOf(*target, "list_price") * applied.value;
    }
    // Labour and custom lines do not depend on the line compared, so they add the same amount to
    // every row.
    total += laborAndCustom(companyId, request, nullptr);
    Json missing = Json::array();
    for (const auto &[sku, entry] : unmatched) {
        Json row { { "sku", sku }, { "qty", entry.qty } };
        if (!entry.suggestion.is_null())
            row["suggestion"] = entry.suggestion;
        missing.push_back(std::move(row));
    }
    // value() uses its fallback only for an absent key. A stored null comes through as null, hence
    // the is_object check before the name is read.
    const Json maker = line.value("manufacturer", Json::object());
    // `multiplier_source` tells of the compared line's own multiplier, even where kept boxes were
    // priced with another.
    return Json { { "line_id", line.at("id") }, { "line_name", line.value("name", Json("")) },
        { "manufacturer", maker.is_object() ? maker.value("name", Json()) : Json() },
        { "total", roundedToCents(afterDiscount(total, request)) },
        { "unmatched", std::move(missing) }, { "items_mapped", std::move(mapped) },
        { "multiplier_source", multiplier.source } };
}

Response LinePricing::compare(const Session &session, const Request &request)
{
    const std::int64_t companyId = requireCompany(session);
    const Json body = parseObjectBody(request.body);
    checkPricingRequest(body);
    const std::vector<std::string> lineIds = pricingIds(body, "line_ids");
    if (lineIds.empty())
        throw refusal("line_ids", "Name at least one line to price.");
    const std::vector<std::string> kept = pricingIds(body, "keep_line_ids");
    const RecordScope lines = scopeOf(companyId, "catalog/lines");
    Json rows = Json::array();
    for (const std::string &lineId : lineIds) {
        const auto id = parseId(QString::fromStdString(lineId));
        const auto line = id ? _records.find(lines, *id) : std::nullopt;
        // An unreadable id, an unknown line and a hidden one get the same refusal, and one of them
        // refuses the whole comparison, not just its row.
        if (!line || CatalogLibrary::hiddenLine(*line))
            throw refusal("line_ids", "A line named is not one of the company's lines.");
        rows.push_back(compareLine(companyId, *line, body, kept));
    }
    return Response::ok(std::move(rows));
}

Response LinePricing::typicalRates(const Session &session)
{
    // Called for its check alone; the rates asked for below do not depend on the company.
    requireCompany(session);
    return Response::ok(Json { { "typical", CatalogLibrary::typicalRates() } });
}

Response LinePricing::priceByRun(
    const Session &session, const Request &request, std::optional<QString> lineId)
{
    const std::int64_t companyId = requireCompany(session);
    const Json body = parseObjectBody(request.body);
    std::map<std::string, double> rates;
    for (const char *kind : { "base", "wall", "tall" }) {
        const auto rate = numberOf(body, kind);
        // A kind left out or sent as null just gets no rate. One sent as 0, as a negative number
        // or as text is refused, so a typing mistake is not passed over in silence.
        if (rate && *rate > 0)
            rates[kind] = *rate;
        else if (body.contains(kind) && !body.at(kind).is_null())
            throw refusal(kind, "A rate must be a number above zero.");
    }
    if (rates.empty())
        throw refusal("base", "Give at least one rate.");
    const RecordScope lines = scopeOf(companyId, "catalog/lines");
    std::optional<Json> line;
    if (lineId) {
        const auto id = parseId(*lineId);
        line = id ? _records.find(lines, *id) : std::nullopt;
    } else {
        // Should several lines carry the starter flag, the last one listed is taken.
        for (Json &candidate : _records.list(lines, wholeCollection()).items) {
            if (flagOf(candidate, "is_starter"))
                line = std::move(candidate);
        }
    }
    if (!line)
        throw ApiError::notFound();
    const RecordScope items = scopeOf(companyId, "catalog/items");
    // The rate is per the length the user measures in: the metre (0.0254 per inch) or the foot.
    const bool metric = measuresInMetres(_db, session.userId);
    std::int64_t priced = 0;
    for (const Json &item : itemsOfLine(companyId, idText(line->at("id")))) {
        const auto rate = rates.find(runKindOf(textOf(item, "kind")));
        // Only items without a price are filled in, so a price above zero is never overwritten. A
        // second call with other rates therefore leaves the items priced by the first as they are.
        if (rate == rates.end() || amountOf(item, "list_price") > 0)
            continue;
        const double width = amountOf(item, "width_in");
        // Without a width there is no length to charge for; the item stays unpriced and is not
        // counted.
        if (width <= 0)
            continue;
        // At a rate of 100, a box 36 inches wide gets 300.00 per foot (36 / 12 = 3) or 91.44 per
        // metre (36 * 0.0254 = 0.9144).
        _records.update(items, recordId(item),
            Json { { "list_price",
                roundedToCents((metric ? width * 0.0254 : width / 12) * rate->second) } });
        ++priced;
    }
    return Response::ok(Json { { "priced", priced } });
}

// Takes the quote by value and returns the changed copy without storing it: the preview passes an
// empty object, the save passes the stored quote. `unpriced` must point to an array, since it is
// written to without a check. Boxes whose item is not found are left out.
Json LinePricing::pricedQuote(std::int64_t companyId, const Json &body, Json quote, Json *unpriced)
{
    checkPricingRequest(body);
    const RecordScope items = scopeOf(companyId, "catalog/items");
    const RecordScope lines = scopeOf(companyId, "catalog/lines");
    Json lineItems = Json::array();
    Json costs = Json::array();
    double margin = 0;
    for (const Json &entry : requestItems(body)) {
        const auto itemId = idOf(entry, "catalog_item_id");
        const auto item = itemId ? _records.find(items, *itemId) : std::nullopt;
        if (!item)
            continue;
        const double list = amountOf(*item, "list_price");
        const double qty = amountOf(entry, "qty");
        Json box { { "type", "cabinet" }, { "name", item->value("sku", Json("")) },
            { "sku", item->value("sku", Json("")) }, { "catalog_item_id", item->at("id") },
            { "qty", qty }, { "unit_price", 0 }, { "unit", "each" },
            { "area_name", entry.value("area_name", Json()) } };
        // A box without a price is still ordered and billed: a line at 0, marked so.
        if (list <= 0) {
            unpriced->push_back(Json { { "catalog_item_id", item->at("id") },
                { "line_id", item->value("line_id", Json()) },
                { "sku", item->value("sku", Json("")) } });
            // saveToQuote reads this mark to tell whether anything was priced, and pricingOf
            // passes it on in the answer.
            box["unpriced"] = true;
            lineItems.push_back(std::move(box));
            continue;
        }
        const auto lineOfItem = idOf(*item, "line_id");
        const auto line = lineOfItem ? _records.find(lines, *lineOfItem) : std::nullopt;
        // An item whose line is not found sells at its list price, with "none" as the source.
        const Multiplier multiplier = line ? multiplierOf(companyId, *line) : Multiplier {};
        // The box's modifications are ordered with it, at their list prices.
        const double listWithMods = list + modsListPrice(entry);
        // With a list price of 300, modifications of 50, a multiplier of 0.4 and a markup of 1.5,
        // the cost is 140 and the sell price 210; a quantity of 2 adds 140 to the margin. No
        // markup means selling at cost, with no margin.
        const double cost = listWithMods * multiplier.value;
        const double sell = cost * multiplier.sellMarkup.value_or(1);
        margin += (sell - cost) * qty;
        // Costs are per box, not times the quantity. Unpriced boxes and labour have no entry here,
        // so match by `catalog_item_id` and not by position in the line items.
        costs.push_back(Json { { "catalog_item_id", item->at("id") },
            { "cost", roundedToCents(cost) }, { "multiplier_source", multiplier.source } });
        box["unit_price"] = roundedToCents(sell);
        lineItems.push_back(std::move(box));
    }
    laborAndCustom(companyId, body, &lineItems);
    // A tax percentage of the request, else the company's default rate, taxes every taxable
    // line at that rate.
    if (const auto tax = taxOf(companyId, body, quote); tax && *tax >= 0) {
        // Set on every line, labour and custom ones included. A rate of 0 is written too; without
        // any rate the lines carry no `tax_rate`.
        for (Json &line : lineItems)
            line["tax_rate"] = *tax;
    }
    // The whole request is kept as `catalog_input`, which is what savedInput later hands back.
    Json changes { { "line_items", lineItems }, { "catalog_input", body } };
    // Without a discount in the request these keys are not touched, so a quote being saved keeps
    // the discount it already had.
    if (const auto discount = body.find("discount");
        discount != body.end() && discount->is_object()) {
        changes["discount_type"] = discount->value("type", Json());
        changes["discount_value"] = discount->value("value", Json());
    }
    // Asked while `quote` is still as it was passed in: the merge below replaces its lines and
    // perhaps its discount, and the quote is then moved away.
    const DepositTaking deposit
        = depositTakenByPercentage(quote) ? DepositTaking::FromPercentage : DepositTaking::AsStored;
    for (auto &[key, value] : changes.items())
        quote[key] = value;
    Json figured = withQuoteFigures(std::move(quote), deposit);
    // Kept beside the quote's own fields for the pricing answer only.
    figured["catalog_costs"] = std::move(costs);
    figured["catalog_margin"] = roundedToCents(margin);
    return figured;
}

Json LinePricing::pricingOf(const Session &session, const Json &quote, Json unpriced)
{
    Json priced = Json::array();
    for (const Json &line : quote.at("line_items"))
        priced.push_back(Json { { "type", line.value("type", Json("custom")) },
            { "name", line.value("name", Json("")) }, { "sku", line.value("sku", Json()) },
            { "catalog_item_id", line.value("catalog_item_id", Json()) },
            { "unit", line.value("unit", Json("each")) }, { "total", line.value("total", Json(0)) },
            { "unpriced", line.value("unpriced", Json(false)) } });
    Json costs = quote.value("catalog_costs", Json::array());
    // Null, not 0, when no box was priced, so an unknown margin is not taken for selling at cost.
    // Has to be read before `costs` is moved into the answer.
    Json margin = costs.empty() ? Json() : quote.value("catalog_margin", Json());
    // The quote keeps its subtotal after the discount; the pricing's is before it, the sum of
    // its lines, above the discount it shows.
    const documentfigures::Cents beforeDiscount
        = documentfigures::toCents(amountOf(quote, "subtotal"))
        + documentfigures::toCents(amountOf(quote, "discount_amount"));
    Json pricing { { "line_items", std::move(priced) },
        { "subtotal", documentfigures::fromCents(beforeDiscount) }, { "costs", std::move(costs) },
        { "gross_margin", std::move(margin) },
        { "discount_amount", quote.value("discount_amount", Json(0)) },
        { "tax", quote.value("tax", Json(0)) }, { "total", quote.value("total", Json(0)) },
        { "unpriced", std::move(unpriced) } };
    // The keys are removed, not set to null, so a missing margin means it is withheld and a null
    // one means there is none.
    if (!holds(session, "pricing.view_costs")) {
        pricing.erase("costs");
        pricing.erase("gross_margin");
    }
    return pricing;
}

// Prices are remembered by line and by the exact name of the modification. One pass both answers
// what is known for modifications without a price and, with `keepGiven`, stores the prices given.
// Modifications without a text name are passed over.
Json LinePricing::rememberedMods(std::int64_t companyId, const Json &body, bool keepGiven)
{
    const RecordScope remembered = scopeOf(companyId, "catalog/remembered-mods");
    const RecordScope items = scopeOf(companyId, "catalog/items");
    std::vector<Json> known = _records.list(remembered, wholeCollection()).items;
    const auto find = [&](const Json &line, const Json &name) {
        return std::ranges::find_if(known, [&](const Json &entry) {
            return idText(entry.value("line_id", Json())) == idText(line)
                && entry.value("name", Json()) == name;
        });
    };
    Json answer = Json::array();
    const Json &boxes = requestItems(body);
    // The position in the request's own list is answered as `index`, so skipped boxes still count
    // and the caller can find the box again.
    for (std::size_t index = 0; index < boxes.size(); ++index) {
        const auto itemId = idOf(boxes[index], "catalog_item_id");
        const auto item = itemId ? _records.find(items, *itemId) : std::nullopt;
        if (!item)
            continue;
        const Json line = item->value("line_id", Json());
        for (const Json &mod : modsOf(boxes[index])) {
            if (!mod.is_object() || !mod.contains("name") || !mod.at("name").is_string())
                continue;
            const double price = numberOf(mod, "list_price").value_or(0);
            const auto before = find(line, mod.at("name"));
            // A missing, zero or negative price asks for the remembered one, and nothing is
            // answered when none is known. Prices stored earlier in the same pass count: if box 0
            // gives 45 and box 1 of the same line gives 0, the answer holds index 1 with 45.
            if (price <= 0) {
                if (before != known.end())
                    answer.push_back(Json { { "index", index }, { "name", mod.at("name") },
                        { "list_price", before->value("list_price", Json(0)) } });
            } else if (keepGiven && before == known.end()) {
                // The new record joins `known` at once, so the same modification on a later box
                // updates it and does not insert a second one.
                known.push_back(_records.insert(remembered,
                    Json { { "line_id", line }, { "name", mod.at("name") },
                        { "list_price", price } }));
            } else if (keepGiven) {
                // The latest price given replaces the older one, also within one request. If the
                // update returns no record, the entry in memory stays as it was.
                const auto id = idOf(*before, "id");
                if (id)
                    *before = _records.update(remembered, *id, Json { { "list_price", price } })
                                  .value_or(*before);
            }
        }
    }
    return answer;
}

std::optional<double> LinePricing::taxOf(
    std::int64_t companyId, const Json &body, const Json &quote)
{
    // A typed 0 counts as an answer, because the test is whether a number was given and not its
    // value; it keeps the default rate from applying.
    if (const auto typed = numberOf(body, "tax_percentage"))
        return typed;
    const std::optional<Json> rate = StateBaseRates::quoteRate(_db, _records, companyId, quote);
    return rate ? std::optional(rate->at("tax_percentage").get<double>()) : std::nullopt;
}

Response LinePricing::price(const Session &session, const Request &request)
{
    const std::int64_t companyId = requireCompany(session);
    const Json body = parseObjectBody(request.body);
    Json unpriced = Json::array();
    // The empty object stands for a quote with no customer and no earlier discount or deposit.
    const Json quote = pricedQuote(companyId, body, Json::object(), &unpriced);
    Json pricing = pricingOf(session, quote, std::move(unpriced));
    // A preview stores nothing: the modifications' prices are kept once the pricing is saved.
    pricing["remembered_mods"] = rememberedMods(companyId, body, false);
    const auto typed = numberOf(body, "tax_percentage");
    // Asked with the same empty quote as the pricing above, so the rate reported is the one that
    // was used.
    const auto tax = taxOf(companyId, body, Json::object());
    pricing["tax_percentage"] = tax ? Json(*tax) : Json();
    // Tests whether each value is present, so a typed rate of 0 is still reported as "quote".
    pricing["tax_rate_source"] = typed ? "quote" : tax ? "company_default" : "none";
    return Response::ok(std::move(pricing));
}

Response LinePricing::savedInput(const Session &session, const QString &quoteId)
{
    const std::int64_t companyId = requireCompany(session);
    const auto id = parseId(quoteId);
    if (!id)
        throw ApiError::notFound();
    const Json quote = requireRecord(_records, scopeOf(companyId, "quotes"), *id);
    // A quote never priced from the catalog answers with an empty object and not with an error.
    Json saved = Json::object();
    if (const auto input = quote.find("catalog_input"); input != quote.end() && input->is_object())
        saved["input"] = *input;
    return Response::ok(std::move(saved));
}

Response LinePricing::saveToQuote(
    const Session &session, const QString &quoteId, const Request &request)
{
    const std::int64_t companyId = requireCompany(session);
    const auto id = parseId(quoteId);
    if (!id)
        throw ApiError::notFound();
    const RecordScope quotes = scopeOf(companyId, "quotes");
    const Json body = parseObjectBody(request.body);
    Json unpriced = Json::array();
    const Json before = requireRecord(_records, quotes, *id);
    // The check below holds for an empty list as well, so a request that yields no lines is
    // refused. One labour or custom line, which carries no unpriced mark, is enough to go on.
    const Json quote = pricedQuote(companyId, body, before, &unpriced);
    // Pricing that prices nothing, no lines or only boxes without a price, leaves the quote
    // the lines and figures it had.
    if (std::ranges::all_of(
            quote.at("line_items"), [](const Json &line) { return flagOf(line, "unpriced"); }))
        throw refusal("items", "Nothing in the request has a price: the quote keeps its lines.");
    // Comes before the update, so whatever it refuses leaves the stored quote unchanged.
    requireFiguresFollow(Json::object(), quote);
    // Only the keys named here are written, which keeps the costs and the margin out of the stored
    // quote. A figure added to the quote has to be added to this list to be saved.
    Json stored { { "line_items", quote.at("line_items") }, { "catalog_input", body } };
    for (const char *key : { "discount_type", "discount_value", "discount_amount", "subtotal",
             "tax", "total", "deposit_amount", "deposit_percentage" }) {
        if (quote.contains(key))
            stored[key] = quote.at(key);
    }
    _records.update(quotes, *id, stored);
    Json pricing = pricingOf(session, quote, std::move(unpriced));
    // Runs after the update, so a refused save leaves the remembered prices as they were.
    pricing["remembered_mods"] = rememberedMods(companyId, body, true);
    return Response::ok(Json { { "pricing", std::move(pricing) } });
}

} // namespace backend
