// Load on the backend stand-in: 50 clients on 127.0.0.1, each with its own keep-alive
// connection, send a mix of list (50 %), create (30 %) and update (20 %) requests for 20 seconds.
// Starts the backend itself over a temporary data folder and prints requests per second, the
// error count and the latency percentiles.
// Usage: backend_load [clients] [seconds] [mix] [seed clients] [seed accounts]
// The mix "business" runs the shop's workflow instead: each client makes a quote and has it
// approved, invoices and takes two payments, books an activity and takes it through check-in,
// pause, resume, check-out and completion, with a checklist toggle, a forced reschedule and the
// reads of a crew's phone (today's tasks, unread messages) between. The mix "field" runs the
// activity's part of that turn alone. Before the run the shop is seeded with [seed clients]
// clients (200 by default, each with an address of its own) and [seed accounts] accounts (none
// by default), and the time each seeding took is printed.
// "backend_load sizes [requests]" compares instead an empty shop with a large one (see
// size_compare.h): [requests] creates, updates and list pages in each (1,000 by default).

#include "bench_timing.h"
#include "size_compare.h"
#include "stand_in_process.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;
using backendload::requestBytes;
using backendload::StandInProcess;

namespace {

struct Totals {
    std::vector<double> latenciesMs;
    std::map<std::size_t, std::vector<double>> byStep; // business mix: latencies per step
    int errors = 0;
    std::vector<QByteArray> clientIds; // records that updates may change
    bool business = false;
    std::size_t firstStep = 0; // where a business turn starts
    QByteArray approverToken; // business mix: a second user, who approves what others submit
    int created = 0; // records mix: clients created so far, for unique addresses
};

// One step of the business turn. A step that creates a record keeps its id under `keeps`
// ('q' quote, 'v' invoice, 'a' activity, 'i' checklist item); later steps name it as "{q}",
// "{v}", "{a}" or "{i}". A step `byApprover` is sent by the approver, since no one approves a
// quote they submitted.
struct FieldStep {
    const char *method;
    const char *path;
    const char *body;
    char keeps = 0;
    bool byApprover = false;
};

const FieldStep kFieldSteps[] = {
    { "POST", "/api/v1/quotes", R"({"title":"Bench kitchen","total":1000})", 'q' },
    { "POST", "/api/v1/quotes/{q}/submit-for-approval", "{}" },
    { "POST", "/api/v1/quotes/{q}/approve", R"({"comment":"Fine"})", 0, true },
    { "POST", "/api/v1/invoices", R"({"total":100,"status":"sent"})", 'v' },
    { "POST", "/api/v1/payments",
        R"({"invoice_id":"{v}","amount":40,"payment_method":"cash","payment_date":"2026-05-04"})" },
    { "POST", "/api/v1/payments",
        R"({"invoice_id":"{v}","amount":60,"payment_method":"card","payment_date":"2026-05-05"})" },
    { "POST", "/api/v1/activities",
        R"({"type":"installation","status":"scheduled","scheduled_date":"2026-05-04",)"
        R"("scheduled_time":"09:00"})",
        'a' },
    { "POST", "/api/v1/activities/{a}/checklist/items", R"({"title":"Level the base"})", 'i' },
    { "POST", "/api/v1/activities/{a}/reschedule",
        R"({"scheduled_date":"2026-05-05","force_schedule":true})" },
    { "GET", "/api/v1/tasks/today", "" },
    { "POST", "/api/v1/activities/{a}/check-in", R"({"latitude":38.7,"longitude":-9.1})" },
    { "POST", "/api/v1/checklist-items/{i}/toggle", "{}" },
    { "POST", "/api/v1/activities/{a}/pause", "" },
    { "GET", "/api/v1/messages/unread-count", "" },
    { "POST", "/api/v1/activities/{a}/resume", "" },
    { "POST", "/api/v1/activities/{a}/check-out", "{}" },
    { "POST", "/api/v1/activities/{a}/complete", R"({"force":true})" },
};

// One client: one connection, one request at a time, until told to stop.
class Client {
public:
    Client(quint16 port, QByteArray token, Totals &totals, const bool &stopping)
        : _port(port)
        , _token(std::move(token))
        , _totals(totals)
        , _stopping(stopping)
        , _step(totals.firstStep)
    {
        QObject::connect(&_socket, &QTcpSocket::readyRead, [this] { onReadyRead(); });
        QObject::connect(&_socket, &QTcpSocket::connected, [this] { sendNext(); });
        QObject::connect(&_socket, &QTcpSocket::errorOccurred, [this] {
            if (_busy) {
                ++_totals.errors;
                _busy = false;
            }
        });
        _socket.connectToHost(u"127.0.0.1"_s, _port);
    }

    [[nodiscard]] bool busy() const { return _busy; }

private:
    void sendNext()
    {
        if (_stopping)
            return;
        if (_totals.business) {
            const FieldStep &step = kFieldSteps[_step];
            const QByteArray &token = step.byApprover ? _totals.approverToken : _token;
            _socket.write(requestBytes(step.method, filled(step.path), token, filled(step.body)));
            _busy = true;
            _clock.start();
            return;
        }
        const int pick = QRandomGenerator::global()->bounded(100);
        const QByteArray name = "Load client " + QByteArray::number(++_sent);
        if (pick < 50 || _totals.clientIds.empty()) {
            const QByteArray page = QByteArray::number(QRandomGenerator::global()->bounded(1, 10));
            _socket.write(requestBytes("GET", "/api/v1/clients?per_page=20&page=" + page, _token));
        } else if (pick < 80) {
            const QByteArray email
                = "load-" + QByteArray::number(++_totals.created) + "@example.com";
            _socket.write(requestBytes("POST", "/api/v1/clients", _token,
                R"({"name":")" + name + R"(","email":")" + email
                    + R"(","tags":["bench"],"status":"active"})"));
        } else {
            const auto &ids = _totals.clientIds;
            const QByteArray &id = ids.at(QRandomGenerator::global()->bounded(int(ids.size())));
            _socket.write(requestBytes("PUT", "/api/v1/clients/" + id, _token,
                R"({"name":")" + name + R"(","phone":"555-0100"})"));
        }
        _busy = true;
        _clock.start();
    }

    void onReadyRead()
    {
        _buffer += _socket.readAll();
        const qsizetype headEnd = _buffer.indexOf("\r\n\r\n");
        if (headEnd < 0)
            return;
        const QByteArray head = _buffer.left(headEnd).toLower();
        const qsizetype lengthAt = head.indexOf("content-length:");
        const qsizetype lineEnd = head.indexOf("\r\n", lengthAt);
        const qsizetype length
            = head.mid(lengthAt + 15, lineEnd - lengthAt - 15).trimmed().toLongLong();
        if (_buffer.size() < headEnd + 4 + length)
            return;
        const int status = head.mid(9, 3).toInt();
        const QByteArray body = _buffer.mid(headEnd + 4, length);
        _buffer.remove(0, headEnd + 4 + length);
        _totals.latenciesMs.push_back(double(_clock.nsecsElapsed()) / 1e6);
        _busy = false;
        if (_totals.business) {
            _totals.byStep[_step].push_back(_totals.latenciesMs.back());
            if (status < 200 || status > 299) {
                ++_totals.errors;
            } else if (const char keeps = kFieldSteps[_step].keeps) {
                const auto json = nlohmann::json::parse(body.begin(), body.end(), nullptr, false);
                _kept[keeps] = QByteArray::fromStdString(json["data"]["id"]);
            }
            _step = _step + 1 < std::size(kFieldSteps) ? _step + 1 : _totals.firstStep;
        } else if (status < 200 || status > 299) {
            ++_totals.errors;
        } else if (status == 201) {
            const auto json = nlohmann::json::parse(body.begin(), body.end(), nullptr, false);
            if (json.is_object() && json.contains("data"))
                _totals.clientIds.push_back(QByteArray::fromStdString(json["data"]["id"]));
        }
        sendNext();
    }

    quint16 _port;
    QByteArray _token;
    Totals &_totals;
    const bool &_stopping;
    QTcpSocket _socket;
    QByteArray _buffer;
    QElapsedTimer _clock;
    bool _busy = false;
    int _sent = 0;
    // The text with "{q}", "{v}", "{a}" and "{i}" replaced by the ids kept so far.
    QByteArray filled(const char *text) const
    {
        QByteArray result(text);
        for (const auto &[key, id] : _kept)
            result.replace(QByteArray("{") + key + '}', id);
        return result;
    }

    std::size_t _step;
    std::map<char, QByteArray> _kept;
};

// The token of a second user of the shop of `ownerToken`, an admin who may approve quotes. The
// invitation's link is read from the backend's log, where the stand-in writes the mail it sends.
QByteArray approverOf(const StandInProcess &backend, const QByteArray &ownerToken,
    const QByteArray &companyId, const QString &logFile)
{
    const auto registered = backend.call("POST", "/api/v1/auth/register", {},
        R"({"name":"Approver","email":"approver@example.com","password":"load-pass-1",)"
        R"("password_confirmation":"load-pass-1"})");
    const QByteArray token = QByteArray::fromStdString(registered["data"]["token"]);
    backend.call("POST", "/api/v1/companies/" + companyId + "/team", ownerToken,
        R"({"email":"approver@example.com","role":"admin"})");
    QFile log(logFile);
    if (!log.open(QIODevice::ReadOnly))
        return {};
    const QByteArray text = log.readAll();
    const qsizetype mail = text.lastIndexOf("invitation to approver@example.com");
    // The mail's link ends in the invitation's token.
    const QByteArray link = "://invite/";
    const qsizetype start = mail < 0 ? -1 : text.indexOf(link, mail);
    if (start < 0)
        return {};
    const qsizetype tokenStart = start + link.size();
    const qsizetype end = text.indexOf('\n', tokenStart);
    const QByteArray invitation = text.mid(tokenStart, end < 0 ? -1 : end - tokenStart).trimmed();
    const auto accepted
        = backend.call("POST", "/api/v1/invitations/" + invitation + "/accept", token, "{}");
    return accepted.is_object() && accepted.contains("data") ? token : QByteArray();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    if (argc > 1 && QByteArrayView(argv[1]) == "sizes")
        return backendload::compareSizes(argc > 2 ? std::clamp(atoi(argv[2]), 50, 100000) : 1000);
    const int clients = argc > 1 ? std::clamp(atoi(argv[1]), 1, 500) : 50;
    const int seconds = argc > 2 ? std::clamp(atoi(argv[2]), 1, 600) : 20;
    const QByteArrayView mix = argc > 3 ? QByteArrayView(argv[3]) : QByteArrayView("records");
    const bool business = mix == "business" || mix == "field";
    const int seedClients = argc > 4 ? std::clamp(atoi(argv[4]), 1, 100000) : 200;
    const int seedAccounts = argc > 5 ? std::clamp(atoi(argv[5]), 0, 100000) : 0;

    QTemporaryDir data;
    // BACKEND_LOAD_LOG names a file for the backend's log (one line per request with its time);
    // without it the log goes to the temporary folder.
    const QString logFile
        = qEnvironmentVariable("BACKEND_LOAD_LOG", data.filePath(u"backend.log"_s));
    StandInProcess backend;
    if (!backend.start(data.path(), logFile)) {
        std::fprintf(stderr, "the backend did not start\n");
        return 1;
    }
    const quint16 port = backend.port();

    const auto registered = backend.call("POST", "/api/v1/auth/register", {},
        R"({"name":"Load","email":"load@example.com","password":"load-pass-1",)"
        R"("password_confirmation":"load-pass-1"})");
    const QByteArray token = QByteArray::fromStdString(registered["data"]["token"]);
    const auto company
        = backend.call("POST", "/api/v1/companies", token, R"({"name":"Load shop"})");

    Totals totals;
    totals.business = business;
    if (business) {
        const QByteArray companyId = QByteArray::fromStdString(company["data"]["id"]);
        totals.approverToken = approverOf(backend, token, companyId, logFile);
        if (totals.approverToken.isEmpty()) {
            std::fprintf(stderr, "the approver could not join the shop\n");
            return 1;
        }
    }
    // The field part of the turn starts where the activity is booked.
    if (mix == "field") {
        while (QByteArrayView(kFieldSteps[totals.firstStep].path) != "/api/v1/activities")
            ++totals.firstStep;
    }
    QElapsedTimer seeding;
    seeding.start();
    for (int i = 0; i < seedClients; ++i) {
        const QByteArray number = QByteArray::number(i);
        const auto created = backend.call("POST", "/api/v1/clients", token,
            R"({"name":"Seed )" + number + R"(","email":"seed-)" + number + R"(@example.com"})");
        if (!created.is_object() || !created.contains("data")) {
            std::fprintf(stderr, "seeding client %d was refused\n", i);
            return 1;
        }
        totals.clientIds.push_back(QByteArray::fromStdString(created["data"]["id"]));
    }
    std::printf("seeded %d clients in %.2f s\n", seedClients, double(seeding.nsecsElapsed()) / 1e9);
    seeding.restart();
    for (int i = 0; i < seedAccounts; ++i) {
        const auto created = backend.call("POST", "/api/v1/accounts", token,
            R"({"name":"Seed account )" + QByteArray::number(i) + R"(","type":"contractor"})");
        if (!created.is_object() || !created.contains("data")) {
            std::fprintf(stderr, "seeding account %d was refused\n", i);
            return 1;
        }
    }
    std::printf(
        "seeded %d accounts in %.2f s\n", seedAccounts, double(seeding.nsecsElapsed()) / 1e9);

    bool stopping = false;
    std::vector<std::unique_ptr<Client>> running;
    QElapsedTimer wall;
    wall.start();
    for (int i = 0; i < clients; ++i)
        running.push_back(std::make_unique<Client>(port, token, totals, stopping));
    QTimer::singleShot(seconds * 1000, [&] { stopping = true; });
    // After the stop, the requests in flight get up to 5 s to finish.
    QTimer drain;
    QObject::connect(&drain, &QTimer::timeout, [&] {
        const bool anyBusy = std::any_of(
            running.begin(), running.end(), [](const auto &client) { return client->busy(); });
        if (stopping && (!anyBusy || wall.elapsed() > (seconds + 5) * 1000))
            application.quit();
    });
    drain.start(20);
    application.exec();
    const double elapsed = double(wall.nsecsElapsed()) / 1e9;
    running.clear();
    backend.stop();

    const auto &latencies = totals.latenciesMs;
    std::printf("mix %s, clients %d, duration %.1f s, requests %zu\n",
        mix.toByteArray().constData(), clients, elapsed, latencies.size());
    std::printf("requests per second %.0f\n", double(latencies.size()) / elapsed);
    std::printf("errors %d\n", totals.errors);
    std::printf("latency p50 %.2f ms, p99 %.2f ms, max %.2f ms\n",
        bench::percentile(latencies, 0.5), bench::percentile(latencies, 0.99),
        bench::percentile(latencies, 1.0));
    for (const auto &[step, values] : totals.byStep) {
        std::printf("  %-6s %-45s p50 %7.2f ms, p99 %7.2f ms\n", kFieldSteps[step].method,
            kFieldSteps[step].path, bench::percentile(values, 0.5),
            bench::percentile(values, 0.99));
    }
    return totals.errors == 0 ? 0 : 2;
}
