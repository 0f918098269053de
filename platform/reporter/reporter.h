#pragma once

#include "reporter/event.h"

#include <QString>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

namespace http {
class Client;
}

namespace reporter {

/// How the reporter works. It is off unless `dsn` names a reporting endpoint.
struct Settings {
    QString dsn; // "https://<public key>@<host>/<project>"; never logged or shown
    QString environment;
    QString release;
    double tracesSampleRate = 0.0;
    /// Sees every event before it goes: gives it back (changed or not) or nothing to drop it.
    std::function<std::optional<Event>(Event)> beforeSend;
    bool attachPackages = false;
    nlohmann::ordered_json packages; // what goes when `attachPackages` is on
    int maxBreadcrumbs = 100;
};

/// The DSN the build was configured with (empty unless set when building).
[[nodiscard]] QString buildTimeDsn();

/// A crash and error reporter: keeps breadcrumbs and posts events as JSON to the DSN's
/// endpoint over platform/http. Sending failures are swallowed: reporting never fails the
/// application.
class Reporter {
public:
    explicit Reporter(Settings settings);
    ~Reporter();
    Reporter(const Reporter &) = delete;
    Reporter &operator=(const Reporter &) = delete;

    /// False when no usable DSN is set: then nothing is kept or sent.
    [[nodiscard]] bool isEnabled() const { return _endpoint.isValid(); }

    void addBreadcrumb(Breadcrumb breadcrumb);
    /// Whether a performance trace is kept, drawn by the traces sample rate.
    [[nodiscard]] bool sampleTrace() const;

    /// Each gives the sent event's id, or nothing when off, dropped by the filter or not sent.
    QCoro::Task<std::optional<QString>> captureException(ExceptionInfo exception);
    QCoro::Task<std::optional<QString>> captureMessage(QString message, QString level);
    QCoro::Task<std::optional<QString>> captureEvent(Event event);

private:
    Settings _settings;
    QUrl _endpoint;
    QByteArray _authorization;
    std::deque<Breadcrumb> _breadcrumbs;
    std::unique_ptr<http::Client> _client;
};

} // namespace reporter
