#pragma once

#include "core/utils/numbers/currency_formatter.h"
#include "data/models/projects/project.h"
#include "presentation/common/projects/kanban_grouping.h"
#include "ui/next_turn_call.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <optional>
#include <utility>

class QHBoxLayout;
class QVBoxLayout;

/// What the summary bar counts over the cards shown: a project with phases counts once per
/// phase card, and so does its value.
struct KanbanSummary {
    int cards = 0;
    /// Each card's total value, else its estimate, else nothing.
    double value = 0;
    /// The priorities with at least one card, low to urgent, with their counts.
    QList<std::pair<ProjectPriority, int>> priorities;

    bool operator==(const KanbanSummary &) const = default;
};

KanbanSummary kanbanSummary(const KanbanColumns &columns);

/// The band above the board: the number of projects, their value while money is shown, and a
/// badge per priority.
class KanbanSummaryBar : public QWidget {
    Q_OBJECT
public:
    explicit KanbanSummaryBar(bool embedded, QWidget *parent = nullptr);

    /// `money` is the format of the value chip; none hides the chip.
    void setSummary(
        const KanbanSummary &summary, const std::optional<CurrencyFormatContext> &money);

    static constexpr int kNarrowBelow = 600;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void scheduleRender();
    void render();

    bool _embedded;
    KanbanSummary _summary;
    std::optional<CurrencyFormatContext> _money;
    QVBoxLayout *_column;
    QHBoxLayout *_row;
    QPointer<QWidget> _badges;
    bool _narrow = false;
    ui::NextTurnCall _renderSoon { this, [this] { render(); } };
};
