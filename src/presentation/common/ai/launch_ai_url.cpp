/*
 * Strict parsing makes a malformed link invalid, so it is refused before the desktop sees it.
 */
#include "presentation/common/ai/launch_ai_url.h"

#include <QDesktopServices>
#include <QUrl>

using namespace Qt::StringLiterals;

bool launchAiUrl(const QString &link)
{
    const QUrl url(link, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != u"https"_s || url.host().isEmpty())
        return false;
    return QDesktopServices::openUrl(url);
}
