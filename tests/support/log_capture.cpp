/*
 * Swaps in a Qt message handler that appends to one process-wide, mutex-guarded list, and puts the
 * previous handler back on destruction.
 */
#include "support/log_capture.h"

#include <QMutex>

namespace testsupport {

namespace {

QMutex &captureMutex()
{
    static QMutex mutex;
    return mutex;
}

QStringList &captured()
{
    static QStringList lines;
    return lines;
}

void capture(QtMsgType, const QMessageLogContext &, const QString &message)
{
    QMutexLocker lock(&captureMutex());
    captured().append(message);
}

} // namespace

LogCapture::LogCapture()
{
    {
        QMutexLocker lock(&captureMutex());
        // The list outlives each capture, so lines of an earlier one are dropped before the
        // handler goes in.
        captured().clear();
    }
    _previous = qInstallMessageHandler(&capture);
}

LogCapture::~LogCapture()
{
    qInstallMessageHandler(_previous);
}

QStringList LogCapture::lines()
{
    QMutexLocker lock(&captureMutex());
    return captured();
}

} // namespace testsupport
