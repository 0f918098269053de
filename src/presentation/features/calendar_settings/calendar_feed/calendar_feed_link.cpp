#include "presentation/features/calendar_settings/calendar_feed/calendar_feed_link.h"

#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

// As many dots whatever the secret's length, so the picture tells nothing of it.
const QString kHiddenPart = u"••••••••••••"_s;

} // namespace

QString maskedFeedLink(const QString &address)
{
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return kHiddenPart;
    QString path = url.path();
    const qsizetype lastSlash = path.lastIndexOf(u'/');
    const QString secret = path.mid(lastSlash + 1);
    const qsizetype dot = secret.lastIndexOf(u'.');
    const QString extension = dot > 0 ? secret.mid(dot) : QString();
    path = path.left(lastSlash + 1) + kHiddenPart + extension;
    // A query or a user name may carry a secret too; neither is shown.
    const QString port = url.port() < 0 ? QString() : u':' + QString::number(url.port());
    return url.scheme() + u"://"_s + url.host() + port + path;
}

bool isCalendarSubscriptionLink(const QString &address)
{
    const QUrl url(address, QUrl::StrictMode);
    return url.isValid() && url.scheme().toLower() == u"webcal"_s && !url.host().isEmpty();
}
