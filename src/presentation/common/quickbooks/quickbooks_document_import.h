#pragma once

#include "data/models/accounting/qb_reconciliation.h"

#include <qcoro/qcorotask.h>

#include <QPointer>
#include <QWidget>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Brings a QuickBooks document into the project and says how it went over `view` while the
/// view is still there. True once imported; the readers of the project's billing reload from
/// the import's change notice.
QCoro::Task<bool> importQbDocument(
    QPointer<QWidget> view, state::Scope &scope, QString projectId, QbOnlyRow row);
