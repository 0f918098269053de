/*
 * Turns the DSN into a store address and an authorization value at construction, then posts events
 * there as JSON. captureException and captureMessage wrap their argument in an event and hand it
 * to captureEvent, which fills the gaps from the settings, adds the breadcrumbs, runs the filter
 * and sends. Without a usable DSN the endpoint stays invalid and no client exists, so isEnabled()
 * is checked before either is used.
 */
#include "reporter/reporter.h"

#include "http/client.h"
#include "http/failure.h"

#include <QRandomGenerator>
#include <QUuid>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace reporter {

namespace {

constexpr auto kSendTimeout = 10s;

struct Endpoint {
    QUrl url;
    QByteArray authorization;
};

// "<scheme>://<key>@<host>[:port][/<path>]/<project>" posts to
// "<scheme>://<host>[:port][/<path>]/api/<project>/store/".
std::optional<Endpoint> endpointOf(const QString &dsn)
{
    const QUrl url(dsn, QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != u"https"_s && url.scheme() != u"http"_s)
        || url.userName().isEmpty() || url.host().isEmpty())
        return std::nullopt;
    // The last segment is the project and what stands before it is kept: "/sub/42" has its last
    // slash at 4, which gives project "42" and the path "/sub/api/42/store/".
    QString path = url.path();
    const qsizetype slash = path.lastIndexOf(u'/');
    const QString project = path.mid(slash + 1);
    if (slash < 0 || project.isEmpty())
        return std::nullopt;
    QUrl store;
    store.setScheme(url.scheme());
    store.setHost(url.host());
    // port() is -1 when the DSN names none, and setting -1 leaves the port out again.
    store.setPort(url.port());
    store.setPath(path.left(slash) + u"/api/"_s + project + u"/store/"_s);
    return Endpoint { store,
        "Sentry sentry_version=7, sentry_client=torvanel-reporter/1.0, "
        "sentry_key="
            + url.userName().toUtf8() };
}

} // namespace

QString buildTimeDsn()
{
    return QStringLiteral(TORVANEL_REPORTER_DSN);
}

Reporter::Reporter(Settings settings)
    : _settings(std::move(settings))
{
    if (const std::optional<Endpoint> endpoint = endpointOf(_settings.dsn)) {
        _endpoint = endpoint->url;
        _authorization = endpoint->authorization;
        http::BaseOptions options;
        options.connectTimeout = options.sendTimeout = options.receiveTimeout = kSendTimeout;
        options.headers = { { "Content-Type", "application/json" } };
        _client = std::make_unique<http::Client>(std::move(options));
    }
    _settings.dsn.clear(); // only the endpoint is needed from here on
}

Reporter::~Reporter() = default;

void Reporter::addBreadcrumb(Breadcrumb breadcrumb)
{
    if (!isEnabled() || _settings.maxBreadcrumbs <= 0)
        return;
    if (!breadcrumb.timestamp.isValid())
        breadcrumb.timestamp = QDateTime::currentDateTimeUtc();
    _breadcrumbs.push_back(std::move(breadcrumb));
    while (qsizetype(_breadcrumbs.size()) > _settings.maxBreadcrumbs)
        _breadcrumbs.pop_front();
}

bool Reporter::sampleTrace() const
{
    // The draw is at least 0 and below 1, so a rate of 0 keeps no trace and a rate of 1 keeps each
    // one.
    return isEnabled() && QRandomGenerator::global()->generateDouble() < _settings.tracesSampleRate;
}

QCoro::Task<std::optional<QString>> Reporter::captureException(ExceptionInfo exception)
{
    Event event;
    event.exceptions.append(std::move(exception));
    co_return co_await captureEvent(std::move(event));
}

QCoro::Task<std::optional<QString>> Reporter::captureMessage(QString message, QString level)
{
    Event event;
    event.message = std::move(message);
    event.level = std::move(level);
    co_return co_await captureEvent(std::move(event));
}

QCoro::Task<std::optional<QString>> Reporter::captureEvent(Event event)
{
    if (!isEnabled())
        co_return std::nullopt;
    // Id128 writes the id as 32 hex digits, without braces or dashes.
    event.eventId = QUuid::createUuid().toString(QUuid::Id128);
    if (!event.timestamp.isValid())
        event.timestamp = QDateTime::currentDateTimeUtc();
    if (event.environment.isEmpty())
        event.environment = _settings.environment;
    if (event.release.isEmpty())
        event.release = _settings.release;
    // The breadcrumbs are copied, not used up, so later events carry them too; those the event
    // brought itself come after them.
    event.breadcrumbs
        = QList<Breadcrumb>(_breadcrumbs.cbegin(), _breadcrumbs.cend()) + event.breadcrumbs;
    if (_settings.attachPackages)
        event.packages = _settings.packages;
    // The filter runs after all fields are filled in, so it sees what would be sent. The event is
    // moved into it, so from here on only the one it gives back counts.
    if (_settings.beforeSend) {
        std::optional<Event> kept = _settings.beforeSend(std::move(event));
        if (!kept)
            co_return std::nullopt;
        event = std::move(*kept);
    }
    // Read after the filter, which may have changed the id, so the caller gets the id that was
    // posted.
    const QString eventId = event.eventId;
    http::RequestOptions options;
    options.headers.set("X-Sentry-Auth", _authorization);
    options.responseType = http::ResponseType::Bytes;
    try {
        co_await _client->post(_endpoint.toString(), event.toJson(), {}, std::move(options));
    } catch (const http::Failure &) {
        co_return std::nullopt;
    }
    co_return eventId;
}

} // namespace reporter
