#pragma once

#include "data/models/projects/kanban_stage.h"

#include <QList>
#include <QStringList>

#include <optional>

/// The allowed targets of one stage while the user ticks them.
struct StageTransitionsEdit {
    // No list: every target allowed and every tick shown set.
    bool allowAll = true;
    QStringList selectedIds;

    static StageTransitionsEdit of(const KanbanStage &stage);
    /// The stages offered as targets: the other active ones, by `sort_order`.
    static QList<KanbanStage> targetsOf(const KanbanStage &stage, const QList<KanbanStage> &stages);

    [[nodiscard]] bool isTicked(const QString &stageId) const;
    /// Ticks or clears one target; the first change of an all-allowed stage starts from every
    /// shown target ticked.
    void tick(const QList<KanbanStage> &targets, const QString &stageId, bool on);
    /// What a save sends: no list while all are allowed or none is ticked (the hint's "leave
    /// empty to allow all"), else the ticked ids, those of stages not shown included.
    [[nodiscard]] std::optional<QStringList> toSend() const;
};
