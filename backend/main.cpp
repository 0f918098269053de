// torvanel_backend --host 127.0.0.1 --port P --data DIR: the local stand-in for the REST
// backend. The first line on standard output names the address it listens on; the log goes to
// standard error.

#include "backend/server/api.h"
#include "backend/server/clock.h"
#include "backend/server/fault_file.h"
#include "backend/server/private_folder.h"
#include "backend/server/server.h"
#include "backend/server/session.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QSocketNotifier>
#include <QUrl>

#include <sodium.h>

#include <csignal>
#include <cstdio>
#include <optional>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// The read end is [0] and the write end [1]. They are global because a signal handler gets nothing
// but the signal's number.
int signalPipe[2] = { -1, -1 };

// A handler may call only async-signal-safe functions. write() is one, while Qt's quit() is not,
// so the byte wakes the notifier in main and the event loop does the quitting.
void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const auto written = write(signalPipe[1], &byte, 1);
}

// The line goes out in a single fwrite, with its size given, so a percent sign in it is plain text
// and lines from several threads do not mix.
void logLine(const QString &line)
{
    const QByteArray text
        = (QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs) + u' ' + line + u'\n')
              .toUtf8();
    std::fwrite(text.constData(), 1, std::size_t(text.size()), stderr);
}

// A positive whole number of hours, up to ten years.
std::optional<std::int64_t> hoursOption(const QCommandLineParser &parser, const QString &name)
{
    // 87600 is 3650 days of 24 hours. Text such as "1.5" or "two" clears `ok`, and the caller
    // turns the empty result into a refusal to start.
    bool ok = false;
    const qint64 hours = parser.value(name).toLongLong(&ok);
    return ok && hours > 0 && hours <= 87600 ? std::optional<std::int64_t>(hours) : std::nullopt;
}

// Returns the exit code, so that main can end with `return fail(...)` at each check.
int fail(const QString &message)
{
    std::fprintf(stderr, "torvanel_backend: %s\n", qPrintable(message));
    return 2;
}

} // namespace

// Checks the options first, then sets up the signals, the Api and the server, and stays in the
// event loop until a signal ends it. A refused start gives exit code 2.
int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(u"torvanel_backend"_s);

    QCommandLineParser parser;
    parser.setApplicationDescription(u"Local stand-in for the Torvanel REST backend."_s);
    parser.addHelpOption();
    parser.addOption({ u"host"_s, u"Address to listen on (default 127.0.0.1)."_s, u"address"_s,
        u"127.0.0.1"_s });
    parser.addOption(
        { u"port"_s, u"Port to listen on; 0 picks a free one."_s, u"port"_s, u"8787"_s });
    parser.addOption(
        { u"data"_s, u"Folder of the database and the uploaded files."_s, u"folder"_s });
    parser.addOption({ u"operator"_s,
        u"Lets the account with this e-mail address open /admin; repeatable."_s, u"email"_s });
    parser.addOption({ u"clock-file"_s,
        u"File whose first line (an ISO 8601 time) stands for now; for tests."_s, u"file"_s });
    parser.addOption({ u"fault-file"_s,
        u"File whose first line, \"N STATUS\", makes the next N requests answer STATUS; for "
        "tests."_s,
        u"file"_s });
    parser.addOption({ u"accounting-faults"_s,
        u"File whose lines (unreachable, rate_limited, expired, reject:NAME) make the pretend "
        "QuickBooks company fail so; read at every request; for tests."_s,
        u"file"_s });
    parser.addOption({ u"session-idle-hours"_s,
        u"Ends a session unused for this many hours (default 336, two weeks)."_s, u"hours"_s,
        u"336"_s });
    parser.addOption({ u"session-lifetime-hours"_s,
        u"Ends a session this many hours after its sign-in (default 2160, 90 days)."_s, u"hours"_s,
        u"2160"_s });
    parser.addOption({ u"public-origin"_s,
        u"The scheme, host and port the links handed out start with (default the listening "
        "address)."_s,
        u"origin"_s });
    parser.addOption({ u"quick-password-hashes"_s,
        u"Hashes new passwords at the lowest cost; for test runs, whose accounts are thrown away."_s });
    parser.addOption({ u"webhook-port"_s,
        u"A port of this machine (127.0.0.1, ::1) that webhooks may call; repeatable. No other "
        "port of it is ever called."_s,
        u"port"_s });
    parser.addOption({ u"payments-sandbox"_s,
        u"Takes card payments with the sandbox's test cards instead of refusing them; for tests."_s });
    parser.addOption({ u"mail-authorities"_s,
        u"Certificate authorities (PEM) the companies' mail servers are checked against instead "
        "of the system's; for tests."_s,
        u"file"_s });
    parser.addOption({ u"mail-retry-seconds"_s,
        u"Seconds before a mail the company's server refused is tried again; each later wait is "
        "five times longer (default 60)."_s,
        u"seconds"_s, u"60"_s });
    parser.addOption({ u"mail-check-seconds"_s,
        u"Seconds every test of a mail server that no server answered takes (default 10)."_s,
        u"seconds"_s, u"10"_s });
    // Prints the help or the error and exits by itself for --help or an unknown option, so the
    // code below sees known options only.
    parser.process(application);

    // Must come before any other use of libsodium. A result of 1 means it was already started, so
    // only a negative one is a failure.
    if (sodium_init() < 0)
        return fail(u"libsodium could not start"_s);
    // QHostAddress parses addresses and looks up no names, so "localhost" is null here and is
    // refused.
    const QHostAddress host(parser.value(u"host"_s));
    if (host.isNull())
        return fail(u"--host must be an IP address"_s);
    bool portOk = false;
    const uint port = parser.value(u"port"_s).toUInt(&portOk);
    if (!portOk || port > 65535)
        return fail(u"--port must be a number from 0 to 65535"_s);
    const QString data = parser.value(u"data"_s);
    if (data.isEmpty())
        return fail(u"--data is required"_s);
    // Also succeeds for a folder that is already there, and creates missing parents.
    if (!QDir().mkpath(data))
        return fail(u"cannot create "_s + data);
    // Needs the folder to exist, and comes before the Api puts anything into it.
    if (!backend::makeFolderPrivate(data))
        return fail(u"cannot make "_s + data + u" private to this account"_s);
    const auto idleHours = hoursOption(parser, u"session-idle-hours"_s);
    const auto lifetimeHours = hoursOption(parser, u"session-lifetime-hours"_s);
    if (!idleHours || !lifetimeHours)
        return fail(u"--session-idle-hours and --session-lifetime-hours must be whole hours"_s);
    // Limits are handed over in seconds: the default 336 and 2160 hours become 1209600 and
    // 7776000.
    backend::setSessionLimits({ *idleHours * 3600, *lifetimeHours * 3600 });
    const QUrl origin(parser.value(u"public-origin"_s), QUrl::StrictMode);
    if (parser.isSet(u"public-origin"_s)
        && (!origin.isValid() || origin.host().isEmpty() || !origin.path().isEmpty()
            || (origin.scheme() != u"http" && origin.scheme() != u"https"))) {
        return fail(u"--public-origin must be an http or https origin such as https://shop.test"_s);
    }
    QList<quint16> webhookPorts;
    for (const QString &given : parser.values(u"webhook-port"_s)) {
        const uint webhookPort = given.toUInt(&portOk);
        // The range is checked before the cast to quint16 below, which would turn 65536 into 0.
        if (!portOk || webhookPort == 0 || webhookPort > 65535)
            return fail(u"--webhook-port must be a number from 1 to 65535"_s);
        webhookPorts.append(quint16(webhookPort));
    }
    if (!host.isLoopback())
        logLine(
            u"warning: listening on a non-loopback address; anyone on the network can reach it"_s);

    // The pipe has to exist before the handlers are installed, as they write to it.
    if (pipe(signalPipe) != 0)
        return fail(u"cannot create the signal pipe"_s);
    // A signal that arrives before exec() is not lost: its byte stays in the pipe, and the
    // notifier fires once the loop runs.
    QSocketNotifier stopper(signalPipe[0], QSocketNotifier::Read);
    QObject::connect(&stopper, &QSocketNotifier::activated, &application, &QCoreApplication::quit);
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    // Writing to a connection the peer has closed then fails with an error instead of ending the
    // process.
    std::signal(SIGPIPE, SIG_IGN);

    backend::setClockFile(parser.value(u"clock-file"_s));
    backend::setFaultFile(parser.value(u"fault-file"_s));
    backend::setAccountingFaultFile(parser.value(u"accounting-faults"_s));
    // Whatever the setup throws as a std::exception ends as a message on standard error and exit
    // code 2.
    try {
        const backend::HashCost hashCost = parser.isSet(u"quick-password-hashes"_s)
            ? backend::HashCost::quick
            : backend::HashCost::interactive;
        // Declared before the server that is given it, so it is destroyed after the server.
        backend::Api api(data, logLine, hashCost);
        api.setOperators(parser.values(u"operator"_s));
        if (parser.isSet(u"payments-sandbox"_s))
            api.enablePaymentsSandbox();
        bool retryOk = false;
        const qlonglong retrySeconds = parser.value(u"mail-retry-seconds"_s).toLongLong(&retryOk);
        if (!retryOk || retrySeconds < 1)
            return fail(u"--mail-retry-seconds must be a whole number of seconds above 0"_s);
        bool checkOk = false;
        const qlonglong checkSeconds = parser.value(u"mail-check-seconds"_s).toLongLong(&checkOk);
        if (!checkOk || checkSeconds < 1 || checkSeconds > 60)
            return fail(u"--mail-check-seconds must be a whole number of seconds from 1 to 60"_s);
        api.setMailOptions({ .authorities = parser.value(u"mail-authorities"_s).toStdString(),
            .firstRetrySeconds = retrySeconds,
            .attempts = 5,
            .checkSeconds = long(checkSeconds) });
        api.setWebhookPorts(webhookPorts);
        backend::Server server(api, backend::ConnectionLimits {}, logLine);
        // Gives the port really bound, which differs from the one asked for when that was 0. A
        // result of 0 means that listening failed.
        const quint16 listening = server.start(host, quint16(port));
        if (listening == 0)
            return fail(u"cannot listen on "_s + host.toString() + u':' + QString::number(port));
        // An IPv6 address needs brackets in a URL, or its colons would run into the port: ::1 on
        // 8787 becomes [::1]:8787.
        const QString authority = host.protocol() == QAbstractSocket::IPv6Protocol
            ? u'[' + host.toString() + u']'
            : host.toString();
        const QString base = u"http://"_s + authority + u':' + QString::number(listening);
        // Stored files and links are handed out under the public origin: behind a relay the
        // program reaches them there, and sends its session only to its own origin.
        const QString publicOrigin = parser.isSet(u"public-origin"_s) ? origin.toString() : base;
        // Set only after start(), because with --port 0 the base holds a port that is unknown
        // until then.
        api.setPublicBase(publicOrigin + u"/api/v1"_s);
        api.setPublicOrigin(publicOrigin);
        // Names the address listened on, not the public origin. The flush matters when standard
        // output is a pipe: the line would otherwise sit in the buffer while its reader waits.
        std::printf("listening on %s\n", qPrintable(base));
        std::fflush(stdout);
        const int code = QCoreApplication::exec();
        logLine(u"stopped"_s);
        return code;
    } catch (const std::exception &fault) {
        return fail(QString::fromUtf8(fault.what()));
    }
}
