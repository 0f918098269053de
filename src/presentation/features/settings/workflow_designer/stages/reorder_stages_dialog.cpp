/*
 * Lets the working stages be dragged into a new order and hands the resulting ids to the owner.
 * _stages holds the order and the rows are just a picture of it: a drop reaches move(), which
 * changes the list and has showRows() build every row again. Save locks the dialog and emits
 * saveRequested with order(); the dialog neither writes anything nor closes itself on Save.
 */
#include "presentation/features/settings/workflow_designer/stages/reorder_stages_dialog.h"

#include "presentation/features/settings/workflow_designer/designer/stage_flow_rules.h"

#include "data/labels/project_labels.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/invoice_defaults_workflow_designer.h"
#include "presentation/features/settings/shared/reorderable_rows.h"
#include "presentation/features/settings/workflow_designer/stages/stage_badge.h"

#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/page_scroll.h"
#include "ui/progress/circular_progress.h"
#include "ui/theme.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int kReorderWidth = 360;
constexpr int kReorderHeight = 400;
constexpr int kReorderBadge = 36;

} // namespace

// The list is narrowed to the working stages once, here, so the ids sent later cover those stages
// and no others. The stretch added to the holder must stay its last item, because showRows()
// inserts the rows at index 0 above it.
ReorderStagesDialog::ReorderStagesDialog(const QList<KanbanStage> &stages, QWidget *parent)
    : ui::Dialog(texts::reorderStages(pageTexts(parent)), parent)
    , _stages(stageflow::workingStages(stages))
    , _holder(new QWidget)
    , _saving(new ui::CircularProgress)
{
    setObjectName(u"reorderStagesDialog"_s);
    const AppLocalizations l10n = pageTexts(parent);
    ui::column(_holder, 0);
    static_cast<QVBoxLayout *>(_holder->layout())->addStretch(1);
    QScrollArea *scroll = ui::surfaceScroll(_holder);
    scroll->setFixedSize(kReorderWidth, kReorderHeight);
    contentLayout()->addWidget(scroll, 0, Qt::AlignHCenter);
    _cancel = addAction(texts::cancel(l10n), ActionRole::Secondary, QDialog::Rejected);
    _save = addAction(texts::save(l10n), ActionRole::Primary);
    _save->setObjectName(u"reorderStagesSave"_s);
    _saving->setDiameter(20);
    _saving->setStrokeWidth(2);
    // Made a child of the button so that the spinner lives and is drawn inside it, then hidden
    // until a save starts.
    _saving->setParent(_save);
    _saving->hide();
    _save->setIconCover(_saving);
    // Both buttons are disabled before the signal goes out, so one order cannot be sent twice.
    // Nothing in this class enables them again, so the owner has to close the dialog whether the
    // save succeeds or fails.
    connect(_save, &QAbstractButton::clicked, this, [this] {
        _save->setEnabled(false);
        _cancel->setEnabled(false);
        _saving->show();
        emit saveRequested(order());
    });
    showRows();
}

// Read from the list and not from the widgets, so it is right even between a move and the redraw.
QStringList ReorderStagesDialog::order() const
{
    QStringList ids;
    for (const KanbanStage &stage : _stages)
        ids.append(stage.id);
    return ids;
}

void ReorderStagesDialog::move(int oldIndex, int newIndex)
{
    applyRowMove(_stages, oldIndex, newIndex);
    showRows();
}

// Replaces the rows instead of moving them, which also renews the position numbers. On the first
// call _rows is null and the delete does nothing.
void ReorderStagesDialog::showRows()
{
    delete _rows;
    _rows = new ReorderableRows;
    _rows->setObjectName(u"reorderStagesRows"_s);
    const AppLocalizations l10n = pageTexts(this);
    for (qsizetype index = 0; index < _stages.size(); ++index) {
        const KanbanStage &stage = _stages[index];
        auto *row = new QWidget;
        row->setObjectName(u"reorderStage_"_s + stage.id);
        auto *title = new QLabel(getLocalizedName(stage, l10n));
        title->setTextFormat(Qt::PlainText);
        // Positions are shown from 1, so the stage at index 0 reads 1.
        auto *position = new QLabel(QString::number(index + 1));
        position->setFont(ui::theme().font(ui::theme().text.bodySmall));
        auto *words = new QWidget;
        ui::column(words, 0, { title, position });
        auto *handle = new ui::IconButton(u"drag_handle"_s);
        handle->setObjectName(u"reorderStageHandle_"_s + stage.id);
        auto *line = ui::row(row, ui::theme().spacing.md,
            { new StageBadge(stage, kReorderBadge), words, handle },
            QMargins(ui::theme().spacing.sm, ui::theme().spacing.xs, ui::theme().spacing.sm,
                ui::theme().spacing.xs));
        line->setStretchFactor(words, 1);
        _rows->addRow(row, handle);
    }
    // Queued because move() deletes the very object that emits the signal; a direct call would
    // destroy it in the middle of its own emission.
    connect(_rows, &ReorderableRows::moved, this, &ReorderStagesDialog::move, Qt::QueuedConnection);
    static_cast<QVBoxLayout *>(_holder->layout())->insertWidget(0, _rows);
}
