// Stores 5,000 quotes in the backend stand-in (started over a temporary data folder) through its
// generic collection, then reads them all with CrmDataSource::getQuotes (50 pages of 100) and
// prints the time of that listing, the best and the median of 5 runs.
//
// Usage: crm_backend_quotes_bench [quotes]

#include "bench_client.h"
#include "quote_sample.h"

#include "data/datasources/crm_datasource.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using Json = nlohmann::ordered_json;

// Blocking requests for the set-up steps, one after another on one keep-alive connection.
class SetUpConnection {
public:
    explicit SetUpConnection(quint16 port) { _socket.connectToHost(u"127.0.0.1"_s, port); }

    Json call(const QByteArray &method, const QByteArray &path, const QByteArray &body)
    {
        QByteArray request = method + ' ' + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
        if (!token.isEmpty())
            request += "Authorization: Bearer " + token + "\r\n";
        request += "Content-Type: application/json\r\nContent-Length: "
            + QByteArray::number(body.size()) + "\r\n\r\n" + body;
        _socket.waitForConnected(5000);
        _socket.write(request);
        return readAnswer();
    }

    QByteArray token;

private:
    // One answer: its head, then as many bytes as its Content-Length says.
    Json readAnswer()
    {
        qsizetype headEnd = -1;
        while ((headEnd = _buffer.indexOf("\r\n\r\n")) < 0 && _socket.waitForReadyRead(30000))
            _buffer += _socket.readAll();
        const QByteArray head = _buffer.left(headEnd).toLower();
        const qsizetype lengthAt = head.indexOf("content-length:");
        const qsizetype length = lengthAt < 0
            ? 0
            : head.mid(lengthAt + 15, head.indexOf('\r', lengthAt) - lengthAt - 15)
                  .trimmed()
                  .toLongLong();
        while (_buffer.size() < headEnd + 4 + length && _socket.waitForReadyRead(30000))
            _buffer += _socket.readAll();
        const QByteArray reply = _buffer.mid(headEnd + 4, length);
        _buffer.remove(0, headEnd + 4 + length);
        return Json::parse(reply.begin(), reply.end(), nullptr, false);
    }

    QTcpSocket _socket;
    QByteArray _buffer;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int kQuotes = argc > 1 ? std::clamp(atoi(argv[1]), 1, 5000) : 5000;
    constexpr int kRuns = 5;

    QTemporaryDir data;
    QProcess backend;
    backend.setStandardErrorFile(QProcess::nullDevice());
    backend.start(QString::fromUtf8(TORVANEL_BACKEND),
        { u"--host"_s, u"127.0.0.1"_s, u"--port"_s, u"0"_s, u"--data"_s, data.path() });
    if (!backend.waitForStarted() || !backend.waitForReadyRead(20000)) {
        std::fprintf(stderr, "the backend did not start\n");
        return 1;
    }
    const QByteArray line = backend.readLine().trimmed();
    const auto port = quint16(line.mid(line.lastIndexOf(':') + 1).toUInt());

    SetUpConnection setUp(port);
    const Json registered = setUp.call("POST", "/api/v1/auth/register",
        R"({"name":"Bench","email":"bench@example.com","password":"bench-pass-1",)"
        R"("password_confirmation":"bench-pass-1"})");
    setUp.token = QByteArray::fromStdString(registered["data"]["token"].get<std::string>());
    setUp.call("POST", "/api/v1/companies", R"({"name":"Bench shop"})");
    for (int i = 1; i <= kQuotes; ++i) {
        Json quote = sampleQuote(i);
        quote.erase("id");
        quote.erase("company_id");
        setUp.call("POST", "/api/v1/quotes", QByteArray::fromStdString(quote.dump()));
    }

    BenchClient client(u"http://127.0.0.1:%1/api/v1"_s.arg(port), QString::fromLatin1(setUp.token));
    CrmDataSource crm(client.api());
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
    backend.terminate();
    backend.waitForFinished(5000);
    return read == kQuotes ? 0 : 1;
}
