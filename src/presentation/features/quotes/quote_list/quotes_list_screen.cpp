/*
 * Shows the quotes list with its header, search panel, selection and bulk delete. `_filter` is
 * held here: a request from the panel goes through `applyFilter`, which updates the panel, passes
 * the filter to the quotes notifier and renders. Changes of the quotes, the view mode, money
 * visibility or the selection also end in `render`, which builds the rows anew from the current
 * state. What must outlive a rebuild, such as the selection, the chosen status tabs and the scroll
 * position, is therefore kept or carried over outside the rows.
 */
#include "presentation/features/quotes/quote_list/quotes_list_screen.h"
#include "presentation/common/feedback/bulk_delete_message.h"

#include "core/route_ids/workspace_route_ids.h"
#include "core/shortcuts/list_shortcuts_wrapper.h"
#include "core/tasks/run_for_owner.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "l10n/texts/quote_list_and_editor.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/payments/financial_visibility_provider.h"
#include "presentation/common/projects/board_views/project_routes_navigation.h"
#include "presentation/common/projects/project_selection_bar.h"
#include "presentation/common/session/signed_in_right.h"
#include "presentation/common/settings/related_settings_menu_button.h"
#include "presentation/common/settings/screen_view_preferences_provider.h"
#include "presentation/common/settings/user_clock.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/page/list_page_body.h"
#include "presentation/common/widgets/page/list_page_header.h"
#include "presentation/common/widgets/rows/labeled_icon_action.h"
#include "presentation/common/widgets/status/empty_state.h"
#include "presentation/common/widgets/tables/bulk_action_bar.h"
#include "presentation/common/widgets/tables/bulk_action_menu.h"
#include "presentation/common/widgets/tables/virtual_table.h"
#include "presentation/common/widgets/tables/virtual_table_body.h"
#include "presentation/features/quotes/quote_list/quote_actions_menu.h"
#include "presentation/features/quotes/quote_list/quote_bulk_delete.h"
#include "presentation/features/quotes/quote_list/quote_project_group_list.h"
#include "presentation/features/quotes/quote_list/quote_search_panel.h"
#include "presentation/features/quotes/quote_list/quotes_notifier.h"
#include "presentation/features/quotes/quote_list/quotes_table_view.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/buttons/chip.h"
#include "ui/buttons/icon_button.h"
#include "ui/inline_message.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

/// The scroll bar of the list as shown: the table's, or the cards' own.
QScrollBar *quotesListScrollBar(QWidget *list)
{
    // Searches the descendants, so it works on the whole page body that `buildList` returns. The
    // result is null when neither kind of list is inside.
    if (auto *table = list->findChild<VirtualTable *>())
        return table->body()->verticalScrollBar();
    if (auto *cards = list->findChild<QuoteProjectGroupList *>())
        return cards->verticalScrollBar();
    return nullptr;
}
const QString kEditQuotes = QStringLiteral("crm.edit_quotes");

ui::Chip *contextChip(const QString &icon, const QString &label)
{
    auto *chip = new ui::Chip(label, ui::Chip::Kind::Input);
    chip->setIconName(icon);
    // These chips only tell which client or project the list is for, so the Tab key passes them
    // by.
    chip->setFocusPolicy(Qt::NoFocus);
    return chip;
}

QStringList idsOf(const QList<Quote> &quotes)
{
    QStringList ids;
    for (const Quote &quote : quotes)
        ids.append(quote.id);
    return ids;
}

} // namespace

// Builds the page, renders it once in its loading state and leaves the first request to a timer.
// The notifier is not touched before that, and `_firstLoadRequested` tells `render` which side of
// it we are on.
QuotesListScreen::QuotesListScreen(state::Scope &scope, QuotesListContext context, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _context(std::move(context))
    , _area(new HolderArea(u"quotesList"_s))
{
    setObjectName(u"quotesListScreen"_s);
    const ui::Theme &theme = ui::theme();
    auto *page = new QWidget;
    // `buildHeader` also creates `_panel`, so it has to run before the panel is added below.
    QVBoxLayout *column = ui::column(page, 0, { buildHeader() });
    if (_context.clientName || _context.projectTitle)
        column->addWidget(buildContextChips());
    column->addWidget(_panel);
    _truncated = new ui::InlineMessage;
    _truncated->setObjectName(u"quotesTruncated"_s);
    _truncated->hide();
    column->addLayout(ui::row(
        nullptr, 0, { _truncated }, { theme.spacing.lg, theme.spacing.sm, theme.spacing.lg, 0 }));
    column->addWidget(_area, 1);

    // The wrapper holds the whole page, so its shortcuts cover the header as well as the list. The
    // search and filter shortcuts are left without a handler.
    auto *shortcuts = new ListShortcutsWrapper(page,
        { .onNewItem = [this] { createQuote(); },
            .onSearch = {},
            .onFilters = {},
            .onRefresh = [this] { reload(); } });
    ui::column(this, 0, { shortcuts });

    // Hiding money amounts reaches the open list.
    _moneyShown = state::watch(
        _scope, financialVisibilityProvider, this, [this](const auto &) { render(); });
    render();
    // A filter from an earlier visit is never carried over: the default one is sent once the
    // first frame is drawn, and the list follows the quotes state from then on.
    QTimer::singleShot(0, this, [this] {
        // Set before the filter is sent, so that a render from here on reads the quotes state and
        // no longer stops at the loading view. The timer is bound to this screen and does not fire
        // once it is destroyed.
        _firstLoadRequested = true;
        _scope.notifier(quotesProvider)->setFilters(_filter, _context.projectId);
        _quotes = state::watch(_scope, quotesProvider, this, [this](const auto &) { render(); });
        render();
    });
    // Nothing stored, the width of the window the page is shown in chooses.
    _modeWatch = watchListMode(_scope, this, ListViewScreen::quotes, [this](ListViewMode mode) {
        _mode = mode;
        render();
    });
}

QuotesListScreen::~QuotesListScreen() = default;

// Creates the header and the members that `renderHeader` later shows, hides or relabels, so it
// must be done before the first `render`.
QWidget *QuotesListScreen::buildHeader()
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    _header = new ListPageHeader(u"quotes"_s, texts::quotes(l10n));
    // The search is open from the start, its toggle first among the header's actions.
    _panel = new QuoteSearchPanel(l10n, *_header, [this] { return userToday(_scope); });
    connect(_panel, &QuoteSearchPanel::filterRequested, this, &QuotesListScreen::applyFilter);
    // Opened before `searchToggled` is connected: that slot renders, and `render` needs buttons
    // that are only created further down.
    _header->setSearchOpen(true);
    connect(_header, &ListPageHeader::searchToggled, this, &QuotesListScreen::searchToggled);

    _selectAll = new ui::Button(texts::selectAll(l10n), ui::Button::Variant::Text);
    _selectAll->setObjectName(u"quotesSelectAllAction"_s);
    connect(_selectAll, &ui::Button::clicked, this, [this] {
        // The ids are read at the click, so the button covers the quotes loaded now and not those
        // present when the header was built.
        const QStringList all = idsOf(loadedQuotes());
        if (_selection.coversShown(all))
            _selection.deselectAll();
        else
            _selection.selectAll(all);
        render();
    });
    _header->addSelectionWidget(_selectAll);
    auto *closeSelection = new ui::IconButton(u"close"_s);
    closeSelection->setObjectName(u"quotesCloseSelection"_s);
    closeSelection->setToolTip(texts::close(l10n));
    connect(closeSelection, &ui::IconButton::clicked, this, [this] {
        _selection.close();
        render();
    });
    _header->addSelectionWidget(closeSelection);

    // The view mode, the trash and the related settings make room for the open search.
    _viewMode = new ui::IconButton(u"grid_view"_s);
    _viewMode->setObjectName(u"quotesViewMode"_s);
    // Passes on the mode now shown but leaves `_mode` alone; the watch set up in the constructor
    // brings the new mode back and renders.
    connect(_viewMode, &ui::IconButton::clicked, this, [this] {
        _scope.notifier(screenViewPreferencesProvider)
            ->toggleListMode(ListViewScreen::quotes, _mode);
    });
    _header->addWidget(_viewMode);
    _trash = new LabeledIconAction(u"delete"_s, texts::viewTrash(l10n),
        [this] { pushLocation(this, locationOf(routeids::trash) + u"?tab=quotes"_s); });
    _trash->setObjectName(u"quotesViewTrash"_s);
    _header->addWidget(_trash);
    ui::IconButton *add = _header->addAction(u"add"_s, u"quotesAdd"_s, texts::newQuote(l10n));
    connect(add, &ui::IconButton::clicked, this, &QuotesListScreen::createQuote);
    // The menu hides itself from users who may open none of its settings; the holder follows the
    // header's state.
    _related = new QWidget;
    ui::row(_related, 0, { new RelatedSettingsMenuButton(_scope, RelatedSettingsScreen::quotes) });
    _header->addWidget(_related);
    // Versions are compared within one project, so the button exists only when the list was opened
    // for one. `_context` is not changed after construction, so the id is still there at the
    // click.
    if (_context.projectId) {
        auto *versions = new ui::IconButton(u"compare"_s);
        versions->setObjectName(u"quotesVersions"_s);
        versions->setToolTip(texts::quoteVersionsTitle(l10n));
        connect(versions, &ui::IconButton::clicked, this, [this] {
            pushLocation(this,
                locationOf(routeids::projectQuoteVersions, { { u"id", *_context.projectId } }));
        });
        _header->addWidget(versions);
    }
    return _header;
}

// At least one of the two names is set when this is called. The strip sits in a scroll area so
// that long names scroll sideways instead of widening the page.
QWidget *QuotesListScreen::buildContextChips()
{
    const ui::Theme &theme = ui::theme();
    auto *strip = new QWidget;
    QHBoxLayout *row
        = ui::row(strip, theme.spacing.sm, {}, { theme.spacing.lg, 0, theme.spacing.lg, 0 });
    if (_context.clientName)
        row->addWidget(contextChip(u"person"_s, *_context.clientName));
    if (_context.projectTitle)
        row->addWidget(contextChip(u"folder"_s, *_context.projectTitle));
    row->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"quotesContextChips"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(strip);
    // With the vertical scroll bar off, the height has to hold the whole row of chips; the 4
    // pixels are spare room.
    scroll->setFixedHeight(strip->sizeHint().height() + 4);
    return scroll;
}

bool QuotesListScreen::mayEditQuotes() const
{
    return signedInMay(_scope, kEditQuotes);
}

// Gives an empty list while the state holds no value, so callers need no check of their own.
QList<Quote> QuotesListScreen::loadedQuotes() const
{
    return _scope.read(quotesProvider).valueOr({});
}

// Every change of the filter on this screen ends here. `_filter` is replaced first because the
// panel, the notifier and `render` are all fed from it, and a render started by the notifier must
// already see the new one.
void QuotesListScreen::applyFilter(QuotesFilter filter)
{
    _filter = std::move(filter);
    _panel->setFilter(_filter);
    _scope.notifier(quotesProvider)->setFilters(_filter, _context.projectId);
    render();
}

// `setFilter` never touches the panel's text fields, so they are emptied separately; otherwise old
// text would stay beside a list that no longer uses it.
void QuotesListScreen::clearFilters()
{
    _panel->clearInputs();
    applyFilter(QuotesFilter {});
}

// Does not render by itself: the watch on the quotes state does so when the state changes.
void QuotesListScreen::reload()
{
    // The refresh of the failed list's retry and of a refused delete.
    _scope.invalidate(quotesProvider);
}

void QuotesListScreen::searchToggled(bool open)
{
    if (!open) {
        _panel->clearInputs();
        if (_filter.search) {
            QuotesFilter next = _filter;
            next.search.reset();
            applyFilter(next);
            // `applyFilter` has already rendered, so going on would build the list a second time.
            return;
        }
    }
    render();
}

// The label offers to deselect once all are selected. The view mode, trash and settings buttons
// show only when the header is neither selecting nor searching.
void QuotesListScreen::renderHeader(bool loadedAll)
{
    const AppLocalizations l10n = pageTexts(this);
    const bool selecting = _selection.selectionMode;
    _header->setSelecting(selecting);
    if (selecting)
        _selectAll->setText(loadedAll ? texts::deselectAll(l10n) : texts::selectAll(l10n));
    const bool plain = !selecting && !_header->searchOpen();
    _viewMode->setVisible(plain);
    _trash->setVisible(plain);
    _related->setVisible(plain);
    ListPageHeader::showViewMode(
        _viewMode, _mode == ListViewMode::table, texts::gridView(l10n), texts::tableView(l10n));
}

// Only conditions count, not the sort: an empty list with just a changed sort still offers to
// create the first quote, while one with a status set offers to clear the filters.
EmptyStateOptions QuotesListScreen::emptyOptions()
{
    const AppLocalizations l10n = pageTexts(this);
    EmptyStateOptions options { .icon = u"receipt_long"_s, .title = texts::noQuotesYet(l10n) };
    if (_filter.hasFilters()) {
        options.message = texts::tryAdjustingFiltersShort(l10n);
        options.actionLabel = texts::clearFilters(l10n);
        options.actionIcon = u"clear_all"_s;
        options.onAction = [this] { clearFilters(); };
    } else {
        options.message = texts::createYourFirstQuote(l10n);
        options.actionLabel = texts::newQuote(l10n);
        options.onAction = [this] { createQuote(); };
        options.secondaryActionLabel = texts::quickEstimate(l10n);
        options.onSecondaryAction
            = [this] { pushLocation(this, locationOf(routeids::catalogQuote) + u"?quick=1"_s); };
    }
    return options;
}

// Redraws everything from the current state and can be called at any time after the widgets are
// built. Before the first request it stops at the loading view; during a reload it rebuilds from
// the quotes held; otherwise the area gets the state itself and chooses what to show.
void QuotesListScreen::render()
{
    const AppLocalizations l10n = pageTexts(this);
    const state::AsyncValue<QList<Quote>> state = _scope.read(quotesProvider);
    const QList<Quote> quotes = state.valueOr({});
    // Compares counts: 3 selected ids with 3 loaded quotes read as all selected. The result
    // matters only in selection mode.
    renderHeader(_selection.ids.size() == quotes.size());
    const bool loaded = _firstLoadRequested && state.hasValue() && !state.hasError();
    // The search panel is hidden only when there is nothing to search. With a condition set it
    // stays, since the user needs it to loosen the filter that emptied the list.
    const bool emptyUnfiltered = loaded && quotes.isEmpty() && !_filter.hasFilters();
    _panel->setVisible(!emptyUnfiltered);
    const std::optional<int> truncatedAt
        = _firstLoadRequested ? _scope.notifier(quotesProvider)->truncatedAt() : std::nullopt;
    // The warning waits for a loaded list, so it does not stand above a loading or failed one.
    _truncated->setVisible(loaded && truncatedAt.has_value());
    if (truncatedAt)
        _truncated->showMessage(
            ui::InlineMessage::Kind::Warning, texts::quotesListTruncated(l10n, *truncatedAt));

    // What the state holds before the first request may be an earlier visit's filter.
    if (!_firstLoadRequested) {
        _area->showLoading();
        return;
    }
    // A reload keeps the list shown, yet a change of the view mode or of the selection shows
    // on the quotes held at once.
    if (loaded && state.isLoading() && _area->content() && !quotes.isEmpty()) {
        // An empty list does not come this way; it goes on to `show`, which is given the test for
        // emptiness.
        _area->showContent(buildList(quotes));
        return;
    }
    // Set anew each time, because its message and actions depend on the filter in force.
    _area->setEmpty(emptyOptions());
    _area->show<QList<Quote>>(
        state, [this] { reload(); }, [](const QList<Quote> &shown) { return shown.isEmpty(); },
        [this](const QList<Quote> &shown) { return buildList(shown); });
}

// Builds the rows for the current view mode and carries the scroll position over from the list
// being replaced. It must run while the old content is still in the area, as the position is read
// from there.
QWidget *QuotesListScreen::buildList(const QList<Quote> &quotes)
{
    int scrolled = 0;
    if (QWidget *shown = _area->content()) {
        if (QScrollBar *bar = quotesListScrollBar(shown))
            scrolled = bar->value();
    }
    auto *body = new ListPageBody(u"quotes"_s);
    const bool table = _mode == ListViewMode::table;
    // The builders refer to the caller's list without copying it, so they can only be used while
    // that list lives. The bulk bar belongs to the table in selection mode; cards never get one.
    body->show(table ? RowsShownAs::table : RowsShownAs::cards,
        { .cards = [this, &quotes] { return buildCards(quotes); },
            .table = [this, &quotes] { return buildTable(quotes); } },
        table && _selection.selectionMode ? buildBulkBar() : nullptr);
    // The new rows take the place scrolled to once laid out; a list at its top needs nothing,
    // and a scroll made before then stays.
    if (scrolled > 0) {
        QTimer::singleShot(0, this, [list = QPointer<QWidget>(body), scrolled] {
            // Another render may have replaced this body before the timer fires; the pointer is
            // then null and the position is dropped.
            if (!list)
                return;
            if (QScrollBar *bar = quotesListScrollBar(list))
                bar->setValue(scrolled);
        });
    }
    return body;
}

// `_groupStatus` remembers the status chosen for each project by its id, so the choice survives
// the rebuild that follows a tap. A project without an entry has none chosen.
QWidget *QuotesListScreen::buildCards(const QList<Quote> &quotes)
{
    auto *list = new QuoteProjectGroupList(
        pageTexts(this), quotes, _groupStatus, quoteListFormats(_scope));
    connect(list, &QuoteProjectGroupList::statusChosen, this,
        [this](const QString &projectId, const std::optional<QString> &chosen) {
            if (chosen)
                _groupStatus.insert(projectId, *chosen);
            else
                _groupStatus.remove(projectId);
            render();
        });
    connect(list, &QuoteProjectGroupList::quoteOpened, this, &QuotesListScreen::openQuote);
    connect(list, &QuoteProjectGroupList::quoteMenuRequested, this, &QuotesListScreen::showMenu);
    // The keyboard's way to what a touch screen's swipe does: the same question, then the delete.
    connect(list, &QuoteProjectGroupList::quoteDeleteRequested, this, [this](const Quote &quote) {
        // The right is checked when the request arrives, since the list sends it whether or not
        // the user may delete.
        if (!mayEditQuotes())
            return;
        QuoteMenuActions actions;
        // Only this action is filled in, as "delete" is the one passed to the handler below.
        actions.remove = [this, quote] { deleteQuote(quote); };
        handleQuoteAction(this, _scope, u"delete"_s, quote, actions);
    });
    return list;
}

// Adds a selection bar above the table while selecting. The ids and quotes are copied into the
// handlers, so "select all" means the rows this table was built with, even if the loaded list has
// changed since.
QWidget *QuotesListScreen::buildTable(const QList<Quote> &quotes)
{
    auto *page = new QWidget;
    QVBoxLayout *column = ui::column(page, 0);
    const QStringList shown = idsOf(quotes);
    if (_selection.selectionMode) {
        auto *bar = new ProjectSelectionBar;
        bar->setObjectName(u"quotesSelectionBar"_s);
        // The count comes from the whole selection, while the second value tells whether the rows
        // shown here are all covered by it.
        bar->setSelection(int(_selection.ids.size()), _selection.coversShown(shown));
        connect(bar, &ProjectSelectionBar::selectAllPressed, this, [this, shown] {
            _selection.selectAll(shown);
            render();
        });
        connect(bar, &ProjectSelectionBar::deselectAllPressed, this, [this] {
            _selection.deselectAll();
            render();
        });
        connect(bar, &ProjectSelectionBar::closePressed, this, [this] {
            _selection.close();
            render();
        });
        column->addWidget(bar);
    }
    auto *table = new QuotesTableView(quotes, _selection.ids, quoteListFormats(_scope));
    connect(table, &QuotesTableView::quoteOpened, this, &QuotesListScreen::openQuote);
    connect(table, &QuotesTableView::quoteMenuRequested, this, &QuotesListScreen::showMenu);
    connect(table, &QuotesTableView::checkChanged, this, [this](const QString &id, bool checked) {
        _selection.setChecked(id, checked);
        // The table is given the selected ids when it is built, so the change reaches it through a
        // new one.
        render();
    });
    connect(table, &QuotesTableView::allChecked, this,
        [this, quotes](bool checked) { setAllChecked(quotes, checked); });
    column->addWidget(table, 1);
    return page;
}

// The bar is made anew on each render, which keeps its count current. The menu's value "delete" is
// the one that `bulkAction` accepts.
QWidget *QuotesListScreen::buildBulkBar()
{
    const AppLocalizations l10n = pageTexts(this);
    auto *menu = new BulkActionMenu(texts::bulkActions(l10n),
        { { u"delete"_s, texts::deleteSelected(l10n), u"delete"_s, true } },
        [this](const QString &value) { bulkAction(value); });
    menu->setObjectName(u"quotesBulkMenu"_s);
    auto *bar = new BulkActionBar(texts::itemsSelected(l10n, int(_selection.ids.size())), { menu });
    bar->setObjectName(u"quotesBulkBar"_s);
    return bar;
}

// Touches only quotes whose state differs: with b of a, b and c selected, checking all sets a and
// c and skips b. Unchecking all also leaves selection mode, which is switched off here directly.
void QuotesListScreen::setAllChecked(const QList<Quote> &quotes, bool checked)
{
    for (const Quote &quote : quotes) {
        if (checked != _selection.contains(quote.id))
            _selection.setChecked(quote.id, checked);
    }
    if (!checked)
        _selection.selectionMode = false;
    render();
}

void QuotesListScreen::openQuote(const Quote &quote)
{
    pushLocation(this, locationOf(routeids::quoteDetail, { { u"id", quote.id } }));
}

// From a project's list the new quote starts with that project; otherwise the form opens without
// one.
void QuotesListScreen::createQuote()
{
    QString location = locationOf(routeids::quoteCreate);
    if (_context.projectId)
        location += u"?projectId="_s + *_context.projectId;
    pushLocation(this, location);
}

void QuotesListScreen::showMenu(const Quote &quote, const QPoint &globalPosition)
{
    QuoteMenuActions actions;
    actions.open = [this, quote] { openQuote(quote); };
    // Without the right to edit, the delete action stays empty. The quote is copied into both
    // actions, because the list may be rebuilt while the menu is open.
    if (mayEditQuotes())
        actions.remove = [this, quote] { deleteQuote(quote); };
    showQuoteMenu(this, _scope, globalPosition, quote, actions);
}

// The task holds the notifier and the quote's id instead of the screen, so the delete itself does
// not depend on the page staying open.
void QuotesListScreen::deleteQuote(const Quote &quote)
{
    const auto quotes = _scope.notifier(quotesProvider);
    QPointer self(this);
    runAction(this,
        [quotes, id = quote.id]() -> QCoro::Task<void> { co_await quotes->deleteQuote(id); },
        { .done
            = [self] { SnackBarHelper::showSuccess(self, texts::quoteDeleted(pageTexts(self))); },
            .failed =
                [self](const std::exception_ptr &) {
                    // Kept: a refused delete announces no change, yet the list must show the
                    // backend again.
                    self->reload();
                } });
}

// Asks first, then deletes, then closes the selection and reports. The screen may be closed during
// either wait, so `self` is tested after each one before any member is used again.
void QuotesListScreen::bulkAction(const QString &value)
{
    if (value != u"delete"_s)
        return;
    QPointer<QWidget> self(this);
    // The ids are copied at the start, so the number in the question and the quotes deleted stay
    // the same even if the selection changes meanwhile.
    runForOwner(this, [this, self, ids = _selection.ids]() -> QCoro::Task<> {
        auto asking = confirmBulkDelete(this, int(ids.size()), BulkDeleteKind::archive);
        if (!co_await std::move(asking) || !self)
            co_return;
        auto run = deleteQuotesInBulk(_scope, self, ids);
        const std::optional<BulkDeleteResult> result = co_await std::move(run);
        // Without a result it stops here and the selection stays as it was.
        if (!self || !result)
            co_return;
        // Closed before the reload, so that the list is rebuilt without marks on quotes that may
        // be gone.
        _selection.close();
        // Kept: refused deletes announce no change, yet the list must show the backend again.
        reload();
        showBulkDeleteMessage(this, quoteBulkDeleteMessage(*result, pageTexts(this)));
    });
}
