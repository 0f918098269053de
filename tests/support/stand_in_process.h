#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QProcess;

namespace testsupport {

/// The arguments that start the backend stand-in for a test: loopback, a free port, the data in
/// `dataFolder`, and passwords hashed at the lowest cost (a test's accounts go with its folder).
[[nodiscard]] QStringList standInArguments(const QString &dataFolder);

/// What `process` wrote to its standard error since the last call, with what is still in the
/// pipe: the stand-in logs what it does for a request before it answers, and the process object
/// only takes the pipe in when the event loop gets round to it, which may come after the answer.
[[nodiscard]] QByteArray takeStandardError(QProcess &process);

} // namespace testsupport
