#include "core/config/api_origin.h"

#include <QHostAddress>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

// The value given with the option, when the option is there.
std::optional<QString> optionValue(const QStringList &arguments)
{
    const QString option = QString::fromLatin1(kApiOriginOption);
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == option)
            return i + 1 < arguments.size() ? arguments[i + 1] : QString();
        if (arguments[i].startsWith(option + u'='))
            return arguments[i].mid(option.size() + 1);
    }
    return std::nullopt;
}

ApiOriginChoice checkedOrigin(const QString &given, const QString &source)
{
    const QUrl url(given.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    const auto refused = [&](const QString &why) {
        return ApiOriginChoice { {}, source + u": \""_s + given + u"\" "_s + why, given };
    };
    if (!url.isValid() || url.host().isEmpty() || (scheme != u"http"_s && scheme != u"https"_s))
        return refused(u"is not an http or https origin such as https://shop.example"_s);
    if (!url.userInfo().isEmpty() || (!url.path().isEmpty() && url.path() != u"/"_s)
        || url.hasQuery() || url.hasFragment())
        return refused(u"must be an origin alone, with no user, path, query or fragment"_s);
    const QString origin = url.adjusted(QUrl::RemovePath).toString(QUrl::FullyEncoded);
    if (scheme == u"http"_s && !originOnLoopback(origin))
        return refused(u"must use https: plain http is only for a server on this machine"_s);
    return { origin, {} };
}

} // namespace

ApiOriginChoice chooseApiOrigin(
    const QStringList &arguments, const QString &variable, const QString &builtIn)
{
    if (const std::optional<QString> given = optionValue(arguments))
        return checkedOrigin(*given, QString::fromLatin1(kApiOriginOption));
    if (!variable.isEmpty())
        return checkedOrigin(variable, QString::fromLatin1(kApiOriginVariable));
    return { builtIn, {} };
}

bool originOnLoopback(const QString &origin)
{
    // A name under "localhost" may be resolved through DNS or handed to a proxy, and the token
    // would travel in clear to whoever answers: only "localhost" itself and the loopback
    // addresses are this machine.
    const QString host = QUrl(origin).host().toLower();
    if (host == u"localhost"_s)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}
