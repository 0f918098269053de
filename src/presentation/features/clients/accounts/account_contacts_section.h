#pragma once

#include "data/models/clients/contact.h"

#include "state/subscription.h"

#include <QString>
#include <QWidget>

class QVBoxLayout;
namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The people who work at a business account, added, edited and deleted in place.
class AccountContactsSection : public QWidget {
    Q_OBJECT
public:
    AccountContactsSection(state::Scope &scope, QString accountId, QWidget *parent = nullptr);

private:
    void render();
    QWidget *rowOf(const Contact &contact);
    void openDialog(std::optional<Contact> contact);
    void confirmDelete(const Contact &contact);

    state::Scope &_scope;
    QString _accountId;
    QVBoxLayout *_rows = nullptr;
    state::Subscription _contacts;
};
