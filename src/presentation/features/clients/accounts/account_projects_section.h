#pragma once

#include "data/models/clients/client.h"

#include "state/subscription.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <optional>

class QVBoxLayout;
namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Which owner a new project of an account is for: "account:<id>" for the account itself, else
/// the chosen client's id; none when the user did not choose.
struct AccountProjectOwner {
    std::optional<QString> accountId;
    std::optional<QString> clientId;
};
/// The owner of the choice: the account when it has no clients, else what the user picked.
[[nodiscard]] std::optional<AccountProjectOwner> accountProjectOwnerOf(
    const QString &accountId, const QList<Client> &clients, const std::optional<QString> &picked);

/// The projects of an account, each opening its page, and the start of a new one for the account
/// itself or one of its clients.
class AccountProjectsSection : public QWidget {
    Q_OBJECT
public:
    AccountProjectsSection(
        state::Scope &scope, QString accountId, QString accountName, QWidget *parent = nullptr);

    /// The name the choice of owner shows for the account itself.
    void setAccountName(QString name) { _accountName = std::move(name); }
    /// Asks whom the project is for (when the account has clients) and opens the project form.
    void addProject();

private:
    void render();

    state::Scope &_scope;
    QString _accountId;
    QString _accountName;
    QVBoxLayout *_rows;
    state::Subscription _projects;
};
