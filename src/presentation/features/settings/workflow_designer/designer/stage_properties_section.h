#pragma once

#include "data/models/projects/kanban_stage.h"
#include "presentation/features/settings/workflow_designer/designer/stage_properties_edit.h"

#include <QWidget>

class QBoxLayout;
class QGridLayout;
class SavingButton;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class Chip;
class Dropdown;
class Switch;
class TextField;
} // namespace ui

/// A stage's icon, flags, board visibility, role and WIP limit, edited together and saved with
/// one button; the edits are kept until a save goes through.
class StagePropertiesSection : public QWidget {
    Q_OBJECT
public:
    StagePropertiesSection(
        state::Scope &scope, const KanbanStage &stage, QWidget *parent = nullptr);

    /// A newer record of the same stage leaves the edits alone; another stage starts afresh.
    void setStage(const KanbanStage &stage);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void load();
    void markChanged();
    void paintIcons();
    void save();

    state::Scope &_scope;
    KanbanStage _stage;
    StagePropertiesEdit _edit;
    QGridLayout *_icons;
    ui::Chip *_default;
    ui::Chip *_final;
    ui::Chip *_cancelled;
    ui::Switch *_visible;
    ui::Dropdown *_role;
    ui::TextField *_wip;
    // The role and the WIP limit side by side, or one above the other in a panel too narrow
    // for both labels and their explanations.
    QBoxLayout *_roleAndWip;
    SavingButton *_save;
};
