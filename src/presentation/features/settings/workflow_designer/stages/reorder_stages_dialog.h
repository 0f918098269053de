#pragma once

#include "data/models/projects/kanban_stage.h"

#include "ui/dialog.h"

#include <QList>
#include <QStringList>

class ReorderableRows;

namespace ui {
class Button;
class CircularProgress;
} // namespace ui

/// Puts the working stages in a new order by dragging; Save asks for it with `saveRequested`
/// and stays busy until its owner closes it.
class ReorderStagesDialog : public ui::Dialog {
    Q_OBJECT
public:
    ReorderStagesDialog(const QList<KanbanStage> &stages, QWidget *parent);

    /// The ids in the order shown.
    [[nodiscard]] QStringList order() const;
    void move(int oldIndex, int newIndex);

signals:
    void saveRequested(const QStringList &stageIds);

private:
    void showRows();

    QList<KanbanStage> _stages;
    QWidget *_holder;
    ReorderableRows *_rows = nullptr;
    ui::Button *_cancel = nullptr;
    ui::Button *_save = nullptr;
    ui::CircularProgress *_saving;
};
