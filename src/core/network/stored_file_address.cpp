/*
 * Compares an address with the API base part by part, then checks that its path names one stored
 * file.
 */
#include "core/network/stored_file_address.h"

using namespace Qt::StringLiterals;

bool isStoredFileAddress(const QString &address, const QUrl &apiBase)
{
    const QUrl url(address, QUrl::StrictMode);
    // Ports are compared as written: an explicit ":443" differs from no port, even under https.
    if (!url.isValid() || !apiBase.isValid() || url.scheme() != apiBase.scheme()
        || url.host().compare(apiBase.host(), Qt::CaseInsensitive) != 0
        || url.port(-1) != apiBase.port(-1) || url.hasQuery() || url.hasFragment()
        || !url.userInfo().isEmpty())
        return false;
    QString base = apiBase.path();
    if (base.endsWith(u'/'))
        base.chop(1);
    // A base path of "/api" or "/api/" gives "/api/storage/files/". path() decodes by default, so
    // a "%2F" in the name is refused as a slash.
    const QString folder = base + u"/storage/files/"_s;
    // One stored name after the folder: no deeper path, no dot segments.
    const QString name = url.path().startsWith(folder) ? url.path().mid(folder.size()) : QString();
    return !name.isEmpty() && !name.contains(u'/') && name != u"."_s && name != u".."_s;
}
