#pragma once

#include "features/layout/domain/layout_document.h"

#include <QPointF>
#include <QWidget>

#include <optional>

namespace layout {
class LayoutPlanner;
}

/// The layer over the floor plan through which the user drags an island. Every accepted step
/// goes out with `moved`; at the end `finished` hands back the drawing the drag began on, so the
/// editor can record the whole drag as one undo step. Escape puts the island back. Peninsulas
/// hang on their wall and are not dragged here.
class IslandPlanDrag : public QWidget {
    Q_OBJECT

public:
    /// Fills `plan` and follows its size.
    explicit IslandPlanDrag(QWidget *plan);

    void setDocument(const layout::LayoutDocument &doc, const layout::LayoutPlanner &planner);
    [[nodiscard]] bool dragging() const { return _start.has_value(); }

signals:
    void moved(const layout::LayoutDocument &doc);
    void finished(const layout::LayoutDocument &start);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    /// Where a point of this layer falls on the plan of `doc`, in inches.
    [[nodiscard]] QPointF planPoint(const layout::LayoutDocument &doc, QPointF point) const;
    void end();
    void cancel();

    layout::LayoutDocument _doc;
    const layout::LayoutPlanner *_planner = nullptr;
    std::optional<layout::LayoutDocument> _start;
    QString _runId;
    QPointF _grab;
};
