#include "presentation/common/quotes/pdf/pdf_asset_fetch.h"

#include "core/config/env_config.h"

#include "http/cancel_token.h"
#include "http/connection_pool.h"
#include "http/request_options.h"
#include "http/transport.h"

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
    while (origin.endsWith(u'/'))
        origin.chop(1);
    return address.startsWith(u'/') ? origin + address : origin + u'/' + address;
}

QCoro::Task<std::optional<QByteArray>> fetchPdfAsset(
    QString url, std::chrono::milliseconds timeout, qint64 maxBytes)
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
    options.validateStatus = [](int) { return true; };
    options.cancelToken = tooLarge;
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
        if (tooLarge.isCancelled())
            co_return std::nullopt;
        throw;
    }
}
