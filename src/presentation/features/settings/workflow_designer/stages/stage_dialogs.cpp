/*
 * Opens the stage dialogs over the screen's window and, for adding and reordering, connects their
 * save requests to the stages notifier. The openers return at once, and a dialog deletes itself
 * after it has finished. Dialogs belong to the window and not to the screen, so the two can go in
 * either order and the callbacks hold both through QPointer. The scope is captured by reference
 * and must outlive the dialogs.
 */
#include "presentation/features/settings/workflow_designer/stages/stage_dialogs.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/invoice_defaults_workflow_designer.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/projects/kanban_stages_provider.h"
#include "presentation/features/settings/workflow_designer/stages/add_stage_dialog.h"
#include "presentation/features/settings/workflow_designer/stages/orphan_checklist_dialog.h"
#include "presentation/features/settings/workflow_designer/stages/reorder_stages_dialog.h"

#include "state/container.h"

#include <QPointer>

using namespace Qt::StringLiterals;

void openAddStageDialog(state::Scope &scope, QWidget *screen)
{
    auto *dialog = new AddStageDialog(screen->window());
    QObject::connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
    QObject::connect(dialog, &AddStageDialog::saveRequested, dialog,
        [&scope, screen = QPointer<QWidget>(screen), dialog](const NewKanbanStage &stage) {
            if (!screen)
                return;
            const auto stages = scope.notifier(kanbanStagesProvider);
            // A refused create keeps the dialog and what was typed, for another try.
            runAction<KanbanStage>(
                screen,
                [stages, stage]() -> QCoro::Task<KanbanStage> {
                    auto creating = stages->createStage(stage);
                    co_return co_await std::move(creating);
                },
                [screen, dialog = QPointer<AddStageDialog>(dialog)](const KanbanStage &) {
                    // The dialog may have been closed while the create ran; the success message is
                    // shown all the same.
                    if (dialog)
                        dialog->accept();
                    SnackBarHelper::showSuccess(screen, texts::stageCreated(pageTexts(screen)));
                },
                [dialog = QPointer<AddStageDialog>(dialog)](std::exception_ptr) {
                    // Gives the buttons back with the inputs untouched.
                    if (dialog)
                        dialog->setSaving(false);
                });
        });
    dialog->open();
}

// The dialog works on its own copy of the stages, so changes made to the list while it is open do
// not show in it.
void openReorderStagesDialog(state::Scope &scope, const QList<KanbanStage> &stages, QWidget *screen)
{
    auto *dialog = new ReorderStagesDialog(stages, screen->window());
    QObject::connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
    QObject::connect(dialog, &ReorderStagesDialog::saveRequested, dialog,
        [&scope, screen = QPointer<QWidget>(screen), dialog](const QStringList &ids) {
            if (!screen)
                return;
            const auto notifier = scope.notifier(kanbanStagesProvider);
            // Shared by both outcomes, because the reorder dialog has no way out of its busy state
            // but closing. After a failure the order dragged is therefore dropped, unlike the add
            // dialog, which keeps its input.
            const auto close = [dialog = QPointer<ReorderStagesDialog>(dialog)] {
                if (dialog)
                    dialog->accept();
            };
            runAction(screen, [notifier, ids] { return notifier->reorderStages(ids); },
                { .done =
                        [screen, close] {
                            close();
                            SnackBarHelper::showSuccess(
                                screen, texts::stagesReordered(pageTexts(screen)));
                        },
                    .failed = [close](std::exception_ptr) { close(); } });
        });
    dialog->open();
}

// The stage list goes unused: this dialog reads and watches the stages through the scope, and it
// also runs its own saves, so no save signal is connected here.
void openOrphanChecklistDialog(state::Scope &scope, const QList<KanbanStage> &, QWidget *screen)
{
    auto *dialog = new OrphanChecklistDialog(scope, screen->window());
    QObject::connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
    dialog->open();
}
