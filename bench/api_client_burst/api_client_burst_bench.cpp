// Issues 100 identical GET requests at once through ApiClient (over the shared client with its
// interceptors) against a loopback server, and prints how many requests the server saw and how
// long all 100 callers waited for their answers.
//
// Usage: api_client_burst_bench

#include "counting_server.h"

#include "core/network/api_client.h"
#include "core/providers/http_client_provider.h"
#include "core/providers/shared_state_providers.h"

#include "http/failure.h"
#include "state/container.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The exit status demands one request for all of these callers, so they must ask for the same path
// and start before the first answer arrives.
constexpr int kCallers = 100;
constexpr int kAnswerDelayMs = 20;

struct Totals {
    int answered = 0;
    int failed = 0;
};

// The task keeps references, so api and totals must outlive it; main declares both before the
// vector of tasks.
QCoro::Task<> caller(ApiClient &api, Totals &totals)
{
    try {
        const http::Response response = co_await api.get(u"/projects"_s);
        // Seven is the length of the list in CountingServer's fixed answer, so the two change
        // together.
        if (response.data.at("items").size() != 7)
            ++totals.failed;
    } catch (const http::Failure &) {
        ++totals.failed;
    }
    // Failed callers are counted here too, because main waits for this number to reach kCallers
    // and a failure must not keep it waiting.
    ++totals.answered;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    CountingServer server(kAnswerDelayMs);
    if (!server.listen()) {
        std::fprintf(stderr, "cannot listen on 127.0.0.1\n");
        return 1;
    }
    const QString baseUrl = u"http://127.0.0.1:%1/api/v1"_s.arg(server.port());
    state::Container container;
    const RequestContext context = container.read(requestContextProvider);
    ApiClient api(makeSharedClient(baseUrl, context), context);

    Totals totals;
    QElapsedTimer elapsed;
    elapsed.start();
    std::vector<QCoro::Task<>> callers;
    callers.reserve(kCallers);
    // A QCoro task starts running when it is called, so the loop gets each caller as far as its
    // first suspension before main turns to the event loop.
    for (int i = 0; i < kCallers; ++i)
        callers.push_back(caller(api, totals));
    // The server lives in this thread as well, so these events drive both its sockets and the
    // client's replies; blocking here instead would stop both.
    while (totals.answered < kCallers)
        app.processEvents(QEventLoop::WaitForMoreEvents);
    const double milliseconds = elapsed.nsecsElapsed() / 1e6;

    std::printf("%d identical GETs through ApiClient: the server saw %d request(s); all answered "
                "in %.1f ms (server delay %d ms), %d failed\n",
        kCallers, server.requestsSeen(), milliseconds, kAnswerDelayMs, totals.failed);
    // Success means the server saw exactly one request: 100 callers that reached it separately
    // would give 100 and exit with 1.
    return server.requestsSeen() == 1 && totals.failed == 0 ? 0 : 1;
}
