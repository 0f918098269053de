// Sends 10,000 GET requests over 50 concurrent connections to a loopback server with curl,
// through platform/http, and with curl again, all against the same server, and prints requests
// per second and peak memory of each run and how platform/http compares with curl.
//
// Usage: http_load_bench            (starts its own server process)
//        http_load_bench --serve    (the server process: prints its port, stops by itself)

#include "loopback_server.h"

#include "http/client.h"
#include "http/failure.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <qcoro/qcorotask.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

extern char **environ;

namespace {

constexpr int kRequests = 10'000;
constexpr int kConnections = 50;
// A client opens at most six connections per host, so the load is spread over clients.
constexpr int kConnectionsPerClient = 6;
// The three runs plus margin; the server stops by itself after this many answers or this long.
constexpr qint64 kServerMaxRequests = 4 * kRequests;
constexpr auto kServerLifetime = 120s;

struct Totals {
    int done = 0;
    int failed = 0;
};

QCoro::Task<> worker(http::Client &client, int &next, Totals &totals)
{
    while (next < kRequests) {
        ++next;
        try {
            co_await client.get(u"/ping"_s);
        } catch (const http::Failure &) {
            ++totals.failed;
        }
        ++totals.done;
    }
}

double peakMegabytes(int who)
{
    rusage usage {};
    getrusage(who, &usage);
    return usage.ru_maxrss / 1024.0;
}

// Returns the requests per second.
double runThroughClient(QCoreApplication &app, quint16 port)
{
    std::vector<std::unique_ptr<http::Client>> clients;
    for (int i = 0; i < (kConnections + kConnectionsPerClient - 1) / kConnectionsPerClient; ++i) {
        clients.push_back(std::make_unique<http::Client>(
            http::BaseOptions { .baseUrl = u"http://127.0.0.1:%1"_s.arg(port),
                .connectTimeout = 10s,
                .sendTimeout = 10s,
                .receiveTimeout = 10s,
                .headers = { { "Accept", "application/json" } },
                .validateStatus = {},
                .responseType = http::ResponseType::Json }));
    }
    int next = 0;
    Totals totals;
    QElapsedTimer elapsed;
    elapsed.start();
    std::vector<QCoro::Task<>> workers;
    for (int i = 0; i < kConnections; ++i)
        workers.push_back(worker(*clients[i / kConnectionsPerClient], next, totals));
    while (totals.done < kRequests)
        app.processEvents(QEventLoop::WaitForMoreEvents);
    const double seconds = elapsed.nsecsElapsed() / 1e9;
    std::printf("platform/http: %d requests (%d failed) in %.2f s = %.0f requests/s, "
                "peak memory %.1f MB\n",
        kRequests, totals.failed, seconds, kRequests / seconds, peakMegabytes(RUSAGE_SELF));
    return kRequests / seconds;
}

qint64 highWaterKilobytes(pid_t pid)
{
    QFile status(u"/proc/%1/status"_s.arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return 0;
}

// Returns the requests per second, or 0 when curl could not run.
double runThroughCurl(quint16 port)
{
    const QString curl = QStandardPaths::findExecutable(u"curl"_s);
    if (curl.isEmpty()) {
        std::printf("curl: not installed, comparison skipped\n");
        return 0;
    }
    QTemporaryFile config;
    if (!config.open())
        return 0;
    const QByteArray line = "url = \"http://127.0.0.1:" + QByteArray::number(port)
        + "/ping\"\noutput = \"/dev/null\"\n";
    for (int i = 0; i < kRequests; ++i)
        config.write(line);
    config.flush();

    const QByteArray program = curl.toLocal8Bit();
    const QByteArray configPath = config.fileName().toLocal8Bit();
    const QByteArray parallel = QByteArray::number(kConnections);
    char *argv[] = { const_cast<char *>(program.constData()),
        const_cast<char *>("--no-progress-meter"), const_cast<char *>("--parallel"),
        const_cast<char *>("--parallel-max"), const_cast<char *>(parallel.constData()),
        const_cast<char *>("--config"), const_cast<char *>(configPath.constData()), nullptr };
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    QElapsedTimer elapsed;
    elapsed.start();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        std::printf("curl: could not start\n");
        return 0;
    }
    // The high-water mark of curl's own memory (the spawn's rusage would count ours).
    qint64 peakKilobytes = 0;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        peakKilobytes = std::max(peakKilobytes, highWaterKilobytes(pid));
        usleep(2000);
    }
    const double seconds = elapsed.nsecsElapsed() / 1e9;
    std::printf("curl --parallel: %d requests (exit %d) in %.2f s = %.0f requests/s, "
                "peak memory %.1f MB\n",
        kRequests, WEXITSTATUS(status), seconds, kRequests / seconds, peakKilobytes / 1024.0);
    return WEXITSTATUS(status) == 0 ? kRequests / seconds : 0;
}

int serve(QCoreApplication &app)
{
    LoopbackServer server(kServerMaxRequests, kServerLifetime);
    if (!server.listen())
        return 1;
    QObject::connect(&server, &LoopbackServer::stopped, &app, &QCoreApplication::quit);
    std::printf("%u\n", server.port());
    std::fflush(stdout);
    return app.exec();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (app.arguments().contains(u"--serve"_s))
        return serve(app);

    QProcess server;
    server.start(QCoreApplication::applicationFilePath(), { u"--serve"_s });
    if (!server.waitForReadyRead(10'000)) {
        std::printf("the loopback server did not start\n");
        return 1;
    }
    const quint16 port = server.readLine().trimmed().toUShort();
    std::printf("%d GET requests, %d concurrent connections, server on 127.0.0.1:%u\n", kRequests,
        kConnections, port);
    // curl before and after, so that a change in the machine's load during the runs shows.
    const double curlBefore = runThroughCurl(port);
    const double ours = runThroughClient(app, port);
    const double curlAfter = runThroughCurl(port);
    if (curlBefore > 0 && curlAfter > 0)
        std::printf("platform/http / curl: %.2f\n", 2 * ours / (curlBefore + curlAfter));
    server.terminate();
    server.waitForFinished(5'000);
    return 0;
}
