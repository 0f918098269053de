// A browse page of 25 QuickBooks customers: painted from the backend's reply (its bytes read,
// the page taken from it, the cards built and painted), and painted again from the page kept,
// as the screen does on paging back.
#include "browse_bench_figures.h"

#include "l10n/app_localizations.h"
#include "presentation/features/integrations/quickbooks/browse/browse_paging.h"
#include "presentation/features/integrations/quickbooks/browse/cards/browse_data_list.h"

#include "bench_timing.h"
#include "http/json_reader.h"
#include "list_bench.h"

#include <QElapsedTimer>

#include <memory>
#include <stdexcept>
#include <string>

using namespace Qt::StringLiterals;

namespace {

constexpr int kBrowseRuns = 20;

// A page as the backend sends it: linked and unlinked customers with their contact lines.
std::string customersReply()
{
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    // Counts from 1, so the remainders below mix the cases: customer 3 is linked and active, 4 is
    // unlinked and inactive, 12 is linked and inactive. The key linkedClientId is left out of
    // unlinked rows rather than sent as null.
    for (int index = 1; index <= browsepaging::kPageSize; ++index) {
        nlohmann::ordered_json row { { "id", std::to_string(100 + index) },
            { "name", "Maple Street Kitchens " + std::to_string(index) },
            { "company", "Maple Street Cabinetry" }, { "active", index % 4 != 0 },
            { "email", "orders" + std::to_string(index) + "@maplestreet.example" },
            { "phone", "512-555-01" + std::to_string(10 + index) }, { "city", "Austin" },
            { "state", "TX" }, { "balance", index * 137.45 } };
        if (index % 3 == 0) {
            row["linkedClientId"] = "c-" + std::to_string(index);
            row["clientName"] = "Maple Street Kitchens LLC";
        }
        rows.push_back(row);
    }
    // Two levels of "data": the outer one wraps the reply, the inner one holds the rows beside
    // their meta. The outer level is taken off before resultOf is called. The total of 240 is
    // larger than the page, as for a list with further pages.
    return nlohmann::ordered_json {
        { "data", { { "data", rows }, { "meta", { { "total", 240 } } } } }
    }.dump();
}

} // namespace

void reportBrowsePageFigures()
{
    const AppLocalizations l10n(u"en"_s);
    // Built once ahead of the runs, so making the reply is not part of either figure.
    const std::string reply = customersReply();
    const browsevalues::Formats formats;
    bench::ListWindow window;
    std::unique_ptr<BrowseDataList> list;
    // Shared by the two measurements: each run of the first fills it, and the second paints from
    // what the last of them left. The second must therefore stay after the first, or it would
    // paint an empty page.
    browsepaging::BrowseResult kept;

    bench::report("a browse page of 25 painted from the reply",
        bench::timed(kBrowseRuns,
            [&](int) {
                QElapsedTimer clock;
                clock.start();
                const std::optional<nlohmann::ordered_json> body = http::readJson(reply);
                // Stops with an exception, since the next line reads through `body` and an empty
                // optional may not be dereferenced.
                if (!body)
                    throw std::runtime_error("the reply is no JSON");
                kept = browsepaging::resultOf(body->at("data"));
                // The new list is built before the assignment deletes the old one, so from the
                // second run on the removal of the previous list is part of the run too.
                list = std::make_unique<BrowseDataList>(
                    l10n, u"customers"_s, kept.rows, formats, &window.widget());
                window.paintedAfter(*list, clock);
            }),
        50);

    bench::report("a browse page of 25 painted from the cache",
        bench::timed(kBrowseRuns,
            [&](int) {
                QElapsedTimer clock;
                clock.start();
                // Starts from the rows in `kept`, with no JSON read, which is the difference from
                // the runs above.
                list = std::make_unique<BrowseDataList>(
                    l10n, u"customers"_s, kept.rows, formats, &window.widget());
                window.paintedAfter(*list, clock);
            }),
        16);
    list.reset();
}
