#pragma once

#include "features/layout/domain/kitchen_templates.h"

#include <QWidget>

/// What the kitchen card shows before anything is drawn: an invitation to draw, and a chip per
/// room shape to start from.
class KitchenCardEmpty : public QWidget {
    Q_OBJECT

public:
    explicit KitchenCardEmpty(QWidget *parent = nullptr);

signals:
    void drawWanted();
    void shapeChosen(layout::KitchenTemplate shape);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
};
