/*
 * Shows one stage's possible targets as a two-column grid of checkboxes and saves the ticked ones.
 * The ticks live in `_edit`, not in the checkboxes: a click changes `_edit`, marks the button as
 * changed and rebuilds the whole grid from `_edit` and `_targets`. `load` takes the ticks from the
 * stage's record, which happens at the start and when another stage is set. Saving hands the
 * button a callback that sends the list made by `_edit`.
 */
#include "presentation/features/settings/workflow_designer/designer/stage_transitions_section.h"

#include "data/labels/project_labels.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/message_templates_tax_rates_stage_actions.h"
#include "l10n/texts/support_field_workflow_workspace.h"
#include "l10n/texts/workflow_designer_support_chat_texts.h"
#include "presentation/common/projects/kanban_stages_provider.h"
#include "presentation/common/widgets/colors/color_swatch_tile.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/settings/workflow_designer/designer/saving_button.h"

#include "state/container.h"
#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/buttons/checkbox.h"
#include "ui/theme.h"

#include <QGridLayout>
#include <QLabel>

using namespace Qt::StringLiterals;

StageTransitionsSection::StageTransitionsSection(state::Scope &scope, const KanbanStage &stage,
    const QList<KanbanStage> &stages, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _stage(stage)
    , _targets(StageTransitionsEdit::targetsOf(stage, stages))
    , _intro(new QLabel)
{
    setObjectName(u"stageTransitionsSection"_s);
    const ui::Theme &theme = ui::theme();
    const AppLocalizations l10n = pageTexts(parent);
    auto *column = ui::column(this, theme.spacing.sm);
    _intro->setWordWrap(true);
    _intro->setTextFormat(Qt::PlainText);
    _intro->setFont(theme.font(theme.text.bodySmall));
    keepMutedText(_intro);
    column->addWidget(_intro);
    auto *grid = new QWidget;
    _grid = new QGridLayout(grid);
    _grid->setContentsMargins({});
    _grid->setHorizontalSpacing(theme.spacing.sm);
    _grid->setVerticalSpacing(0);
    column->addWidget(grid);
    auto *hint = new QLabel(texts::emptyMeansAllAllowed(l10n));
    hint->setWordWrap(true);
    QFont italic = theme.font(theme.text.bodySmall);
    italic.setItalic(true);
    hint->setFont(italic);
    keepMutedText(hint);
    column->addWidget(hint);
    _save = new SavingButton(texts::save(l10n));
    _save->setObjectName(u"stageTransitionsSave"_s);
    column->addSpacing(theme.spacing.sm);
    column->addWidget(_save);
    connect(_save, &ui::Button::clicked, this, [this] { save(); });
    // Comes last because `load` uses the intro label, the grid and the save button made above.
    load();
}

void StageTransitionsSection::setStages(const KanbanStage &stage, const QList<KanbanStage> &stages)
{
    // Compared before `_stage` is overwritten, as afterwards the two ids would be equal each time.
    const bool another = stage.id != _stage.id;
    _stage = stage;
    _targets = StageTransitionsEdit::targetsOf(stage, stages);
    if (another)
        load();
    else
        showTargets();
}

void StageTransitionsSection::load()
{
    _edit = StageTransitionsEdit::of(_stage);
    _save->markSaved();
    showTargets();
}

void StageTransitionsSection::showTargets()
{
    const ui::Theme &theme = ui::theme();
    const AppLocalizations l10n = pageTexts(this);
    _intro->setText(texts::selectAllowedTransitionsFrom(l10n, getLocalizedName(_stage, l10n)));
    while (QLayoutItem *item = _grid->takeAt(0)) {
        // The cell may be the one whose click is being handled.
        if (QWidget *old = item->widget()) {
            // `deleteLater` takes effect only back in the event loop, so the old cell is hidden at
            // once to keep it from showing among the new ones.
            old->hide();
            old->deleteLater();
        }
        // `takeAt` hands the layout item over to the caller, and deleting it does not delete the
        // widget it held.
        delete item;
    }
    for (qsizetype i = 0; i < _targets.size(); ++i) {
        const KanbanStage &target = _targets[i];
        const QColor color = QColor::fromRgba(target.color());
        auto *row = new QWidget;
        auto *tick = new ui::Checkbox;
        tick->setObjectName(u"stageTransition_"_s + target.id);
        tick->setChecked(_edit.isTicked(target.id));
        auto *name = new QLabel(getLocalizedName(target, l10n));
        name->setTextFormat(Qt::PlainText);
        name->setFont(theme.font(theme.text.bodyMedium));
        name->setMinimumWidth(0);
        // The label's own text width is ignored, so a long stage name takes the room left in its
        // column and does not widen the grid.
        name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        auto *dot = new ColorSwatchTile(color, false, 10, ColorSwatchTile::Shape::circle);
        // The dot is a mere colour mark here: it takes neither clicks nor keyboard focus.
        dot->setAttribute(Qt::WA_TransparentForMouseEvents);
        dot->setFocusPolicy(Qt::NoFocus);
        auto *line = ui::row(
            row, theme.spacing.xs, { tick, dot, new IconView(target.icon(), 16, color), name });
        line->setStretch(3, 1);
        // The id is captured as a copy because `target` refers into `_targets`, which `setStages`
        // can replace before the click comes.
        connect(tick, &ui::Checkbox::clicked, this, [this, id = target.id](bool on) {
            _edit.tick(_targets, id, on);
            _save->markChanged();
            showTargets();
        });
        // Fills row by row: the fifth target, `i` = 4, lands in row 2, column 0.
        _grid->addWidget(row, int(i / 2), int(i % 2));
    }
    _grid->setColumnStretch(0, 1);
    _grid->setColumnStretch(1, 1);
}

void StageTransitionsSection::save()
{
    const auto notifier = _scope.notifier(kanbanStagesProvider);
    // The id and the list are copied into the callback, so what it sends does not shift with later
    // ticks or another stage.
    const QString id = _stage.id;
    const std::optional<QStringList> allowed = _edit.toSend();
    _save->save([notifier, id, allowed] { return notifier->updateStageTransitions(id, allowed); },
        texts::transitionsUpdated(pageTexts(this)));
}
