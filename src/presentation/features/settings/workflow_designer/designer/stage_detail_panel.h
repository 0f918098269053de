#pragma once

#include "data/models/projects/kanban_stage.h"

#include <QList>
#include <QString>
#include <QWidget>

class QHBoxLayout;
class StagePropertiesSection;
class StageTransitionsSection;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class IconButton;
class TextField;
} // namespace ui

/// Everything of the one selected stage: its name and colour, saved as soon as they change, and
/// the sections that save their own parts. The designer builds a new panel for each selection.
class StageDetailPanel : public QWidget {
    Q_OBJECT
public:
    /// `focusActionType` opens the automatic actions in place of the properties when
    /// `focusActions` is set.
    StageDetailPanel(state::Scope &scope, const KanbanStage &stage,
        const QList<KanbanStage> &stages, bool focusActions, const QString &focusActionType,
        QWidget *parent = nullptr);

    /// The stage's newer record, from the reloaded list.
    void setStages(const KanbanStage &stage, const QList<KanbanStage> &stages);

signals:
    void closeRequested();
    void deleteRequested();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void saveName();
    void pickColor();
    void showBadges();
    void showColor();

    state::Scope &_scope;
    KanbanStage _stage;
    QString _selectedColor;
    bool _isSaving = false;
    ui::IconButton *_color;
    ui::TextField *_name;
    QHBoxLayout *_badges;
    StagePropertiesSection *_properties;
    StageTransitionsSection *_transitions;
};
