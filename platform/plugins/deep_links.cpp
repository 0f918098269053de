#include "plugins/deep_links.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

#if defined(Q_OS_UNIX)
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace plugins {

namespace {

constexpr int kConnectWaitMs = 500;
constexpr int kWriteWaitMs = 2000;
// A link is one line of text; anything longer is not a link of ours.
constexpr qint64 kLongestLink = 8 * 1024;

// Whether `serverName` is a socket in a folder that only this user owns and may enter: the
// socket there is theirs alone as it is made. Anywhere else Qt makes it in a private folder of
// its own first and moves it into place, and removing that folder waits on the disk.
bool inAFolderOfTheUsersOwn(const QString &serverName)
{
#if defined(Q_OS_UNIX)
    if (!QDir::isAbsolutePath(serverName))
        return false;
    const QFileInfo folder(QFileInfo(serverName).absolutePath());
    constexpr QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
        | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    return folder.isDir() && folder.ownerId() == ::geteuid() && !(folder.permissions() & others);
#else
    Q_UNUSED(serverName);
    return false;
#endif
}

} // namespace

QString DeepLinks::defaultServerName()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        return u"torvanel-links"_s;
    return QDir(folder).filePath(u"torvanel-links"_s);
}

DeepLinks::DeepLinks(QString serverName, QObject *parent)
    : Plugin(parent)
    , _serverName(std::move(serverName))
{ }

DeepLinks::~DeepLinks() = default;

bool DeepLinks::answers() const
{
    QLocalSocket socket;
    socket.connectToServer(_serverName, QIODevice::WriteOnly);
    const bool connected = socket.waitForConnected(kConnectWaitMs);
    socket.abort();
    return connected;
}

bool DeepLinks::forwardToRunning(const QString &link) const
{
    QLocalSocket socket;
    socket.connectToServer(_serverName, QIODevice::WriteOnly);
    if (!socket.waitForConnected(kConnectWaitMs))
        return false;
    socket.write(link.toUtf8() + '\n');
    const bool sent = socket.waitForBytesWritten(kWriteWaitMs);
    socket.disconnectFromServer();
    return sent;
}

bool DeepLinks::listen()
{
    _server = std::make_unique<QLocalServer>();
    _server->setSocketOptions(inAFolderOfTheUsersOwn(_serverName) ? QLocalServer::NoOptions
                                                                  : QLocalServer::UserAccessOption);
    connect(_server.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = _server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readLink(socket); });
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
    if (_server->listen(_serverName))
        return true;
    // A socket left by a start that crashed: nobody answers on it, so it may go. One that
    // answers belongs to a running start and stays.
    if (_server->serverError() == QAbstractSocket::AddressInUseError && !answers()) {
        QLocalServer::removeServer(_serverName);
        if (_server->listen(_serverName))
            return true;
    }
    emit streamError(_server->errorString());
    return false;
}

void DeepLinks::readLink(QLocalSocket *socket)
{
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() > kLongestLink) {
            emit streamError(u"A link longer than %1 bytes was refused"_s.arg(kLongestLink));
            socket->abort();
        }
        return;
    }
    const QByteArray line = socket->readLine(kLongestLink + 1).trimmed();
    socket->disconnectFromServer();
    const QUrl link(QString::fromUtf8(line), QUrl::StrictMode);
    if (!link.isValid() || link.scheme().isEmpty()) {
        emit streamError(u"Not a link: "_s + link.errorString());
        return;
    }
    emit linkReceived(link);
}

} // namespace plugins
