#pragma once

#include "support/stand_in_process.h"
#include "support/temporary_data_folder.h"
#include "support/wait.h"

#include <QFileInfo>
#include <QProcess>
#include <QString>

namespace authtest {

/// The backend stand-in on a free loopback port over a data folder of its own, for as long as
/// the object lives; `baseUrl()` is empty when it did not start, and `failure()` tells why.
class BackendStandIn {
public:
    BackendStandIn()
    {
        const QString program = QString::fromUtf8(TORVANEL_BACKEND);
        if (!QFileInfo(program).isExecutable()) {
            _failure = QStringLiteral("the backend stand-in was not built: ") + program;
            return;
        }
        _process.start(program, testsupport::standInArguments(_folder.path()));
        if (!_process.waitForStarted(10000)
            || !testsupport::waitUntil(
                [this] { return _process.canReadLine(); }, std::chrono::seconds(20))) {
            _failure = QStringLiteral("the backend stand-in did not start: ")
                + _process.errorString() + u' ' + log();
            return;
        }
        const QByteArray line = _process.readLine().trimmed();
        const QByteArray prefix = "listening on ";
        if (line.startsWith(prefix))
            _baseUrl = QString::fromLatin1(line.mid(prefix.size())) + QStringLiteral("/api/v1");
        else
            _failure = QStringLiteral("the backend stand-in did not say where it listens: ")
                + QString::fromUtf8(line);
    }

    ~BackendStandIn()
    {
        if (_process.state() != QProcess::NotRunning) {
            _process.terminate();
            if (!_process.waitForFinished(5000))
                _process.kill();
            _process.waitForFinished(5000);
        }
    }

    [[nodiscard]] QString baseUrl() const { return _baseUrl; }
    [[nodiscard]] QString failure() const { return _failure; }
    /// Everything the program wrote to its log so far.
    QString log()
    {
        _log += QString::fromUtf8(testsupport::takeStandardError(_process));
        return _log;
    }

private:
    testsupport::TemporaryDataFolder _folder;
    QProcess _process;
    QString _baseUrl;
    QString _failure;
    QString _log;
};

} // namespace authtest
