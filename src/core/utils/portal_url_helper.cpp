/*
 * Builds and rewrites client portal addresses around the configured web domain. The payment
 * address goes through the normaliser first and is then checked for its scheme, because the
 * normaliser hands back foreign or unparsable addresses untouched.
 */
#include "core/utils/portal_url_helper.h"

#include "core/config/outside_services.h"

#include <QUrl>

using namespace Qt::StringLiterals;

QString resolvePortalBaseUrl(const QString &subdomain)
{
    const QString domain = OutsideServices::webDomain();
    return u"https://"_s + (subdomain.isEmpty() ? domain : subdomain + u'.' + domain);
}

QString normalizeClientPortalUrl(const QString &address)
{
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid())
        return address;
    const QString host = url.host().toLower();
    // The leading dot makes the match stop at a label boundary, so a longer name that merely ends
    // in the same letters does not count, nor does the bare web domain.
    const QString domainSuffix = u'.' + OutsideServices::webDomain();
    const bool apiHost = host == OutsideServices::apiHost();
    if (!apiHost && !host.endsWith(domainSuffix))
        return address;
    if (!host.endsWith(domainSuffix))
        return address;
    const QString subdomain = host.chopped(domainSuffix.size());
    if (subdomain.isEmpty())
        return address;
    QString path = url.path(QUrl::FullyEncoded);
    // Seven characters are cut, not eight, to keep the second slash: "/portal/quotes" becomes
    // "/quotes".
    if (apiHost && path.startsWith(u"/portal/"_s))
        path = path.mid(7);
    // Rebuilt from host, path and query alone, so a port, user name or fragment is not carried
    // over. Path and query stay percent-encoded as they were.
    QString normalised = u"https://"_s + subdomain + domainSuffix + path;
    if (url.hasQuery())
        normalised += u'?' + url.query(QUrl::FullyEncoded);
    return normalised;
}

QString buildQuoteDepositPaymentUrl(const std::optional<QString> &portalAddress)
{
    if (!portalAddress || portalAddress->isEmpty())
        return {};
    const QString normalised = normalizeClientPortalUrl(*portalAddress);
    // A relative address has an empty scheme and so yields the empty text as well.
    const QString scheme = QUrl(normalised).scheme().toLower();
    if (scheme != u"http"_s && scheme != u"https"_s)
        return {};
    return normalised;
}
