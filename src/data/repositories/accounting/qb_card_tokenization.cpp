/*
 * Exchanges a card for a one-time token at the payments service. The address comes from the
 * backend's payments status, is checked against the pinned host or a local backend, and is then
 * remembered in the repository for later cards. The card goes out through a separate HTTP client,
 * and failures of that request are reduced to text before they leave, because the failure object
 * still holds the card.
 */
#include "data/repositories/accounting/qb_payments_repository.h"

#include "core/utils/json/json_io.h"
#include "data/datasources/accounting/qb_payments_datasource.h"
#include "data/models/accounting/qb_payments_status.h"
#include "data/repositories/accounting/qb_payment_failure.h"

#include "http/client.h"
#include "http/failure.h"

#include <QUrl>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// Blank text counts as absent, so "  " leaves a key out of the request instead of sending it
// empty.
std::optional<QString> trimmedOrNone(const std::optional<QString> &value)
{
    if (!value || value->trimmed().isEmpty())
        return std::nullopt;
    return value->trimmed();
}

QString digitsOnly(QString number)
{
    number.removeIf([](QChar c) { return c < u'0' || c > u'9'; });
    return number;
}

// Only a two-character year is expanded: "27" becomes "2027", while "2027" passes through
// unchanged.
QString fullExpiryYear(const QString &year)
{
    const QString trimmed = year.trimmed();
    return trimmed.size() == 2 ? u"20"_s + trimmed : trimmed;
}

Json billingAddress(const PaymentCard &card)
{
    Json address = Json::object();
    if (const auto street = trimmedOrNone(card.billingStreet))
        address["streetAddress"] = *street;
    if (const auto zip = trimmedOrNone(card.billingZip))
        address["postalCode"] = *zip;
    return address;
}

Json tokenizeBody(const PaymentCard &card)
{
    Json fields = Json::object();
    fields["number"] = digitsOnly(card.number);
    // Pads a one-digit month, "7" to "07". Longer text is not cut.
    fields["expMonth"] = card.expMonth.trimmed().rightJustified(2, u'0');
    fields["expYear"] = fullExpiryYear(card.expYear);
    fields["cvc"] = card.securityCode.trimmed();
    if (const auto name = trimmedOrNone(card.cardholderName))
        fields["name"] = *name;
    Json address = billingAddress(card);
    // The address key is sent only when a street or a postal code was given.
    if (!address.empty())
        fields["address"] = std::move(address);
    Json body = Json::object();
    body["card"] = std::move(fields);
    return body;
}

// QUrl::host returns an IPv6 host without its brackets, hence the bare "::1".
bool isLoopback(const QUrl &url)
{
    return url.host() == u"127.0.0.1"_s || url.host() == u"::1"_s
        || url.host().compare(u"localhost"_s, Qt::CaseInsensitive) == 0;
}

// Card data goes to the payments service only over https, to the host the build pins: a
// status reply cannot send it anywhere else. The one other address taken is that of a backend
// on this machine itself, the local stand-in whose card sandbox plays the payments service.
bool isUsableTokensUrl(
    const std::optional<QString> &url, const QString &pinnedHost, const QString &backendBase)
{
    if (!url)
        return false;
    const QUrl parsed(*url, QUrl::StrictMode);
    if (!parsed.isValid())
        return false;
    // The check for an empty pinned host turns this branch off when none is configured, leaving
    // only the local backend below.
    if (!pinnedHost.isEmpty() && parsed.scheme() == u"https"_s
        && parsed.host().compare(pinnedHost, Qt::CaseInsensitive) == 0)
        return true;
    const QUrl backend(backendBase, QUrl::StrictMode);
    // With path, query and fragment removed, what is compared is scheme, user info, host and port.
    // A tokens address on port 9000 is therefore refused when the local backend runs on port 8000.
    return backend.isValid() && isLoopback(backend)
        && parsed.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment)
        == backend.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment);
}

} // namespace

// _what is built from _message because the parameter has already been moved from. This relies on
// _message being declared before _what.
QbTokenizeException::QbTokenizeException(QString message)
    : _message(std::move(message))
    , _what(_message.toStdString())
{ }

QCoro::Task<QString> QbPaymentsRepository::usableTokensUrl()
{
    // Only an accepted address is remembered. After a missing or refused one, the next call asks
    // for the status again, so connecting the account later works without a restart.
    if (!_tokensUrl) {
        const QbPaymentsStatus status = co_await getPaymentsStatus();
        if (isUsableTokensUrl(status.tokensUrl, _tokensHost, _datasource->backendBase()))
            _tokensUrl = status.tokensUrl;
    }
    if (!_tokensUrl)
        throw QbTokenizeException(u"QuickBooks Payments is not connected."_s);
    const QString url = *_tokensUrl;
    co_return url;
}

QCoro::Task<QString> QbPaymentsRepository::tokenizeCard(PaymentCard card)
{
    const QString url = co_await usableTokensUrl();
    http::RequestOptions request;
    request.method = "POST";
    request.path = url;
    request.body = tokenizeBody(card);
    request.connectTimeout = _tokenizeTimeout;
    request.sendTimeout = _tokenizeTimeout;
    request.receiveTimeout = _tokenizeTimeout;
    // Following a redirect could carry the card to an address that has not passed the check above.
    request.followRedirects = false;

    std::optional<QString> refusal;
    Json reply;
    try {
        const http::Response response = co_await _tokenizer->request(request);
        reply = response.data;
    } catch (const http::Failure &failure) {
        // The failure holds the request, card and all: only its text leaves here.
        refusal = qbpaymentfailure::tokenizeFailureText(failure, card);
    }
    // Lets go of the request's copy of the card once the call has ended, whether it succeeded or
    // was refused.
    request = {};
    if (refusal)
        throw QbTokenizeException(*refusal);
    const std::optional<QString> token
        = jsonio::readOptionalString(jsonio::requireObject(reply, "the token reply"), "value");
    if (!token)
        throw QbTokenizeException(u"Payment could not be processed."_s);
    co_return *token;
}
