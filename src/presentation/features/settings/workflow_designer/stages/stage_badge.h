#pragma once

#include "data/models/projects/kanban_stage.h"

#include <QWidget>

/// A stage's icon in its colour on a disc of that colour at 15 %.
class StageBadge : public QWidget {
public:
    StageBadge(const KanbanStage &stage, int size, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor _color;
    QString _icon;
};
