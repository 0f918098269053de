#pragma once

#include <QWidget>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// QuickBooks' figures for a date range: the summary with its aging, and the profit and loss,
/// balance sheet and cash flow reports.
class QuickBooksFinancialDashboardScreen : public QWidget {
    Q_OBJECT
public:
    explicit QuickBooksFinancialDashboardScreen(state::Scope &scope, QWidget *parent = nullptr);

private:
    state::Scope &_scope;
};
