/*
 * Declares the clients list page, a widget that mirrors a provider's list in its own copy and
 * draws its pages from that.
 */
#pragma once

#include "data/models/clients/client.h"

#include "state/subscription.h"

#include <QList>
#include <QWidget>

class ClockTimer;
class ErrorState;
class QLabel;
class QStackedLayout;
class VirtualTable;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class TextField;
}

/// The company's clients, fifty at a time, searched as the user types; a row opens the
/// client's page.
class ClientsListScreen : public QWidget {
    Q_OBJECT
public:
    explicit ClientsListScreen(state::Scope &scope, QWidget *parent = nullptr);
    ~ClientsListScreen() override;

    // Returns the list as of the last render that found a value; it does not read the provider.
    [[nodiscard]] QList<Client> shownClients() const { return _clients; }

private:
    QWidget *buildHeader();
    QWidget *buildTable();
    QList<QWidget *> cellsOf(int row) const;
    void render();
    void toggleSearch();
    void openClient(int row);
    void createClient();
    void loadMoreIfNearEnd(int value, int maximum);

    state::Scope &_scope;
    QList<Client> _clients;
    // The user's right to create clients as it stood at construction.
    bool _mayCreate = false;
    QLabel *_total = nullptr;
    ui::TextField *_search = nullptr;
    ClockTimer *_searchPause = nullptr;
    QStackedLayout *_content = nullptr;
    QWidget *_loader = nullptr;
    ErrorState *_error = nullptr;
    QWidget *_empty = nullptr;
    QWidget *_noResults = nullptr;
    VirtualTable *_table = nullptr;
    // Declared last and so destroyed first, before _clients, which the watched callback writes
    // through render.
    state::Subscription _watch;
};
