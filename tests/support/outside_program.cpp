/*
 * Starts a program, waits without a time limit and returns its output decoded as UTF-8, with exit
 * code -1 after a crash.
 */
#include "support/outside_program.h"

#include <QProcess>

namespace testsupport {

ProgramRun runProgram(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(-1);
    return ProgramRun { process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
        QString::fromUtf8(process.readAllStandardOutput()),
        QString::fromUtf8(process.readAllStandardError()) };
}

} // namespace testsupport
