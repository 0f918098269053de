// Sends 10,000 GET requests over 50 concurrent connections to a loopback server through
// platform/http, then through bare QNetworkAccessManagers (what platform/http is built on), then
// with curl, all against the same server, and prints requests per second, CPU time per request
// and peak memory of each client.
//
// Usage: http_load_bench            (starts its own server process)
//        http_load_bench --serve    (the server process: prints its port, stops by itself)

#include "loopback_server.h"

#include "http/client.h"
#include "http/failure.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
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
#include <ctime>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

extern char **environ;

namespace {

constexpr int kRequests = 10'000;
// Before the timed runs, so that none of them meets a cold server (or a cold allocator here).
constexpr int kWarmUpRequests = 2'000;
constexpr int kConnections = 50;
// Qt opens at most six connections per host and client, so the load is spread over clients.
constexpr int kConnectionsPerClient = 6;
// The three runs plus margin; the server stops by itself after this many answers or this long.
constexpr qint64 kServerMaxRequests = 4 * kRequests + kWarmUpRequests;
constexpr auto kServerLifetime = 120s;

// The requests of one run: how many, how many were sent and how many came back.
struct Load {
    int requests;
    int next = 0;
    int done = 0;
    int failed = 0;
};

QCoro::Task<> worker(http::Client &client, Load &load)
{
    while (load.next < load.requests) {
        ++load.next;
        try {
            co_await client.get(u"/ping"_s);
        } catch (const http::Failure &) {
            ++load.failed;
        }
        ++load.done;
    }
}

double peakMegabytes(int who)
{
    rusage usage {};
    getrusage(who, &usage);
    return usage.ru_maxrss / 1024.0;
}

double seconds(const timeval &time)
{
    return time.tv_sec + time.tv_usec / 1e6;
}

double cpuSeconds(const rusage &usage)
{
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double processCpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return cpuSeconds(usage);
}

double threadCpuSeconds()
{
    timespec time {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return time.tv_sec + time.tv_nsec / 1e9;
}

// The wall time and the CPU time (all threads, and the thread running the event loop) of one run.
class RunClock {
public:
    RunClock()
        : _process(processCpuSeconds())
        , _thread(threadCpuSeconds())
    {
        _wall.start();
    }

    // Returns the requests per second.
    double print(const char *who, const Load &load) const
    {
        const double wall = _wall.nsecsElapsed() / 1e9;
        std::printf("%s: %d requests (%d failed) in %.2f s = %.0f requests/s, CPU %.0f us per "
                    "request (%.0f us in the event loop's thread), peak memory %.1f MB\n",
            who, load.requests, load.failed, wall, load.requests / wall,
            (processCpuSeconds() - _process) * 1e6 / load.requests,
            (threadCpuSeconds() - _thread) * 1e6 / load.requests, peakMegabytes(RUSAGE_SELF));
        return load.requests / wall;
    }

private:
    QElapsedTimer _wall;
    double _process;
    double _thread;
};

// Managers for the same spread of connections as the clients: Qt opens at most six per manager.
constexpr int kManagers = (kConnections + kConnectionsPerClient - 1) / kConnectionsPerClient;

// Prints the run's figures when it has a name (the warm-up has none); returns the requests per
// second.
double runThroughClient(QCoreApplication &app, quint16 port, int requests, const char *name)
{
    std::vector<std::unique_ptr<http::Client>> clients;
    for (int i = 0; i < kManagers; ++i) {
        clients.push_back(std::make_unique<http::Client>(
            http::BaseOptions { .baseUrl = u"http://127.0.0.1:%1"_s.arg(port),
                .connectTimeout = 10s,
                .sendTimeout = 10s,
                .receiveTimeout = 10s,
                .headers = { { "Accept", "application/json" } },
                .validateStatus = {},
                .responseType = http::ResponseType::Json }));
    }
    Load load { .requests = requests };
    const RunClock clock;
    std::vector<QCoro::Task<>> workers;
    for (int i = 0; i < kConnections; ++i)
        workers.push_back(worker(*clients[i / kConnectionsPerClient], load));
    while (load.done < load.requests)
        app.processEvents(QEventLoop::WaitForMoreEvents);
    return name ? clock.print(name, load) : 0;
}

// The same requests (URL and the header the clients add) on bare managers: what Qt itself costs.
class ManagerWorker {
public:
    ManagerWorker(QNetworkAccessManager &network, const QUrl &url, Load &load)
        : _network(network)
        , _url(url)
        , _load(load)
    { }

    void send()
    {
        if (_load.next >= _load.requests)
            return;
        ++_load.next;
        QNetworkRequest request(_url);
        request.setRawHeader("Accept", "application/json");
        QNetworkReply *reply = _network.get(request);
        QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply] {
            reply->readAll();
            if (reply->error() != QNetworkReply::NoError)
                ++_load.failed;
            ++_load.done;
            reply->deleteLater();
            send();
        });
    }

private:
    QNetworkAccessManager &_network;
    const QUrl &_url;
    Load &_load;
};

double runThroughManagers(QCoreApplication &app, quint16 port)
{
    std::vector<std::unique_ptr<QNetworkAccessManager>> managers;
    for (int i = 0; i < kManagers; ++i)
        managers.push_back(std::make_unique<QNetworkAccessManager>());
    const QUrl url(u"http://127.0.0.1:%1/ping"_s.arg(port));
    Load load { .requests = kRequests };
    const RunClock clock;
    std::vector<std::unique_ptr<ManagerWorker>> workers;
    for (int i = 0; i < kConnections; ++i) {
        workers.push_back(
            std::make_unique<ManagerWorker>(*managers[i / kConnectionsPerClient], url, load));
        workers.back()->send();
    }
    while (load.done < load.requests)
        app.processEvents(QEventLoop::WaitForMoreEvents);
    return clock.print("QNetworkAccessManager alone", load);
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

// Returns the requests per second, 0 when curl could not run.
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
    // The header the clients add; curl's own Accept would do as well.
    config.write("header = \"Accept: application/json\"\n");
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
    rusage usage {};
    while (wait4(pid, &status, WNOHANG, &usage) == 0) {
        peakKilobytes = std::max(peakKilobytes, highWaterKilobytes(pid));
        usleep(2000);
    }
    const double wall = elapsed.nsecsElapsed() / 1e9;
    std::printf("curl --parallel: %d requests (exit %d) in %.2f s = %.0f requests/s, CPU %.0f us "
                "per request, peak memory %.1f MB\n",
        kRequests, WEXITSTATUS(status), wall, kRequests / wall, cpuSeconds(usage) * 1e6 / kRequests,
        peakKilobytes / 1024.0);
    // A run with failed transfers is no measure to compare with.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? kRequests / wall : 0;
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
    runThroughClient(app, port, kWarmUpRequests, nullptr);
    const double client = runThroughClient(app, port, kRequests, "platform/http");
    const double managers = runThroughManagers(app, port);
    const double curl = runThroughCurl(port);
    if (curl > 0) {
        std::printf("requests/s against curl's: platform/http %.2fx, QNetworkAccessManager alone "
                    "%.2fx\n",
            client / curl, managers / curl);
    }
    server.terminate();
    server.waitForFinished(5'000);
    return 0;
}
