#pragma once

#include "data/models/accounting/qb_reconciliation.h"

#include "state/state.h"

#include <qcoro/qcorotask.h>

#include <QString>

/// A project's documents checked against QuickBooks. It loads the backend's last check and
/// reloads after every billing write; `refresh` has the backend compare again. A failure is held
/// as the state.
class ProjectQuickBooksReconciliation final : public state::AsyncNotifier<QbReconciliation> {
public:
    explicit ProjectQuickBooksReconciliation(QString projectId)
        : _projectId(std::move(projectId))
    { }

    QCoro::Task<QbReconciliation> build() override;
    /// Compares again; the previous check stays shown while it runs.
    QCoro::Task<void> refresh();

private:
    QString _projectId;
};

inline const auto projectQuickBooksReconciliationProvider
    = state::asyncNotifierProviderFamily<ProjectQuickBooksReconciliation, QString>();
