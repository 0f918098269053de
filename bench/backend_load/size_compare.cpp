/*
 * Times the same mix of creates, updates and list pages against a small shop and a large one, and
 * prints their latencies side by side. Both shops are seeded in this process first; then a backend
 * process is started over each folder in turn and a single connection sends it one request after
 * another. Samples and errors gather in one Timings per shop, which the table joins by request
 * name. The large shop can be kept between runs, since seeding it takes far more writes than the
 * timing.
 */
#include "size_compare.h"

#include "bench_timing.h"
#include "large_shop.h"
#include "stand_in_process.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace backendload {

namespace {

// The lists whose pages are timed, as the application pages them.
const char *const kLists[] = { "clients", "projects", "activities", "invoices", "payments" };
// Used for the timed pages, for counting them and for the small shop's size, so that all three
// stay in step.
constexpr int kPerPage = 50;

// One keep-alive connection, one request at a time.
class Connection {
public:
    Connection(quint16 port, QByteArray token)
        : _token(std::move(token))
    {
        _socket.connectToHost(u"127.0.0.1"_s, port);
        _socket.waitForConnected(5000);
    }

    struct Answer {
        int status = 0;
        nlohmann::json body;
        double ms = 0;
    };

    // Blocks until the whole answer is in, so requests never overlap on the connection. The time
    // runs from before the write to the last byte and leaves out the JSON parsing.
    Answer send(const QByteArray &method, const QByteArray &path, const QByteArray &body = {})
    {
        QElapsedTimer clock;
        clock.start();
        _socket.write(requestBytes(method, path, _token, body));
        QByteArray buffer;
        qsizetype headEnd = -1;
        qsizetype length = 0;
        // The body may arrive after the head: with the head ending at 100 and a length of 500,
        // reading goes on until 604 bytes are there, 4 of them the blank line.
        while (headEnd < 0 || buffer.size() < headEnd + 4 + length) {
            // Silence for 30 seconds or a closed connection gives status 0, which timeShop counts
            // as an error.
            if (!_socket.waitForReadyRead(30000))
                return {};
            buffer += _socket.readAll();
            headEnd = buffer.indexOf("\r\n\r\n");
            if (headEnd >= 0) {
                // Lower case lets the header be found however the server spells it; the 15 below
                // is the length of "content-length:".
                const QByteArray head = buffer.left(headEnd).toLower();
                const qsizetype at = head.indexOf("content-length:");
                const qsizetype end = head.indexOf("\r\n", at);
                length = head.mid(at + 15, end - at - 15).trimmed().toLongLong();
            }
        }
        Answer answer;
        answer.ms = double(clock.nsecsElapsed()) / 1e6;
        // In "HTTP/1.1 200 OK" the status is the three characters from offset 9.
        answer.status = buffer.mid(9, 3).toInt();
        const QByteArray payload = buffer.mid(headEnd + 4, length);
        // Parsing without exceptions turns a malformed body into a discarded value, for which
        // is_object() is false.
        answer.body = nlohmann::json::parse(payload.begin(), payload.end(), nullptr, false);
        return answer;
    }

private:
    QByteArray _token;
    QTcpSocket _socket;
};

struct Timings {
    std::map<std::string, std::vector<double>> byName; // "create", "update", "list", "list clients"
    int errors = 0;
};

// The number of pages of each timed list, read before the timing.
std::map<std::string, int> pagesOf(Connection &connection)
{
    std::map<std::string, int> pages;
    for (const char *list : kLists) {
        const auto answer = connection.send(
            "GET", "/api/v1/" + QByteArray(list) + "?per_page=" + QByteArray::number(kPerPage));
        // At least one page is assumed when the answer is no object or names no last page, so the
        // random pick in timeShop has a range to draw from.
        pages[list] = answer.body.is_object() ? answer.body["meta"].value("last_page", 1) : 1;
    }
    return pages;
}

Timings timeShop(quint16 port, const QByteArray &token, int requests, const char *tag)
{
    Connection connection(port, token);
    // Page counts are read once, so the clients created during the run do not widen the range of
    // pages asked for.
    std::map<std::string, int> pages = pagesOf(connection);
    Timings timings;
    std::vector<std::string> created;
    auto *random = QRandomGenerator::global();
    const auto keep = [&timings](const std::string &name, const Connection::Answer &answer) {
        timings.byName[name].push_back(answer.ms);
        if (answer.status < 200 || answer.status > 299)
            ++timings.errors;
    };
    // A round is a create, an update and a list page, so both shops get the kinds of request in
    // the same order.
    for (int i = 0; i < requests; ++i) {
        const QByteArray number = QByteArray::number(i);
        const auto made = connection.send("POST", "/api/v1/clients",
            R"({"name":"Timed )" + number + R"(","email":"timed-)" + tag + '-' + number
                + R"(@example.com","status":"active"})");
        keep("create", made);
        if (made.body.is_object() && made.body.contains("data"))
            created.push_back(made.body["data"].value("id", std::string()));
        // Updates touch only clients made in this run, picked at random, so there is none to send
        // until a create has returned an id.
        if (!created.empty()) {
            const std::string &id = created.at(std::size_t(random->bounded(int(created.size()))));
            keep("update",
                connection.send("PUT", "/api/v1/clients/" + QByteArray::fromStdString(id),
                    R"({"name":"Timed )" + number + R"( again","phone":"555-0101"})"));
        }
        // The lists take turns: 1,000 rounds time each of the five 200 times.
        const char *list = kLists[i % std::size(kLists)];
        // The upper bound is exclusive, hence the + 1: a list of 4 pages draws from 1 to 4, and a
        // single page draws 1.
        const QByteArray page = QByteArray::number(random->bounded(1, pages[list] + 1));
        const auto listed = connection.send("GET",
            "/api/v1/" + QByteArray(list) + "?per_page=" + QByteArray::number(kPerPage)
                + "&page=" + page);
        // The same sample is stored twice, once for all lists together and once under its own
        // list.
        keep("list", listed);
        keep(std::string("list ") + list, listed);
    }
    return timings;
}

// The large shop's data folder and owner: kept in BACKEND_LOAD_FIXTURE when it is set.
struct Fixture {
    QString data;
    QByteArray token;
};

// Reuses a kept shop when its owner's token can be read, and seeds a new one otherwise. Without
// the environment variable the shop lies in the temporary folder and is seeded anew on each run.
Fixture largeFixture(const QString &temporary)
{
    const QString kept = qEnvironmentVariable("BACKEND_LOAD_FIXTURE");
    const QString root = kept.isEmpty() ? temporary : kept;
    QDir().mkpath(root);
    Fixture fixture { QDir(root).filePath(u"data"_s), {} };
    QFile tokenFile(QDir(root).filePath(u"owner-token"_s));
    // The token is written only after seeding has returned, so a readable file stands for a shop
    // that was seeded to the end.
    if (tokenFile.open(QIODevice::ReadOnly)) {
        fixture.token = tokenFile.readAll().trimmed();
        std::printf("large shop reused from %s\n", qPrintable(root));
        return fixture;
    }
    QDir().mkpath(fixture.data);
    const ShopSize size = largeShop();
    const SeededShop seeded = seedShop(fixture.data, size);
    std::printf("seeded the large shop (%d clients, %d projects, %d activities, %d checklist "
                "items, %d payments) in %.1f s, %d writes (%.0f per second)\n",
        size.clients, size.projects, size.activities, size.checklistItems, size.payments,
        seeded.seconds, seeded.requests, double(seeded.requests) / seeded.seconds);
    // If the token cannot be stored, this run still goes on with the one in memory.
    if (tokenFile.open(QIODevice::WriteOnly))
        tokenFile.write(seeded.token);
    fixture.token = seeded.token;
    return fixture;
}

// Times the shop in `data` over the stand-in run as its own process.
bool timeOver(
    const QString &data, const QByteArray &token, int requests, const char *tag, Timings &into)
{
    StandInProcess backend;
    // The log goes beside the data folder, not into it: data in "large/data" logs to
    // "large/backend.log".
    if (!backend.start(data, QDir(data).filePath(u"../backend.log"_s))) {
        std::fprintf(stderr, "the backend did not start over %s\n", qPrintable(data));
        return false;
    }
    into = timeShop(backend.port(), token, requests, tag);
    return true;
}

void printSideBySide(const Timings &empty, const Timings &large)
{
    std::printf("%-18s %10s %10s %10s %10s %8s\n", "request", "small p50", "small p99", "large p50",
        "large p99", "p99 x");
    // The map yields names in sorted order, so "create" comes first, "list" stands above the
    // single lists and "update" is last. A name timed in only one shop gets no row.
    for (const auto &[name, values] : empty.byName) {
        const auto found = large.byName.find(name);
        if (found == large.byName.end())
            continue;
        const double emptyP99 = bench::percentile(values, 0.99);
        const double largeP99 = bench::percentile(found->second, 0.99);
        // The last column is the large p99 over the small one: 2 ms against 5 ms prints 2.50. A
        // small p99 of zero prints 0.00 instead of dividing by it.
        std::printf("%-18s %8.2f ms %7.2f ms %7.2f ms %7.2f ms %7.2f\n", name.c_str(),
            bench::percentile(values, 0.5), emptyP99, bench::percentile(found->second, 0.5),
            largeP99, emptyP99 > 0 ? largeP99 / emptyP99 : 0.0);
    }
    std::printf("errors: small %d, large %d\n", empty.errors, large.errors);
}

} // namespace

// Returns 0 when every timed request succeeded, 1 when a backend did not start and 2 when there
// were errors.
int compareSizes(int requests)
{
    QTemporaryDir temporary;
    const QString emptyData = QDir(temporary.path()).filePath(u"empty"_s);
    QDir().mkpath(emptyData);
    // The small shop holds a page of each list (four payments to an invoice), so that both
    // answer pages of the same length.
    const SeededShop empty
        = seedShop(emptyData, ShopSize { kPerPage, kPerPage, kPerPage, kPerPage, 4 * kPerPage });
    const Fixture large = largeFixture(QDir(temporary.path()).filePath(u"large"_s));

    Timings emptyTimings;
    Timings largeTimings;
    // A tag of this run keeps its addresses apart from an earlier run's in a kept fixture.
    const std::string tag = std::to_string(QDateTime::currentMSecsSinceEpoch());
    // The shops are timed one after the other, and if the small one's backend does not start, the
    // large one is not tried.
    if (!timeOver(emptyData, empty.token, requests, tag.c_str(), emptyTimings)
        || !timeOver(large.data, large.token, requests, tag.c_str(), largeTimings))
        return 1;
    printSideBySide(emptyTimings, largeTimings);
    return emptyTimings.errors + largeTimings.errors == 0 ? 0 : 2;
}

} // namespace backendload
