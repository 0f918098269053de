#pragma once

#include "data/datasources/accounting/quickbooks_requests.h"
#include "data/models/accounting/quickbooks_pending_change.h"

#include "state/state.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

/// The changes made on the QuickBooks side that wait for someone of the company to apply them
/// here or drop them, in the order the backend keeps them. Each write answers once the list
/// has been read again; a refused write throws and leaves the list as it was, and a list that
/// cannot be read again after a write throws that failure (the state shows it too).
class QuickBooksPendingChangesNotifier final
    : public state::AsyncNotifier<QList<QuickBooksPendingChange>> {
public:
    QCoro::Task<QList<QuickBooksPendingChange>> build() override;

    /// Applies the change to the company's own records.
    QCoro::Task<> approve(QString changeId);
    QCoro::Task<> reject(QString changeId);
    /// Applies every change at once; answers how many were applied and how many were not.
    QCoro::Task<PendingChangesApproval> approveAll();

private:
    QCoro::Task<> awaitListReadAgain();
};

/// Kept for the life of the application: the pending-changes page and the hub's count read the
/// one list, which outlives the page.
inline const auto quickBooksPendingChangesProvider
    = state::asyncNotifierProvider<QuickBooksPendingChangesNotifier>(state::Lifetime::KeepAlive);

/// How many changes the list holds: the last list known, 0 while none has been read.
int countQuickBooksPendingChanges(state::Ref &ref);

inline const auto quickBooksPendingChangesCountProvider
    = state::provider(countQuickBooksPendingChanges, state::Lifetime::KeepAlive);
