/*
 * Works out the request that follows a redirect: it resolves the target, throws for one it
 * refuses, then edits a copy of the sent request. It sends nothing and counts no redirects itself.
 */
#include "http/redirect.h"

#include "http/failure.h"

using namespace Qt::StringLiterals;

namespace http {

namespace {

bool isRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

bool asksForAGet(int status, const QByteArray &method)
{
    // A HEAD stays a HEAD after a 303, as its answer carries no content either way.
    if (status == 303)
        return method != "HEAD";
    return (status == 301 || status == 302) && method == "POST";
}

bool sameOrigin(const QUrl &a, const QUrl &b)
{
    // Fills in the scheme's default port, so an https URL without a port matches one that names
    // 443.
    const auto port = [](const QUrl &url) { return url.port(url.scheme() == u"https" ? 443 : 80); };
    return a.scheme() == b.scheme() && a.host().compare(b.host(), Qt::CaseInsensitive) == 0
        && port(a) == port(b);
}

} // namespace

std::optional<RequestOptions> followingRequest(
    const RequestOptions &sent, const QUrl &from, int status, const QByteArray &location)
{
    if (!isRedirect(status) || location.isEmpty())
        return std::nullopt;
    // A relative location such as "/b" takes its scheme and host from `from`.
    const QUrl target = from.resolved(QUrl::fromEncoded(location));
    const QString scheme = target.scheme();
    if (!target.isValid() || (scheme != u"http"_s && scheme != u"https"_s)
        || target.host().isEmpty())
        throw Failure(FailureKind::ConnectionError,
            u"The connection errored: the server redirected to an address that is not http(s)."_s,
            sent);
    if (from.scheme() == u"https"_s && scheme == u"http"_s)
        throw Failure(FailureKind::ConnectionError,
            u"The connection errored: the server redirected from https to http."_s, sent);

    RequestOptions next = sent;
    // Credentials are meant for the address they were sent to; another one never gets them.
    if (!sameOrigin(from, target))
        next.headers.remove("Authorization");
    // `uri` takes a whole URL in `path` instead of joining it to `baseUrl`. The target already
    // holds its own query, so the old one must be cleared or `uri` would append it.
    next.path = target.toString(QUrl::FullyEncoded);
    next.query.clear();
    const QByteArray method = sent.method.isEmpty() ? QByteArray("GET") : sent.method;
    if (asksForAGet(status, method)) {
        next.method = "GET";
        next.body = std::monostate {};
    }
    return next;
}

} // namespace http
