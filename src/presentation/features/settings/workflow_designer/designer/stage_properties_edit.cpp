/*
 * Holds a stage's editable properties apart from the stage itself: of copies them in, the setters
 * keep final and cancelled apart, and changes turns them into an update. The WIP limit stays text
 * while it is edited and is parsed when the update is made.
 */
#include "presentation/features/settings/workflow_designer/designer/stage_properties_edit.h"

StagePropertiesEdit StagePropertiesEdit::of(const KanbanStage &stage)
{
    return { .iconName = stage.iconName,
        .isDefault = stage.isDefault,
        .isFinal = stage.isFinal,
        .isCancelled = stage.isCancelled,
        .isVisibleOnBoard = stage.isVisibleOnBoard,
        .stageRole = stage.stageRole,
        .wipText = wipLimitText(stage.wipLimit) };
}

void StagePropertiesEdit::setFinal(bool on)
{
    isFinal = on;
    if (on)
        isCancelled = false;
}

void StagePropertiesEdit::setCancelled(bool on)
{
    isCancelled = on;
    if (on)
        isFinal = false;
}

KanbanStageChanges StagePropertiesEdit::changes() const
{
    const std::optional<qint64> limit = wipLimitOfText(wipText);
    // A clear flag is set exactly when its value is missing: text 5 gives limit 5 without the
    // flag, while text 0 gives no limit and sets clearWipLimit.
    return { .iconName = iconName,
        .isDefault = isDefault,
        .isFinal = isFinal,
        .isCancelled = isCancelled,
        .wipLimit = limit,
        .stageRole = stageRole,
        .isVisibleOnBoard = isVisibleOnBoard,
        .clearStageRole = !stageRole,
        .clearWipLimit = !limit };
}

QString wipLimitText(const std::optional<qint64> &limit)
{
    return limit && *limit > 0 ? QString::number(*limit) : QString();
}

std::optional<qint64> wipLimitOfText(const QString &text)
{
    bool read = false;
    // Surrounding spaces are allowed. Overflow and stray characters make read false.
    const qint64 limit = text.trimmed().toLongLong(&read);
    if (!read || limit <= 0)
        return std::nullopt;
    return limit;
}
