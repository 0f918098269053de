/*
 * Shows the deleted stages in a dialog and brings one back on request. The list is not kept here:
 * each render reads the trash provider and hands its value to the holder area with a retry, an
 * emptiness test and a builder for the rows. Restoring goes through the notifier of the other
 * provider, the one for the live stages, and the dialog redraws when the watched trash value
 * changes.
 */
#include "presentation/features/settings/workflow_designer/designer/restore_stages_dialog.h"

#include "data/labels/project_labels.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/invoice_defaults_workflow_designer.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/projects/kanban_stages_provider.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/page/holder_area.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/divider.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>

using namespace Qt::StringLiterals;

RestoreStagesDialog::RestoreStagesDialog(state::Scope &scope, QWidget *parent)
    : ui::Dialog(texts::restoreDeletedStages(pageTexts(parent)), parent)
    , _scope(scope)
    , _area(new HolderArea(u"restoreStages"_s))
{
    setObjectName(u"restoreStagesDialog"_s);
    setIconName(u"restore_from_trash"_s);
    const AppLocalizations l10n = pageTexts(parent);
    // Set before the first render, because an empty trash is a normal outcome and needs its own
    // text.
    _area->setEmpty({ .icon = u"restore_from_trash"_s,
        .title = texts::noDeletedStages(l10n),
        .compact = true });
    // Wide enough for a name, its slug and the button side by side.
    _area->setMinimumWidth(parent && parent->window()->width() >= 600 ? 520 : 400);
    contentLayout()->addWidget(_area);
    addAction(texts::close(l10n), ActionRole::Secondary, QDialog::Rejected)
        ->setObjectName(u"restoreStagesClose"_s);
    // The subscription is kept in a member so that the watch lasts as long as the dialog. Its
    // callback ignores the value passed in, since render reads the provider itself.
    _trash = state::watch(
        scope, trashedKanbanStagesProvider, this, [this](const auto &) { render(); });
    // Draws the present state at once instead of waiting for the first change.
    render();
}

void RestoreStagesDialog::render()
{
    // Retrying means invalidating the provider; the watch set up in the constructor then leads
    // back to render.
    const auto retry = [this] { _scope.invalidate(trashedKanbanStagesProvider); };
    _area->show<QList<KanbanStage>>(
        _scope.read(trashedKanbanStagesProvider), retry,
        [](const QList<KanbanStage> &stages) { return stages.isEmpty(); },
        [this](const QList<KanbanStage> &stages) {
            const ui::Theme &theme = ui::theme();
            const AppLocalizations l10n = pageTexts(this);
            auto *list = new QWidget;
            auto *column = ui::column(list, theme.spacing.sm);
            for (qsizetype i = 0; i < stages.size(); ++i) {
                const KanbanStage &stage = stages[i];
                // The divider goes before every row but the first, so three stages get two
                // dividers and none trails at the end.
                if (i > 0)
                    column->addWidget(new ui::Divider);
                const QColor color = QColor::fromRgba(stage.color());
                auto *name = new QLabel(getLocalizedName(stage, l10n));
                // A QLabel guesses the format by default, so a stage name that contains markup
                // would be rendered instead of shown as typed.
                name->setTextFormat(Qt::PlainText);
                auto *slug = new QLabel(stage.slug);
                slug->setTextFormat(Qt::PlainText);
                slug->setFont(theme.font(theme.text.bodySmall));
                keepMutedText(slug);
                auto *button = new ui::Button(texts::restore(l10n), ui::Button::Variant::Tonal);
                button->setObjectName(u"restoreStage_"_s + stage.id);
                button->setIconName(u"restore"_s);
                // The id is copied into the handler, because the stage reference points into a
                // list that need not outlive this build.
                connect(button, &ui::Button::clicked, this, [this, id = stage.id] { restore(id); });
                auto *row = new QHBoxLayout;
                row->setSpacing(theme.spacing.md);
                row->addWidget(new IconView(stage.icon(), 18, color));
                // The stretch of 1 gives the texts all the spare width, which keeps the buttons
                // lined up at the right edge.
                row->addLayout(ui::column(nullptr, 0, { name, slug }), 1);
                row->addWidget(button);
                column->addLayout(row);
            }
            return list;
        });
}

// Only starts the restore and reports it. No row is removed here; the list changes when the trash
// provider's value does.
void RestoreStagesDialog::restore(const QString &stageId)
{
    const auto notifier = _scope.notifier(kanbanStagesProvider);
    QPointer<RestoreStagesDialog> self(this);
    runAction(
        this, [notifier, stageId] { return notifier->restoreStage(stageId); }, { .done = [self] {
            SnackBarHelper::showSuccess(
                self->parentWidget(), texts::stageRestored(pageTexts(self)));
        } });
}
