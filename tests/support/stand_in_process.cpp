#include "support/stand_in_process.h"

#include <QProcess>

using namespace Qt::StringLiterals;

namespace testsupport {

QStringList standInArguments(const QString &dataFolder)
{
    return { u"--host"_s, u"127.0.0.1"_s, u"--port"_s, u"0"_s, u"--data"_s, dataFolder,
        u"--quick-password-hashes"_s };
}

QByteArray takeStandardError(QProcess &process)
{
    const QProcess::ProcessChannel reading = process.readChannel();
    process.setReadChannel(QProcess::StandardError);
    // The wait watches the current read channel only, hence the switch; it ends when nothing new
    // arrives.
    while (process.waitForReadyRead(0)) { }
    process.setReadChannel(reading);
    return process.readAllStandardError();
}

} // namespace testsupport
