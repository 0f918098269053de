#pragma once

#include "data/models/accounting/quickbooks_connection.h"

#include "state/subscription.h"

#include <QWidget>

class AppClock;

namespace ui {
class Badge;
}

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// A manual run the hub offers, each in the progress dialog under its tile's title.
enum class QuickBooksRun { syncAll, importUpdates, syncCustomers, syncProducts };

/// The hub of an active connection: its status, the links to every other QuickBooks page, the
/// manual runs (usable only while the connection can sync) and disconnecting.
class QuickBooksConnectedView : public QWidget {
    Q_OBJECT
public:
    QuickBooksConnectedView(state::Scope &scope, const QuickBooksConnection &connection,
        const AppClock &clock, QWidget *parent = nullptr);

signals:
    void runRequested(QuickBooksRun run, const QString &title);
    void disconnectRequested();

private:
    QWidget *statusCard(const QuickBooksConnection &connection, const AppClock &clock);
    QWidget *syncActions(bool canSync);
    QWidget *lastSync(const DateTime &at);
    QWidget *quickActions();
    QWidget *pendingBadge();
    void open(const QString &location);

    state::Scope &_scope;
    ui::Badge *_pending = nullptr;
    state::Subscription _pendingCount;
};
