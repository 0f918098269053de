/*
 * Builds the bottom panel for a selection and turns the user's choices into signals; it moves and
 * deletes nothing itself. The count, the stages and the right to delete are fixed when the panel
 * is built, so its owner builds a new one when they change. A chosen stage leaves as its id, a
 * chosen bulk action as its key.
 */
#include "presentation/features/projects/board/project_bulk_action_bar.h"

#include "data/labels/project_labels.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/pipeline_project_page.h"
#include "presentation/common/widgets/tables/bulk_action_bar.h"
#include "presentation/common/widgets/tables/bulk_action_menu.h"

#include "ui/buttons/chip.h"
#include "ui/popup_menu.h"

#include <QHBoxLayout>
#include <QPointer>

using namespace Qt::StringLiterals;

ProjectBulkActionBar::ProjectBulkActionBar(
    int count, const QList<KanbanStage> &stages, bool canDelete, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"projectBulkActionBar"_s);
    const AppLocalizations l10n = pageTexts(parent);
    // The actions are made without a parent and handed to the bar in this order, the move chip
    // before the bulk menu.
    QList<QWidget *> actions;
    if (!stages.isEmpty())
        actions.append(moveMenu(stages));
    if (canDelete) {
        auto *bulk = new BulkActionMenu(texts::bulkActions(l10n),
            { { u"delete"_s, texts::deleteSelected(l10n), u"delete"_s, true } },
            [this](const QString &key) { emit bulkActionChosen(key); });
        bulk->setObjectName(u"bulkActionsMenu"_s);
        actions.append(bulk);
    }
    auto *bar = new BulkActionBar(texts::itemsSelected(l10n, count), actions);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar);
}

// Keeps the order of the given stages. With an active "new", an inactive "old" and the "_orphaned"
// entry, only "new" is offered.
QList<KanbanStage> ProjectBulkActionBar::moveTargets(const QList<KanbanStage> &stages)
{
    QList<KanbanStage> targets;
    for (const KanbanStage &stage : stages) {
        if (stage.isActive && stage.slug != u"_orphaned")
            targets.append(stage);
    }
    return targets;
}

QWidget *ProjectBulkActionBar::moveMenu(const QList<KanbanStage> &stages)
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    auto *chip = new ui::Chip(texts::moveToStageLabel(l10n), ui::Chip::Kind::Action);
    chip->setObjectName(u"moveToStageChip"_s);
    chip->setIconName(u"drive_file_move"_s);
    chip->setToolTip(texts::moveToStageLabel(l10n));
    // The targets and the texts are copied into the click handler, so each click opens a menu with
    // the stages known when the chip was built.
    const QList<KanbanStage> targets = moveTargets(stages);
    connect(chip, &QAbstractButton::clicked, this, [this, chip, targets, l10n] {
        ui::PopupMenu menu(this);
        menu.setObjectName(u"moveToStageMenu"_s);
        for (const KanbanStage &stage : targets)
            menu.addItem(stage.icon(), getLocalizedName(stage, l10n), stage.id,
                QColor::fromRgba(stage.color()));
        const QPointer<ProjectBulkActionBar> alive(this);
        const auto chosen = menu.choose(chip->mapToGlobal(QPoint(0, chip->height())));
        if (alive && chosen)
            emit moveToStageChosen(chosen->toString());
    });
    return chip;
}
