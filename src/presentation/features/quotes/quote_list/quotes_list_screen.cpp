#include "presentation/features/quotes/quote_list/quotes_list_screen.h"

#include "core/errors/error_messages.h"
#include "core/route_ids/placeholder_route_ids.h"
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
#include "presentation/common/projects/board_views/project_routes_navigation.h"
#include "presentation/common/projects/project_selection_bar.h"
#include "presentation/common/session/signed_in_right.h"
#include "presentation/common/settings/related_settings_menu_button.h"
#include "presentation/common/settings/screen_view_preferences_provider.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/labeled_icon_action.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/common/widgets/status/empty_state.h"
#include "presentation/common/widgets/status/error_state.h"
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
#include "ui/button.h"
#include "ui/chip.h"
#include "ui/icon_button.h"
#include "ui/inline_message.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kQuotesLoaderSize = 40;

/// The scroll bar of the list as shown: the table's, or the cards' own.
QScrollBar *quotesListScrollBar(QWidget *list)
{
    if (auto *table = list->findChild<VirtualTable *>())
        return table->body()->verticalScrollBar();
    if (auto *cards = qobject_cast<QScrollArea *>(list))
        return cards->verticalScrollBar();
    return nullptr;
}
const QString kEditQuotes = QStringLiteral("crm.edit_quotes");

ui::Chip *contextChip(const QString &icon, const QString &label)
{
    auto *chip = new ui::Chip(label, ui::Chip::Kind::Input);
    chip->setIconName(icon);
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

QuotesListScreen::QuotesListScreen(state::Scope &scope, QuotesListContext context, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _context(std::move(context))
{
    setObjectName(u"quotesListScreen"_s);
    const AppLocalizations l10n = pageTexts(parent);
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(buildHeader());
    if (_context.clientName || _context.projectTitle)
        column->addWidget(buildContextChips());
    _panel = new QuoteSearchPanel(l10n);
    connect(_panel, &QuoteSearchPanel::filterRequested, this, &QuotesListScreen::applyFilter);
    column->addWidget(_panel);
    _truncated = new ui::InlineMessage;
    _truncated->setObjectName(u"quotesTruncated"_s);
    _truncated->hide();
    auto *notice = new QHBoxLayout;
    notice->setContentsMargins(16, 8, 16, 0);
    notice->addWidget(_truncated);
    column->addLayout(notice);

    _content = new QStackedLayout;
    _loader = new AppLoader(kQuotesLoaderSize);
    _error = new ErrorState({});
    _error->setObjectName(u"quotesListError"_s);
    _content->addWidget(_loader);
    _content->addWidget(_error);
    _content->addWidget(buildEmpty());
    _listPage = new QWidget;
    _listLayout = new QVBoxLayout(_listPage);
    _listLayout->setContentsMargins(0, 0, 0, 0);
    _listLayout->setSpacing(0);
    _content->addWidget(_listPage);
    column->addLayout(_content, 1);

    auto *shortcuts = new ListShortcutsWrapper(page,
        { .onNewItem = [this] { createQuote(); },
            .onSearch = {},
            .onFilters = {},
            .onRefresh = [this] { reload(); } });
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(shortcuts);

    _modeWatch = watchListMode(scope, this, ListViewScreen::quotes, [this](ListViewMode mode) {
        _mode = mode;
        render();
    });
    render();
    // A filter from an earlier visit is never carried over: the default one is sent once the
    // first frame is drawn, and the list follows the quotes state from then on.
    QTimer::singleShot(0, this, [this] {
        _firstLoadRequested = true;
        _scope.notifier(quotesProvider)->setFilters(_filter, _context.projectId);
        _quotes = state::watch(_scope, quotesProvider, this, [this](const auto &) { render(); });
        render();
    });
}

QuotesListScreen::~QuotesListScreen() = default;

QWidget *QuotesListScreen::buildHeader()
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    auto *header = new QWidget;
    header->setObjectName(u"quotesHeader"_s);
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(16, 8, 8, 8);
    _title = new QLabel(texts::quotes(l10n));
    _title->setFont(ui::theme().font(ui::theme().text.titleLarge));
    row->addWidget(_title, 1);

    _selectAll = new ui::Button(texts::selectAll(l10n), ui::Button::Variant::Text);
    _selectAll->setObjectName(u"quotesSelectAllAction"_s);
    connect(_selectAll, &ui::Button::clicked, this, [this] {
        const QStringList all = idsOf(loadedQuotes());
        if (_selection.coversShown(all))
            _selection.deselectAll();
        else
            _selection.selectAll(all);
        render();
    });
    _closeSelection = new ui::IconButton(u"close"_s);
    _closeSelection->setObjectName(u"quotesCloseSelection"_s);
    _closeSelection->setToolTip(texts::close(l10n));
    connect(_closeSelection, &ui::IconButton::clicked, this, [this] {
        _selection.close();
        render();
    });
    _searchOff = new ui::IconButton(u"search_off"_s);
    _searchOff->setObjectName(u"quotesSearchOff"_s);
    _searchOff->setToolTip(texts::search(l10n));
    connect(_searchOff, &ui::IconButton::clicked, this, [this] { showSearchPanel(false); });
    _searchOn = new ui::IconButton(u"search"_s);
    _searchOn->setObjectName(u"quotesSearchOn"_s);
    _searchOn->setToolTip(texts::search(l10n));
    connect(_searchOn, &ui::IconButton::clicked, this, [this] { showSearchPanel(true); });
    _viewMode = new ui::IconButton(u"grid_view"_s);
    _viewMode->setObjectName(u"quotesViewMode"_s);
    connect(_viewMode, &ui::IconButton::clicked, this, [this] {
        _scope.notifier(screenViewPreferencesProvider)
            ->toggleListMode(ListViewScreen::quotes, _mode);
    });
    _trash = new LabeledIconAction(u"delete"_s, texts::viewTrash(l10n),
        [this] { pushLocation(this, locationOf(routeids::trash) + u"?tab=quotes"_s); });
    _trash->setObjectName(u"quotesViewTrash"_s);
    _add = new ui::IconButton(u"add"_s);
    _add->setObjectName(u"quotesAdd"_s);
    _add->setToolTip(texts::newQuote(l10n));
    connect(_add, &ui::IconButton::clicked, this, &QuotesListScreen::createQuote);
    // The menu hides itself from users who may open none of its settings; the holder follows the
    // header's state.
    _related = new QWidget;
    auto *relatedRow = new QHBoxLayout(_related);
    relatedRow->setContentsMargins(0, 0, 0, 0);
    relatedRow->addWidget(new RelatedSettingsMenuButton(_scope, RelatedSettingsScreen::quotes));
    for (QWidget *action : QList<QWidget *> { _selectAll, _closeSelection, _searchOff, _searchOn,
             _viewMode, _trash, _add, _related })
        row->addWidget(action);
    if (_context.projectId) {
        auto *versions = new ui::IconButton(u"compare"_s);
        versions->setObjectName(u"quotesVersions"_s);
        versions->setToolTip(texts::quoteVersionsTitle(l10n));
        connect(versions, &ui::IconButton::clicked, this, [this] {
            pushLocation(this,
                locationOf(routeids::projectQuoteVersions, { { u"id", *_context.projectId } }));
        });
        row->addWidget(versions);
    }
    return header;
}

QWidget *QuotesListScreen::buildContextChips()
{
    auto *strip = new QWidget;
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(16, 0, 16, 0);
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
    scroll->setFixedHeight(strip->sizeHint().height() + 4);
    return scroll;
}

QWidget *QuotesListScreen::buildEmpty()
{
    _emptyPage = new QWidget;
    _emptyPage->setObjectName(u"quotesListEmpty"_s);
    _emptyLayout = new QVBoxLayout(_emptyPage);
    _emptyLayout->setContentsMargins(0, 0, 0, 0);
    return _emptyPage;
}

bool QuotesListScreen::mayEditQuotes() const
{
    return signedInMay(_scope, kEditQuotes);
}

QList<Quote> QuotesListScreen::loadedQuotes() const
{
    return _scope.read(quotesProvider).valueOr({});
}

void QuotesListScreen::applyFilter(QuotesFilter filter)
{
    _filter = std::move(filter);
    _panel->setFilter(_filter);
    _scope.notifier(quotesProvider)->setFilters(_filter, _context.projectId);
    render();
}

void QuotesListScreen::clearFilters()
{
    _panel->clearInputs();
    applyFilter(QuotesFilter {});
}

void QuotesListScreen::reload()
{
    // The refresh of the failed list's retry and of a refused delete.
    _scope.invalidate(quotesProvider);
}

void QuotesListScreen::showSearchPanel(bool shown)
{
    _panelShown = shown;
    if (!shown && _filter.search) {
        _panel->clearInputs();
        QuotesFilter next = _filter;
        next.search.reset();
        applyFilter(next);
        return;
    }
    if (!shown)
        _panel->clearInputs();
    render();
}

void QuotesListScreen::renderHeader(bool loadedAll)
{
    const AppLocalizations l10n = pageTexts(this);
    const bool selecting = _selection.selectionMode;
    _selectAll->setVisible(selecting);
    _closeSelection->setVisible(selecting);
    if (selecting)
        _selectAll->setText(loadedAll ? texts::deselectAll(l10n) : texts::selectAll(l10n));
    _searchOff->setVisible(!selecting && _panelShown);
    _add->setVisible(!selecting);
    const bool plain = !selecting && !_panelShown;
    _searchOn->setVisible(plain);
    _viewMode->setVisible(plain);
    _trash->setVisible(plain);
    _related->setVisible(plain);
    const bool table = _mode == ListViewMode::table;
    _viewMode->setIconName(table ? u"grid_view"_s : u"table_rows"_s);
    _viewMode->setToolTip(table ? texts::gridView(l10n) : texts::tableView(l10n));
}

void QuotesListScreen::render()
{
    const AppLocalizations l10n = pageTexts(this);
    const state::AsyncValue<QList<Quote>> state = _scope.read(quotesProvider);
    const QList<Quote> quotes = state.valueOr({});
    renderHeader(_selection.ids.size() == quotes.size());
    const bool loaded = _firstLoadRequested && state.hasValue() && !state.hasError();
    const bool emptyUnfiltered = loaded && quotes.isEmpty() && !_filter.hasFilters();
    _panel->setVisible(_panelShown && !emptyUnfiltered);
    const std::optional<int> truncatedAt
        = _firstLoadRequested ? _scope.notifier(quotesProvider)->truncatedAt() : std::nullopt;
    _truncated->setVisible(loaded && truncatedAt.has_value());
    if (truncatedAt)
        _truncated->showMessage(
            ui::InlineMessage::Kind::Warning, texts::quotesListTruncated(l10n, *truncatedAt));

    if (_firstLoadRequested && state.hasError()) {
        _error->setOptions(
            { .message = friendlyErrorMessage(state.error()), .onRetry = [this] { reload(); } });
        _content->setCurrentWidget(_error);
        return;
    }
    if (!loaded) {
        _content->setCurrentWidget(_loader);
        return;
    }
    if (quotes.isEmpty()) {
        while (QLayoutItem *item = _emptyLayout->takeAt(0)) {
            item->widget()->deleteLater();
            delete item;
        }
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
            options.onSecondaryAction = [this] {
                pushLocation(this, locationOf(routeids::catalogQuote) + u"?quick=1"_s);
            };
        }
        _emptyLayout->addWidget(new EmptyState(std::move(options)));
        _content->setCurrentWidget(_emptyPage);
        return;
    }
    renderList(quotes);
    _content->setCurrentWidget(_listPage);
}

void QuotesListScreen::renderList(const QList<Quote> &quotes)
{
    int scrolled = 0;
    if (_list) {
        if (QScrollBar *bar = quotesListScrollBar(_list))
            scrolled = bar->value();
        _listLayout->removeWidget(_list);
        // A click on the list may be what asked for this render: the old list goes afterwards.
        _list->hide();
        _list->deleteLater();
    }
    _list = _mode == ListViewMode::table ? buildTable(quotes) : buildCards(quotes);
    _listLayout->addWidget(_list);
    QPointer<QWidget> list(_list);
    QTimer::singleShot(0, this, [list, scrolled] {
        if (!list)
            return;
        if (QScrollBar *bar = quotesListScrollBar(list))
            bar->setValue(scrolled);
    });
}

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
        if (!mayEditQuotes())
            return;
        QuoteMenuActions actions;
        actions.remove = [this, quote] { deleteQuote(quote); };
        handleQuoteAction(this, _scope, u"delete"_s, quote, actions);
    });
    return list;
}

QWidget *QuotesListScreen::buildTable(const QList<Quote> &quotes)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    const QStringList shown = idsOf(quotes);
    if (_selection.selectionMode) {
        auto *bar = new ProjectSelectionBar;
        bar->setObjectName(u"quotesSelectionBar"_s);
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
        render();
    });
    connect(table, &QuotesTableView::allChecked, this,
        [this, quotes](bool checked) { setAllChecked(quotes, checked); });
    column->addWidget(table, 1);
    if (_selection.selectionMode) {
        auto *menu = new BulkActionMenu(texts::bulkActions(l10n),
            { { u"delete"_s, texts::deleteSelected(l10n), u"delete"_s, true } },
            [this](const QString &value) { bulkAction(value); });
        menu->setObjectName(u"quotesBulkMenu"_s);
        auto *bar
            = new BulkActionBar(texts::itemsSelected(l10n, int(_selection.ids.size())), { menu });
        bar->setObjectName(u"quotesBulkBar"_s);
        column->addWidget(bar);
    }
    return page;
}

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
    if (mayEditQuotes())
        actions.remove = [this, quote] { deleteQuote(quote); };
    showQuoteMenu(this, _scope, globalPosition, quote, actions);
}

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

void QuotesListScreen::bulkAction(const QString &value)
{
    if (value != u"delete"_s)
        return;
    const AppLocalizations l10n = pageTexts(this);
    const int count = int(_selection.ids.size());
    const std::optional<bool> confirmed = ConfirmationDialog::showSoftDelete(
        this, texts::deleteSelected(l10n), texts::confirmBatchDelete(l10n, count));
    if (confirmed != true)
        return;
    QPointer<QWidget> self(this);
    runForOwner(this, [this, self, ids = _selection.ids]() -> QCoro::Task<> {
        auto run = deleteQuotesInBulk(_scope, self, ids);
        const std::optional<BulkDeleteResult> result = co_await std::move(run);
        if (!self || !result)
            co_return;
        _selection.close();
        // Kept: refused deletes announce no change, yet the list must show the backend again.
        reload();
        showBulkDeleteMessage(this, quoteBulkDeleteMessage(*result, pageTexts(this)));
    });
}
