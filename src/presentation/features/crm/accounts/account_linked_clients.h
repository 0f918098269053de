#pragma once

#include "data/models/clients/account.h"
#include "data/models/clients/client.h"

#include "state/subscription.h"

#include <QWidget>

#include <functional>

class QVBoxLayout;
class SearchField;
namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The clients that belong to a business account, active and inactive, searched once the
/// account has many; a row opens the client's page.
class AccountLinkedClients : public QWidget {
    Q_OBJECT
public:
    static constexpr qint64 kSearchFrom = 8;

    AccountLinkedClients(state::Scope &scope, Account account, std::function<void()> onAddClient,
        QWidget *parent = nullptr);

private:
    void watchClients();
    void render();
    QWidget *rowOf(const Client &client);

    state::Scope &_scope;
    Account _account;
    QString _search;
    SearchField *_searchField = nullptr;
    QVBoxLayout *_rows = nullptr;
    state::Subscription _clients;
};
