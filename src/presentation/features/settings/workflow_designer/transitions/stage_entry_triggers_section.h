#pragma once

#include "data/models/projects/kanban_stage.h"
#include "transition_rules_draft.h"

#include "state/widgets.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class HolderArea;
class QGridLayout;
class QVBoxLayout;
class SearchField;
namespace ui {
class Button;
}

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The rules that move projects between stages when business events happen.
class StageEntryTriggersSection : public QWidget {
    Q_OBJECT
public:
    explicit StageEntryTriggersSection(state::Scope &scope, QWidget *parent = nullptr);
    void setStages(const QList<KanbanStage> &stages);

signals:
    /// Open `stageId` at its automatic actions, bringing `actionType` forward (empty for none).
    void navigateToStage(const QString &stageId, const QString &actionType);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void showSettings();
    QWidget *buildEditor();
    void renderRules();
    void edited();
    void save();
    void askStage(const QString &event, bool isSource);

    state::Scope &_scope;
    QList<KanbanStage> _stages;
    HolderArea *_area;
    state::Subscription _settings;
    state::Subscription _types;
    // The settings the rules were first read from; a save keeps their other members.
    std::optional<CrmWorkflowSettings> _base;
    TransitionRulesDraft _draft;
    QString _search;
    // Edits since the start, and the count the last successful save held.
    int _edits = 0;
    int _savedEdits = 0;
    bool _saving = false;
    int _columns = 0;
    QPointer<QWidget> _editor;
    QPointer<QVBoxLayout> _groups;
    QPointer<ui::Button> _saveButton;
};
