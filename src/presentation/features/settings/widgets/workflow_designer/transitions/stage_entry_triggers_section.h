#pragma once

#include "data/models/projects/kanban_stage.h"

#include <QList>
#include <QString>
#include <QWidget>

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
};
