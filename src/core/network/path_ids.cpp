/*
 * Guards the ids that callers put into request paths: one check, and one encoder that runs the
 * check first.
 */
#include "core/network/path_ids.h"

#include "core/errors/app_exception.h"
#include "core/errors/failure_texts.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/network_and_sign_in.h"

#include <QUrl>

bool isUsableInPath(QStringView id)
{
    const QStringView trimmed = id.trimmed();
    return !trimmed.isEmpty() && trimmed != u"null" && trimmed != u"." && trimmed != u"..";
}

QString pathSegment(QStringView value)
{
    if (!isUsableInPath(value))
        throw AppException(currentText(&texts::unexpectedErrorOccurred));
    // The blanks ignored by the check are still encoded: " 42 " gives "%2042%20", and "a/b" gives
    // "a%2Fb".
    return QString::fromLatin1(QUrl::toPercentEncoding(value.toString()));
}
