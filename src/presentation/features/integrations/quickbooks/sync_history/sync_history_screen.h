#pragma once

#include "presentation/common/quickbooks/state/quickbooks_sync_history_provider.h"

#include "state/subscription.h"

#include <QWidget>

class HolderArea;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class TabBar;
class IconButton;
} // namespace ui

/// The log of the company's exchanges with QuickBooks: the counts on top, the entries below,
/// filtered by outcome (the tabs), kind and direction (the filter menu). A failed export is
/// retried from its details.
class SyncHistoryScreen : public QWidget {
    Q_OBJECT
public:
    explicit SyncHistoryScreen(state::Scope &scope, QWidget *parent = nullptr);

    /// The filters as they stand; the screen shows the log's member for them.
    [[nodiscard]] const QuickBooksSyncHistoryKey &filters() const { return _filters; }
    /// What the filter menu's entry of this value does: "all" clears the kind and direction,
    /// "type_<name>" and "dir_<name>" set one.
    void chooseFilter(const QString &value);

protected:
    void changeEvent(QEvent *event) override;

private:
    void restyle();
    void openFilterMenu();
    void setFilters(QuickBooksSyncHistoryKey filters);
    void watchHistory();
    void renderHistory();
    void renderSummary();
    void renderFilterBar();
    QWidget *buildList(const QList<QuickBooksSyncLog> &entries);
    void retryExport(const QString &entryId);

    state::Scope &_scope;
    QuickBooksSyncHistoryKey _filters;
    ui::IconButton *_filterButton;
    QVBoxLayout *_summary;
    QWidget *_filterBar;
    QHBoxLayout *_chips;
    QLabel *_filterIcon;
    ui::TabBar *_tabs;
    HolderArea *_body;
    state::Subscription _history;
    state::Subscription _summaryWatch;
};
