/*
 * Writes start-up lines to Qt's info log and turns a stored exception into text.
 */
#include "app/startup_log.h"

#include <QDebug>

void writeStartupLine(const QString &line)
{
    // Without noquote, QDebug would put the line in quotation marks.
    qInfo().noquote() << line;
}

QString failureText(const std::exception_ptr &failure)
{
    try {
        // Rethrowing is how the stored type is examined; the pointer must not be null.
        std::rethrow_exception(failure);
    } catch (const std::exception &error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}
