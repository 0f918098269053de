#pragma once

#include "data/models/accounting/qb_reconciliation.h"

#include <qcoro/qcorotask.h>

#include <QWidget>

#include <functional>

namespace state {
class Container;
using Scope = Container;
} // namespace state
namespace ui {
class Button;
}

/// What differs between a billing document and QuickBooks, under the document's row; for a
/// payment QuickBooks holds as unapplied credit, the offer to apply it. Takes no room for a row
/// that matches.
class QbCheckBadge : public QWidget {
    Q_OBJECT
public:
    /// `money` writes an amount, "***" while money is hidden.
    QbCheckBadge(state::Scope &scope, QbReconciliationRow row, QString projectId,
        std::function<QString(double)> money, QWidget *parent = nullptr);

    [[nodiscard]] bool isApplying() const { return _applying; }
    /// Asks, then applies the credit in QuickBooks and checks the project again.
    void applyCredit();

private:
    QCoro::Task<void> runApplyCredit();
    void setApplying(bool applying);

    state::Scope &_scope;
    QbReconciliationRow _row;
    QString _projectId;
    ui::Button *_apply = nullptr;
    bool _applying = false;
};
