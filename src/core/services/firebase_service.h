#pragma once

#include <QElapsedTimer>
#include <QString>

#include <nlohmann/json.hpp>

#include <qcoro/qcorotask.h>

/// A named stopwatch around a piece of work. This build measures and keeps the time to itself.
class PerformanceTrace {
public:
    explicit PerformanceTrace(QString name)
        : _name(std::move(name))
    { }

    void start() { _watch.start(); }
    void stop() { _elapsed = _watch.isValid() ? _watch.elapsed() : 0; }

    [[nodiscard]] const QString &name() const { return _name; }
    [[nodiscard]] qint64 elapsedMilliseconds() const { return _elapsed; }

private:
    QString _name;
    QElapsedTimer _watch;
    qint64 _elapsed = 0;
};

/// The analytics and performance hooks features call. This desktop build has no analytics
/// service: events go nowhere and complete at once.
class FirebaseService {
public:
    static QCoro::Task<void> logEvent(QString name, nlohmann::ordered_json parameters = {});
    static QCoro::Task<void> logQualifyLead(QString stage);
    static PerformanceTrace createTrace(QString name);
};
