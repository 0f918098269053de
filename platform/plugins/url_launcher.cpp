/*
 * Checks a link against a fixed list of schemes before handing it to the opener, which the
 * constructor guarantees is callable unless Qt's default is replaced.
 */
#include "plugins/url_launcher.h"

#include <QDesktopServices>

using namespace Qt::StringLiterals;

namespace plugins {

UrlLauncher::UrlLauncher(Opener opener, QObject *parent)
    : Plugin(parent)
    , _opener(std::move(opener))
{
    if (!_opener)
        _opener = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
}

bool UrlLauncher::canLaunch(const QUrl &url) const
{
    static const QStringList kSchemes { u"http"_s, u"https"_s, u"webcal"_s, u"mailto"_s, u"tel"_s,
        u"sms"_s };
    static const QStringList kNeedHost { u"http"_s, u"https"_s, u"webcal"_s };
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || !kSchemes.contains(scheme))
        return false;
    return !kNeedHost.contains(scheme) || !url.host().isEmpty();
}

bool UrlLauncher::launch(const QUrl &url)
{
    return canLaunch(url) && _opener(url);
}

} // namespace plugins
