#pragma once

#include "features/layout/domain/box_fronts.h"
#include "features/layout/domain/layout_document.h"
#include "features/layout/drawing/drawing_ink.h"

#include <QHash>
#include <QWidget>

#include <optional>

/// What the elevation of the current wall shows.
struct ElevationDrawing {
    layout::LayoutDocument doc;
    layout::LayoutWall wall;
    QHash<QString, layout::BoxSpec> specs;
    std::optional<QColor> doorColor;
    std::optional<QString> selectedId;
    std::optional<double> blockedX;
    bool dragging = false;
};

/// The current wall seen from the room. A tap selects the box under the pointer (or none); a
/// sideways drag that starts on a box moves it, reported in inches along the wall.
class ElevationCanvas : public QWidget {
    Q_OBJECT

public:
    static constexpr int kHeight = 440;

    explicit ElevationCanvas(QWidget *parent = nullptr);

    void setDrawing(ElevationDrawing drawing);
    /// The position along the wall under a point of the canvas, in inches.
    [[nodiscard]] double inchesAt(QPointF point) const;
    /// The box (fillers left out) under a point of the canvas.
    [[nodiscard]] std::optional<layout::BoxPlacement> boxAt(QPointF point) const;

signals:
    void tapped(std::optional<QString> boxId);
    void dragStarted(QString boxId, double grabOffsetIn);
    void dragMoved(double pointerIn);
    void dragEnded();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    [[nodiscard]] QList<layout::BoxPlacement> wallBoxes() const;

    std::optional<ElevationDrawing> _drawing;
    std::optional<QPointF> _pressAt;
    bool _dragging = false;
};
