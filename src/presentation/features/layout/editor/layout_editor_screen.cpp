/*
 * Assembles the layout editor page around one LayoutEditorState and decides which view of it
 * shows. A change in the state runs refresh(), which updates the app bar, picks the loader, an
 * error, the empty catalogue or the editing view, and refreshes the panels of the last. Signals
 * from the panels come back as calls on the state or on EditorPricing. Work that awaits goes
 * through runForOwner() or runAction() with guarded pointers, because the page may be gone before
 * a task runs. Closing the window passes through mayClose(), which saves pending edits or asks
 * what to do with them.
 */
#include "presentation/features/layout/editor/layout_editor_screen.h"

#include "core/errors/error_messages.h"
#include "core/navigation/pop_or_go.h"
#include "core/navigation/push_page.h"
#include "core/providers/shared_state_providers.h"
#include "core/route_ids/placeholder_route_ids.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/shortcuts/shortcut_bindings.h"
#include "core/tasks/run_for_owner.h"
#include "features/layout/domain/box_fronts.h"
#include "features/layout/domain/layout_planner.h"
#include "features/layout/shop/layout_takeoff.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/countertop_sheet.h"
#include "l10n/texts/layout_editor.h"
#include "l10n/texts/layout_editor_panels.h"
#include "l10n/texts/project_page.h"
#include "presentation/common/audit/elided_line.h"
#include "presentation/common/catalog/catalog_format.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/layout/layout_holder.h"
#include "presentation/common/layout_pricing/layout_pricing_holder.h"
#include "presentation/common/layout_pricing/line_move.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/common/widgets/status/empty_state.h"
#include "presentation/common/widgets/status/error_state.h"
#include "presentation/features/layout/editor/design_import_flow.h"
#include "presentation/features/layout/editor/editor_controls.h"
#include "presentation/features/layout/editor/editor_drawings.h"
#include "presentation/features/layout/editor/editor_panels.h"
#include "presentation/features/layout/editor/editor_pricing.h"
#include "presentation/features/layout/editor/editor_totals.h"
#include "presentation/features/layout/editor/layout_editor_state.h"
#include "presentation/features/layout/editor/layout_editor_texts.h"
#include "presentation/features/layout/editor/layout_notes_section.h"
#include "presentation/features/layout/editor/layout_shape_menu.h"
#include "presentation/features/layout/editor/templates_sheet.h"
#include "presentation/features/layout/editor/wall_length_dialog.h"
#include "presentation/features/layout/islands/island_panel.h"
#include "presentation/features/layout/islands/run_look.h"
#include "presentation/features/layout/shop/countertop_sheet_button.h"
#include "presentation/features/layout/shop/countertop_sheet_dialog.h"
#include "presentation/features/layout/shop/layout_export_menu.h"

#include "state/container.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/divider.h"
#include "ui/progress/circular_progress.h"
#include "ui/theme.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <utility>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The side column's smallest width; eventFilter() widens it when the panels need more.
constexpr int kSideColumn = 340;
constexpr auto kErrorNotice = 4s;
constexpr auto kInfoNotice = 3s;

// The values start at 10 to stay clear of QDialog's Rejected (0) and Accepted (1), so a question
// that is simply closed is not mistaken for one of these answers.
enum LeaveChoice { leaveRetry = 10, leaveStay, leaveDiscard };

// The names that the opening argument for a shape is compared with. The match is exact, and a name
// that is not listed opens no template.
const QList<std::pair<QString, layout::KitchenTemplate>> kTemplateNames {
    { u"straight"_s, layout::KitchenTemplate::straight },
    { u"l10x10"_s, layout::KitchenTemplate::l10x10 },
    { u"lIsland"_s, layout::KitchenTemplate::lIsland },
    { u"u"_s, layout::KitchenTemplate::u },
    { u"galley"_s, layout::KitchenTemplate::galley },
    { u"vanity"_s, layout::KitchenTemplate::vanity },
};

ui::IconButton *barIcon(QWidget *parent, const char *name, const QString &icon)
{
    auto *button = new ui::IconButton(icon, ui::IconButton::Variant::Standard, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

QScrollArea *scrollOf(QWidget *content, QWidget *parent, const char *name)
{
    auto *scroll = new QScrollArea(parent);
    scroll->setObjectName(QString::fromLatin1(name));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The scroll area takes ownership of the content, and being resizable it keeps the content as
    // wide as the view when there is room.
    scroll->setWidget(content);
    return scroll;
}

// The reason a save before leaving failed, in words the user can act on.
QString leaveReason(const AppLocalizations &l10n, const std::exception_ptr &failure)
{
    if (isLayoutConflict(failure))
        return texts::layConflict(l10n);
    // The failure can be null here: a save may end without an exception and still leave the
    // drawing dirty. The question is then asked without a reason.
    return failure ? friendlyErrorMessage(failure) : QString();
}

} // namespace

// Most of the widgets take *_state in their initialisers, so the state has to exist before them.
// Those created without a parent get one when buildEditing() puts them into a layout or a scroll
// area. The members set to null are filled by buildAppBar() and buildEditing(), which must both
// run before the first refresh().
LayoutEditorScreen::LayoutEditorScreen(
    state::Container &scope, LayoutEditorArgs args, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _args(std::move(args))
    , _state(new LayoutEditorState(scope.read(layoutHolderProvider),
          scope.read(layoutPricingProvider), scope.read(appClockProvider), _args.projectId, this))
    , _back(nullptr)
    , _title(new ElidedLine({}, 1, this))
    , _undo(nullptr)
    , _redo(nullptr)
    , _exportSlot(new QWidget(this))
    , _save(new ui::Button(QString(), ui::Button::Variant::Text, this))
    , _saveIcon(nullptr)
    , _body(new QStackedWidget(this))
    , _loader(new AppLoader(40, QString(), _body))
    , _loadError(new ErrorState({}, _body))
    , _linesError(new ErrorState({}, _body))
    , _noLines(new EmptyState({ .icon = u"kitchen"_s }, _body))
    , _editing(nullptr)
    , _side(nullptr)
    , _sideColumn(new QWidget)
    , _sideLayout(new QVBoxLayout(_sideColumn))
    , _main(nullptr)
    , _mainLayout(nullptr)
    , _drawings(new EditorDrawings(*_state))
    , _controls(new EditorControls(*_state))
    , _islands(new IslandPanel(*_state))
    , _totals(new EditorTotals(*_state, this))
    , _pricing(new EditorPricing(scope, *_state, this))
    , _panels(new EditorPanels(*_state, scope.read(layoutPricingProvider)))
    , _notes(new LayoutNotesSection(
          { .change = [this](const layout::LayoutDocument &doc) { _state->set(doc); },
              .select = [this](const QString &wallId,
                            const QString &boxId) { _state->selectBoxOn(wallId, boxId); } }))
    , _shapeMenu(nullptr)
{
    setObjectName(u"layoutEditorScreen"_s);
    setFocusPolicy(Qt::StrongFocus);
    _loadError->setObjectName(u"layoutLoadError"_s);
    _linesError->setObjectName(u"layoutLinesError"_s);
    _noLines->setObjectName(u"layoutNoLines"_s);
    _body->setObjectName(u"layoutBody"_s);
    _body->addWidget(_loader);
    _body->addWidget(_loadError);
    _body->addWidget(_linesError);
    _body->addWidget(_noLines);
    _body->addWidget(buildEditing());

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(buildAppBar());
    layout->addWidget(new ui::Divider(Qt::Horizontal, this));
    layout->addWidget(_body, 1);
    layout->addWidget(_totals);

    connectState();
    bindShortcuts();
    refresh();
    // The load starts last, when the views exist and the state's signals are connected, so no
    // notice it sends is missed. Without a project id nothing is loaded here.
    if (_args.projectId)
        runForOwner(this, [state = QPointer(_state)]() -> QCoro::Task<> {
            if (state)
                co_await state->load();
        });
}

LayoutEditorScreen::~LayoutEditorScreen() = default;

// Creates the bar's buttons and moves the title, the save button and the export slot, made in the
// constructor's initialisers, into the bar. The export slot stays empty until refreshExportMenu()
// fills it.
QWidget *LayoutEditorScreen::buildAppBar()
{
    auto *bar = new QWidget(this);
    bar->setObjectName(u"layoutAppBar"_s);
    _back = barIcon(bar, "layoutBack", u"arrow_back"_s);
    _undo = barIcon(bar, "layoutUndo", u"undo"_s);
    _redo = barIcon(bar, "layoutRedo", u"redo"_s);
    _shapeMenu
        = new LayoutShapeMenu([this] { startFromTemplate(layout::KitchenTemplate::l10x10); }, bar);
    _saveIcon = barIcon(bar, "layoutSaveIcon", u"save"_s);
    _save->setParent(bar);
    _save->setObjectName(u"layoutSave"_s);
    _save->setIconName(u"save"_s);
    _title->setParent(bar);
    _title->setObjectName(u"layoutTitle"_s);
    _title->setFont(ui::theme().font(ui::theme().text.titleLarge));
    // The title gives way to the bar's buttons, ending in an ellipsis, so that the window can
    // narrow to where the bar folds them into its menu.
    _exportSlot->setParent(bar);
    _exportSlot->setObjectName(u"layoutExportSlot"_s);
    auto *exportLayout = new QHBoxLayout(_exportSlot);
    exportLayout->setContentsMargins({});
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(ui::theme().spacing.sm, ui::theme().spacing.xs, ui::theme().spacing.lg,
        ui::theme().spacing.xs);
    row->addWidget(_back);
    row->addWidget(_title, 1);
    row->addWidget(_undo);
    row->addWidget(_redo);
    row->addWidget(_shapeMenu);
    row->addWidget(_exportSlot);
    row->addWidget(_saveIcon);
    row->addWidget(_save);

    connect(_back, &ui::IconButton::clicked, this, &LayoutEditorScreen::leave);
    connect(_undo, &ui::IconButton::clicked, this, [this] { _state->undo(); });
    // The argument turns the same call into a redo.
    connect(_redo, &ui::IconButton::clicked, this, [this] { _state->undo(true); });
    // One action serves both the labelled button and the icon; refreshAppBar() shows one of the
    // two, depending on the width.
    const auto save = [this] {
        runAction(this, [state = QPointer(_state)]() -> QCoro::Task<> {
            if (state)
                co_await state->save();
        });
    };
    connect(_save, &ui::Button::clicked, this, save);
    connect(_saveIcon, &ui::IconButton::clicked, this, save);
    return bar;
}

// Builds the wide arrangement, with controls, islands and panels in the side column. arrange()
// acts only when the width disagrees with _wide, so that flag's starting value has to match what
// is built here.
QWidget *LayoutEditorScreen::buildEditing()
{
    _editing = new QWidget(_body);
    _editing->setObjectName(u"layoutEditing"_s);
    const ui::Theme &theme = ui::theme();
    _sideLayout->setContentsMargins(
        theme.spacing.lg, theme.spacing.lg, theme.spacing.lg, theme.spacing.lg);
    // The stretch goes in first and the panels are later inserted before it at 0, 1 and 2, so it
    // stays last and keeps them at the top of the column.
    _sideLayout->addStretch();
    _side = scrollOf(_sideColumn, _editing, "layoutSideColumn");
    _side->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _side->setFixedWidth(kSideColumn);
    // The column widens to what its panels need (a metric shop's heights in centimetres), never
    // scrolling sideways.
    _sideColumn->installEventFilter(this);
    auto *mainColumn = new QWidget;
    _mainLayout = new QVBoxLayout(mainColumn);
    _mainLayout->setContentsMargins(
        theme.spacing.lg, theme.spacing.lg, theme.spacing.lg, theme.spacing.lg);
    _mainLayout->setSpacing(theme.spacing.lg);
    _mainLayout->addWidget(_drawings);
    _mainLayout->addWidget(_notes);
    _mainLayout->addStretch();
    _main = scrollOf(mainColumn, _editing, "layoutMainColumn");
    auto *row = new QHBoxLayout(_editing);
    row->setContentsMargins({});
    row->setSpacing(0);
    row->addWidget(_side);
    row->addWidget(new ui::Divider(Qt::Vertical, _editing));
    row->addWidget(_main, 1);
    _sideLayout->insertWidget(0, _controls);
    _sideLayout->insertWidget(1, _islands);
    _sideLayout->insertWidget(2, _panels);
    return _editing;
}

void LayoutEditorScreen::connectState()
{
    connect(_state, &LayoutEditorState::changed, this, &LayoutEditorScreen::refresh);
    // Slots run in the order they were connected, so the page already shows the new state when an
    // opening request starts pricing.
    connect(_state, &LayoutEditorState::changed, this, &LayoutEditorScreen::followOpeningRequest);
    connect(_state, &LayoutEditorState::saved, this,
        [this] { SnackBarHelper::showSuccess(this, texts::laySaved(pageTexts(this))); });
    connect(_state, &LayoutEditorState::conflicted, this, [this] {
        SnackBarHelper::showError(this, texts::layConflict(pageTexts(this)), kErrorNotice);
    });
    connect(_state, &LayoutEditorState::failed, this,
        [this](const std::exception_ptr &failure) { SnackBarHelper::showApiError(this, failure); });
    connect(_state, &LayoutEditorState::refused, this, [this](EditorRefusal why) {
        const QString text = refusalText(pageTexts(this), why);
        // Finding nothing to fill is reported as information for three seconds; other refusals
        // appear as errors for four.
        if (why == EditorRefusal::fillNone)
            SnackBarHelper::showInfo(this, text, kInfoNotice);
        else
            SnackBarHelper::showError(this, text, kErrorNotice);
    });
    connect(
        _drawings, &EditorDrawings::templateChosen, this, &LayoutEditorScreen::startFromTemplate);
    connect(_controls, &EditorControls::wallEditRequested, this, &LayoutEditorScreen::editWall);
    connect(_controls, &EditorControls::importRequested, this, &LayoutEditorScreen::importDesign);
    connect(_islands, &IslandPanel::lookRequested, this, [this](const QString &runId) {
        runForOwner(this, [self = QPointer(this), runId]() -> QCoro::Task<> {
            if (self)
                co_await changeRunLook(self, *self->_state, runId);
        });
    });
    // An empty id matches no wall, which makes editWall() add one instead of changing one.
    connect(_totals, &EditorTotals::addWallRequested, this, [this] { editWall(QString()); });
    connect(_totals, &EditorTotals::templateRequested, this, &LayoutEditorScreen::chooseTemplate);
    connect(_totals, &EditorTotals::areaChosen, this,
        [this](const QString &areaId) { _state->selectArea(areaId); });
    connect(_totals, &EditorTotals::priceRequested, this, &LayoutEditorScreen::price);
    connect(_totals, &EditorTotals::compareRequested, this, &LayoutEditorScreen::compareLines);
    connect(
        _controls, &EditorControls::starterRatesRequested, this, &LayoutEditorScreen::priceByRun);
    connect(_controls, &EditorControls::readyCatalogRequested, this,
        &LayoutEditorScreen::useReadyCatalog);
    connect(_controls, &EditorControls::lineChosen, this, [this](const QString &lineId) {
        runForOwner(this, [state = QPointer(_state), lineId]() -> QCoro::Task<> {
            if (state)
                co_await state->changeLine(lineId);
        });
    });
    // The undo offered with the notice can be pressed much later, so its callback holds a guarded
    // pointer and does nothing once the state is gone.
    connect(_state, &LayoutEditorState::switched, this, [this](const LineSwitchResult &result) {
        showLineSwitched(this, result, [state = QPointer(_state)] {
            if (state)
                state->undo();
        });
    });
}

// The body's leading :: reaches the free function; the bare name would find this member first.
void LayoutEditorScreen::importDesign()
{
    ::importDesign(this, _scope, *_state);
}

void LayoutEditorScreen::bindShortcuts()
{
    // The plain nudges move by a fixed half inch, while the fine ones use the planner's snap step,
    // read once when the keys are bound.
    const double fine = layout::LayoutPlanner::snap().stepIn();
    // The keys are bound in two scopes. Those that change or drop the selection work only while
    // the page or one of its children has the focus, so pressing Delete elsewhere in the window
    // removes no box; showEvent() takes the focus to make them work from the start.
    const QList<KeyBinding> keys = KeyboardShortcutsService::layoutEditorShortcuts();
    // Undo and redo belong to the editor's window: they still work while a panel's button, or
    // anything else outside the drawing, has the focus. A text field keeps its own undo.
    ::bindShortcuts(this, keys, Qt::WindowShortcut,
        { { ShortcutIntent::UndoIntent, [this] { _state->undo(); } },
            { ShortcutIntent::RedoIntent, [this] { _state->undo(true); } } });
    ::bindShortcuts(this, keys, Qt::WidgetWithChildrenShortcut,
        { { ShortcutIntent::DeleteSelectionIntent, [this] { _state->remove(); } },
            { ShortcutIntent::NudgeLeftIntent, [this] { _state->nudge(-0.5); } },
            { ShortcutIntent::NudgeRightIntent, [this] { _state->nudge(0.5); } },
            { ShortcutIntent::NudgeLeftFineIntent, [this, fine] { _state->nudge(-fine); } },
            { ShortcutIntent::NudgeRightFineIntent, [this, fine] { _state->nudge(fine); } },
            { ShortcutIntent::ClearSelectionIntent, [this] { escape(); } },
            { ShortcutIntent::FlipHingeIntent, [this] { _state->flipSelectedHinge(); } } });
}

// One press steps back one level: it cancels a drag, else clears the selection, else leaves the
// page. The order keeps a press in the middle of a drag from closing the editor.
void LayoutEditorScreen::escape()
{
    if (_state->dragging())
        _state->dragCancel();
    else if (_state->selectedId())
        _state->selectBox(std::nullopt);
    else
        leave();
}

void LayoutEditorScreen::leave()
{
    // The location handed over is the project's page when the editor belongs to a project, and the
    // dashboard otherwise.
    popOrGo(this,
        _args.projectId ? locationOf(routeids::projectDetail, { { u"id", *_args.projectId } })
                        : locationOf(routeids::dashboard));
}

void LayoutEditorScreen::refresh()
{
    refreshAppBar();
    refreshBody();
}

// Also runs on every resize and when the page is shown, because the short title, the shape menu
// and the form of the save control depend on the width.
void LayoutEditorScreen::refreshAppBar()
{
    const AppLocalizations l10n = pageTexts(this);
    const bool narrow = width() < kNarrowWindow;
    _back->setToolTip(texts::back(l10n));
    _title->setFullText(narrow ? texts::layTitleShort(l10n) : texts::layTitle(l10n));
    _undo->setToolTip(texts::layUndo(l10n));
    _undo->setEnabled(_state->canUndo());
    _redo->setToolTip(texts::layRedo(l10n));
    _redo->setEnabled(_state->canRedo());
    _shapeMenu->setVisible(!narrow);
    // Without walls the menu gets an empty action, as there is nothing to mirror.
    _shapeMenu->setMirror(
        _state->doc().walls().isEmpty() ? LayoutShapeMenu::Action() : [this] { _state->mirror(); });
    // Saving needs unsaved changes and no save under way, so a second press cannot start another
    // save beside the first.
    const bool mayPress = !_state->saving() && _state->dirty();
    _save->setText(texts::laySave(l10n));
    _save->setVisible(!narrow);
    _save->setEnabled(mayPress);
    _saveIcon->setToolTip(texts::laySave(l10n));
    _saveIcon->setVisible(narrow);
    _saveIcon->setEnabled(mayPress);
}

// The order of the checks sets which view wins: loading, a failed load, failed lines, no lines,
// then editing. Each earlier case returns, so the panels are refreshed only when there is
// something to edit.
void LayoutEditorScreen::refreshBody()
{
    const AppLocalizations l10n = pageTexts(this);
    // The totals bar stands outside the stacked views, so switching the view does not hide it. Its
    // condition must be kept in step with the branches below.
    _totals->setVisible(!_state->loading() && !_state->loadFailed()
        && _state->linesState() == EditorLines::ready && !_state->lines().isEmpty());
    if (_state->loading()) {
        _body->setCurrentWidget(_loader);
        return;
    }
    if (_state->loadFailed()) {
        // Both error views retry through the same full load, whichever part failed.
        _loadError->setOptions(
            { .message = texts::layLoadFailed(l10n), .onRetry = [this] { retryLoad(); } });
        _body->setCurrentWidget(_loadError);
        return;
    }
    if (_state->linesState() == EditorLines::failed) {
        _linesError->setOptions(
            { .message = texts::layLinesFailed(l10n), .onRetry = [this] { retryLoad(); } });
        _body->setCurrentWidget(_linesError);
        return;
    }
    if (_state->lines().isEmpty()) {
        _noLines->setOptions({ .icon = u"kitchen"_s,
            .title = texts::layNoLines(l10n),
            .message = starterCatalogSubtitle(l10n),
            .actionLabel = texts::starterAdd(l10n),
            .onAction = [this] { addStarter(); } });
        _body->setCurrentWidget(_noLines);
        return;
    }
    _body->setCurrentWidget(_editing);
    refreshExportMenu();
    _drawings->refresh();
    _controls->refresh();
    _islands->refresh();
    _panels->refresh();
    // The notes receive an id-to-SKU map instead of the catalogue items. If an id occurs twice,
    // the later item wins.
    QHash<QString, QString> skus;
    for (const layout::CatalogItem &item : _state->items())
        skus.insert(item.id, item.sku);
    _notes->setContent(_state->doc(), skus);
    _notes->setVisible(!_state->doc().walls().isEmpty());
    _totals->refresh();
    arrange();
}

// Moves the same three widgets between the columns instead of building them twice, so what they
// hold survives a change of width.
void LayoutEditorScreen::arrange()
{
    const bool wide = _body->width() >= kWideBody;
    // This runs on every refresh and resize; returning while the arrangement already fits avoids
    // needless moves.
    if (wide == _wide)
        return;
    _wide = wide;
    if (wide) {
        _mainLayout->removeWidget(_controls);
        _mainLayout->removeWidget(_islands);
        _mainLayout->removeWidget(_panels);
        // Inserting into the other column's layout also gives the widget that column as its
        // parent.
        _sideLayout->insertWidget(0, _controls);
        _sideLayout->insertWidget(1, _islands);
        _sideLayout->insertWidget(2, _panels);
    } else {
        _sideLayout->removeWidget(_controls);
        _sideLayout->removeWidget(_islands);
        _sideLayout->removeWidget(_panels);
        // Index 0 belongs to the drawings, so the narrow order is drawings, controls, islands,
        // panels, notes and then the stretch.
        _mainLayout->insertWidget(1, _controls);
        _mainLayout->insertWidget(2, _islands);
        _mainLayout->insertWidget(3, _panels);
    }
    _side->setVisible(wide);
    _controls->setCompact(!wide);
}

void LayoutEditorScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    refreshAppBar();
    // The export menu reads the items and the document, so it is left alone while the loader, an
    // error or the empty catalogue is showing.
    if (_body->currentWidget() == _editing)
        refreshExportMenu();
    arrange();
}

void LayoutEditorScreen::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        refresh();
}

void LayoutEditorScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The top window is looked up here because the page may have been placed in it only after
    // construction. Showing the page again does not install the filter twice: Qt keeps one entry
    // per filter object.
    if (QWidget *top = window(); top && top != this)
        top->installEventFilter(this);
    setFocus();
    refreshAppBar();
    arrange();
}

// Serves two watched objects: the side column, whose layout requests set the column's width, and
// the top window, whose close event can be held back.
bool LayoutEditorScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _sideColumn && event->type() == QEvent::LayoutRequest && _side) {
        const int needed = _sideColumn->minimumSizeHint().width()
            + _side->verticalScrollBar()->sizeHint().width();
        // The scroll bar's width is added so that it never covers the panels. Panels that need 360
        // with a bar of 14 give 374, while 300 with the same bar stays at 340.
        _side->setFixedWidth(std::max(kSideColumn, needed));
    }
    // mayClose() comes last in the condition because it can open dialogs. A hidden page does not
    // hold the window back.
    if (watched == window() && event->type() == QEvent::Close && isVisible() && !mayClose()) {
        // Ignoring the event tells Qt that the close was refused, and returning true keeps the
        // window itself from handling it.
        event->ignore();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void LayoutEditorScreen::retryLoad()
{
    runForOwner(this, [state = QPointer(_state)]() -> QCoro::Task<> {
        if (state)
            co_await state->load();
    });
}

void LayoutEditorScreen::addStarter()
{
    runAction(this, [state = QPointer(_state)]() -> QCoro::Task<> {
        if (state)
            co_await state->addStarter();
    });
}

// Serves both adding and changing: the length stays empty when no wall has the id. A wall of 120
// inches opens the dialog at 120, and an answer of 96 changes that wall; with an empty id the same
// answer adds a wall of 96.
void LayoutEditorScreen::editWall(const QString &wallId)
{
    std::optional<double> length;
    for (const layout::LayoutWall &wall : _state->doc().walls()) {
        if (wall.id == wallId)
            length = wall.lengthIn;
    }
    // The dialog runs its own event loop, in which this page can be destroyed, so the pointer is
    // tested before the state is touched.
    QPointer self(this);
    const WallDialogAnswer answer = WallLengthDialog::ask(this, length);
    if (!self)
        return;
    // Removal needs a wall that was found, so it is never applied to one that is only being added.
    if (answer.remove && length)
        _state->deleteWall(wallId);
    else if (answer.lengthIn)
        _state->editWall(length ? std::optional(wallId) : std::nullopt, *answer.lengthIn);
}

void LayoutEditorScreen::chooseTemplate()
{
    startFromTemplate(layout::KitchenTemplate::l10x10);
}

// The current drawing is replaced only when the picker returns a document, so closing it without a
// choice changes nothing. The page is guarded as in editWall().
void LayoutEditorScreen::startFromTemplate(layout::KitchenTemplate shape)
{
    QPointer self(this);
    const std::optional<layout::LayoutDocument> drawn = pickKitchenTemplate(this, shape,
        { .planner = _state->planner(),
            .doc = _state->doc(),
            .items = _state->items(),
            .wallHeightIn = _state->wallHeight() });
    if (self && drawn)
        _state->replaceDrawing(*drawn);
}

void LayoutEditorScreen::followOpeningRequest()
{
    // This is called on every change but acts once, after the first complete load. A failed load
    // leaves the request waiting, so a successful retry still honours it.
    if (_openingFollowed || _state->loading() || _state->loadFailed()
        || _state->linesState() != EditorLines::ready)
        return;
    // Set before price() is called, because a change notice sent during pricing would otherwise
    // start the request again.
    _openingFollowed = true;
    if (_args.priceOnOpen && !_state->doc().placements().isEmpty())
        price();
    const auto shape = std::ranges::find_if(kTemplateNames,
        [&](const auto &named) { return _args.shape && named.first == *_args.shape; });
    // A template is offered only for a drawing without walls, so a link with a shape does not
    // propose replacing existing work.
    if (shape != kTemplateNames.end() && _state->doc().walls().isEmpty()) {
        // After the change notice that ended the load has reached every view.
        QTimer::singleShot(
            0, this, [this, template_ = shape->second] { startFromTemplate(template_); });
    }
}

// This and the three methods after it share one form: the task holds a guarded pointer to the
// pricing helper, a child of this page, and does nothing if both are already gone.
void LayoutEditorScreen::price()
{
    runForOwner(this, [pricing = QPointer(_pricing)]() -> QCoro::Task<> {
        if (pricing)
            co_await pricing->price();
    });
}

void LayoutEditorScreen::compareLines()
{
    runForOwner(this, [pricing = QPointer(_pricing)]() -> QCoro::Task<> {
        if (pricing)
            co_await pricing->compareLines();
    });
}

void LayoutEditorScreen::priceByRun()
{
    runForOwner(this, [pricing = QPointer(_pricing)]() -> QCoro::Task<> {
        if (pricing)
            co_await pricing->priceStarterByRun();
    });
}

void LayoutEditorScreen::useReadyCatalog()
{
    runForOwner(this, [pricing = QPointer(_pricing)]() -> QCoro::Task<> {
        if (pricing)
            co_await pricing->useReadyCatalog();
    });
}

// Builds the countertop button and the export menu anew when something that shapes them changes,
// and otherwise only passes them the current document. An ordinary edit thus leaves the existing
// menu in place.
void LayoutEditorScreen::refreshExportMenu()
{
    // Placing the new menu can resize the screen, which asks for this again: that nested call
    // would find the old menu already deleted.
    if (_rebuildingExport)
        return;
    const QList<layout::CatalogItem> items = _state->items();
    const bool narrow = width() < kNarrowWindow;
    const bool walls = !_state->doc().walls().isEmpty();
    const CountertopSheetInputs countertops = countertopInputs();
    // Only the narrow menu's countertop entry follows the pieces; wide, the button does.
    const bool pieces = narrow
        && !layout::measureTakeoff(countertops.doc, countertops.skuById).counter.pieces.isEmpty();
    // For line "oak" with 42 items, a narrow window, walls and no countertop pieces the key is
    // "oak#42#110". Anything new that decides which entries the menu has must be added here, or
    // the old menu stays.
    const QString key = _state->lineId().value_or(QString()) + u'#' + QString::number(items.size())
        + u'#' + QString::number(narrow) + QString::number(walls) + QString::number(pieces);
    const std::optional<QColor> doorColor = _state->doorColor();
    if (_exportMenu && key == _exportKey) {
        _exportMenu->setDocument(_state->doc());
        _countertopButton->setDocument(_state->doc());
        return;
    }
    _exportKey = key;
    // The rollback clears the flag on every way out, an exception included; a flag left set would
    // block all later rebuilds.
    const QScopedValueRollback rebuilding(_rebuildingExport, true);
    // The member is set to null before the old widget is deleted, so code that runs during the
    // deletion finds no menu instead of a dangling pointer. The same holds for the button.
    delete std::exchange(_exportMenu, nullptr);
    delete std::exchange(_countertopButton, nullptr);
    _countertopButton = new CountertopSheetButton(_scope, countertops, _exportSlot);
    // A narrow window's bar has room for the one menu only.
    _countertopButton->setOffered(!narrow);
    _exportSlot->layout()->addWidget(_countertopButton);
    _exportMenu = new LayoutExportMenu(_scope,
        LayoutExportSource { .doc = _state->doc(),
            .specs = layout::boxSpecs(items),
            .projectId = _args.projectId.value_or(QString()),
            .doorColor = doorColor,
            .importDesign = [this] { importDesign(); },
            .extras = narrow ? narrowEntries(pieces) : QList<LayoutMenuEntry> {} },
        _exportSlot);
    _exportMenu->setObjectName(u"layoutExportMenu"_s);
    _exportSlot->layout()->addWidget(_exportMenu);
}

// The entries that the narrow bar has no room to show as buttons. One that cannot be used now
// stays in the list with a null action: mirroring needs a wall, and the countertop sheet needs at
// least one piece.
QList<LayoutMenuEntry> LayoutEditorScreen::narrowEntries(bool countertopPieces)
{
    const AppLocalizations l10n = pageTexts(this);
    const bool walls = !_state->doc().walls().isEmpty();
    return {
        { .key = u"layout-mirror"_s,
            .label = texts::tplMirror(l10n),
            .action = walls ? std::function<void()>([this] { _state->mirror(); }) : nullptr },
        { .key = u"layout-template"_s,
            .label = texts::tplStart(l10n),
            .action = [this] { startFromTemplate(layout::KitchenTemplate::l10x10); } },
        { .key = u"layout-countertop-sheet-menu"_s,
            .label = texts::ctsTitle(l10n),
            .action = countertopPieces ? std::function<void()>([this] { openCountertopSheet(); })
                                       : nullptr },
    };
}

CountertopSheetInputs LayoutEditorScreen::countertopInputs() const
{
    return { .doc = _state->doc(),
        .skuById = layout::skusByItemId(_state->items()),
        .projectId = _args.projectId.value_or(QString()) };
}

void LayoutEditorScreen::openCountertopSheet()
{
    CountertopSheetDialog::ask(_scope, countertopInputs(), window());
}

// A positive answer is remembered, so a further close event does not save or ask again. After a
// refusal the flag stays unset and the next attempt starts afresh.
bool LayoutEditorScreen::mayClose()
{
    if (_leaving)
        return true;
    if (!settleBeforeLeaving())
        return false;
    _leaving = true;
    return true;
}

// Saves, and asks when that did not work, until the drawing is clean or the user decides. Returns
// true when the page may go. Without a project, or after a failed load, the loop is skipped and
// leaving is allowed at once.
bool LayoutEditorScreen::settleBeforeLeaving()
{
    const AppLocalizations l10n = pageTexts(this);
    while (_state->dirty() && _args.projectId && !_state->loadFailed()) {
        // The failure is shared between this frame and the task, so the task can write it even if
        // it ends after this pass of the loop.
        auto failure = std::make_shared<std::exception_ptr>();
        ui::Dialog progress(texts::layLeaveSaving(l10n), this);
        progress.setObjectName(u"layoutLeaveSaving"_s);
        // The user cannot dismiss the progress dialog; it closes when the task calls done().
        progress.setDismissible(false);
        progress.contentLayout()->addWidget(new ui::CircularProgress, 0, Qt::AlignCenter);
        QPointer<ui::Dialog> shown(&progress);
        // The timer fires once exec() runs the event loop. A save started directly could finish
        // and call done() before exec(), and the dialog would then open with nothing left to close
        // it.
        QTimer::singleShot(0, &progress, [shown, failure, state = QPointer(_state)] {
            runForOwner(shown, [shown, failure, state]() -> QCoro::Task<> {
                // Kept: the failure words the question that follows, which is how the user
                // hears of it here, rather than the one failure text.
                try {
                    if (state)
                        co_await state->saveBeforeLeaving();
                } catch (...) {
                    *failure = std::current_exception();
                }
                if (shown)
                    shown->done(QDialog::Accepted);
            });
        });
        progress.exec();
        // Both tests are needed: a save can end without an exception while the drawing is still
        // dirty, and leaving then would lose those edits.
        if (!*failure && !_state->dirty())
            return true;
        ui::Dialog choice(texts::layLeaveFailedTitle(l10n), this);
        choice.setObjectName(u"layoutLeaveFailed"_s);
        choice.setMessage(texts::layLeaveFailed(l10n, leaveReason(l10n, *failure)));
        choice
            .addAction(texts::layLeaveDiscard(l10n), ui::Dialog::ActionRole::DestructiveSecondary,
                leaveDiscard)
            ->setObjectName(u"layoutLeaveDiscard"_s);
        choice.addAction(texts::layLeaveStay(l10n), ui::Dialog::ActionRole::Secondary, leaveStay)
            ->setObjectName(u"layoutLeaveStay"_s);
        choice.addAction(texts::layLeaveRetry(l10n), ui::Dialog::ActionRole::Primary, leaveRetry)
            ->setObjectName(u"layoutLeaveRetry"_s);
        const int answer = choice.exec();
        if (answer == leaveDiscard) {
            _state->forgetEdits();
            return true;
        }
        // Any answer other than retry or discard keeps the user on the page, closing the question
        // included. Retry goes round the loop with a new save.
        if (answer != leaveRetry)
            return false;
    }
    return true;
}
