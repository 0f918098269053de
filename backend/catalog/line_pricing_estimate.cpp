/*
 * Works out a rough cabinet price for one of the company's lines from running feet of base and
 * wall cabinets and a number of tall ones. The figures are checked first, then each run is filled
 * with priced boxes from the widest down, while tall cabinets are priced by the widest tall box
 * alone. The boxes picked, the named quote lines and the inches left open are gathered side by
 * side, and one unrounded total runs through all parts until the answer is built.
 */
#include "backend/catalog/catalog_library.h"
#include "backend/catalog/line_pricing.h"
#include "backend/messaging/mail_words.h"
#include "backend/quotes/sales_support.h"
#include "backend/server/json_text.h"
#include "backend/server/session.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

// The spread put around the total: an estimate of 1000 is answered with 900 as its low and 1150 as
// its high end.
constexpr double kEstimateLow = 0.9;
constexpr double kEstimateHigh = 1.15;

// The estimate's lines, named in the company's language as they reach its quote.
constexpr Words kBaseCabinets { "Base cabinets", "Armários de base", "Gabinetes base" };
constexpr Words kWallCabinets { "Wall cabinets", "Armários aéreos", "Gabinetes de pared" };
constexpr Words kTallCabinets { "Tall cabinets", "Armários altos", "Gabinetes altos" };

// One figure of an estimate: absent, or a number of at least zero.
std::optional<double> estimateFigure(const Json &body, const char *key)
{
    if (!body.contains(key) || body.at(key).is_null())
        return std::nullopt;
    const auto value = numberOf(body, key);
    if (!value || *value < 0)
        throw refusal(key, "Must be a number of at least zero.");
    // Zero counts as not given, so a run's figure is above zero by the time its unit price is
    // divided by it.
    return *value > 0 ? value : std::nullopt;
}

// The line's priced boxes of one kind, widest first.
std::vector<const Json *> pricedBoxes(const std::vector<Json> &items, const std::string &kind)
{
    std::vector<const Json *> boxes;
    for (const Json &item : items) {
        // A box needs a price to count in the estimate and a width above zero because alongRun
        // divides by it.
        if (textOf(item, "kind") == kind && amountOf(item, "list_price") > 0
            && amountOf(item, "width_in") > 0)
            boxes.push_back(&item);
    }
    // The stable sort keeps the items' own order among equal widths, so of two 36 inch boxes the
    // one listed first is used.
    std::ranges::stable_sort(boxes, [](const Json *a, const Json *b) {
        return amountOf(*a, "width_in") > amountOf(*b, "width_in");
    });
    return boxes;
}

struct EstimatePart {
    Json boxes = Json::array();
    double total = 0;
    double openIn = 0;
};

// Boxes along a run of `inches`, as many of the widest as fit, then of the next width.
EstimatePart alongRun(const std::vector<const Json *> &boxes, double inches, double multiplier)
{
    // With widths 36, 24 and 12, a run of 120 inches takes three of 36 (108), none of 24 since 12
    // are left, then one of 12, leaving nothing open. Other mixes are not tried.
    EstimatePart part;
    double left = inches;
    for (const Json *box : boxes) {
        const double width = amountOf(*box, "width_in");
        // The small addend keeps a quotient such as 2.9999999999, a product of floating-point
        // division, from losing a box that fits.
        const auto count = static_cast<std::int64_t>(std::floor(left / width + 1e-9));
        if (count <= 0)
            continue;
        left -= double(count) * width;
        part.boxes.push_back(Json { { "item", *box }, { "qty", count } });
        part.total += double(count) * amountOf(*box, "list_price") * multiplier;
    }
    // That tolerance can leave a hair less than zero, which must not show as a gap.
    part.openIn = std::max(0.0, left);
    return part;
}

} // namespace

Response LinePricing::quickEstimate(const Session &session, const Request &request)
{
    const std::int64_t companyId = requireCompany(session);
    const Json body = parseObjectBody(request.body);
    const auto lineId = idOf(body, "line_id");
    const auto line
        = lineId ? _records.find(scopeOf(companyId, "catalog/lines"), *lineId) : std::nullopt;
    // A hidden library line gets the same refusal as an id that is not found.
    if (!line || CatalogLibrary::hiddenLine(*line))
        throw refusal("line_id", "Pick one of the company's lines.");
    const std::optional<double> baseFeet = estimateFigure(body, "base_lf");
    const std::optional<double> wallFeet = estimateFigure(body, "wall_lf");
    const std::optional<double> tallCount = estimateFigure(body, "tall_count");
    if (!baseFeet && !wallFeet && !tallCount)
        throw refusal("figures", "Give base or wall feet or a number of tall cabinets.");
    const std::vector<Json> items = itemsOfLine(companyId, idText(line->at("id")));
    const double multiplier = multiplierOf(companyId, *line).value;
    Json boxes = Json::array();
    Json custom = Json::array();
    Json open = Json::object();
    double total = 0;
    const MailReader company = companyReader(_db, companyId);
    // The run's figure is in feet for the quote line, its inches are for filling.
    const auto addPart = [&](const char *field, const std::string &kind, const Words &name,
                             double figure, double inches) {
        const std::vector<const Json *> priced = pricedBoxes(items, kind);
        if (priced.empty())
            throw refusal(field, "This line has no prices for these cabinets.");
        const EstimatePart part = alongRun(priced, inches, multiplier);
        for (const Json &box : part.boxes)
            boxes.push_back(box);
        if (part.openIn > 0)
            open[kind] = roundedToCents(part.openIn);
        // The boxes' cost is spread over the feet: 10 feet filled for 1500 become a quantity of 10
        // at 150 each.
        custom.push_back(Json { { "name", company.say(name) }, { "qty", figure },
            { "unit_price", roundedToCents(part.total / figure) } });
        total += part.total;
    };
    if (baseFeet)
        addPart("base_lf", "base", kBaseCabinets, *baseFeet, *baseFeet * 12);
    if (wallFeet)
        addPart("wall_lf", "wall", kWallCabinets, *wallFeet, *wallFeet * 12);
    if (tallCount) {
        const std::vector<const Json *> tall = pricedBoxes(items, "tall");
        if (tall.empty())
            throw refusal("tall_count", "This line has no prices for tall cabinets.");
        // Tall cabinets are whole pieces, so 2.5 is priced as 3.
        const double count = std::round(*tallCount);
        boxes.push_back(Json { { "item", *tall.front() }, { "qty", count } });
        const double price = amountOf(*tall.front(), "list_price") * multiplier;
        custom.push_back(Json { { "name", company.say(kTallCabinets) }, { "qty", count },
            { "unit_price", roundedToCents(price) } });
        total += count * price;
    }
    // Each bound is taken from the unrounded total and rounded once.
    return Response::ok(Json { { "total", roundedToCents(total) },
        { "total_low", roundedToCents(total * kEstimateLow) },
        { "total_high", roundedToCents(total * kEstimateHigh) }, { "boxes", std::move(boxes) },
        { "custom", std::move(custom) }, { "open_in", std::move(open) } });
}

} // namespace backend
