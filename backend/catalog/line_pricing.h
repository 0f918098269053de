#pragma once

#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <optional>

namespace backend {

class Database;
struct Session;

/// Prices a drawing's catalog request: in several lines side by side, saved onto a quote, and
/// the boxes without a price of one line by a rate per length of their run.
class LinePricing {
public:
    LinePricing(Database &db, Records &records)
        : _db(db)
        , _records(records)
    { }

    /// POST /catalog/price-compare: per line of `line_ids`, the request's SKUs matched by their
    /// normal form, priced at list times the line's multiplier; the lines of `keep_line_ids`
    /// keep their items.
    Response compare(const Session &session, const Request &request);
    /// GET /catalog/starter/rates.
    Response typicalRates(const Session &session);
    /// POST /catalog/starter/rates (no line: the starter line) and /catalog/lines/{id}/rates:
    /// each box without a price gets its width times the rate of its kind, the rate being per
    /// linear foot, or per metre for a user who measures in metric units.
    Response priceByRun(
        const Session &session, const Request &request, std::optional<QString> lineId);
    /// POST /catalog/price: the request priced as saving it onto a quote would; nothing stored.
    /// The costs and the margin are left out without `pricing.view_costs`.
    Response price(const Session &session, const Request &request);
    /// PUT /quotes/{id}/catalog-pricing: the priced lines stored on the quote, its totals
    /// worked out again, and the prices given to the boxes' modifications kept; answered as
    /// `price` answers.
    Response saveToQuote(const Session &session, const QString &quoteId, const Request &request);
    /// GET /quotes/{id}/catalog-pricing: the catalog input last saved onto the quote, under
    /// `input`, left out when none was.
    Response savedInput(const Session &session, const QString &quoteId);
    /// POST /catalog/quick-estimate: the line's priced boxes laid along the base and wall feet,
    /// widest first, and the tall count; refused on the figure the line has no prices for.
    Response quickEstimate(const Session &session, const Request &request);

private:
    struct Multiplier {
        double value = 1;
        const char *source = "none";
        /// Sell price over cost; none sells at cost times one.
        std::optional<double> sellMarkup;
    };
    Multiplier multiplierOf(std::int64_t companyId, const Json &line);
    std::vector<Json> itemsOfLine(std::int64_t companyId, const std::string &lineId);
    Json compareLine(std::int64_t companyId, const Json &line, const Json &request,
        const std::vector<std::string> &keptLines);
    /// The quote with a line for each of the request's boxes, its labour and custom lines, its
    /// discount and figures; a box without a price is a line at 0 marked `unpriced`, and its
    /// item goes to `unpriced` too.
    Json pricedQuote(std::int64_t companyId, const Json &body, Json quote, Json *unpriced);
    /// The request's tax percentage, else the rate of whom `quote` is for, by the quote form's
    /// rule (the company's default for a quote for nobody yet).
    std::optional<double> taxOf(std::int64_t companyId, const Json &body, const Json &quote);
    /// What the pricing answers tell `session`: the costs and the margin only with
    /// `pricing.view_costs`.
    static Json pricingOf(const Session &session, const Json &quote, Json unpriced);
    /// The modification prices of the request's boxes that are still 0, from the prices the
    /// company gave the same modification on the same line before; with `keepGiven`, the prices
    /// it gives now are kept for next time.
    Json rememberedMods(std::int64_t companyId, const Json &body, bool keepGiven);
    double laborAndCustom(std::int64_t companyId, const Json &request, Json *lines);

    Database &_db;
    Records &_records;
};

} // namespace backend
