#pragma once

#include "data/models/clients/client.h"

#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

namespace plugins {
class UrlLauncher;
}

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Whether the client may sign in to the client portal, and its sign-in link to open, copy or
/// have e-mailed. The link is asked for anew each time and never kept or logged.
class ClientPortalCard : public QWidget {
    Q_OBJECT
public:
    ClientPortalCard(state::Scope &scope, Client client, plugins::UrlLauncher *launcher,
        QWidget *parent = nullptr);

private:
    void setPortalAccess(bool enabled);
    QCoro::Task<QString> generateMagicLink();
    void copyMagicLink();
    void openClientPortal();
    void sendMagicLinkEmail();

    state::Scope &_scope;
    Client _client;
    QPointer<plugins::UrlLauncher> _launcher;
};
