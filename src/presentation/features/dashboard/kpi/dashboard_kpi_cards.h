#pragma once

#include "presentation/features/dashboard/kpi/kpi_figures.h"

#include "state/subscription.h"

#include <QList>
#include <QWidget>

#include <vector>

class DashboardSection;
class KpiFigureTile;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class Button;
}

/// The dashboard's summary card: the month's revenue, the open quotes, the overdue invoices and
/// the active projects, each opening its list; a failed summary offers a retry.
class DashboardKpiCards : public QWidget {
    Q_OBJECT
public:
    explicit DashboardKpiCards(state::Scope &scope, QWidget *parent = nullptr);

    /// The value a figure shows now.
    [[nodiscard]] QString shownValue(KpiFigure figure) const;

protected:
    void changeEvent(QEvent *event) override;

private:
    void render();

    state::Scope &_scope;
    DashboardSection *_section;
    QList<KpiFigureTile *> _tiles;
    ui::Button *_retry;
    std::vector<state::Subscription> _watched;
};
