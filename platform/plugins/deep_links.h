#pragma once

#include "plugins/plugin.h"

#include <QString>
#include <QUrl>

#include <memory>
#include <utility>

class QLocalServer;
class QLocalSocket;

namespace plugins {

/// Links handed to the application while it runs. The first start of a user listens on a local
/// socket that only that user may open; a later start hands its link over and ends.
class DeepLinks final : public Plugin {
    Q_OBJECT

public:
    /// The socket in the user's private runtime folder.
    static QString defaultServerName();

    explicit DeepLinks(QString serverName = defaultServerName(), QObject *parent = nullptr);
    ~DeepLinks() override;

    /// Hands `link` to a start that already listens; false when none answers.
    [[nodiscard]] bool forwardToRunning(const QString &link) const;
    /// Starts listening for the links of later starts; false when the socket cannot be opened.
    bool listen();

    /// The link this start was given, kept until the application takes it once.
    void setInitialLink(const QString &link) { _initialLink = link; }
    [[nodiscard]] QString takeInitialLink() { return std::exchange(_initialLink, QString()); }

signals:
    void linkReceived(const QUrl &link);
    void streamError(const QString &message);

private:
    [[nodiscard]] bool answers() const;
    void readLink(QLocalSocket *socket);

    QString _serverName;
    QString _initialLink;
    std::unique_ptr<QLocalServer> _server;
};

} // namespace plugins
