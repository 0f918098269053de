#pragma once

#include "presentation/features/reports/reports_page/state/report_filters.h"

#include "router/route.h"
#include "state/subscription.h"

#include <QWidget>

#include <optional>

class QStackedWidget;
class QVBoxLayout;
struct AnalyticsReports;
namespace state {
class Container;
using Scope = Container;
} // namespace state
namespace ui {
class Button;
class IconButton;
class TabBar;
} // namespace ui

/// The company's figures for one period: overview, sales, sales tax, customers, activities and
/// commissions, with their CSV and PDF exports.
class ReportsScreen : public QWidget {
    Q_OBJECT
public:
    ReportsScreen(state::Scope &scope, const router::RouteState &route, QWidget *parent = nullptr);

    [[nodiscard]] const ReportFilters &filters() const { return _filters; }
    /// The preset chosen last; a custom range leaves it where it was.
    [[nodiscard]] qsizetype periodIndex() const { return _periodIndex; }
    /// The report tab shown.
    [[nodiscard]] int tabIndex() const { return _tabIndex; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void showAccess();
    QWidget *buildPage();
    void buildPeriodRow();
    void selectPreset(qsizetype index);
    void pickRange();
    void chooseFilters(const ReportFilters &filters);
    void renderPeriodRow();
    void render();
    void retryReports();
    void choosePeriodFromMenu();
    void chooseExport();
    void runExport(const QString &kind, const AnalyticsReports &reports);

    state::Scope &_scope;
    ReportFilters _filters;
    qsizetype _periodIndex = 3;
    int _tabIndex = 0;
    std::optional<QString> _missing;
    std::optional<QString> _pendingExport;
    bool _narrow = false;

    QVBoxLayout *_layout;
    QWidget *_page = nullptr;
    QWidget *_wall = nullptr;
    QWidget *_periodRow = nullptr;
    ui::TabBar *_periodTabs = nullptr;
    ui::IconButton *_rangeButton = nullptr;
    ui::Button *_periodMenu = nullptr;
    ui::TabBar *_reportTabs = nullptr;
    QStackedWidget *_body = nullptr;
    QStackedWidget *_tabs = nullptr;
    QWidget *_error = nullptr;
    state::Subscription _session;
    state::Subscription _reports;
    state::Subscription _pdfLook;
};
