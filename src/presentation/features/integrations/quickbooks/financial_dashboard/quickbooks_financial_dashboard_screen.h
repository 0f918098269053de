#pragma once

#include "presentation/features/integrations/quickbooks/financial_dashboard/dashboard_range.h"

#include "state/subscription.h"

#include <QWidget>

#include <array>
#include <functional>

class HolderArea;
class QLabel;
class QStackedWidget;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class TabBar;
} // namespace ui

/// QuickBooks' figures for a date range: the summary with its aging, and the profit and loss,
/// balance sheet and cash flow reports.
class QuickBooksFinancialDashboardScreen : public QWidget {
    Q_OBJECT
public:
    explicit QuickBooksFinancialDashboardScreen(state::Scope &scope, QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;
    /// A click on the report tab shown loads its report, once a refresh has forgotten it.

private:
    enum Report { profitAndLoss, balanceSheet, cashFlow };

    /// Shows the figures of `range`: the summary is read again and the reports once their tab
    /// asks for them.
    void showRange(DashboardRange range);
    void pickDateRange();
    void refreshAll();
    void loadReport(Report report);
    void restyle();
    void renderAll();
    void renderRange();
    void renderOverview();
    void renderReport(Report report);
    [[nodiscard]] std::function<QString(double)> money() const;

    state::Scope &_scope;
    DashboardRange _range;
    QLabel *_rangeBand;
    bool _dark = false;
    ui::TabBar *_tabs;
    QStackedWidget *_pages;
    HolderArea *_overview;
    std::array<HolderArea *, 3> _reports {};
    state::Subscription _summary;
    std::array<state::Subscription, 3> _reportWatches;
    state::Subscription _visibility;
    state::Subscription _settings;
};
