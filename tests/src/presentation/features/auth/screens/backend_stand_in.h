#pragma once

#include "support/mail_file.h"

#include <QRegularExpression>

#include "support/stand_in_process.h"
#include "support/temporary_data_folder.h"
#include "support/wait.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace authtest {

/// The backend stand-in on a free loopback port over a data folder of its own, for as long as
/// the object lives; `baseUrl()` is empty when it did not start, and `failure()` tells why.
class BackendStandIn {
public:
    /// `extra` adds options of the stand-in (such as its card sandbox).
    explicit BackendStandIn(QStringList extra = {})
        : _extra(std::move(extra))
    {
        launch(arguments());
    }

    ~BackendStandIn() { stop(); }

    /// Stops the stand-in, as a shop's server goes down; its data stays in its folder.
    void stop()
    {
        if (_process.state() != QProcess::NotRunning) {
            _log += QString::fromUtf8(testsupport::takeStandardError(_process));
            _process.terminate();
            if (!_process.waitForFinished(5000))
                _process.kill();
            _process.waitForFinished(5000);
        }
    }

    /// Starts it again over the same data and on the same port; false when it did not.
    bool startAgain()
    {
        const QString port
            = QUrl(_baseUrl).port() > 0 ? QString::number(QUrl(_baseUrl).port()) : QString();
        if (port.isEmpty())
            return false;
        QStringList again = arguments();
        const qsizetype at = again.indexOf(QStringLiteral("--port"));
        if (at < 0 || at + 1 >= again.size())
            return false;
        again[at + 1] = port;
        const QString before = _baseUrl;
        launch(again);
        return _baseUrl == before;
    }

    /// From now on the stand-in stamps what it records with `now` (UTC) instead of the
    /// system's clock.
    bool setClock(const QDateTime &now)
    {
        QFile file(clockFile());
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            && file.write(now.toUTC().toString(Qt::ISODateWithMs).toUtf8() + '\n') > 0;
    }

    /// The next `count` requests answer `status` without being carried out, as a server in
    /// trouble answers.
    /// With `retryAfterSeconds`, the answers ask the client to wait that long (Retry-After).
    bool failNext(int count, int status, std::optional<int> retryAfterSeconds = std::nullopt)
    {
        QFile file(faultFile());
        QByteArray line = QByteArray::number(count) + ' ' + QByteArray::number(status);
        if (retryAfterSeconds)
            line += ' ' + QByteArray::number(*retryAfterSeconds);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(line + '\n') > 0;
    }

    /// The pretend QuickBooks company fails as `lines` say from the next request on
    /// (`unreachable`, `rate_limited`, `expired`, `reject:NAME`); none lets it work.
    bool setAccountingFaults(const QStringList &lines)
    {
        QFile file(accountingFaultsFile());
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            && file.write((lines.join(u'\n') + u'\n').toUtf8()) > 0;
    }

    [[nodiscard]] QString baseUrl() const { return _baseUrl; }
    [[nodiscard]] QString failure() const { return _failure; }
    /// The folder the stand-in keeps its data in, its outbox of sent mail among it.
    [[nodiscard]] QString dataFolder() const { return _folder.path(); }
    /// Everything the program wrote to its log so far.
    QString log()
    {
        _log += QString::fromUtf8(testsupport::takeStandardError(_process));
        return _log;
    }
    /// The HTML of the last mail the stand-in sent (to `recipient` when given), as its outbox
    /// keeps it: the log keeps its links masked.
    QString lastMailHtml(const QString &recipient = {}) const
    {
        const auto mails
            = testsupport::mailsTo(dataFolder() + QStringLiteral("/outbox"), recipient);
        return mails.isEmpty() ? QString() : mails.back().html;
    }

    /// The token of the latest invitation mailed to `email`, read from the link the mail carries
    /// (the log keeps it masked).
    QString invitationToken(const QString &email)
    {
        const auto mails = testsupport::mailsTo(dataFolder() + QStringLiteral("/outbox"), email);
        static const QRegularExpression link(QStringLiteral("torvanel://invite/([0-9a-f]+)"));
        for (auto mail = mails.crbegin(); mail != mails.crend(); ++mail) {
            if (const QString token = link.match(mail->html).captured(1); !token.isEmpty())
                return token;
        }
        return {};
    }

private:
    // Without a time in the clock file the stand-in keeps the system's clock.
    [[nodiscard]] QString clockFile() const
    {
        return QDir(_folder.path()).filePath(QStringLiteral("now"));
    }
    // Without a count in the fault file every request is carried out.
    [[nodiscard]] QString faultFile() const
    {
        return QDir(_folder.path()).filePath(QStringLiteral("faults"));
    }
    // Without a line in it the pretend QuickBooks company works.
    [[nodiscard]] QString accountingFaultsFile() const
    {
        return QDir(_folder.path()).filePath(QStringLiteral("accounting-faults"));
    }
    [[nodiscard]] QStringList arguments() const
    {
        return testsupport::standInArguments(_folder.path())
            << QStringLiteral("--clock-file") << clockFile() << QStringLiteral("--fault-file")
            << faultFile() << QStringLiteral("--accounting-faults") << accountingFaultsFile()
            << _extra;
    }

    void launch(const QStringList &arguments)
    {
        _baseUrl.clear();
        const QString program = QString::fromUtf8(TORVANEL_BACKEND);
        if (!QFileInfo(program).isExecutable()) {
            _failure = QStringLiteral("the backend stand-in was not built: ") + program;
            return;
        }
        _process.start(program, arguments);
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

    testsupport::TemporaryDataFolder _folder;
    QProcess _process;
    QStringList _extra;
    QString _baseUrl;
    QString _failure;
    QString _log;
};

} // namespace authtest
