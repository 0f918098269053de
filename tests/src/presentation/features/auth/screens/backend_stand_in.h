#pragma once

#include "support/temporary_data_folder.h"
#include "support/wait.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QString>

namespace authtest {

/// The backend stand-in on a free loopback port over a data folder of its own, for as long as
/// the object lives; `baseUrl()` is empty when the program is not built or did not start.
class BackendStandIn {
public:
    BackendStandIn()
    {
        const QString program
            = QDir(QCoreApplication::applicationDirPath())
                  .absoluteFilePath(QStringLiteral("../../backend/torvanel_backend"));
        if (!QFileInfo(program).isExecutable())
            return;
        _process.start(program,
            { QStringLiteral("--host"), QStringLiteral("127.0.0.1"), QStringLiteral("--port"),
                QStringLiteral("0"), QStringLiteral("--data"), _folder.path() });
        if (!_process.waitForStarted(10000)
            || !testsupport::waitUntil(
                [this] { return _process.canReadLine(); }, std::chrono::seconds(20)))
            return;
        const QByteArray line = _process.readLine().trimmed();
        const QByteArray prefix = "listening on ";
        if (line.startsWith(prefix))
            _baseUrl = QString::fromLatin1(line.mid(prefix.size())) + QStringLiteral("/api/v1");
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
    /// Everything the program wrote to its log so far.
    QString log()
    {
        _log += QString::fromUtf8(_process.readAllStandardError());
        return _log;
    }

private:
    testsupport::TemporaryDataFolder _folder;
    QProcess _process;
    QString _baseUrl;
    QString _log;
};

} // namespace authtest
