#pragma once

#include "features/layout/drawing/plan_painter.h"

#include <QWidget>

class QPainter;

#include <memory>

/// The plan's height for a width: the kitchen's proportions inside the painter's margin, between
/// 160 and 280 pixels; 280 without walls or with an island.
int planHeight(const layout::LayoutDocument &doc, int width);

/// The ground and the rounded border both drawings stand on.
void paintDrawingFrame(QPainter &painter, const QRectF &rect, const layout::DrawingInk &ink);

/// The floor plan of the whole kitchen.
class PlanCanvas : public QWidget {
    Q_OBJECT

public:
    explicit PlanCanvas(QWidget *parent = nullptr);
    ~PlanCanvas() override;

    void setDrawing(const layout::LayoutDocument &doc, layout::PlanPainter painter);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    std::unique_ptr<layout::PlanPainter> _painter;
    layout::LayoutDocument _doc;
};
