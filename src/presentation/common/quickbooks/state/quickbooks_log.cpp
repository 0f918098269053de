/*
 * Writes QuickBooks activity and failures to one logging category, holding back parts of a failed
 * request according to the build. An error is first logged as a single described line; if it is an
 * HTTP failure, its details are gathered as a list, joined and logged as a second entry. The
 * chosen detail level decides about cookies, the query and the response body, whereas the
 * authorization value is masked at both levels.
 */
#include "presentation/common/quickbooks/state/quickbooks_log.h"

#include "core/errors/failure_log.h"
#include "core/network/secret_redaction.h"

#include "http/failure.h"

#include <QLoggingCategory>
#include <QUrl>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcQuickBooks, "QuickBooks")

constexpr QByteArrayView kAuthorizationMask = "Bearer ***";

// Covers both directions, the request's Cookie and the response's Set-Cookie, and ignores case
// because HTTP header names do.
bool isCookie(const QByteArray &name)
{
    return name.compare("cookie", Qt::CaseInsensitive) == 0
        || name.compare("set-cookie", Qt::CaseInsensitive) == 0;
}

QString headersText(const http::Headers &headers, QuickBooksLogDetail detail)
{
    QStringList fields;
    for (const auto &[name, value] : headers.fields()) {
        if (detail == QuickBooksLogDetail::Release && isCookie(name))
            continue;
        // The mask replaces the whole value, whatever its scheme, and does not depend on `detail`.
        const QByteArray shown = name.compare("authorization", Qt::CaseInsensitive) == 0
            ? kAuthorizationMask.toByteArray()
            : value;
        fields.append(QString::fromLatin1(name) + u": "_s + QString::fromLatin1(shown));
    }
    return u"{"_s + fields.join(u", "_s) + u"}"_s;
}

QString requestAddress(const http::RequestOptions &request, QuickBooksLogDetail detail)
{
    // In Release the query goes entirely: a path of "items?page=2" is logged as "items" after the
    // base address.
    QUrl url(request.baseUrl + request.path);
    if (detail == QuickBooksLogDetail::Release)
        url.setQuery(QString());
    return url.toString();
}

QString failureBodyText(const http::Response &response)
{
    // Secrets are taken out of the JSON before it becomes text, while its keys can still be told
    // apart.
    return QString::fromStdString(withoutSecrets(response.data).dump());
}

} // namespace

QuickBooksLogDetail quickBooksLogDetail()
{
#ifdef NDEBUG
    // Chosen when compiling: a build that defines NDEBUG gets Release, even if it is run for
    // testing.
    return QuickBooksLogDetail::Release;
#else
    return QuickBooksLogDetail::Full;
#endif
}

QStringList quickBooksFailureDetails(const http::Failure &failure, QuickBooksLogDetail detail)
{
    const auto &response = failure.response();
    const bool full = detail == QuickBooksLogDetail::Full;
    const QString withheld = u"(withheld)"_s;
    // The order of the entries is the order in the log. With a 500 in Release the list holds
    // "Response status: 500" and "Response body: (withheld)"; with no response both say "null", at
    // either level. An empty method is shown as GET.
    return {
        u"Type: "_s + http::kindName(failure.kind()),
        u"Message: "_s + failure.message(),
        u"Request URL: "_s + requestAddress(failure.request(), detail),
        u"Request method: "_s
            + QString::fromLatin1(
                failure.request().method.isEmpty() ? QByteArray("GET") : failure.request().method),
        u"Request headers: "_s + headersText(failure.request().headers, detail),
        u"Response status: "_s + (response ? QString::number(response->statusCode) : u"null"_s),
        u"Response body: "_s
            + (!response   ? u"null"_s
                    : full ? failureBodyText(*response)
                           : withheld),
        u"Response headers: "_s + (!response ? u"null"_s : headersText(response->headers, detail)),
    };
}

void logQuickBooks(const QString &line)
{
    // Without noquote, QDebug would put the string in quotes and escape its line breaks, which
    // would spoil the joined details.
    qCInfo(lcQuickBooks).noquote() << line;
}

// `failure` must hold an exception, since it is rethrown here to find its type.
void logQuickBooksError(const QString &operation, const std::exception_ptr &failure)
{
    logQuickBooks(u"QuickBooks ERROR in "_s + operation + u": "_s + describeFailure(failure));
    try {
        std::rethrow_exception(failure);
    } catch (const http::Failure &transport) {
        logQuickBooks(quickBooksFailureDetails(transport, quickBooksLogDetail()).join(u'\n'));
    } catch (...) {
        // Only a failed request has more to tell than its first line.
        return;
    }
}
