#pragma once

#include "data/models/accounting/quickbooks_pending_change.h"

#include "state/subscription.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>

class AppLocalizations;
class HolderArea;
class PendingChangesList;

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
    /// Runs one change's approval or rejection and tells `told` once the list is read again.
    void decide(std::function<QCoro::Task<>()> work, QString (*told)(const AppLocalizations &));
    void confirmApproveAll();
    void approveAll();
    void setBusy(bool busy);

    state::Scope &_scope;
    HolderArea *_body;
    QPointer<ui::Button> _approveAll;
    QPointer<ui::CircularProgress> _approveAllRing;
    QPointer<PendingChangesList> _list;
    bool _busy = false;
    state::Subscription _changes;
};
