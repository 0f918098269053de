#pragma once

#include "data/models/clients/account.h"
#include "data/models/clients/client.h"

#include "state/subscription.h"

#include <QWidget>

#include <functional>

class QVBoxLayout;
class SearchField;
class SectionCard;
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

    /// Follows a change of the account: its count of clients titles the list and decides the
    /// search.
    void setAccount(Account account);

private:
    [[nodiscard]] QString title() const;
    void watchClients();
    void render();
    QWidget *rowOf(const Client &client);

    state::Scope &_scope;
    Account _account;
    QString _search;
    SearchField *_searchField = nullptr;
    SectionCard *_card = nullptr;
    QVBoxLayout *_rows = nullptr;
    state::Subscription _clients;
};
