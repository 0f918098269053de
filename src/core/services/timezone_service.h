#pragma once

#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

/// The IANA zone database of one run: loaded once, then asked for zones by name. Until the load
/// has finished every lookup answers UTC, so no date is shown in a zone chosen by accident.
class TimezoneDatabase {
public:
    /// Answers the zone names the platform holds; an empty list or a throw fails the load.
    using Source = std::function<QList<QByteArray>()>;

    explicit TimezoneDatabase(Source source = systemZones);

    /// Starts the load on the first call; every caller waits for that same load. Never fails.
    QCoro::Task<> initialize();
    [[nodiscard]] bool isLoaded() const { return _state->loaded; }

    /// The zone of exactly that name; UTC (and a debug line) when the database lacks it.
    [[nodiscard]] QTimeZone getLocation(const QString &name) const;
    /// The same instant on the wall clock of the named zone.
    [[nodiscard]] QDateTime convertToTimezone(const QDateTime &instant, const QString &name) const;

    static QList<QByteArray> systemZones();

private:
    struct LoadState {
        bool started = false;
        bool finished = false;
        bool loaded = false;
    };

    static QCoro::Task<> load(std::shared_ptr<LoadState> state, Source source);

    Source _source;
    std::shared_ptr<LoadState> _state = std::make_shared<LoadState>();
};

/// The application's one zone database and the choice of the zone company dates are shown in.
class TimezoneService {
public:
    static QCoro::Task<> initialize();
    [[nodiscard]] static QTimeZone getLocation(const QString &name);
    [[nodiscard]] static QDateTime convertToTimezone(const QDateTime &instant, const QString &name);
    /// The company's zone, trimmed; the user's own zone when the company has none or is left on
    /// UTC; "UTC" when neither names one.
    [[nodiscard]] static QString resolveCompanyTimezone(
        const std::optional<QString> &companyZone, const std::optional<QString> &userZone);

    [[nodiscard]] static TimezoneDatabase &database();
};
