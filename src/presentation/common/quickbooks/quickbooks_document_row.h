#pragma once

#include "data/models/accounting/qb_reconciliation.h"

#include <QWidget>

#include <functional>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// One document held in QuickBooks: its type, number, date and amount, whether the app holds it
/// already, the way to it in QuickBooks and, while it can be imported, the import button (a
/// progress mark while it runs); without an import action (the user may not import) there is no
/// import button.
class QbDocRow : public QWidget {
    Q_OBJECT
public:
    /// `money` writes an amount, "***" while money is hidden.
    QbDocRow(state::Scope &scope, const QbOnlyRow &row, const std::function<QString(double)> &money,
        bool importing, std::function<void()> onImport, QWidget *parent = nullptr);
};
