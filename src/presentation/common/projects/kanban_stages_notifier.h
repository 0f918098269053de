#pragma once

#include "core/utils/json/opaque_json.h"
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
/// be cleared; only the stage role and the WIP limit can, with their `clear` flags.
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
    bool clearWipLimit = false;
};

/// Mirrors the company's stage list and carries every write to the stages. A write throws
/// `AppException` when the backend refuses it or cannot be reached (a refused delete carries the
/// backend's own message); the change notice of a write that went through reloads the list.
class KanbanStagesNotifier final : public state::AsyncNotifier<QList<KanbanStage>> {
public:
    QCoro::Task<QList<KanbanStage>> build() override;

    /// Ends once the lists that show the stages have their new order.
    QCoro::Task<void> reorderStages(QStringList stageIds);
    QCoro::Task<KanbanStage> createStage(NewKanbanStage stage);
    QCoro::Task<void> updateStage(QString stageId, KanbanStageChanges changes);
    /// No list allows every move; an empty list allows none.
    QCoro::Task<void> updateStageTransitions(
        QString stageId, std::optional<QStringList> allowedStageIds);
    /// The action objects are sent as they stand.
    QCoro::Task<void> updateStageAutoActions(QString stageId, QList<OpaqueJson> actions);
    QCoro::Task<void> deleteStage(QString stageId);
    QCoro::Task<void> restoreStage(QString stageId);
    QCoro::Task<void> resetToDefaults();

private:
    QCoro::Task<void> patchStage(QString stageId, nlohmann::ordered_json body);
};
