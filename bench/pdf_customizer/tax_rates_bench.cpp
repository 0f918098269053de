// Prints the time from opening the tax rates page to its painted table when the company has 500
// tax rates at the backend stand-in (median and p95 of 20 openings; budget 100 ms).

#include "signed_in_window.h"
#include "stand_in_shop.h"

#include "bench_timing.h"

#include "presentation/features/settings/tax_rates/tax_rates_table.h"

#include "router/router.h"

#include <QApplication>
#include <QCoreApplication>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <string>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

constexpr int kRates = 500;
constexpr int kOpenings = 20;
constexpr double kBudgetMs = 100;

const char *const kStates[] = { "MA", "CT", "RI", "NH", "VT", "ME", "NY", "NJ" };

// Stops at the first rate the backend does not confirm and returns false, so main never reports a
// time for a table with fewer than 500 rates.
bool seedRates(StandInShop &shop)
{
    // The id may be text or a number. Dumping a text id would put its JSON quotation marks into
    // the path, so text is taken as it is and only other values are dumped.
    const Json &id = shop.company()["id"];
    const QByteArray path = "/api/v1/companies/"
        + QByteArray::fromStdString(id.is_string() ? id.get<std::string>() : id.dump())
        + "/tax-rates";
    for (int i = 0; i < kRates; ++i) {
        // Rates climb in eighths from 4.0 to 8.875 and start over every 40 entries. Each seventh
        // rate is inactive, beginning with the first, which makes 72 of the 500.
        const Json made = shop.call("POST", path,
            Json { { "name", "Sales tax " + std::to_string(i + 1) },
                { "tax_percentage", 4.0 + (i % 40) * 0.125 }, { "state", kStates[i % 8] },
                { "description", "District " + std::to_string(i % 12) },
                { "is_active", i % 7 != 0 } });
        if (!made.value("success", false))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    StandInShop shop;
    if (!shop.started()) {
        std::printf("the backend stand-in did not start\n");
        return 1;
    }
    if (!seedRates(shop)) {
        std::printf("seeding the tax rates failed\n");
        return 1;
    }
    const QString away = u"/orders"_s;
    // Starts on the page that each run returns to, so the first opening sets out from the same
    // place as the later ones.
    SignedInWindow shown(shop, away, QSize(1280, 720));
    if (!shown.signedIn()) {
        std::printf("signing in at the backend stand-in failed\n");
        return 1;
    }
    const bench::Figures figures = bench::timed(kOpenings, [&](int) {
        // Leaving has to be finished before the page is opened again: the loop below accepts any
        // TaxRatesTable in the window, and one left from the previous run would end it at once.
        shown.router().go(away);
        shown.drain();
        shown.open(u"/settings/tax-rates"_s);
        while (shown.window().findChild<TaxRatesTable *>() == nullptr)
            QCoreApplication::processEvents();
        // Finding the table only shows that the widget exists; the immediate repaint brings its
        // painting into the measured run.
        shown.window().repaint();
    });
    bench::report("500 tax rates painted from opening the page", figures, kBudgetMs);
    return 0;
}
