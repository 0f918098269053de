/*
 * Builds the row once from the task as given, with its chips in the fixed order created, due,
 * completed; a later change to the task needs a new row.
 */
#include "presentation/common/tasks/task_date_row.h"

#include "presentation/common/tasks/task_date_chip.h"
#include "ui/theme.h"

#include <QHBoxLayout>

using namespace Qt::StringLiterals;

TaskDateRow::TaskDateRow(
    const Task &task, const QDateTime &now, const AppLocalizations &l10n, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"taskDateRow"_s);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(ui::theme().spacing.sm);
    const auto add = [this, layout](const QString &name, TaskDateChip::Args args) {
        auto *chip = new TaskDateChip(std::move(args), this);
        chip->setObjectName(name);
        layout->addWidget(chip);
    };
    if (task.createdAt)
        add(u"taskCreatedChip"_s,
            { .icon = u"add_circle_outline"_s,
                .text = taskShortDate(*task.createdAt, l10n),
                .faded = true });
    // Fading shows only when the due tone is Muted; a soon or overdue date keeps its full accent.
    if (const auto due = compactDueText(task, now, l10n))
        add(u"taskDueChip"_s,
            { .icon = u"flag"_s, .text = due->text, .tone = due->tone, .faded = true });
    if (task.completedAt)
        add(u"taskCompletedChip"_s,
            { .icon = u"check_circle"_s,
                .text = taskShortDate(*task.completedAt, l10n),
                .tone = TaskDateTone::Done });
    layout->addStretch();
    // Tests the same dates that yield chips, since compactDueText() gives a text whenever there is
    // a due date. A hidden widget gets no room in its parent's layout.
    setVisible(task.createdAt || task.dueDate || task.completedAt);
}
