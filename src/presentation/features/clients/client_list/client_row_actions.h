#pragma once

#include "data/models/clients/client.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class AppLocalizations;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// What decides which actions a client's menu offers, besides the client.
struct ClientMenuContext {
    /// The window is wide enough for workspace tabs.
    bool tabsFit = false;
    bool quickBooksConnected = false;
    bool mayDelete = false;
};

/// One entry of a client's menu; an entry without a value is a divider.
struct ClientMenuEntry {
    QString icon;
    QString label;
    QString value;
    QColor color;
    bool destructive = false;
    bool operator==(const ClientMenuEntry &) const = default;
};

/// The client's menu, in order: open, open in a tab, edit, call, e-mail; projects; QuickBooks;
/// delete. Each shown only where it applies.
[[nodiscard]] QList<ClientMenuEntry> clientMenuEntries(
    const AppLocalizations &l10n, const Client &client, const ClientMenuContext &context);

/// The actions of one client's menu in the clients list. `open` opens the client's page as its
/// owner does; every action that waits checks that `view` is still shown before it speaks.
class ClientRowActions {
public:
    ClientRowActions(state::Scope &scope, QWidget *view, Client client, std::function<void()> open);

    /// Opens the menu at a global position and runs the chosen entry.
    void showMenu(const QPoint &globalPosition);
    void run(const QString &value);

private:
    [[nodiscard]] ClientMenuContext context() const;
    void push(const QString &location) const;
    void call() const;
    void email() const;
    void confirmDelete();
    void syncToQuickBooks(bool creating);
    void linkToQuickBooks();

    state::Scope &_scope;
    QPointer<QWidget> _view;
    Client _client;
    std::function<void()> _open;
};
