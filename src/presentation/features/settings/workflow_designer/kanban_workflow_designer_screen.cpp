/*
 * Shows the company's kanban stages in one of four views: loading, error, empty, or content with
 * the flow and the workflow-wide settings. render() picks the view from the watched stage list and
 * hands a usable list to showStages(), which feeds the sections and then places the detail panel.
 * User selections end in setSelection(), which drops an outdated panel and lets placePanel() build
 * or move the current one. The selected id outlives reloads, while the content and panel can go at
 * any time, so they are held in QPointers and checked before use. Deleting and resetting go
 * through a confirmation and then refresh the related providers.
 */
#include "presentation/features/settings/workflow_designer/kanban_workflow_designer_screen.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "data/labels/project_labels.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/chat_team_settings_templates.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/email_look_mail_server_calendar_sync.h"
#include "l10n/texts/invoice_defaults_workflow_designer.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/projects/crm_workflow_settings_provider.h"
#include "presentation/common/projects/kanban_stages_provider.h"
#include "presentation/common/settings/company_settings_holders.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/settings_scope_chip.h"
#include "presentation/features/settings/workflow_designer/approval/quote_approval_section.h"
#include "presentation/features/settings/workflow_designer/designer/designer_layout.h"
#include "presentation/features/settings/workflow_designer/designer/restore_stages_dialog.h"
#include "presentation/features/settings/workflow_designer/designer/stage_detail_panel.h"
#include "presentation/features/settings/workflow_designer/designer/stage_flow_rules.h"
#include "presentation/features/settings/workflow_designer/designer/stage_flow_view.h"
#include "presentation/features/settings/workflow_designer/diagnostics/workflow_diagnostics_section.h"
#include "presentation/features/settings/workflow_designer/stages/stage_dialogs.h"
#include "presentation/features/settings/workflow_designer/transitions/stage_entry_triggers_section.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/icon_button.h"
#include "ui/card.h"
#include "ui/expansion_tile.h"
#include "ui/flow_layout.h"
#include "ui/list_tile.h"
#include "ui/next_turn_call.h"
#include "ui/popup_menu.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QWidget *legendItem(const QString &icon, const QString &label, const QColor &color)
{
    auto *item = new QWidget;
    auto *text = new QLabel(label);
    text->setFont(ui::theme().font(ui::theme().text.labelMedium));
    keepAccentText(text, color);
    ui::row(item, ui::theme().spacing.xs, { new IconView(icon, 16, color), text });
    return item;
}

QWidget *designerLegend(const AppLocalizations &l10n)
{
    const ui::Theme &theme = ui::theme();
    auto *legend = new QWidget;
    legend->setObjectName(u"workflowDesignerLegend"_s);
    auto *hint = new QLabel(texts::clickStageForDetails(l10n));
    hint->setFont(theme.font(theme.text.bodySmall));
    keepMutedText(hint);
    // Wrapped rather than cut where the flow card is narrow.
    auto *flow = new ui::FlowLayout(legend, theme.spacing.xl);
    // The braced list needs one element type, and legendItem() returns QWidget pointers, so the
    // QLabel is cast to match.
    for (QWidget *item :
        { legendItem(u"star"_s, texts::defaultStage(l10n), argb(fixedcolors::kAmber500)),
            legendItem(u"flag"_s, texts::finalStage(l10n), argb(fixedcolors::kGreen500)),
            legendItem(u"cancel"_s, texts::cancelledStage(l10n), theme.colors.error),
            static_cast<QWidget *>(hint) })
        flow->addWidget(item);
    return legend;
}

// The narrow layout's sheet: a dimmed backdrop that closes the panel on a tap, and the panel
// along the bottom edge, resized by dragging its top edge between 40 % and 95 % of the body.
class StageDetailSheet : public QWidget {
public:
    // Adding the panel to the column makes the sheet its parent. Deleting the sheet therefore
    // deletes the panel too, unless the panel is given another parent first.
    StageDetailSheet(QWidget *panel, std::function<void()> close, QWidget *parent)
        : QWidget(parent)
        , _close(std::move(close))
        , _column(new QVBoxLayout(this))
    {
        setObjectName(u"stageDetailSheet"_s);
        _column->setContentsMargins({});
        _column->setSpacing(0);
        // The spacer is item 0 and the panel item 1, and the mouse handlers rely on that order.
        // The stretches are percentages of the height that add up to 100, so the panel starts at
        // about three quarters.
        _column->addStretch(25);
        _column->addWidget(panel, 75);
        // Changing a widget's parent hides it, so a panel moved here from the row has to be shown
        // again.
        panel->show();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QColor scrim = argb(fixedcolors::kBlack);
        scrim.setAlphaF(0.26);
        painter.fillRect(rect(), scrim);
    }
    void mousePressEvent(QMouseEvent *event) override
    {
        // Item 1 is the panel. A press up to spacing.xl above its top edge still counts as
        // grabbing the edge, and so does a press the panel passes on to the sheet; only a press
        // higher up closes.
        const int top = _column->itemAt(1)->geometry().top();
        _dragging = event->position().y() >= top - ui::theme().spacing.xl;
        if (!_dragging)
            _close();
    }
    void mouseMoveEvent(QMouseEvent *event) override
    {
        if (!_dragging || height() <= 0)
            return;
        // The pointer's height from the bottom becomes the panel's share. In a sheet 800 high, y =
        // 240 gives 1 - 0.3 = 0.7, so the stretches become 30 and 70; y = 20 gives 0.975 and is
        // held at 0.95.
        const double fraction = std::clamp(1.0 - event->position().y() / height(), 0.4, 0.95);
        const int share = int(std::lround(fraction * 100));
        _column->setStretch(0, 100 - share);
        _column->setStretch(1, share);
    }

private:
    std::function<void()> _close;
    QVBoxLayout *_column;
    // Not cleared on release: without mouse tracking, moves arrive only while a button is held,
    // and each press sets the flag anew.
    bool _dragging = false;
};

} // namespace

KanbanWorkflowDesignerScreen::KanbanWorkflowDesignerScreen(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _reorder(new ui::IconButton(u"swap_horiz"_s))
    , _body(new HolderArea(u"workflowDesigner"_s))
    , _settleSelection(new ui::NextTurnCall(this, [this] { settleSelection(); }))
{
    setObjectName(u"kanbanWorkflowDesignerScreen"_s);
    const AppLocalizations l10n = pageTexts(parent);
    auto *layout = ui::column(this, 0);
    layout->setContentsMargins(ui::theme().spacing.page);
    auto *header = new QHBoxLayout;
    header->addWidget(
        new SettingsScopeTitle(texts::workflowDesigner, SettingsScope::company, this), 1);
    _reorder->setObjectName(u"workflowDesignerReorder"_s);
    _reorder->setToolTip(texts::reorderStages(l10n));
    connect(_reorder, &ui::IconButton::clicked, this,
        [this] { openReorderStagesDialog(_scope, _stages, this); });
    header->addWidget(_reorder);
    auto *more = new ui::IconButton(u"more_vert"_s);
    more->setObjectName(u"workflowDesignerMore"_s);
    connect(more, &ui::IconButton::clicked, this, [this] { openMenu(); });
    header->addWidget(more);
    layout->addLayout(header);
    layout->addWidget(_body, 1);
    // The panel's place depends on the body's width, so the body's resizes are watched through
    // eventFilter().
    _body->installEventFilter(this);
    _body->setEmpty({ .icon = u"account_tree"_s,
        .title = texts::noWorkflowConfigured(l10n),
        .message = texts::noWorkflowConfiguredDescription(l10n),
        .actionLabel = texts::addStage(l10n),
        .onAction = [this] { openAddStageDialog(_scope, this); },
        .iconSize = 80 });
    // The callback ignores the value it is given and render() reads the provider itself, so the
    // first display and later changes take the same path.
    _stagesWatch
        = state::watch(scope, kanbanStagesListProvider, this, [this](const auto &) { render(); });
    render();
}

// Content is built once and then updated in place, which keeps the panel and its edits across list
// changes. It is given up only when there is no usable, non-empty list to show.
void KanbanWorkflowDesignerScreen::render()
{
    const state::AsyncValue<QList<KanbanStage>> value = _scope.read(kanbanStagesListProvider);
    _reorder->setEnabled(value.hasValue() && !value.hasError());
    const auto retry = [this] { _scope.invalidate(kanbanStagesListProvider); };
    // During a reload that still carries the old list, the screen stays as it is. Falling through
    // would only redraw the same stages.
    if (value.isLoading() && _content && value.hasValue() && !value.hasError())
        return;
    // A list that arrives together with an error counts as failed and leads to the error view
    // below.
    if (value.hasValue() && !value.hasError() && !value.value().isEmpty()) {
        if (!_content) {
            _content = buildContent();
            _body->showContent(_content);
        }
        showStages(value.value());
        return;
    }
    // The content goes with the view that takes its place, and the panel over it with it.
    delete _sheet;
    // When the panel sat in the sheet it has just been deleted with it. The QPointer is then null
    // and this delete does nothing; in the wide layout the panel is still alive and goes here.
    delete _panel;
    // From here on placePanel() and settleSelection() return early. The selected id is kept on
    // purpose of neither: if the stage is in the next usable list, showStages() opens its panel
    // again.
    _content = nullptr;
    _stages.clear();
    if (value.isLoading())
        _body->showLoading();
    else if (value.hasError())
        _body->showError(value.error(), retry);
    else
        _body->showEmpty();
}

// Builds the parts that stay the same for any stage list; showStages() fills them. The raw
// pointers set here belong to this content and may be used only while _content is set.
QWidget *KanbanWorkflowDesignerScreen::buildContent()
{
    const ui::Theme &theme = ui::theme();
    const AppLocalizations l10n = pageTexts(this);
    auto *content = new QWidget;
    content->setObjectName(u"workflowDesignerContent"_s);
    // Cleared so that showStages() creates a section inside this content's tile instead of
    // updating one that belongs to earlier content.
    _triggers = nullptr;
    _contentRow = ui::row(content, 0);
    auto *column = new QWidget;
    const QMargins room(theme.spacing.xl, theme.spacing.xl, theme.spacing.xl, theme.spacing.xl);
    auto *flowCard = new ui::Card(ui::Card::Variant::Outlined);
    flowCard->setObjectName(u"workflowDesignerFlowCard"_s);
    flowCard->contentLayout()->setContentsMargins(room);
    _flow = new StageFlowView(designerLegend(l10n));
    flowCard->contentLayout()->addWidget(_flow);
    connect(_flow, &StageFlowView::stageSelected, this,
        [this](const QString &id) { setSelection(id, false, {}); });
    connect(_flow, &StageFlowView::addStageRequested, this,
        [this] { openAddStageDialog(_scope, this); });
    connect(_flow, &StageFlowView::reorderRequested, this,
        [this] { openReorderStagesDialog(_scope, _stages, this); });
    _diagnostics = new WorkflowDiagnosticsSection(_scope);

    _transitionsCard = new ui::Card(ui::Card::Variant::Outlined);
    _transitionsCard->setObjectName(u"workflowDesignerTransitionsCard"_s);
    auto *tile = new ui::ExpansionTile(
        texts::automaticTransitions(l10n), texts::automaticTransitionsDescription(l10n));
    tile->setObjectName(u"workflowDesignerTransitionsTile"_s);
    tile->header()->setLeadingWidget(
        new IconView(u"auto_fix_high"_s, 20, argb(fixedcolors::kOrange500)));
    tile->setExpanded(true);
    static_cast<ui::Card *>(_transitionsCard)->contentLayout()->addWidget(tile);

    auto *flowColumn = ui::column(column, theme.spacing.xl,
        { flowCard, _diagnostics, _transitionsCard, new QuoteApprovalSection(_scope) }, room);
    flowColumn->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"workflowDesignerFlowScroll"_s);
    scroll->setWidget(column);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The scroll area takes all the width left over. In the wide layout placePanel() adds the
    // fixed-width panel after it in this row.
    _contentRow->addWidget(scroll, 1);
    return content;
}

// Needs content from buildContent(). The list is stored first because placePanel(), the deferred
// selection and the dialogs all read _stages rather than the argument.
void KanbanWorkflowDesignerScreen::showStages(const QList<KanbanStage> &stages)
{
    _stages = stages;
    if (!_triggers) {
        // A new generation (after a reset) builds the section afresh from the reloaded rules.
        auto *tile = _transitionsCard->findChild<ui::ExpansionTile *>();
        _triggers = new StageEntryTriggersSection(_scope);
        // The name carries the generation: the first section ends in 0, the one built after a
        // reset in 1.
        _triggers->setObjectName(
            u"workflowDesignerTriggers_"_s + QString::number(_transitionsGeneration));
        connect(_triggers, &StageEntryTriggersSection::navigateToStage, this,
            [this](const QString &id, const QString &type) { setSelection(id, true, type); });
        tile->contentLayout()->addWidget(_triggers);
    }
    _triggers->setStages(stages);
    _diagnostics->setStages(stages);
    // The initial and the stale selection are settled after this turn, never inside it.
    _settleSelection->request();
    // The selected id may be missing from the new list at this point. placePanel() then removes
    // the panel at once, and the id itself is cleared by the deferred settleSelection().
    _flow->setStages(stages, _selectedStageId);
    placePanel();
}

// Runs a turn after showStages() and does one of two things: it opens the first working stage
// once, or clears a selection whose stage is gone. With A, B and C shown and B selected, a new
// list of A and C clears the selection.
void KanbanWorkflowDesignerScreen::settleSelection()
{
    // The content may have been replaced by another view between the request and this call.
    if (!_content)
        return;
    if (_selectedStageId.isEmpty() && !_initialSelectionDone) {
        const QList<KanbanStage> working = stageflow::workingStages(_stages);
        if (!working.isEmpty()) {
            // Set only once a working stage was found, so a list without one leaves the choice
            // open for a later list. After that an empty selection is respected, and a panel the
            // user closed does not reopen with the next update.
            _initialSelectionDone = true;
            setSelection(working.first().id, _focusActions, _focusActionType);
        }
        return;
    }
    const bool known = std::any_of(_stages.cbegin(), _stages.cend(),
        [this](const KanbanStage &stage) { return stage.id == _selectedStageId; });
    if (!_selectedStageId.isEmpty() && !known)
        setSelection({}, _focusActions, _focusActionType);
}

// May be called before the stages have loaded: the id is remembered, and showStages() opens the
// panel if the list contains it.
void KanbanWorkflowDesignerScreen::selectStage(const QString &stageId)
{
    setSelection(stageId, false, {});
}

void KanbanWorkflowDesignerScreen::setSelection(
    const QString &stageId, bool focusActions, const QString &focusActionType)
{
    // The panel receives its focus arguments only when it is constructed, so a change in them
    // needs a new panel just as a change of stage does. If all three values are equal, the
    // existing panel stays with its unsaved edits.
    const bool fresh = stageId != _selectedStageId || focusActions != _focusActions
        || focusActionType != _focusActionType;
    _selectedStageId = stageId;
    _focusActions = focusActions;
    _focusActionType = focusActionType;
    if (fresh) {
        delete _sheet;
        delete _panel;
    }
    if (_content)
        _flow->setStages(_stages, _selectedStageId);
    placePanel();
}

KanbanWorkflowDesignerScreen::~KanbanWorkflowDesignerScreen()
{
    // The body outlives this part of the screen while it is taken down.
    _body->removeEventFilter(this);
}

// Brings panel and sheet in line with the selection and the body's width. It can be called
// repeatedly, and is: after new stages, a selection or a resize. An existing panel only gets fresh
// stage data, and without a matching stage both widgets are removed.
void KanbanWorkflowDesignerScreen::placePanel()
{
    if (!_content)
        return;
    const auto stage = std::find_if(_stages.cbegin(), _stages.cend(),
        [this](const KanbanStage &candidate) { return candidate.id == _selectedStageId; });
    if (stage == _stages.cend()) {
        delete _sheet;
        delete _panel;
        return;
    }
    const int bodyWidth = _body->width();
    if (_panel) {
        _panel->setStages(*stage, _stages);
    } else {
        _panel = new StageDetailPanel(
            _scope, *stage, _stages, _focusActions, _focusActionType, _content);
        connect(_panel, &StageDetailPanel::closeRequested, this,
            [this] { setSelection({}, _focusActions, _focusActionType); });
        connect(_panel, &StageDetailPanel::deleteRequested, this, [this] { confirmDelete(); });
    }
    // A change of width moves the same panel between the row and the sheet, edits and all.
    if (designerlayout::isWideBody(bodyWidth)) {
        if (_sheet) {
            // The panel must leave the sheet before the sheet is deleted, or it would be destroyed
            // as its child.
            _panel->setParent(_content);
            delete _sheet;
        }
        // Each resize comes through here, so the panel is added only if the row does not hold it
        // yet.
        if (_contentRow->indexOf(_panel) < 0)
            _contentRow->addWidget(_panel);
        _panel->setFixedWidth(designerlayout::panelWidth(bodyWidth));
    } else {
        _contentRow->removeWidget(_panel);
        // setFixedWidth() in the wide branch sets both the minimum and the maximum width. Both are
        // lifted here, so that the panel can fill the sheet.
        _panel->setMinimumWidth(0);
        _panel->setMaximumWidth(QWIDGETSIZE_MAX);
        if (!_sheet) {
            QPointer<KanbanWorkflowDesignerScreen> self(this);
            _sheet = new StageDetailSheet(
                _panel,
                [self] {
                    if (self)
                        self->setSelection({}, self->_focusActions, self->_focusActionType);
                },
                this);
        }
        // Sheet and body are both direct children of the screen, so the body's geometry can be
        // used unchanged. It is set on each call, which makes the sheet follow a resize.
        _sheet->setGeometry(_body->geometry());
        _sheet->raise();
        _sheet->show();
    }
    _panel->show();
}

bool KanbanWorkflowDesignerScreen::eventFilter(QObject *watched, QEvent *event)
{
    // Qt sends the resize event after the new size is in place, so placePanel() already reads the
    // new width. The event is then passed on and still reaches the body.
    if (watched == _body && event->type() == QEvent::Resize)
        placePanel();
    return QWidget::eventFilter(watched, event);
}
void KanbanWorkflowDesignerScreen::openMenu()
{
    const AppLocalizations l10n = pageTexts(this);
    ui::PopupMenu menu(this);
    menu.setItemHeight(48);
    menu.addItem(u"restore_from_trash"_s, texts::restoreDeletedStages(l10n), u"restore"_s);
    menu.addItem(u"checklist"_s, texts::orphanChecklistItems(l10n), u"orphan_checklist"_s);
    menu.addDestructiveItem(u"restore"_s, texts::resetToDefaults(l10n), u"reset"_s);
    // The button is not kept as a field, so it is found by its object name; renaming it in the
    // constructor means changing it here too. The menu opens at its lower left corner.
    auto *button = findChild<QWidget *>(u"workflowDesignerMore"_s);
    const std::optional<QVariant> chosen
        = menu.choose(button->mapToGlobal(QPoint(0, button->height())));
    if (!chosen)
        return;
    if (chosen->toString() == u"restore"_s) {
        auto *dialog = new RestoreStagesDialog(_scope, this);
        // open() returns at once, so the dialog has to delete itself when it closes.
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->open();
    } else if (chosen->toString() == u"orphan_checklist"_s) {
        openOrphanChecklistDialog(_scope, stageflow::workingStages(_stages), this);
    } else if (chosen->toString() == u"reset"_s) {
        confirmReset();
    }
}

void KanbanWorkflowDesignerScreen::confirmDelete()
{
    const auto stage = std::find_if(_stages.cbegin(), _stages.cend(),
        [this](const KanbanStage &candidate) { return candidate.id == _selectedStageId; });
    if (stage == _stages.cend())
        return;
    const AppLocalizations l10n = pageTexts(this);
    // Copied before asking, because the selection or the stage list can change while the dialog is
    // open. The stage named in the message is the one deleted.
    const QString id = stage->id;
    const QString message = texts::deleteStageConfirmation(l10n, getLocalizedName(*stage, l10n))
        + u"\n\n"_s + texts::deleteStageWarning(l10n);
    ConfirmationDialog::askThen(this, texts::deleteStage(l10n), message,
        ConfirmationDialog::deleteOptions(this), [this, id] {
            const auto notifier = _scope.notifier(kanbanStagesProvider);
            runAction(this, [notifier, id] { return notifier->deleteStage(id); }, { .done = [this] {
                setSelection({}, _focusActions, _focusActionType);
                // Kept: the backend switches off the rules that led from or to the stage, which
                // no notice of the stage routes names.
                _scope.invalidate(crmWorkflowSettingsProvider);
                SnackBarHelper::showSuccess(this, texts::stageDeleted(pageTexts(this)));
            } });
        });
}

void KanbanWorkflowDesignerScreen::confirmReset()
{
    const AppLocalizations l10n = pageTexts(this);
    ConfirmationDialogOptions options { .confirmLabel = texts::reset(l10n),
        .type = ConfirmationDialogType::destructive };
    ConfirmationDialog::askThen(
        this, texts::resetToDefaults(l10n), texts::resetStagesConfirmation(l10n), options, [this] {
            const auto notifier = _scope.notifier(kanbanStagesProvider);
            runAction(this, [notifier] { return notifier->resetToDefaults(); }, { .done = [this] {
                // The order matters: deleting the section clears its QPointer, and showStages()
                // builds a new one only when that is null, naming it by the generation raised
                // here. Without the delete, the old section would stay in place.
                _transitionsGeneration += 1;
                delete _triggers;
                setSelection({}, _focusActions, _focusActionType);
                // If another view has replaced the content meanwhile, there is nothing to refill,
                // and the next buildContent() starts with a new section anyway.
                if (_content)
                    showStages(_stages);
                // Kept: the reset replaces the company's rules and checklists as well,
                // which no notice of the stage routes names.
                _scope.invalidate(crmWorkflowSettingsProvider);
                _scope.invalidate(jobWorkflowSettingsProvider);
                _scope.invalidate(trashedKanbanStagesProvider);
                SnackBarHelper::showSuccess(this, texts::stagesResetToDefaults(pageTexts(this)));
            } });
        });
}
