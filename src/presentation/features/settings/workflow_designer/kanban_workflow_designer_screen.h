#pragma once

#include "data/models/projects/kanban_stage.h"

#include "state/subscription.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

class HolderArea;
class QHBoxLayout;
class StageDetailPanel;
class StageEntryTriggersSection;
class StageFlowView;
class WorkflowDiagnosticsSection;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class IconButton;
class NextTurnCall;
} // namespace ui

/// The company's kanban workflow: the stages as a flow, the selected one in a panel beside it
/// (over it on narrow windows), and the workflow-wide settings below the flow.
class KanbanWorkflowDesignerScreen : public QWidget {
    Q_OBJECT
public:
    explicit KanbanWorkflowDesignerScreen(state::Scope &scope, QWidget *parent = nullptr);
    ~KanbanWorkflowDesignerScreen() override;

    [[nodiscard]] QString selectedStageId() const { return _selectedStageId; }
    /// Selects a stage (none with an empty id), as a tap on the flow does.
    void selectStage(const QString &stageId);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void render();
    QWidget *buildContent();
    void showStages(const QList<KanbanStage> &stages);
    void placePanel();
    void settleSelection();
    void setSelection(const QString &stageId, bool focusActions, const QString &focusActionType);
    void openMenu();
    void confirmDelete();
    void confirmReset();

    state::Scope &_scope;
    QString _selectedStageId;
    bool _initialSelectionDone = false;
    bool _focusActions = false;
    QString _focusActionType;
    int _transitionsGeneration = 0;
    QList<KanbanStage> _stages;
    ui::IconButton *_reorder;
    HolderArea *_body;
    std::unique_ptr<ui::NextTurnCall> _settleSelection;
    QPointer<QWidget> _content;
    QHBoxLayout *_contentRow = nullptr;
    StageFlowView *_flow = nullptr;
    WorkflowDiagnosticsSection *_diagnostics = nullptr;
    QWidget *_transitionsCard = nullptr;
    QPointer<StageEntryTriggersSection> _triggers;
    QPointer<StageDetailPanel> _panel;
    QPointer<QWidget> _sheet;
    state::Subscription _stagesWatch;
};
