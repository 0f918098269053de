/*
 * Turns Qt's time zone identifiers from bytes into strings, querying Qt on each call and keeping
 * no state, so later calls can give different answers.
 */
#include "plugins/time_zone.h"

#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace plugins {

QString TimeZone::localTimeZone() const
{
    const QByteArray id = QTimeZone::systemTimeZoneId();
    return id.isEmpty() ? u"UTC"_s : QString::fromUtf8(id);
}

QStringList TimeZone::availableTimeZones() const
{
    QStringList result;
    for (const QByteArray &id : QTimeZone::availableTimeZoneIds())
        result.append(QString::fromUtf8(id));
    return result;
}

} // namespace plugins
