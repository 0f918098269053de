// Fetches one reply of about 5 MB (5,000 quotes, no further page) from a loopback server through
// ApiClient and reads it with the CRM data source's quote reader, and prints the time from the
// call to the records, the best and the median of 10 runs. The aim is at most 150 ms. Then the
// memory: the heap one decoded reply takes while it is held, and the peak resident size while ten
// such replies are read one after the other, each with a filter of its own (aim: under twice the
// decoded reply plus 100 MiB).
//
// Usage: crm_reply_bench

#include "bench_client.h"
#include "fixed_reply_server.h"
#include "quote_sample.h"

#include "core/network/api_client.h"
#include "data/datasources/quotes/quotes_datasource.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// A line of the process's status in MiB: "VmHWM" (the peak since the start or `resetPeak`) or
// "VmRSS" (resident now).
double statusMiB(const QByteArray &name)
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(name + ':'))
            return double(line.mid(name.size() + 1).trimmed().split(' ').first().toLongLong())
                / 1024.0;
    }
    return 0;
}

// Makes the peak resident size start again from the size resident now.
void resetPeak()
{
    QFile clear(u"/proc/self/clear_refs"_s);
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    constexpr int kQuotes = 5000;
    constexpr int kRuns = 10;

    // The sample's own decoded form goes once it is written out, and its text once the server
    // holds its answer: what the reads take is measured over the client's memory, not over
    // copies of the reply the benchmark keeps.
    QByteArray body = [] {
        nlohmann::ordered_json quotes = nlohmann::ordered_json::array();
        for (int i = 1; i <= kQuotes; ++i)
            quotes.push_back(sampleQuote(i));
        return QByteArray::fromStdString(
            nlohmann::ordered_json { { "data", std::move(quotes) } }.dump());
    }();
    const qsizetype replyBytes = body.size();
    FixedReplyServer server(std::move(body));
    if (!server.listen()) {
        std::fprintf(stderr, "cannot listen on 127.0.0.1\n");
        return 1;
    }
    BenchClient client(u"http://127.0.0.1:%1/api/v1"_s.arg(server.port()));
    QuotesDataSource crm(client.api());

    // One decoded reply, held: the memory it takes (decoded on the client's own thread, so
    // measured as resident size rather than the main thread's heap), before any other read
    // leaves freed memory behind to decode it into.
    malloc_trim(0);
    const double residentHeld = statusMiB("VmRSS");
    auto held = QCoro::waitFor(client.api()->getShared(u"/quotes"_s, { { u"held"_s, u"1"_s } }));
    const double decodedMiB = statusMiB("VmRSS") - residentHeld;
    held.reset();
    malloc_trim(0);
    resetPeak();
    const double residentBefore = statusMiB("VmRSS");

    // The fetch alone (transport and JSON decoding by the shared client), for the breakdown.
    std::vector<double> fetchTimes;
    for (int run = 0; run < kRuns; ++run) {
        const http::Query query { { u"fetch"_s, QString::number(run) } };
        QElapsedTimer clock;
        clock.start();
        QCoro::waitFor(client.api()->getShared(u"/quotes"_s, query));
        fetchTimes.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    std::sort(fetchTimes.begin(), fetchTimes.end());

    std::vector<double> times;
    qsizetype read = 0;
    for (int run = 0; run < kRuns; ++run) {
        // A status filter of its own per run, so the client's short memory of reads never answers.
        QuoteFilters filters { .status = u"sent-%1"_s.arg(run) };
        QElapsedTimer clock;
        clock.start();
        const QuoteList list = QCoro::waitFor(crm.getQuotes(filters));
        times.push_back(double(clock.nsecsElapsed()) / 1e6);
        read = list.quotes.size();
    }
    std::sort(times.begin(), times.end());
    std::printf(
        "%.2f MB reply, %lld quotes read through ApiClient and QuotesDataSource: best %.1f ms, "
        "median %.1f ms over %d runs (aim: <= 150 ms)\n",
        double(replyBytes) / 1e6, static_cast<long long>(read), times.front(), times[kRuns / 2],
        kRuns);
    std::printf("  of which fetching and decoding the reply: best %.1f ms, median %.1f ms\n",
        fetchTimes.front(), fetchTimes[kRuns / 2]);
    const double peak = statusMiB("VmHWM");
    std::printf("one decoded reply holds %.1f MiB; the %d reads after it, one after the other: "
                "peak resident %.1f MiB (%.1f before them; aim: under %.1f MiB)\n",
        decodedMiB, 2 * kRuns, peak, residentBefore, 2 * decodedMiB + 100);
    return read == kQuotes ? 0 : 1;
}
