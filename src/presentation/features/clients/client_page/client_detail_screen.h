#pragma once

#include "data/models/clients/client.h"

#include "state/subscription.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>

class QStackedLayout;
class QUrl;
class QVBoxLayout;
struct ClientHeaderActions;
struct CurrencyFormatContext;

namespace ui {
class IconButton;
}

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

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void render();
    /// The wide grid's columns at the page's width, or 0 for the narrow page.
    [[nodiscard]] int shownColumns() const;
    QWidget *buildTitleBar();
    QWidget *buildNarrow(const Client &client);
    QWidget *buildWide(const Client &client);
    /// Files before documents in the one column of a narrow page, after them in the wide one.
    enum class SectionOrder { documentsFirst, filesFirst };

    QList<QWidget *> cardsOf(const Client &client);
    QList<QWidget *> narrowCardsOf(const Client &client);
    QWidget *mapCard(const Client &client);
    /// Opens a place's link in the outside map service, when the system can.
    std::function<void(QUrl)> mapOpener();
    QWidget *storageCard(const Client &client);
    void addSections(QVBoxLayout *layout, const Client &client,
        SectionOrder order = SectionOrder::documentsFirst);
    ClientHeaderActions headerActions(const Client &client);
    [[nodiscard]] CurrencyFormatContext moneyFormat() const;
    [[nodiscard]] QString revenueText(const Client &client) const;
    void editAvatar(const Client &client);
    void openMenu();
    void chooseMenuEntry(const QString &value, const Client &client);
    /// Locks, unlocks, deactivates or reactivates the client once the user confirms; locking
    /// and deactivating ask for an optional reason.
    void changeStatus(const QString &value);
    /// The lists that show the client, after its status changed; the active flag also changes
    /// who the client pickers offer.
    QWidget *buildBanners(const Client &client, QWidget *body);
    QWidget *buildCredit(const Client &client);
    QWidget *buildPoRequirement(const Client &client);
    void removeCreditLimit();
    void run(std::function<QCoro::Task<>()> action, const QString &success);
    void editCreditLimit(const Client &client);
    void deleteClient(const Client &client);
    QCoro::Task<> removeClient(Client client);
    void openNewProject();
    /// The retry of a failed read and the refresh button: reads the client again.
    void refresh();

    state::Scope &_scope;
    QString _id;
    bool _mayEdit = false;
    bool _mayDelete = false;
    QStackedLayout *_stack = nullptr;
    ui::IconButton *_menu = nullptr;
    QWidget *_page = nullptr;
    int _shownColumns = -1;
    state::Subscription _client;
    state::Subscription _rows;
    state::Subscription _connection;
};
