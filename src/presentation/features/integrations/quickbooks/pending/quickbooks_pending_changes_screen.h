#pragma once

#include "data/models/accounting/quickbooks_pending_change.h"

#include "state/subscription.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class HolderArea;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class Button;
class CircularProgress;
} // namespace ui

/// The changes made on the QuickBooks side that wait for someone to apply them to the
/// company's records or drop them: one card each, and Approve All. One action runs at a time:
/// while it does, every approve and reject is off; the list stays until it has been read again.
class QuickBooksPendingChangesScreen : public QWidget {
    Q_OBJECT
public:
    explicit QuickBooksPendingChangesScreen(state::Scope &scope, QWidget *parent = nullptr);

    [[nodiscard]] bool busy() const { return _busy; }

private:
    void render();
    QWidget *buildList(const QList<QuickBooksPendingChange> &changes);
    void approve(const QString &changeId);
    void reject(const QString &changeId);
    void confirmApproveAll();
    void approveAll();
    void setBusy(bool busy);

    state::Scope &_scope;
    HolderArea *_body;
    QPointer<ui::Button> _approveAll;
    QPointer<ui::CircularProgress> _approveAllRing;
    QPointer<QWidget> _cards;
    bool _busy = false;
    state::Subscription _changes;
};
