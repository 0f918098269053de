#pragma once

#include <QColor>
#include <QString>

#include <functional>

class QWidget;

/// The option chosen for an item, in small text of `accent` on a faint fill of it; a click runs
/// `onPick` (the option picker).
[[nodiscard]] QWidget *checklistOptionChip(
    const QString &option, const QColor &accent, std::function<void()> onPick);
/// Who answers for an item: a small picture (or the initials) and the name in the primary colour.
[[nodiscard]] QWidget *checklistAssigneeChip(const QString &name, const QString &avatarUrl);
/// When an item is due: an event icon and the date, in `color`.
[[nodiscard]] QWidget *checklistDeadlineChip(const QString &date, const QColor &color);
