#pragma once

#include "presentation/features/dashboard/grid/dashboard_grid_rows.h"

#include "state/subscription.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <map>
#include <vector>

class DashboardCardSlot;
class QVBoxLayout;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The dashboard's cards in the user's order, those the user may see, laid out by the window's
/// width; in edit mode each card carries its move arrows and a grip that drops it in another
/// card's place. A card is built once and kept while it stays shown.
class DashboardCardGrid : public QWidget {
    Q_OBJECT
public:
    explicit DashboardCardGrid(state::Scope &scope, QWidget *parent = nullptr);

    /// The cards shown now, in their order.
    [[nodiscard]] QList<DashboardCardId> shownCards() const { return _shown; }
    [[nodiscard]] QList<DashboardGridRow> rows() const { return _rows; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void refresh();
    [[nodiscard]] QList<DashboardCardId> chooseCards() const;
    [[nodiscard]] int windowWidth() const;
    [[nodiscard]] QList<DashboardGridRow> fittedRows(const QList<DashboardCardId> &shown);
    [[nodiscard]] int roomForCards() const;
    DashboardCardSlot *slotFor(DashboardCardId card);
    void relayout();
    void clearRows();
    void wireMoves();
    void dropCard(DashboardCardId card, QPoint global);
    void markDropTarget(DashboardCardId card, QPoint global);
    [[nodiscard]] int shownCardAt(QPoint global) const;

    state::Scope &_scope;
    QVBoxLayout *_layout;
    std::map<DashboardCardId, QPointer<DashboardCardSlot>> _slots;
    QList<QWidget *> _rowWidgets;
    QList<DashboardCardId> _shown;
    QList<DashboardGridRow> _rows;
    bool _editing = false;
    std::vector<state::Subscription> _watched;
};
