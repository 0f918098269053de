#pragma once

#include "data/models/projects/kanban_stage.h"
#include "presentation/features/settings/workflow_designer/checklist/checklist_design.h"

#include "state/subscription.h"
#include "ui/dialog.h"

#include <optional>

class HolderArea;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The checklist categories tied to no stage or to one that is gone or inactive; each is
/// assigned to a working stage or deleted, and saved at once.
class OrphanChecklistDialog : public ui::Dialog {
    Q_OBJECT
public:
    OrphanChecklistDialog(state::Scope &scope, QWidget *parent);

    /// Assigns the category as the stage picker would, and saves.
    void assign(const QString &key, const QString &stageId);

protected:
    QRect surfaceGeometry(const QSize &overlay) const override;

private:
    void render();
    QWidget *buildContent(const QList<KanbanStage> &stages);
    QWidget *buildTile(const QString &key, bool orphan, const QList<KanbanStage> &stages);
    void pickStage(const QString &key, const QList<KanbanStage> &stages);
    void remove(const QString &key);
    void save();

    state::Scope &_scope;
    HolderArea *_area;
    std::optional<ChecklistDesign> _design;
    int _saves = 0;
    state::Subscription _settingsWatch;
    state::Subscription _stagesWatch;
};
