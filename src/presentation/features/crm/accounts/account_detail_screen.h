#pragma once

#include "data/models/clients/account.h"

#include "state/subscription.h"

#include <QString>
#include <QWidget>

class AppLoader;
class ErrorState;
class QLabel;
class QStackedLayout;
class QVBoxLayout;
namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The page of one business account: its header, contact channels, address, notes and
/// further terms, its contact people and clients, and a place for its files. Its menu edits
/// it, starts a client from it or deletes it.
class AccountDetailScreen : public QWidget {
    Q_OBJECT
public:
    AccountDetailScreen(state::Scope &scope, QString accountId, QWidget *parent = nullptr);

    /// Where the account's files show; empty until the files of accounts are built.

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void render();
    void showContent(const Account &account);
    QWidget *headerCard(const Account &account);
    QWidget *contactCard(const Account &account);
    QWidget *addressCard(const Account &account);
    QWidget *notesCard(const Account &account);
    QWidget *additionalInfoCard(const Account &account);
    void openMenu(const QPoint &globalPosition);
    void editAccount();
    /// Edits the notes alone; the account's other values are sent as they stand.
    void editNotes();
    void createClient(bool prefilled);
    void deleteAccount();

    state::Scope &_scope;
    QString _accountId;
    std::optional<Account> _shown;
    QLabel *_title = nullptr;
    QStackedLayout *_stack = nullptr;
    AppLoader *_loader = nullptr;
    ErrorState *_error = nullptr;
    QWidget *_content = nullptr;
    QVBoxLayout *_contentLayout = nullptr;
    QWidget *_menu = nullptr;
    state::Subscription _account;
    state::Subscription _taxRates;
};
