#pragma once

#include "presentation/common/projects/kanban_filters.h"

#include "state/subscription.h"
#include "ui/next_turn_call.h"

#include <QWidget>

#include <vector>

class QVBoxLayout;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The board's filters panel: the project types, the priorities, "Overdue only" and "Show
/// cancelled", the sort chips and, while any filter narrows the board, "Clear Filters". Every
/// chip changes the shared kanban filters; the panel follows them. Embedded, it drops its own
/// background and bottom border (inside the list and table views' card).
class KanbanFiltersPanel : public QWidget {
    Q_OBJECT
public:
    KanbanFiltersPanel(state::Scope &scope, bool embedded, QWidget *parent = nullptr);
    ~KanbanFiltersPanel() override;

    /// The label of a sort key's chip.
    static QString sortLabel(KanbanSortBy sortBy, const class AppLocalizations &l10n);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void scheduleRender();
    void render();
    [[nodiscard]] QWidget *projectTypeRow(const KanbanFilters &filters);
    [[nodiscard]] QWidget *priorityRow(const KanbanFilters &filters);
    [[nodiscard]] QWidget *sortRow(const KanbanFilters &filters);
    [[nodiscard]] QWidget *clearButton();

    state::Scope &_scope;
    bool _embedded;
    QVBoxLayout *_rows;
    ui::NextTurnCall _renderSoon { this, [this] { render(); } };
    std::vector<state::Subscription> _subscriptions;
};
