#pragma once

#include "data/models/clients/client.h"

#include <QStringList>
#include <QWidget>

#include <optional>

struct QuickBooksConnection;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// What the QuickBooks card of a client offers, from the client and the company's connection.
struct ClientQuickBooksOffer {
    bool linked = false;
    /// Everything that hangs on the client can be synced: the connection is active, or the
    /// client has a sync status.
    bool fullSync = false;
    /// The linked card's main button: "sync_all" or "open".
    QString mainAction;
    /// The linked card's further actions, in order.
    QStringList moreActions;
    bool operator==(const ClientQuickBooksOffer &) const = default;
};
[[nodiscard]] ClientQuickBooksOffer clientQuickBooksOffer(
    const Client &client, const std::optional<QuickBooksConnection> &connection);

/// The address of the client's customer page in the QuickBooks Online app of the connection's
/// environment; the production app without a connection.
[[nodiscard]] QString clientQuickBooksPage(
    const QString &customerId, const std::optional<QuickBooksConnection> &connection);

/// The client's place in QuickBooks: linked or not, last sync, and the actions that link,
/// create, sync, import, open or unlink it. The backend runs the syncs; the client is read
/// again by the change notices of each write.
class ClientQuickBooksCard : public QWidget {
    Q_OBJECT
public:
    ClientQuickBooksCard(state::Scope &scope, Client client, QWidget *parent = nullptr);

    void run(const QString &action);

private:
    QWidget *linkedBody(const ClientQuickBooksOffer &offer);
    QWidget *unlinkedBody();
    void syncEverything();
    void syncCustomer(bool creating);
    void link();
    void unlink();
    void importHistory();
    void open();

    state::Scope &_scope;
    Client _client;
};
