#pragma once

#include "data/models/clients/account.h"

#include "state/subscription.h"

#include <QString>
#include <QWidget>

class AccountLinkedClients;
class AccountProjectsSection;
class AppLoader;
class DetailCardsMasonry;
class ErrorState;
struct AccountUpdate;
class QLabel;
class QScrollArea;
class QStackedLayout;
class QVBoxLayout;
namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The page of one business account: its header, contact channels, address, notes and
/// further terms, its contact people and clients, and a place for its files. Its menu edits
/// it, starts a client from it or deletes it. The page is built once; an update draws anew
/// only the cards whose values changed. From 900 wide its cards stand in a grid of columns.
class AccountDetailScreen : public QWidget {
    Q_OBJECT
public:
    AccountDetailScreen(state::Scope &scope, QString accountId, QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    /// One row of the additional-information card.
    struct InfoLine {
        QString label;
        QString value;
        QString icon;
        bool operator==(const InfoLine &) const = default;
    };

    void render();
    void showContent(const Account &account);
    void buildContent(const Account &account);
    void refreshCards(const Account &account, const std::optional<Account> &before);
    /// The cards of the grid in the order of the page's layout.
    [[nodiscard]] QList<QWidget *> gridCards(bool wide) const;
    /// Lays the grid out for the page's width: one column below 900, else columns of at least
    /// 380 (one, at most 1,040 wide, when the user keeps detail pages in rows).
    void arrange();
    void arrangeLater();
    QWidget *headerCard(const Account &account);
    QWidget *contactCard(const Account &account);
    QWidget *addressCard(const Account &account);
    QWidget *notesCard(const Account &account);
    [[nodiscard]] QList<InfoLine> additionalInfoLines(const Account &account) const;
    QWidget *additionalInfoCard(const QList<InfoLine> &lines);
    void openMenu(const QPoint &globalPosition);
    void editAccount();
    /// Edits the notes alone; the account's other values are sent as they stand.
    void editNotes();
    /// Changes or removes the picture alone, as `editNotes` does the notes.
    void editAvatar();
    void saveAccount(const AccountUpdate &update, const std::optional<QString> &success);
    void createClient(bool prefilled);
    void deleteAccount();

    state::Scope &_scope;
    QString _accountId;
    std::optional<Account> _shown;
    QLabel *_title = nullptr;
    QStackedLayout *_stack = nullptr;
    AppLoader *_loader = nullptr;
    ErrorState *_error = nullptr;
    QScrollArea *_scroll = nullptr;
    QWidget *_page = nullptr;
    QVBoxLayout *_pageLayout = nullptr;
    DetailCardsMasonry *_grid = nullptr;
    bool _arrangeQueued = false;
    QWidget *_headerHolder = nullptr;
    QWidget *_contactHolder = nullptr;
    QWidget *_addressHolder = nullptr;
    QWidget *_notesHolder = nullptr;
    QWidget *_additionalHolder = nullptr;
    /// What the additional-information card shows, to draw it anew only when that changes.
    QList<InfoLine> _additionalShown;
    AccountProjectsSection *_projects = nullptr;
    QWidget *_contacts = nullptr;
    AccountLinkedClients *_linkedClients = nullptr;
    QWidget *_menu = nullptr;
    state::Subscription _account;
    state::Subscription _taxRates;
    state::Subscription _rowsLayout;
};
