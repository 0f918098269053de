/*
 * Fetches pictures for a PDF as bytes, within limits of time and size. The fetches all end in
 * fetchPdfAssetWith: fetchPdfAsset passes no authorization, while fetchCompanyPicture first asks
 * pdfAssetAuthorization whether the address is on the backend itself. Two outcomes are kept apart:
 * none for an address, status or size that is not accepted, and an exception for a transfer that
 * fails.
 */
#include "presentation/common/quotes/pdf/pdf_asset_fetch.h"

#include "core/config/env_config.h"
#include "core/network/token_invalidation_manager.h"
#include "core/providers/http_client_provider.h"
#include "core/providers/shared_state_providers.h"

#include "http/cancel_token.h"
#include "http/client.h"
#include "http/connection_pool.h"
#include "http/request_options.h"
#include "http/transport.h"
#include "state/container.h"

#include <QUrl>

#include <qcoro/qcorotask.h>

using namespace Qt::StringLiterals;

QString backendWebOrigin(const QString &apiBaseUrl)
{
    QString origin = apiBaseUrl;
    origin.remove(EnvConfig::apiPath());
    return origin;
}

QString pdfAssetAddress(const QString &address, const QString &webOrigin)
{
    if (address.startsWith(u"http"_s))
        return address;
    QString origin = webOrigin;
    // Trailing slashes go first, so an origin with or without them gives the same address for
    // logo.png and for /logo.png.
    while (origin.endsWith(u'/'))
        origin.chop(1);
    return address.startsWith(u'/') ? origin + address : origin + u'/' + address;
}

QCoro::Task<std::optional<QByteArray>> fetchPdfAsset(
    QString url, std::chrono::milliseconds timeout, qint64 maxBytes)
{
    return fetchPdfAssetWith(std::move(url), timeout, maxBytes, std::nullopt);
}

// Gives the token only for an address whose scheme, host and port all equal the backend's, so a
// picture hosted elsewhere is asked for without it. Hosts compare without regard to case, and a
// missing port counts as 443 for https and 80 for http, so a written port 443 on https equals
// none.
std::optional<QByteArray> pdfAssetAuthorization(state::Scope &scope, const QString &url)
{
    const QUrl address(url);
    const QUrl backend(scope.read(httpClientProvider)->options().baseUrl);
    const bool web = address.scheme() == u"http"_s || address.scheme() == u"https"_s;
    if (!web || address.host().isEmpty() || address.scheme() != backend.scheme()
        || address.host().compare(backend.host(), Qt::CaseInsensitive) != 0
        || address.port(address.scheme() == u"https"_s ? 443 : 80)
            != backend.port(backend.scheme() == u"https"_s ? 443 : 80))
        return std::nullopt;
    const std::optional<QString> token
        = scope.read(tokenInvalidationManagerProvider)->currentToken();
    if (!token || token->isEmpty())
        return std::nullopt;
    return "Bearer " + token->toUtf8();
}

QCoro::Task<std::optional<QByteArray>> fetchCompanyPicture(
    state::Scope &scope, QString url, std::chrono::milliseconds timeout)
{
    // Worked out before url is moved into the request below.
    std::optional<QByteArray> authorization = pdfAssetAuthorization(scope, url);
    auto fetching
        = fetchPdfAssetWith(std::move(url), timeout, kPdfAssetMaxBytes, std::move(authorization));
    co_return co_await std::move(fetching);
}

QCoro::Task<std::optional<QByteArray>> fetchPdfAssetWith(QString url,
    std::chrono::milliseconds timeout, qint64 maxBytes, std::optional<QByteArray> authorization)
{
    const QString scheme = QUrl(url).scheme();
    if (scheme != u"http"_s && scheme != u"https"_s)
        co_return std::nullopt;
    http::ConnectionPool connections;
    http::CancelToken tooLarge;
    http::RequestOptions options;
    options.method = "GET";
    options.path = url;
    options.connectTimeout = timeout;
    options.receiveTimeout = timeout;
    options.responseType = http::ResponseType::Bytes;
    // Each status is accepted here, so the check for 200 below decides, and a 404 gives none.
    options.validateStatus = [](int) { return true; };
    options.cancelToken = tooLarge;
    if (authorization)
        options.headers.set("Authorization", *authorization);
    // Stops an oversized transfer early, on the total or on the bytes so far. With maxBytes 100, a
    // body of 100 passes and one of 101 is given up.
    options.onReceiveProgress = [tooLarge, maxBytes](qint64 done, qint64 total) mutable {
        if (done > maxBytes || total > maxBytes)
            tooLarge.cancel(u"too large"_s);
    };
    try {
        const http::Response response = co_await http::transmit(connections, options);
        if (response.statusCode != 200 || response.body.size() > maxBytes)
            co_return std::nullopt;
        co_return response.body;
    } catch (...) {
        // A transfer cancelled by the size limit ends here as none, while another failure, such as
        // a timeout, goes on to the caller.
        if (tooLarge.isCancelled())
            co_return std::nullopt;
        throw;
    }
}
