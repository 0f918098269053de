/*
 * Shows one kind's deleted records with their filters, and keeps the widgets in step with the list
 * notifier. The notifier's query is the single source for the filters: a chip or the search
 * derives a new query from it, and the chips are then checked from it again. List changes arrive
 * in render(), which adds cards to the list on screen when it can and builds a new one otherwise.
 * Scrolling, layout and showing the tab all lead to loadMoreIfNearEnd(), which asks for further
 * pages.
 */
#include "presentation/features/administration/trash/trash_tab.h"

#include "core/providers/shared_state_providers.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/time/app_clock.h"
#include "core/utils/time/clock_timer.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/support_reviews_reports.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/fields/search_filter_panel.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/page/next_page_row.h"
#include "presentation/features/administration/trash/trash_item_card.h"
#include "presentation/features/administration/trash/trash_kinds.h"
#include "presentation/features/administration/trash/trash_list_notifier.h"
#include "presentation/features/administration/trash/trash_summary_provider.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/chip.h"
#include "ui/page_scroll.h"
#include "ui/progress/pull_to_refresh.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <chrono>

using namespace Qt::StringLiterals;

namespace {

// One chip of a fixed group: the value written into the query, which also ends the chip's object
// name, and the function that gives its label in the current language.
struct Choice {
    const char *value;
    QString (*label)(const AppLocalizations &);
};

const Choice kPeriods[] = {
    { "today", texts::today },
    { "7d", texts::last7Days },
    { "30d", texts::last30Days },
    { "all", texts::allTime },
};

const Choice kSorts[] = {
    { "recent", texts::newest },
    { "oldest", texts::oldest },
    { "name", texts::name },
};

// Tells whether a chip filter differs from a fresh TrashQuery. The search text is left out, so
// typing alone does not mark the filters as active.
bool awayFromDefaults(const TrashQuery &filters)
{
    const TrashQuery defaults;
    return filters.period != defaults.period || filters.sort != defaults.sort
        || filters.deletedBy.has_value();
}

} // namespace

// The order of the steps matters: chipWidgets() makes _deleters and fills _chips, and the panel
// and area must exist before the watches, whose callbacks use them all. The closing showFilters()
// checks the chips that match the notifier's query, since every chip is made unchecked.
TrashTab::TrashTab(state::Scope &scope, const TrashKind &kind, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _kind(kind)
    , _area(new HolderArea(u"trashList_"_s + kind.name))
    , _searchPause(new ClockTimer(scope.read(appClockProvider), this))
    , _laidOut(this, [this] { loadMoreIfNearEnd(); })
{
    setObjectName(u"trashTabView_"_s + kind.name);
    const AppLocalizations l10n = pageTexts(parent);
    _search = new SearchFilterPanel(
        l10n, { .hintText = texts::search(l10n), .filters = chipWidgets(l10n) }, this);
    _area->setEmpty({ .icon = u"delete"_s,
        .title = texts::trashIsEmpty(l10n),
        .message = texts::deletedItemsWillAppearHere(l10n) });
    ui::column(this, ui::theme().spacing.sm, { _search, _area })->setStretchFactor(_area, 1);

    connect(_search, &SearchFilterPanel::changed, this,
        [this] { _searchPause->start(std::chrono::milliseconds(kSearchPauseMs)); });
    connect(_searchPause, &ClockTimer::timeout, this, [this] {
        // The query is read when the pause ends, not when the typing began, so a chip tapped in
        // between keeps its effect and only the search text is replaced.
        const auto notifier = _scope.notifier(trashListProvider(_kind.slug));
        setFilters(withSearch(notifier->query(), _search->searchBox()->text()));
    });
    _list = state::watch(
        scope, trashListProvider(kind.slug), this, [this](const auto &) { render(); });
    _deletersWatch = state::watch(
        scope, trashDeletersProvider(kind.slug), this, [this](const auto &) { showDeleters(); });
    showFilters();
}

// Makes the period and sort chips at once, but for the deleters only a hidden holder, because
// their names come from the backend later and showDeleters() fills it then.
QList<QWidget *> TrashTab::chipWidgets(const AppLocalizations &l10n)
{
    QList<QWidget *> widgets { SearchFilterPanel::groupIcon(u"schedule"_s) };
    for (const Choice &period : kPeriods) {
        const QString value = QString::fromLatin1(period.value);
        // Both functions capture the value by copy, as they outlive this loop. For "7d", the first
        // checks the chip when the period is "7d" and the second returns the query with that
        // period set.
        widgets.append(addChip(
            u"trashPeriod_"_s + value, period.label(l10n),
            [value](const TrashQuery &f) { return f.period == value; },
            [value](const TrashQuery &f) { return withPeriod(f, value); }));
    }
    widgets.append(SearchFilterPanel::groupIcon(u"sort"_s));
    for (const Choice &sort : kSorts) {
        const QString value = QString::fromLatin1(sort.value);
        widgets.append(addChip(
            u"trashSort_"_s + value, sort.label(l10n),
            [value](const TrashQuery &f) { return f.sort == value; },
            [value](const TrashQuery &f) { return withSort(f, value); }));
    }
    _deleters = new QWidget;
    _deleters->setObjectName(u"trashDeleters"_s);
    _deleters->hide();
    widgets.append(_deleters);
    return widgets;
}

// Makes a chip from two functions: `selected` tells from a query whether the chip is checked, and
// `change` gives the query that a tap leads to. The chip is also entered in _chips, which is how
// showFilters() reaches it; the caller places it in a layout.
ui::Chip *TrashTab::addChip(const QString &name, const QString &label,
    std::function<bool(const TrashQuery &)> selected,
    std::function<TrashQuery(const TrashQuery &)> change)
{
    ui::Chip *chip = SearchFilterPanel::filterChip(label, false);
    chip->setObjectName(name);
    connect(chip, &ui::Chip::clicked, this, [this, change = std::move(change)] {
        // The change is applied to the query as it stands at the tap, so the other filters are
        // carried over.
        setFilters(change(_scope.notifier(trashListProvider(_kind.slug))->query()));
    });
    _chips.append({ chip, std::move(selected) });
    return chip;
}

void TrashTab::showDeleters()
{
    // A deleter list that loads or failed offers no deleter to filter by.
    const auto deleters = _scope.read(trashDeletersProvider(_kind.slug));
    const QList<TrashDeletedBy> people
        = deleters.hasValue() && !deleters.hasError() ? deleters.value() : QList<TrashDeletedBy>();
    // showFilters() walks _chips and touches every chip in it, so the entries of the old deleter
    // chips must go before their widgets do. The period and sort chips have another parent and
    // stay.
    _chips.removeIf([this](const FilterChip &shown) { return shown.chip->parent() == _deleters; });
    qDeleteAll(_deleters->children());
    QHBoxLayout *row = ui::row(_deleters, ui::theme().spacing.xs);
    row->addWidget(SearchFilterPanel::groupIcon(u"person"_s));
    for (const TrashDeletedBy &person : people) {
        ui::Chip *chip = addChip(
            u"trashDeleter_"_s + person.id, person.name,
            [id = person.id](const TrashQuery &f) { return f.deletedBy == id; },
            [id = person.id](const TrashQuery &f) { return withDeleterTapped(f, id); });
        // The parent is what marks a chip as a deleter's for the removal above, when the list of
        // people changes again.
        chip->setParent(_deleters);
        row->addWidget(chip);
    }
    _deleters->setVisible(!people.isEmpty());
    showFilters();
}

// Sets every chip from the query, whatever state a tap left it in. With the period "30d", that
// chip is checked and the other three periods are unchecked.
void TrashTab::showFilters()
{
    const TrashQuery filters = _scope.notifier(trashListProvider(_kind.slug))->query();
    for (const FilterChip &shown : _chips)
        shown.chip->setChecked(shown.selected(filters));
    _search->setHasActiveFilters(awayFromDefaults(filters));
}

// Starts the load without waiting for it, then matches the chips to the query straight away
// instead of when the page arrives.
void TrashTab::setFilters(TrashQuery filters)
{
    const auto notifier = _scope.notifier(trashListProvider(_kind.slug));
    runForOwner(this, [notifier, filters] { return notifier->setFilters(filters); });
    showFilters();
}

void TrashTab::reload()
{
    const auto notifier = _scope.notifier(trashListProvider(_kind.slug));
    runForOwner(this, [notifier] { return notifier->refresh(); });
}

// Runs on each change of the list's state. The area is given the state only if extendList()
// declines, as showing it there may replace the list and lose the scroll position.
void TrashTab::render()
{
    showFilters();
    if (extendList())
        return;
    _area->show<state::PagedItems<TrashItem>>(
        _scope.read(trashListProvider(_kind.slug)), [this] { reload(); },
        [](const state::PagedItems<TrashItem> &items) { return items.isEmpty(); },
        [this](const state::PagedItems<TrashItem> &) { return buildList(); });
}

bool TrashTab::extendList()
{
    // A page added to the list shown, or the next page loading or failed, keeps the cards
    // built and the place scrolled to; anything else builds the list again.
    const auto value = _scope.read(trashListProvider(_kind.slug));
    // _scroll becomes null once its widget is deleted, and the content check tells whether the
    // area now shows something else. _rows and _nextPage belong to that same widget, so they may
    // be used only after both tests pass.
    if (!_scroll || _area->content() != _scroll || !value.hasValue() || value.isLoading()
        || value.hasError())
        return false;
    const auto notifier = _scope.notifier(trashListProvider(_kind.slug));
    // A different generation or fewer items than cards means the cards no longer match the list.
    // With 20 cards and 40 items of the same generation, only items 20 to 39 are added; with 19
    // items the list is built again. An empty list is left to the area's empty notice.
    if (notifier->generation() != _shownGeneration || value.value().size() < _shownCount
        || value.value().isEmpty())
        return false;
    addCards();
    showNextPage();
    return true;
}

// Builds the scrolled list from nothing and points _rows, _nextPage and _scroll at the new
// widgets, which extendList() later adds to.
QWidget *TrashTab::buildList()
{
    const QString name = u"trashList_"_s + _kind.name;
    auto *content = new QWidget;
    content->setObjectName(name);
    _rows = new QVBoxLayout;
    _rows->setContentsMargins({});
    _rows->setSpacing(ui::theme().spacing.sm);
    // Counting from 0 makes addCards() create a card for every item loaded so far, and the
    // generation noted next is what extendList() compares with.
    _shownCount = 0;
    _shownGeneration = _scope.notifier(trashListProvider(_kind.slug))->generation();
    _nextPage = new NextPageRow(name, [this] {
        const auto notifier = _scope.notifier(trashListProvider(_kind.slug));
        runForOwner(this, [notifier] { return notifier->retryNextPage(); });
    });
    const ui::Theme &theme = ui::theme();
    QVBoxLayout *column = ui::column(content, 0, {},
        QMargins(theme.spacing.lg, theme.spacing.sm, theme.spacing.lg, theme.spacing.lg));
    column->addLayout(_rows);
    column->addWidget(_nextPage);
    // The stretch takes the spare height, so a few cards stay together at the top.
    column->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setObjectName(name + u"Scroll"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    ui::setScrolledPage(scroll, content);
    _scroll = scroll;
    addCards();
    showNextPage();
    auto *pull = new ui::PullToRefresh(scroll);
    connect(pull, &ui::PullToRefresh::refreshRequested, this, &TrashTab::reload);
    QScrollBar *bar = scroll->verticalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this, &TrashTab::loadMoreIfNearEnd);
    // A first page shorter than the view has no end to scroll to: the next one comes once the
    // list is laid out.
    connect(bar, &QScrollBar::rangeChanged, this, [this] { _laidOut.request(); });
    return scroll;
}

// Adds cards only for the items past _shownCount, then moves the count on, so a second call with
// the same items adds nothing. The list must hold a value, as it does on both paths that lead
// here.
void TrashTab::addCards()
{
    const auto value = _scope.read(trashListProvider(_kind.slug));
    const state::PagedItems<TrashItem> &items = value.value();
    const AppLocalizations l10n = pageTexts(this);
    const QDateTime now = _scope.read(appClockProvider)->now();
    for (qsizetype i = _shownCount; i < items.size(); ++i) {
        const TrashItem &item = items.at(i);
        auto *card = new TrashItemCard(l10n, item, _kind, now);
        // The item is captured by copy: `items` refers into a local value that is gone by the time
        // the button is pressed.
        connect(
            card, &TrashItemCard::restoreRequested, this, [this, item] { confirmRestore(item); });
        _rows->addWidget(card);
    }
    _shownCount = items.size();
}

// Updates the row under the cards, then has the distance to the end checked after layout. If the
// new cards still do not fill the view, that check asks for another page, and so on until the view
// is full or no pages are left.
void TrashTab::showNextPage()
{
    const auto value = _scope.read(trashListProvider(_kind.slug));
    const auto notifier = _scope.notifier(trashListProvider(_kind.slug));
    _nextPage->setStatus(value.value().nextPage() == state::NextPage::loading,
        value.value().nextPageFailure(), notifier->pagesLeft());
    _laidOut.request();
}

// A check made while the tab was hidden did nothing, so it is asked for again here; otherwise a
// short list would wait for a scroll that cannot happen.
void TrashTab::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    _laidOut.request();
}

void TrashTab::loadMoreIfNearEnd()
{
    // A list not on screen has no end that the user scrolled to.
    if (!_scroll || !_scroll->isVisible())
        return;
    const QScrollBar *bar = _scroll->verticalScrollBar();
    // With a maximum of 1000, position 790 is still 210 away and loads nothing, while 800 is 200
    // away and does. A list that fits the view has a maximum of 0 and passes at once.
    if (bar->maximum() - bar->value() > kLoadMoreDistance)
        return;
    const auto notifier = _scope.notifier(trashListProvider(_kind.slug));
    // Scrolling near the end calls this many times; a page already on its way must not be asked
    // for twice.
    if (!notifier->pagesLeft() || notifier->isLoadingMore())
        return;
    runForOwner(this, [notifier] { return notifier->loadNextPage(); });
}

// Asks first and restores only on a yes. The id is copied into the callback because the dialog is
// answered later, when `item` may no longer exist. The card is not removed here: it goes when the
// list is read again.
void TrashTab::confirmRestore(const TrashItem &item)
{
    const AppLocalizations l10n = pageTexts(this);
    ConfirmationDialog::askThen(
        this, texts::restore(l10n), texts::restoreConfirmation(l10n), {}, [this, id = item.id] {
            const auto notifier = _scope.notifier(trashListProvider(_kind.slug));
            // The restore's change notice reads the list, the counts and the deleters again.
            runAction(this, [notifier, id] { return notifier->restore(id); }, { .done = [this] {
                SnackBarHelper::showSuccess(this, texts::restoreSuccess(pageTexts(this)));
            } });
        });
}
