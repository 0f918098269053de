#pragma once

#include "data/models/clients/client.h"

#include "state/subscription.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>

class QStackedLayout;
class QVBoxLayout;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The page of one client: its status, contact data, credit terms and addresses, with the
/// actions the user's rights allow. Every change fetches the client again.
class ClientDetailScreen : public QWidget {
    Q_OBJECT
public:
    ClientDetailScreen(state::Scope &scope, QString id, QWidget *parent = nullptr);
    ~ClientDetailScreen() override;

private:
    void render();
    void renderClient(const Client &client);
    QWidget *buildHeader(const Client &client);
    QWidget *buildBanners(const Client &client);
    QWidget *buildInformation(const Client &client);
    QWidget *buildCredit(const Client &client);
    void run(std::function<QCoro::Task<>()> action, const QString &success);
    void editCreditLimit(const Client &client);
    void deleteClient(const Client &client);
    QCoro::Task<> removeClient(Client client);
    void openNewProject();
    void reload();

    state::Scope &_scope;
    QString _id;
    bool _mayEdit = false;
    bool _mayDelete = false;
    QStackedLayout *_stack;
    QWidget *_page = nullptr;
    state::Subscription _client;
};
