// Stores 5,000 quotes in the backend stand-in (started over a temporary data folder) through its
// generic collection, then reads them all with QuotesDataSource::getQuotes (50 pages of 100) and
// prints the time of that listing, the best and the median of 5 runs.
//
// Usage: crm_backend_quotes_bench [quotes]

#include "bench_client.h"
#include "quote_sample.h"
#include "stand_in_shop.h"

#include "data/datasources/quotes/quotes_datasource.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using Json = nlohmann::ordered_json;

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int kQuotes = argc > 1 ? std::clamp(atoi(argv[1]), 1, 5000) : 5000;
    constexpr int kRuns = 5;

    StandInShop shop;
    if (!shop.started()) {
        std::fprintf(stderr, "the backend did not start\n");
        return 1;
    }
    // Quotes belong to a project of the company.
    const Json project
        = shop.call("POST", "/api/v1/projects", Json { { "title", "Bench kitchen" } })["data"];
    for (int i = 1; i <= kQuotes; ++i) {
        Json quote = sampleQuote(i);
        quote.erase("id");
        quote.erase("company_id");
        quote["project_id"] = project["id"];
        shop.call("POST", "/api/v1/quotes", quote);
    }

    BenchClient client(shop.apiUrl(), shop.token());
    QuotesDataSource crm(client.api());
    std::vector<double> times;
    qsizetype read = 0;
    bool truncated = false;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer clock;
        clock.start();
        const QuoteList list = QCoro::waitFor(crm.getQuotes({}));
        times.push_back(double(clock.nsecsElapsed()) / 1e6);
        std::fprintf(stderr, "run %d: %.0f ms\n", run + 1, times.back());
        read = list.quotes.size();
        truncated = list.truncated;
        // Past the client's half-second memory of reads, so the next run asks the backend again.
        QThread::msleep(1000);
    }
    std::sort(times.begin(), times.end());
    std::printf(
        "getQuotes of %lld quotes (%d pages of 100) from the backend stand-in: best %.0f ms, "
        "median %.0f ms over %d runs%s\n",
        static_cast<long long>(read), (kQuotes + 99) / 100, times.front(), times[kRuns / 2], kRuns,
        truncated ? " (truncated)" : "");
    return read == kQuotes ? 0 : 1;
}
