/*
 * Turns an address into coordinates by trying looser and looser versions of its text until one
 * yields a place. A call checks the cache under a normalised key, then sends each version through
 * a lookup that first waits for its slot and then makes one HTTP request. Request failures become
 * outcomes instead of exceptions, and those outcomes decide whether a miss may be remembered. The
 * cache and the last slot time are shared by all calls on one instance.
 */
#include "core/services/geocoding_service.h"

#include "core/tasks/clock_wait.h"
#include "core/utils/debug_log.h"
#include "core/utils/time/app_clock.h"

#include "http/client.h"
#include "http/failure.h"

#include <QRegularExpression>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace geocodingservice {
namespace {

constexpr qint64 kRequestGapMs = 1100;
constexpr std::chrono::seconds kRequestLimit { 10 };

// Finds eight digits with an optional hyphen after the fifth, so both 01310-100 and 01310100
// match; the word boundaries keep it from matching inside a longer run of digits.
const QRegularExpression &anyCep()
{
    static const QRegularExpression pattern(u"\\b\\d{5}-?\\d{3}\\b"_s);
    return pattern;
}

QString withoutTrailingComma(QString text)
{
    static const QRegularExpression trailingComma(u",\\s*$"_s);
    return text.remove(trailingComma);
}

bool matches(const QString &text, const QString &pattern)
{
    return QRegularExpression(pattern).match(text).hasMatch();
}

double coordinate(const nlohmann::ordered_json &place, const char *key)
{
    const auto found = place.find(key);
    if (found == place.end() || !found->is_string())
        throw std::runtime_error(std::string("missing text ") + key);
    bool ok = false;
    const double value = QString::fromStdString(found->get<std::string>()).toDouble(&ok);
    if (!ok)
        throw std::runtime_error(std::string("not a number: ") + key);
    return value;
}

// A time-out or a request that never got an answer says nothing about the address.
bool unreachable(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const TimeoutError &) {
        return true;
    } catch (const http::Failure &httpFailure) {
        // BadResponse is the one HTTP failure kind that counts as an answer; the others keep a
        // miss out of the cache.
        return httpFailure.kind() != http::FailureKind::BadResponse;
    } catch (...) {
        return false;
    }
}

QString errorText(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const http::Failure &httpFailure) {
        return httpFailure.toString();
    } catch (const std::exception &error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return u"unknown error"_s;
    }
}

} // namespace
} // namespace geocodingservice

// The last request time starts in the year 2000, so with a present-day clock the first request
// finds its slot already due.
GeocodingService::GeocodingService(std::shared_ptr<http::Client> client,
    std::shared_ptr<const AppClock> clock, QString contactEmail)
    : _client(std::move(client))
    , _clock(std::move(clock))
    , _userAgent(u"Torvanel/1.0 ("_s + contactEmail + u')')
    , _lastRequestAt(QDate(2000, 1, 1).startOfDay())
{ }

QCoro::Task<std::optional<GeocodingResult>> GeocodingService::geocode(QString address)
{
    const QString key = address.trimmed().toLower();
    if (key.isEmpty())
        co_return std::nullopt;
    // An entry holding nullopt is a remembered miss, which differs from having no entry: it is
    // returned without a new request.
    if (const auto cached = _cache.constFind(key); cached != _cache.constEnd()) {
        const std::optional<GeocodingResult> remembered = *cached;
        co_return remembered;
    }
    bool anyUnreachable = false;
    for (const QString &query : buildGeocodingQueries(address)) {
        const Lookup lookup = co_await nominatimLookup(query);
        if (lookup.outcome == Outcome::Found) {
            _cache.insert(key, lookup.result);
            co_return lookup.result;
        }
        anyUnreachable = anyUnreachable || lookup.outcome == Outcome::Unreachable;
    }
    // A miss is stored only if no query was unreachable. If the full address times out and the
    // shorter text finds nothing, the next call asks again.
    if (!anyUnreachable)
        _cache.insert(key, std::nullopt);
    co_return std::nullopt;
}

QCoro::Task<QList<QPair<QString, std::optional<GeocodingResult>>>> GeocodingService::geocodeBatch(
    QStringList addresses)
{
    // Duplicates go by exact text: "Rua A" and "rua a" both stay in the list, but share one cache
    // key in geocode.
    addresses.removeDuplicates();
    QList<QPair<QString, std::optional<GeocodingResult>>> results;
    for (const QString &address : addresses) {
        const std::optional<GeocodingResult> result = co_await geocode(address);
        results.append({ address, result });
    }
    co_return results;
}

// "Rua Augusta, 1500, São Paulo, 01305-100" gives three texts: itself, "Rua Augusta, 1500, São
// Paulo" and "Rua Augusta, São Paulo". A step that changes nothing or leaves nothing adds no
// query.
QStringList GeocodingService::buildGeocodingQueries(const QString &address)
{
    QStringList queries { address };
    const QString withoutCep = QString(address).remove(geocodingservice::anyCep()).trimmed();
    if (withoutCep != address && !withoutCep.isEmpty())
        queries.append(geocodingservice::withoutTrailingComma(withoutCep));
    // A number is removed only when a comma follows it, so "Rua Augusta 1500" keeps its number.
    // The comma put back holds the street and the next part apart.
    static const QRegularExpression houseNumber(u",?\\s*\\d{1,5}\\s*,"_s);
    const QString withoutNumber = QString(withoutCep).replace(houseNumber, u","_s).trimmed();
    if (withoutNumber != withoutCep && !withoutNumber.isEmpty())
        queries.append(geocodingservice::withoutTrailingComma(withoutNumber));
    return queries;
}

QString GeocodingService::detectCountryCode(const QString &query)
{
    using geocodingservice::matches;
    const QString lower = query.toLower();
    if (matches(query, u"\\b\\d{5}-\\d{3}\\b"_s)
        || matches(lower, u"\\b(rua|avenida|travessa|alameda|rodovia)\\b"_s))
        return u"br"_s;
    // Five digits alone could be a house number, so a street word is needed too: "350 5th Ave, New
    // York, 10118" gives "us".
    if (matches(query, u"\\b\\d{5}(-\\d{4})?\\b"_s)
        && matches(lower, u"\\b(st|ave|blvd|dr|rd|ln|ct|way|street|avenue)\\b"_s))
        return u"us"_s;
    return {};
}

QCoro::Task<> GeocodingService::waitForTurn()
{
    // The slot is taken before waiting, so callers queue up in the order they asked.
    const QDateTime now = _clock->now();
    // With the last slot at 0 ms, two callers arriving at 100 ms take the slots 1100 and 2200 and
    // wait 1000 and 2100 ms. No co_await may come between reading and storing the slot, or both
    // could take the same one.
    const QDateTime earliest = _lastRequestAt.addMSecs(geocodingservice::kRequestGapMs);
    const QDateTime start = earliest > now ? earliest : now;
    _lastRequestAt = start;
    if (start > now) {
        auto pausing = pauseFor(std::chrono::milliseconds(now.msecsTo(start)), _clock);
        co_await std::move(pausing);
    }
}

QCoro::Task<GeocodingService::Lookup> GeocodingService::nominatimLookup(QString query)
{
    co_await waitForTurn();
    http::RequestOptions options;
    options.headers = { { "User-Agent", _userAgent.toUtf8() }, { "Accept", "application/json" } };
    options.validateStatus = [](int) { return true; };
    const http::Query parameters { { u"q"_s, query }, { u"format"_s, u"json"_s },
        { u"limit"_s, u"1"_s }, { u"addressdetails"_s, u"0"_s },
        { u"countrycodes"_s, detectCountryCode(query) } };
    std::exception_ptr failure;
    try {
        auto request = _client->get(u"/search"_s, parameters, options);
        // The limit covers the request alone, since the wait for a slot is already over here.
        auto limited = withTimeout(std::move(request), geocodingservice::kRequestLimit,
            u"Geocoder request timed out"_s, _clock);
        const http::Response response = co_await std::move(limited);
        if (response.statusCode != 200)
            co_return Lookup {};
        if (!response.data.is_array())
            throw std::runtime_error("the reply is not a list");
        if (response.data.empty())
            co_return Lookup {};
        const nlohmann::ordered_json &place = response.data.front();
        if (!place.is_object())
            throw std::runtime_error("the first place is not an object");
        co_return Lookup { Outcome::Found,
            { geocodingservice::coordinate(place, "lat"),
                geocodingservice::coordinate(place, "lon") } };
    } catch (...) {
        failure = std::current_exception();
    }
    debugLog(u"[GeocodingService] Error geocoding \""_s + query + u"\": "_s
        + geocodingservice::errorText(failure));
    co_return Lookup { geocodingservice::unreachable(failure) ? Outcome::Unreachable
                                                              : Outcome::NotFound };
}
