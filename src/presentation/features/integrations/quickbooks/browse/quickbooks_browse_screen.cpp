/*
 * Shows one page of QuickBooks records at a time, chosen by tab, filter, search text and page
 * number. A change to any of these ends in `loadData`, which takes the page from the cache or
 * reads it, and then calls `render` for the chips, the page count, the pager and the content. The
 * state flags and the cached result decide together what the content area shows. Cards send their
 * clicks back as row indexes, which become records again before a flow starts. After a write that
 * changes the rows, `reloadPages` empties the cache and reads the current page again.
 */
#include "presentation/features/integrations/quickbooks/browse/quickbooks_browse_screen.h"

#include "core/navigation/pop_or_go.h"
#include "core/route_ids/route_id.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/pipeline_contract_dashboard_quickbooks_texts.h"
#include "l10n/texts/quickbooks_accounting.h"
#include "presentation/common/payments/financial_visibility_provider.h"
#include "presentation/common/quickbooks/state/quickbooks_not_connected_error.h"
#include "presentation/common/quickbooks/views/quickbooks_not_connected_view.h"
#include "presentation/common/widgets/fields/search_field.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/page/filter_chips.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/page/list_page_header.h"
#include "presentation/common/widgets/tables/tabbed_list_card.h"
#include "presentation/features/integrations/quickbooks/browse/browse_page_reader_provider.h"
#include "presentation/features/integrations/quickbooks/browse/browse_pager_bar.h"
#include "presentation/features/integrations/quickbooks/browse/browse_tabs.h"
#include "presentation/features/integrations/quickbooks/browse/cards/browse_data_list.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/icon_button.h"
#include "ui/navigation/tab_bar.h"
#include "ui/theme.h"

#include <QLabel>
#include <QPointer>
#include <QScrollArea>

using namespace Qt::StringLiterals;

namespace {

constexpr int kFilterStripHeight = 36;
constexpr int kReadOnlyIconSize = 16;

// Wraps the tabs in a scroll area without bars. The tabs must already be added, because width and
// height are measured once, here.
QWidget *browseTabStrip(ui::TabBar *tabs)
{
    // Six labelled tabs need more than a narrow window gives: the strip then moves sideways.
    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"quickBooksBrowseTabStrip"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Moved by the wheel and by the tab chosen, so that no bar stands under the tabs.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    // The card's own surface and border show through, as under a bare tab bar.
    scroll->setAttribute(Qt::WA_TranslucentBackground);
    scroll->viewport()->setAutoFillBackground(false);
    // A resizable scroll area fits its widget to the viewport; this minimum stops it from
    // squeezing the tabs, so they overflow and can be scrolled, while a wide window still
    // stretches them.
    tabs->setMinimumWidth(tabs->sizeHint().width());
    scroll->setWidget(tabs);
    // After `setWidget`, which makes the tabs fill their background over the card's corners.
    tabs->setAutoFillBackground(false);
    scroll->setFixedHeight(tabs->sizeHint().height());
    QObject::connect(tabs, &ui::TabBar::currentChanged, scroll, [scroll, tabs](int index) {
        // Centre plus half the width as margin brings the whole tab into view: for one starting at
        // x 300 and 120 wide, the centre is 359 and the margin 60, which covers 299 to 419.
        const QRect tab = tabs->itemRect(index);
        scroll->ensureVisible(tab.center().x(), tab.center().y(), tab.width() / 2, 0);
    });
    return scroll;
}

} // namespace

QuickBooksBrowseScreen::QuickBooksBrowseScreen(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _tabs(new ui::TabBar)
    , _filterChips(new FilterChips(u"quickBooksBrowse"_s))
    , _filterStrip(new QWidget)
    , _pageOfPages(new QLabel)
    , _content(new HolderArea(u"quickBooksBrowse"_s))
    , _pagerSlot(new QWidget)
{
    setObjectName(u"quickBooksBrowseScreen"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();

    auto *header = new ListPageHeader(u"quickBooksBrowse"_s, texts::browseQuickbooksData(l10n));
    header->layout()->setContentsMargins({});
    auto *back = new ui::IconButton(u"arrow_back"_s);
    back->setObjectName(u"quickBooksBrowseBack"_s);
    back->setToolTip(texts::back(l10n));
    header->setLeading(back);
    connect(back, &ui::IconButton::clicked, this,
        [this] { popOrGo(this, locationOf(routeids::quickbooks)); });

    _tabs->setObjectName(u"quickBooksBrowseTabs"_s);
    // Added in the order of `browsetabs::tabs()`, since `currentEntity` uses the tab's index to
    // look up that same list.
    for (const browsetabs::BrowseTab &tab : browsetabs::tabs())
        _tabs->addTab(browsetabs::tabLabel(l10n, tab.key), tab.icon);

    // The hint names customers until a tab change replaces it in `onTabChanged`.
    _search
        = new SearchField(texts::searchTabHint(l10n, browsetabs::tabLabel(l10n, u"customers"_s)));
    _search->setObjectName(u"quickBooksBrowseSearch"_s);
    connect(_search, &SearchField::returnPressed, this, &QuickBooksBrowseScreen::onSearch);
    // After the field's own handler has emptied it.
    connect(_search, &SearchField::suffixIconClicked, this, &QuickBooksBrowseScreen::clearSearch);
    auto *searchButton = new ui::IconButton(u"search"_s, ui::IconButton::Variant::Filled);
    searchButton->setObjectName(u"quickBooksBrowseSearchButton"_s);
    searchButton->setToolTip(texts::search(l10n));
    connect(searchButton, &ui::IconButton::clicked, this, &QuickBooksBrowseScreen::onSearch);
    auto *searchRow = new QWidget;
    ui::row(searchRow, theme.spacing.sm, { _search, searchButton })->setStretchFactor(_search, 1);

    ui::column(_filterStrip, 0, { _filterChips });
    _filterStrip->setMinimumHeight(kFilterStripHeight);

    auto *readOnly = styledLabel(texts::readOnlyPreview(l10n), theme.text.bodySmall);
    keepMutedText(readOnly);
    _pageOfPages->setObjectName(u"quickBooksBrowsePageOfPages"_s);
    _pageOfPages->setFont(theme.font(theme.text.bodySmall.withWeight(700)));
    auto *info = new QWidget;
    auto *infoRow = ui::row(info, theme.spacing.xs,
        { IconView::themed(u"visibility"_s, kReadOnlyIconSize,
              [] { return ui::theme().colors.onSurfaceVariant; }),
            readOnly });
    infoRow->addStretch(1);
    infoRow->addWidget(_pageOfPages);

    // The slot starts empty but needs its layout now: `render` adds the pager through
    // `_pagerSlot->layout()`.
    ui::column(_pagerSlot, 0, {});
    auto *body = new QWidget;
    ui::column(body, theme.spacing.sm, { searchRow, _filterStrip, info, _content, _pagerSlot },
        QMargins(theme.spacing.md, theme.spacing.sm, theme.spacing.md, theme.spacing.sm))
        ->setStretchFactor(_content, 1);

    auto *card = new TabbedListCard(browseTabStrip(_tabs), body);
    ui::column(this, theme.spacing.sm, { header, card }, theme.spacing.page)
        ->setStretchFactor(card, 1);

    // Connected after the tabs are filled and the search field exists, because `onTabChanged` uses
    // that field and starts a load.
    connect(_tabs, &ui::TabBar::currentChanged, this, &QuickBooksBrowseScreen::onTabChanged);
    // Whether amounts are shown affects only how rows are drawn, so a change rebuilds the content
    // from the cached result without a new read.
    _visibility = state::watch(
        scope, financialVisibilityProvider, this, [this](const auto &) { showContent(); });
    loadData();
}

// The clamp turns an index of -1, meaning no current tab, into the first tab. It needs at least
// one tab, or its upper bound would fall below 0.
QString QuickBooksBrowseScreen::currentEntity() const
{
    const auto &tabs = browsetabs::tabs();
    const int index = std::clamp(_tabs->currentIndex(), 0, static_cast<int>(tabs.size()) - 1);
    return tabs.at(index).key;
}

std::optional<QString> QuickBooksBrowseScreen::currentFilter() const
{
    // A tab whose filter was never chosen gives nullopt, the value a missing key yields.
    return _filters.value(currentEntity());
}

// The single place where the screen's state becomes a query. Cache lookups and reads both go
// through it, so they agree on the key, including the trimmed search text.
browsepaging::BrowseQuery QuickBooksBrowseScreen::queryOf(int page) const
{
    return { currentEntity(), page, _search->text().trimmed(), currentFilter() };
}

// The pointer leads into the cache and is null while the current page is not there. Emptying the
// cache makes it invalid, so it is fetched anew and not kept across a reload.
const browsepaging::BrowseResult *QuickBooksBrowseScreen::currentResult() const
{
    const auto found = _cache.find(browsepaging::cacheKey(queryOf(_currentPage)));
    return found == _cache.end() ? nullptr : &found->second;
}

int QuickBooksBrowseScreen::totalPages() const
{
    return browsepaging::totalPages(currentResult());
}

// Shows the given page, or the current one if none is given. The old error and loading flags are
// cleared first, so a retry or a change of tab does not leave an earlier failure on screen.
void QuickBooksBrowseScreen::loadData(std::optional<int> page)
{
    const browsepaging::BrowseQuery query = queryOf(page.value_or(_currentPage));
    const QString key = browsepaging::cacheKey(query);
    _currentPage = query.page;
    _error = nullptr;
    _notConnected = false;
    _isLoading = false;
    // Only the answer to the page asked for last is shown; an answer to another tab, page,
    // search or filter fills the cache at most.
    const quint64 request = ++_requests;
    // The request number has been raised by now even for a cached page, so a slower answer still
    // under way cannot replace what is shown here.
    if (_cache.contains(key)) {
        render();
        return;
    }
    _isLoading = true;
    // Drawn before the read starts, so the loading state appears and the previous page's count and
    // pager go away.
    render();
    const auto reader = _scope.read(browsePageReaderProvider);
    // The coroutine works through `self` because the screen may be destroyed while the read is
    // running.
    QPointer self(this);
    runForOwner(this, [self, reader, query, key, request]() -> QCoro::Task<> {
        std::exception_ptr failure;
        std::optional<browsepaging::BrowseResult> result;
        try {
            auto reading = reader->read(query);
            result = co_await std::move(reading);
        } catch (...) {
            // Only stored here, so that success and failure pass the same checks for a living
            // screen and a current request.
            failure = std::current_exception();
        }
        if (!self)
            co_return;
        // Kept even if the user has moved on, so that returning to that page needs no new read.
        // Moving the value out leaves the optional engaged, so `result` still tests true below.
        if (result)
            self->_cache[key] = std::move(*result);
        // An earlier request for the very page shown now may still bring its rows.
        const bool shownPage = result && self->currentResult() == &self->_cache[key];
        // Page 1 asked as request 1, then page 2 as request 2: answer 1 is cached but not drawn.
        // If the user has gone back to page 1 as request 3, answer 1 is for the page on show and
        // is drawn at once.
        if (request != self->_requests && !shownPage)
            co_return;
        self->_isLoading = false;
        if (failure) {
            self->_notConnected = isQuickBooksNotConnectedError(failure);
            // A missing connection is kept out of `_error`, as it gets its own view instead of the
            // general error.
            self->_error = self->_notConnected ? nullptr : failure;
        }
        self->render();
    });
}

// Page numbers start at 1. With 3 pages, requests for 0 or 4 are ignored.
void QuickBooksBrowseScreen::goToPage(int page)
{
    if (page >= 1 && page <= totalPages())
        loadData(page);
}

// The choice is stored under the current tab's key, so each tab keeps its own filter when the user
// switches away and back.
void QuickBooksBrowseScreen::onFilterChanged(const std::optional<QString> &value)
{
    _filters.insert(currentEntity(), value);
    // The page is set before `loadData`, which reads it: page 5 of the unfiltered list may not
    // exist in the filtered one.
    _currentPage = 1;
    loadData();
}

void QuickBooksBrowseScreen::onSearch()
{
    _currentPage = 1;
    loadData();
}

void QuickBooksBrowseScreen::clearSearch()
{
    _search->setText(QString());
    _currentPage = 1;
    loadData();
}

// The index is not used; `currentEntity` asks the tab bar. Search text and page start afresh,
// while the tab's stored filter stays in force.
void QuickBooksBrowseScreen::onTabChanged(int)
{
    const AppLocalizations l10n = pageTexts(this);
    _search->setHint(texts::searchTabHint(l10n, browsetabs::tabLabel(l10n, currentEntity())));
    _search->setText(QString());
    _currentPage = 1;
    loadData();
}

// Drops the pages of all tabs, searches and filters, not just the one on show, since the changed
// record may stand in several. Tab, filter, search and page number are kept.
void QuickBooksBrowseScreen::reloadPages()
{
    _cache.clear();
    loadData();
}

// Redraws everything that depends on the query or its result. While a page is loading there is no
// result, so the page count is hidden and no pager is built.
void QuickBooksBrowseScreen::render()
{
    renderFilters();
    const AppLocalizations l10n = pageTexts(this);
    const browsepaging::BrowseResult *result = currentResult();
    _pageOfPages->setVisible(result != nullptr);
    if (result)
        _pageOfPages->setText(
            texts::pageOfPages(l10n, _currentPage, totalPages(), static_cast<int>(result->total)));
    // Later: the pager's own button may be what asked for this.
    if (_pager) {
        // Hidden at once because `deleteLater` waits for the event loop, and the old bar would
        // otherwise stand beside the new one until then.
        _pager->hide();
        _pager->deleteLater();
        _pager = nullptr;
    }
    if (result && totalPages() > 1) {
        auto *pager = new BrowsePagerBar(l10n, totalPages(), _currentPage);
        connect(pager, &BrowsePagerBar::pageRequested, this, &QuickBooksBrowseScreen::goToPage);
        _pagerSlot->layout()->addWidget(pager);
        _pager = pager;
    }
    showContent();
}

void QuickBooksBrowseScreen::renderFilters()
{
    const AppLocalizations l10n = pageTexts(this);
    const QList<browsetabs::FilterOption> options = browsetabs::filterOptions(currentEntity());
    _filterChips->clear();
    _filterStrip->setVisible(!options.isEmpty());
    const std::optional<QString> chosen = currentFilter();
    // The chips are rebuilt each time, since the options differ by tab. With no filter chosen,
    // only an option whose own value is nullopt is marked.
    for (const browsetabs::FilterOption &option : options)
        _filterChips->addChip(u"quickBooksBrowseFilter_"_s + option.labelCode,
            browsetabs::filterLabel(l10n, option.labelCode), option.value == chosen,
            [this, value = option.value] { onFilterChanged(value); });
}

// Picks one state, and the order matters: loading comes first, then a missing connection, then an
// error, and only then the rows. It is also called on its own when the visibility of amounts
// changes.
void QuickBooksBrowseScreen::showContent()
{
    const AppLocalizations l10n = pageTexts(this);
    // Retries the current query, because `loadData` without a page takes the current one.
    const auto retry = [this] { loadData(); };
    if (_isLoading) {
        _content->showLoading();
        return;
    }
    if (_notConnected) {
        _content->showContent(new QuickBooksNotConnectedView(retry));
        return;
    }
    if (_error) {
        _content->showError(_error, retry);
        return;
    }
    const browsepaging::BrowseResult *result = currentResult();
    // No result and a result with no rows look the same here: both show the empty state, titled
    // for the current tab.
    if (!result || result->rows.empty()) {
        _content->setEmpty({ .icon = u"inbox"_s,
            .title = texts::noEntityFoundInQuickbooks(l10n, currentEntity()) });
        _content->showEmpty();
        return;
    }
    const QString entity = currentEntity();
    // The formats are read anew for each list, which is how a change in the visibility of amounts
    // reaches the cards.
    auto *list = new BrowseDataList(l10n, entity, result->rows, browsevalues::formatsOf(_scope));
    // The rows are copied: a flow that empties the cache keeps the record it acts on.
    const Json rows = result->rows;
    connect(list, &BrowseDataList::opened, this,
        [this, rows](int index) { showEntityDetail(rows.at(static_cast<std::size_t>(index))); });
    connect(list, &BrowseDataList::actionRequested, this,
        [this, rows](BrowseCardAction action, int index) {
            act(action, rows.at(static_cast<std::size_t>(index)));
        });
    _content->showContent(list);
}
