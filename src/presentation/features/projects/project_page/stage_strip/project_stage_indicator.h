#pragma once

#include "data/models/projects/kanban_stage_ref.h"
#include "data/models/projects/project_requests.h"
#include "presentation/features/projects/project_page/stage_strip/project_stage_strip.h"

#include "state/subscription.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QVBoxLayout;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Where the project stands in the company's pipeline, as a strip of its stages, and the place
/// to move it: from the Move menu or by a click on a stage it may go to. Without the company's
/// stages, the fixed stages lead to completed.
class ProjectStageIndicator : public QWidget {
    Q_OBJECT
public:
    /// The page's stage move: the target, its name, and the move dialog's choices when asked.
    using MoveStage = std::function<void(
        KanbanStageRef stage, QString stageName, std::optional<StageMoveOptions> options)>;

    ProjectStageIndicator(
        state::Scope &scope, QString projectId, MoveStage moveStage, QWidget *parent = nullptr);
    ~ProjectStageIndicator() override;

private:
    void render();
    QWidget *customForm(const Project &project, const QList<KanbanStage> &stages);
    QWidget *fallbackForm(const Project &project);
    QWidget *stageCells(const Project &project, const ProjectStageStrip &strip, int cellWidth);
    QWidget *moveMenu(const Project &project, const ProjectStageStrip &strip);
    QWidget *fallbackMoveMenu(const Project &project);
    void confirmMove(const Project &project, const KanbanStage &target);

    state::Scope &_scope;
    QString _projectId;
    MoveStage _moveStage;
    QVBoxLayout *_layout;
    QWidget *_content = nullptr;
    bool _centred = false;
    state::Subscription _stages;
    state::Subscription _bundle;
};
