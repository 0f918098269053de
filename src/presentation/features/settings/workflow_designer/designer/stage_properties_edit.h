#pragma once

#include "data/models/projects/kanban_stage.h"
#include "presentation/common/projects/kanban_stages_notifier.h"

#include <QString>

#include <optional>

/// What the properties section holds of a stage while the user edits it.
struct StagePropertiesEdit {
    QString iconName;
    bool isDefault = false;
    bool isFinal = false;
    bool isCancelled = false;
    bool isVisibleOnBoard = true;
    std::optional<QString> stageRole;
    QString wipText;

    static StagePropertiesEdit of(const KanbanStage &stage);
    /// A stage is final or cancelled, never both: setting one clears the other.
    void setFinal(bool on);
    void setCancelled(bool on);
    /// Every property, the limit cleared when the field is empty or 0.
    [[nodiscard]] KanbanStageChanges changes() const;
};

/// The text of a WIP limit field: its digits, empty for no limit.
[[nodiscard]] QString wipLimitText(const std::optional<qint64> &limit);
/// The limit a field's text gives: none when it is empty, 0 or too long to be a number.
[[nodiscard]] std::optional<qint64> wipLimitOfText(const QString &text);
