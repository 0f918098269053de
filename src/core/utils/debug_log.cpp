/*
 * Sends debug lines to Qt's message log, unquoted and followed by a line break.
 */
#include "core/utils/debug_log.h"

#include <QDebug>

void debugLog(const QString &line)
{
#ifndef NDEBUG
    qDebug().noquote() << line;
#else
    Q_UNUSED(line);
#endif
}
