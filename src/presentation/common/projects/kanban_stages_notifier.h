#pragma once

#include "core/utils/opaque_json.h"
#include "data/models/projects/kanban_stage.h"

#include "state/state.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <optional>

/// A stage to create; every value is sent, the WIP limit only when given.
struct NewKanbanStage {
    QString name;
    QString colorHex;
    QString iconName;
    bool isDefault = false;
    bool isFinal = false;
    bool isCancelled = false;
    std::optional<qint64> wipLimit;
};

/// The values an update sends: only those given. A value left empty is not sent, so it cannot
/// be cleared; only the stage role can, with `clearStageRole`.
struct KanbanStageChanges {
    std::optional<QString> name;
    std::optional<QString> colorHex;
    std::optional<QString> iconName;
    std::optional<bool> isDefault;
    std::optional<bool> isFinal;
    std::optional<bool> isCancelled;
    std::optional<qint64> wipLimit;
    std::optional<QString> stageRole;
    std::optional<bool> isVisibleOnBoard;
    bool clearStageRole = false;
};

/// Mirrors the company's stage list and carries every write to the stages. Writes never raise a
/// request failure: they report it, and a success makes the list load again.
class KanbanStagesNotifier final : public state::AsyncNotifier<QList<KanbanStage>> {
public:
    QCoro::Task<QList<KanbanStage>> build() override;

    QCoro::Task<bool> reorderStages(QStringList stageIds);
    /// The new stage, or nothing when the backend refused it.
    QCoro::Task<std::optional<KanbanStage>> createStage(NewKanbanStage stage);
    QCoro::Task<bool> updateStage(QString stageId, KanbanStageChanges changes);
    /// No list allows every move; an empty list allows none.
    QCoro::Task<bool> updateStageTransitions(
        QString stageId, std::optional<QStringList> allowedStageIds);
    /// The action objects are sent as they stand.
    QCoro::Task<bool> updateStageAutoActions(QString stageId, QList<OpaqueJson> actions);
    /// Nothing on success, else why the delete failed (the backend's own message when it gave
    /// one).
    QCoro::Task<std::optional<QString>> deleteStage(QString stageId);
    QCoro::Task<bool> restoreStage(QString stageId);
    QCoro::Task<bool> resetToDefaults();

private:
    QCoro::Task<bool> patchStage(QString stageId, nlohmann::ordered_json body);
};
