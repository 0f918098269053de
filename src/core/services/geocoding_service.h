#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class AppClock;

namespace http {
class Client;
}

/// Where the geocoder placed an address, in decimal degrees.
struct GeocodingResult {
    double latitude = 0;
    double longitude = 0;

    bool operator==(const GeocodingResult &) const = default;
};

/// Turns free-text addresses into coordinates with the public geocoder. Every answer, a
/// definite "not found" included, is kept for the run, so an address is asked for at most once;
/// a request that timed out or never reached the geocoder is not kept and may be asked again.
///
/// All requests of the service pass one queue, so they start at least 1100 ms apart whoever
/// asks.
class GeocodingService {
public:
    /// `client` reaches the geocoder (its base address is the geocoder's origin); waits and
    /// time-outs follow `clock`.
    GeocodingService(std::shared_ptr<http::Client> client, std::shared_ptr<const AppClock> clock,
        QString contactEmail);

    QCoro::Task<std::optional<GeocodingResult>> geocode(QString address);
    /// Each distinct address, unchanged and in first-seen order, with its result.
    QCoro::Task<QList<QPair<QString, std::optional<GeocodingResult>>>> geocodeBatch(
        QStringList addresses);

    /// The texts tried for an address, most specific first.
    static QStringList buildGeocodingQueries(const QString &address);
    /// "br", "us" or empty: the country a query is restricted to.
    static QString detectCountryCode(const QString &query);

private:
    enum class Outcome { Found, NotFound, Unreachable };
    struct Lookup {
        Outcome outcome = Outcome::NotFound;
        GeocodingResult result;
    };

    QCoro::Task<Lookup> nominatimLookup(QString query);
    QCoro::Task<> waitForTurn();

    std::shared_ptr<http::Client> _client;
    std::shared_ptr<const AppClock> _clock;
    QString _userAgent;
    QHash<QString, std::optional<GeocodingResult>> _cache;
    QDateTime _lastRequestAt;
};
