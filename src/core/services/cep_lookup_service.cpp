/*
 * Looks up a postal code at one of two web services and turns the reply into a CepAddress. The
 * public lookups reduce the input to its digits, check their count and build the path; fetch()
 * then does the request, the time limit and the choice of parser for both. The parsers throw on a
 * malformed reply, and fetch() turns such a throw into an empty result, so callers of the lookups
 * handle one kind of failure only.
 */
#include "core/services/cep_lookup_service.h"

#include "core/errors/failure_log.h"
#include "core/tasks/clock_wait.h"
#include "core/utils/time/app_clock.h"

#include "http/client.h"

#include <QRegularExpression>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace ceplookup {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::chrono::seconds kLookupLimit { 10 };

QString digitsOf(const QString &code)
{
    static const QRegularExpression nonDigit(u"[^\\d]"_s);
    // The copy is needed because remove() edits in place. "01310-100" becomes "01310100"; without
    // Unicode properties \d matches ASCII digits only.
    return QString(code).remove(nonDigit);
}

// A missing or null value reads as empty; any other type than text fails the reply.
QString textOr(const Json &object, const char *key)
{
    const auto found = object.find(key);
    if (found == object.end() || found->is_null())
        return {};
    if (!found->is_string())
        throw std::runtime_error(std::string("not a text: ") + key);
    return QString::fromStdString(found->get<std::string>());
}

void requireObject(const Json &json)
{
    if (!json.is_object())
        throw std::runtime_error("the reply is not an object");
}

} // namespace
} // namespace ceplookup

QString CepAddress::fullStreet() const
{
    // A district without a street gives an empty text, not the district alone.
    if (street.isEmpty())
        return {};
    return district.isEmpty() ? street : street + u", "_s + district;
}

CepAddress CepAddress::fromViaCepJson(const nlohmann::ordered_json &json)
{
    using ceplookup::textOr;
    ceplookup::requireObject(json);
    // The value is dropped; the call is there for its type check, so a "complemento" that is
    // neither text, null nor absent fails the reply like the fields that are kept.
    textOr(json, "complemento");
    return { .postalCode = textOr(json, "cep"),
        .street = textOr(json, "logradouro"),
        .district = textOr(json, "bairro"),
        .city = textOr(json, "localidade"),
        .state = textOr(json, "uf"),
        .country = u"Brazil"_s };
}

// Reads the code from the top level of the reply and the city and state from its first place;
// further places are ignored. An absent, null or empty list means no address, whereas a list of
// the wrong type throws. Street and district stay empty, as this parser reads neither.
std::optional<CepAddress> CepAddress::fromZippopotamJson(const nlohmann::ordered_json &json)
{
    using ceplookup::textOr;
    ceplookup::requireObject(json);
    const auto places = json.find("places");
    if (places == json.end() || places->is_null())
        return std::nullopt;
    if (!places->is_array())
        throw std::runtime_error("places is not a list");
    if (places->empty())
        return std::nullopt;
    const ceplookup::Json &place = places->front();
    // front() may be any JSON value, so the place needs its own check.
    ceplookup::requireObject(place);
    return CepAddress { .postalCode = textOr(json, "post code"),
        .city = textOr(place, "place name"),
        .state = textOr(place, "state abbreviation"),
        .country = u"United States"_s };
}

CepLookupService::CepLookupService(std::shared_ptr<http::Client> viaCep,
    std::shared_ptr<http::Client> zippopotam, std::shared_ptr<const AppClock> clock)
    : _viaCep(std::move(viaCep))
    , _zippopotam(std::move(zippopotam))
    , _clock(std::move(clock))
{ }

std::optional<PostalLookup> CepLookupService::lookupKind(const QString &code, bool allowUs)
{
    const QString digits = ceplookup::digitsOf(code);
    if (digits.size() == 8)
        return PostalLookup::Cep;
    // With allowUs false, five digits give no lookup at all, so no request is sent.
    if (digits.size() == 5 && allowUs)
        return PostalLookup::UsZip;
    return std::nullopt;
}

QString CepLookupService::formatCep(const QString &code)
{
    const QString digits = ceplookup::digitsOf(code);
    if (digits.size() != 8)
        return code;
    // Five digits, a hyphen, then three. Input that already has its hyphen comes out the same, so
    // formatting twice does no harm.
    return digits.left(5) + u'-' + digits.right(3);
}

// The code is taken by value because a coroutine may outlive the caller's argument; its frame must
// own the text.
QCoro::Task<std::optional<CepAddress>> CepLookupService::lookup(QString code, bool allowUs)
{
    const std::optional<PostalLookup> kind = lookupKind(code, allowUs);
    if (!kind)
        co_return std::nullopt;
    if (*kind == PostalLookup::Cep)
        co_return co_await lookupCep(code);
    co_return co_await lookupUsZip(code);
}

QCoro::Task<std::optional<CepAddress>> CepLookupService::lookupCep(QString code)
{
    const QString digits = ceplookup::digitsOf(code);
    // Counted again because this method can be called without lookupKind() having judged the
    // input.
    if (digits.size() != 8)
        co_return std::nullopt;
    auto pending = fetch(Source::ViaCep, u"/ws/"_s + digits + u"/json"_s);
    co_return co_await std::move(pending);
}

QCoro::Task<std::optional<CepAddress>> CepLookupService::lookupUsZip(QString code)
{
    const QString digits = ceplookup::digitsOf(code);
    if (digits.size() != 5)
        co_return std::nullopt;
    auto pending = fetch(Source::Zippopotam, u"/us/"_s + digits);
    co_return co_await std::move(pending);
}

// Shared end of both lookups. The path must hold digits already cleaned by the caller, since it
// goes into the request as it stands.
QCoro::Task<std::optional<CepAddress>> CepLookupService::fetch(Source source, QString path)
{
    http::Client &client = source == Source::ViaCep ? *_viaCep : *_zippopotam;
    http::RequestOptions options;
    // Accepting every status leaves the judgement to the check for 200 below, so an unknown code
    // answered with 404 is an ordinary empty result and not a logged failure.
    options.validateStatus = [](int) { return true; };
    try {
        auto request = client.get(path, {}, options);
        // The limit wraps the whole request; running out of time ends in the catch block like a
        // network or parsing error.
        auto limited = withTimeout(
            std::move(request), ceplookup::kLookupLimit, u"Postal lookup timed out"_s, _clock);
        const http::Response response = co_await std::move(limited);
        if (response.statusCode != 200)
            co_return std::nullopt;
        if (source == Source::Zippopotam)
            co_return CepAddress::fromZippopotamJson(response.data);
        ceplookup::requireObject(response.data);
        const auto error = response.data.find("erro");
        if (error != response.data.end() && error->is_boolean() && error->get<bool>())
            co_return std::nullopt;
        co_return CepAddress::fromViaCepJson(response.data);
    } catch (...) {
        logIgnoredFailure(u"[CepLookupService] lookup"_s, std::current_exception());
    }
    co_return std::nullopt;
}
