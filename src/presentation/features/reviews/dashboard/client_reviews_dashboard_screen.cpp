/*
 * Shows the figures of a company's customer reviews above a tabbed list where each review can be
 * approved, rejected, featured or deleted. Two watches feed the page: one for the statistics, and
 * one for the chosen tab's list that is replaced when the tab changes. Their callbacks update the
 * widgets and end in layOut, which positions everything by hand inside the scroll area. Cards are
 * built by NearViewBlocks through buildBlock as they come near the view. The four actions share
 * moderate, which runs the request and reports the outcome.
 */
#include "presentation/features/reviews/dashboard/client_reviews_dashboard_screen.h"

#include "core/errors/error_messages.h"
#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "core/theme/tv_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/clients_quote_terms_print_settings.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/order_screens_quote_link.h"
#include "l10n/texts/support_reviews_reports.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/permissions/permission_label.h"
#include "presentation/common/widgets/cards/near_view_blocks.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/dialogs/text_prompt_dialog.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/page/list_page_header.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/common/widgets/status/error_state.h"
#include "presentation/features/reviews/dashboard/review_card.h"
#include "presentation/features/reviews/dashboard/review_statistics_card.h"

#include "router/router.h"
#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/icon_button.h"
#include "ui/card.h"
#include "ui/navigation/tab_bar.h"
#include "ui/progress/pull_to_refresh.h"
#include "ui/theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int kReviewsLoaderSize = 40;
constexpr int kStatisticsErrorIconSize = 48;
constexpr int kReviewsGridGap = 16;
constexpr int kReviewsListGap = 12;
constexpr int kReviewsTwoColumnsFrom = 600;
constexpr int kReviewsThreeColumnsFrom = 1200;

// The tabs' band: opaque in the page's ground colour, so that the cards scrolled under it do
// not show through.
class PinnedTabHeader : public QWidget {
public:
    explicit PinnedTabHeader(QWidget *parent)
        : QWidget(parent)
    {
        setObjectName(u"clientReviewsTabHeader"_s);
        setAutoFillBackground(false);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // The whole rectangle is painted, including the side margins beside the tabs; otherwise
        // passing cards would show there.
        painter.fillRect(rect(), TvColors::of(ui::theme())[u"ground"]);
    }
};

// Both "all" and any unknown status end in the last branch with the general text.
EmptyStateOptions emptyReviewsFor(const QString &status, const AppLocalizations &l10n)
{
    EmptyStateOptions options { .icon = u"reviews"_s, .iconSize = 64 };
    if (status == u"pending") {
        options.title = texts::noPendingReviews(l10n);
        options.message = texts::allReviewsHaveBeenModerated(l10n);
    } else if (status == u"approved") {
        options.title = texts::noApprovedReviews(l10n);
        options.message = texts::approveReviewsToSeeHere(l10n);
    } else if (status == u"rejected") {
        options.title = texts::noRejectedReviews(l10n);
        options.message = texts::noReviewsHaveBeenRejected(l10n);
    } else {
        options.title = texts::noReviewsYet(l10n);
        options.message = texts::reviewsWillAppearAfterSubmission(l10n);
    }
    return options;
}

// A card around what the figures' place shows while they load or after they failed.
QWidget *statisticsNotice(QWidget *inside, const QString &name)
{
    auto *card = new ui::Card(ui::Card::Variant::Outlined);
    card->setObjectName(name);
    // The centre alignment keeps the loader or error at its own size instead of stretching it over
    // the card.
    card->contentLayout()->addWidget(inside, 0, Qt::AlignCenter);
    return card;
}

} // namespace

const QStringList &ClientReviewsDashboardScreen::tabStatuses()
{
    // The order is that of the tab labels added in the constructor, as selectTab uses the tab's
    // index to look up the status.
    static const QStringList statuses { u"all"_s, u"pending"_s, u"approved"_s, u"rejected"_s };
    return statuses;
}

ClientReviewsFilter ClientReviewsDashboardScreen::filterFor(const QString &status)
{
    // "all" is a key of this page, not a review status, so it becomes a filter with no status set.
    if (status == u"all")
        return {};
    return { .status = status };
}

// The width is the one left between the page margins, not the window's. 599 gives one column, 600
// and 1199 give two, and 1200 gives three.
int ClientReviewsDashboardScreen::columnsFor(int width)
{
    if (width >= kReviewsThreeColumnsFrom)
        return 3;
    return width >= kReviewsTwoColumnsFrom ? 2 : 1;
}

// Confirming with an empty field sends no reason instead of an empty one. Spaces are kept as
// typed.
std::optional<QString> ClientReviewsDashboardScreen::rejectionReason(const QString &typed)
{
    return typed.isEmpty() ? std::nullopt : std::optional(typed);
}

// Several initialisers use earlier members: _content and _scroll are parents of others, and
// _statistics carries its layout. Members are initialised in the order the class declares them, so
// that order has to keep parents first.
ClientReviewsDashboardScreen::ClientReviewsDashboardScreen(
    state::Scope &scope, const router::RouteState &, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _status(tabStatuses().first())
    , _scroll(new QScrollArea)
    , _content(new QWidget)
    , _statistics(new QWidget(_content))
    , _statisticsLayout(new QVBoxLayout(_statistics))
    , _tabHeader(new PinnedTabHeader(_scroll->viewport()))
    , _tabs(new ui::TabBar(_tabHeader))
    , _listState(new HolderArea(u"clientReviews"_s, _content))
{
    setObjectName(u"clientReviewsDashboardScreen"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();

    auto *header = new ListPageHeader(u"clientReviews"_s, texts::customerReviews(l10n));
    ui::IconButton *settings
        = header->addAction(u"settings"_s, u"clientReviewsSettings"_s, texts::reviewSettings(l10n));
    connect(settings, &ui::IconButton::clicked, this, [this] {
        if (router::Router *router = routerOf(this))
            pushPage(*router, locationOf(routeids::clientReviewSettings));
    });

    _scroll->setObjectName(u"clientReviewsScroll"_s);
    _scroll->setFrameShape(QFrame::NoFrame);
    // The content is not fitted to the view automatically, because layOut works out positions and
    // heights itself.
    _scroll->setWidgetResizable(false);
    _scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    _content->setObjectName(u"clientReviewsContent"_s);
    _scroll->setWidget(_content);
    _statistics->setObjectName(u"clientReviewsStatistics"_s);
    _statisticsLayout->setContentsMargins({});
    // These two filters bring the events that call for a new layout to eventFilter: a changed
    // statistics card and a resized view.
    _statistics->installEventFilter(this);
    _scroll->viewport()->installEventFilter(this);

    _tabs->setObjectName(u"clientReviewsTabs"_s);
    // The labels must stay in the order of tabStatuses.
    for (const QString &label : { texts::all(l10n), texts::pending(l10n), texts::approved(l10n),
             texts::statusRejected(l10n) })
        _tabs->addTab(label);
    // The first tab is selected before the signal is connected, so this does not reach selectTab;
    // _status already names the same tab.
    _tabs->setCurrentIndex(0);
    auto *tabsRow = new QVBoxLayout(_tabHeader);
    tabsRow->setContentsMargins(theme.spacing.page.left(), 0, theme.spacing.page.right(), 0);
    tabsRow->addWidget(_tabs);
    connect(_tabs, &ui::TabBar::currentChanged, this, &ClientReviewsDashboardScreen::selectTab);

    // Has to exist before the scroll handler and the watches below are set up, because their
    // callbacks go through _blocks.
    _blocks = std::make_unique<NearViewBlocks>(*_scroll, *_content,
        [this](int index, QWidget *content) { return buildBlock(index, content); });
    // The tab band does not move with the content, so it is placed again on each scroll step.
    // Cards that have come near the view are then built.
    connect(_scroll->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        placeTabs();
        if (_showsCards)
            _blocks->buildNearView();
    });
    auto *pull = new ui::PullToRefresh(_scroll);
    connect(pull, &ui::PullToRefresh::refreshRequested, this, [this] { refresh(); });

    ui::column(this, 0, { header, _scroll })->setStretchFactor(_scroll, 1);

    // The watches come last, as their callbacks use the widgets, tabs and blocks created above.
    _statisticsWatch = state::watch(
        scope, clientReviewStatisticsProvider, this, [this](const auto &) { renderStatistics(); });
    watchReviews();
}

// Defined here, where NearViewBlocks is a complete type, which std::unique_ptr needs in order to
// delete it.
ClientReviewsDashboardScreen::~ClientReviewsDashboardScreen() = default;

void ClientReviewsDashboardScreen::selectTab(int index)
{
    // An index outside the list is treated as the first tab. Choosing the tab already shown
    // changes nothing and does not read its list again.
    const QString status = tabStatuses().value(index, tabStatuses().first());
    if (status == _status)
        return;
    _status = status;
    watchReviews();
}

void ClientReviewsDashboardScreen::watchReviews()
{
    // The empty text is set before the watch starts, so a list that turns out empty is described
    // in the words of the new tab.
    _listState->setEmpty(emptyReviewsFor(_status, pageTexts(this)));
    // Only the shown tab's list is watched: a tab left is dropped and read again when chosen.
    _reviewsWatch = state::watch(_scope, clientReviewsProvider(filterFor(_status)), this,
        [this](const auto &) { renderReviews(); });
}

// Builds the widget for the current state and swaps it in. The loader appears on a first load and
// on a retry after an error; a reload over good figures keeps showing them. A state with no
// loading, error or value leaves the present widget alone.
void ClientReviewsDashboardScreen::renderStatistics()
{
    const auto statistics = _scope.read(clientReviewStatisticsProvider);
    QWidget *next = nullptr;
    if (statistics.isLoading() && (!statistics.hasValue() || statistics.hasError())) {
        auto *loader = new AppLoader(kReviewsLoaderSize);
        next = statisticsNotice(loader, u"clientReviewsStatisticsLoading"_s);
    } else if (statistics.hasError()) {
        const auto retry = [this] { _scope.invalidate(clientReviewStatisticsProvider); };
        auto *error = new ErrorState({ .title = texts::failedToLoadStatistics(pageTexts(this)),
            .message = friendlyErrorMessage(statistics.error()),
            .onRetry = retry,
            .iconSize = kStatisticsErrorIconSize,
            .failure = statistics.error() });
        next = statisticsNotice(error, u"clientReviewsStatisticsError"_s);
    } else if (statistics.hasValue()) {
        next = new ReviewStatisticsCard(statistics.value());
    } else {
        return;
    }
    if (_shownStatistics) {
        // Hiding takes the old widget out of the layout at once, so the measurement in layOut
        // counts the new one alone. Deletion waits for the event loop, since the old widget's own
        // retry button may have led here.
        _shownStatistics->hide();
        _shownStatistics->deleteLater();
    }
    _shownStatistics = next;
    _statisticsLayout->addWidget(next);
    layOut();
}

void ClientReviewsDashboardScreen::renderReviews()
{
    const auto reviews = _scope.read(clientReviewsProvider(filterFor(_status)));
    // Names the whole family and not one filter, so a retry drops the lists of the other statuses
    // too.
    const auto retry = [this] { _scope.invalidate(clientReviewsProvider); };
    if (reviews.isLoading() && (!reviews.hasValue() || reviews.hasError())) {
        _showsCards = false;
        _listState->showLoading();
    } else if (reviews.hasError()) {
        _showsCards = false;
        _listState->showError(reviews.error(), retry);
    } else if (reviews.isLoading()) {
        // A reload over an existing value changes nothing on screen until the new list arrives,
        // which avoids a flash of the loader.
        return;
    } else if (reviews.value().isEmpty()) {
        _showsCards = false;
        _listState->showEmpty();
    } else {
        showCards(reviews.value());
        return;
    }
    // Reached by the loading, error and empty states alike: the old reviews are dropped, and
    // layOut gives the list's place to _listState.
    _reviews.clear();
    layOut();
}

void ClientReviewsDashboardScreen::showCards(QList<ClientReview> reviews)
{
    // The new list and the flag are set before layOut, which reads both to compute heights and has
    // the blocks built from them.
    _reviews = std::move(reviews);
    _showsCards = true;
    // Cards of the list before are built again from the new one.
    _blocks->place({}, {}, 0, 0);
    layOut();
}

// In one column a block is a single card; otherwise it is a row. With 3 columns and 7 reviews, row
// 2 starts at review 6 and holds that card and two blank widgets.
QWidget *ClientReviewsDashboardScreen::buildBlock(int index, QWidget *content)
{
    if (_columns == 1)
        return buildCard(_reviews.at(index));
    auto *row = new QWidget(content);
    row->setObjectName(u"clientReviewsRow"_s);
    auto *cells = ui::row(row, kReviewsGridGap);
    for (int column = 0; column < _columns; ++column) {
        const qsizetype at = qsizetype(index) * _columns + column;
        // The blank widgets keep the cards of a short last row as wide as those above.
        QWidget *cell = at < _reviews.size() ? buildCard(_reviews.at(at)) : new QWidget;
        // Ignoring the size hints lets the equal stretch decide the widths, so a card with long
        // text does not take more room than its neighbours.
        cell->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        cells->addWidget(cell, 1);
    }
    return row;
}

// Each handler captures a copy of the review, so an action still has its data after _reviews has
// been replaced or cleared.
QWidget *ClientReviewsDashboardScreen::buildCard(const ClientReview &review)
{
    auto *card = new clientreviews::ReviewCard(
        review, clientreviews::moderationActionsFor(review), pageTexts(this));
    connect(card, &clientreviews::ReviewCard::approveRequested, this,
        [this, review] { approve(review); });
    connect(card, &clientreviews::ReviewCard::rejectRequested, this,
        [this, review] { reject(review); });
    connect(card, &clientreviews::ReviewCard::toggleFeaturedRequested, this,
        [this, review] { toggleFeatured(review); });
    connect(card, &clientreviews::ReviewCard::deleteRequested, this,
        [this, review] { remove(review); });
    return card;
}

void ClientReviewsDashboardScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layOut();
}

// The statistics card can change height without the page being resized, for instance when its text
// wraps differently, and everything below must then move. Both events are passed on to the base
// class, not consumed.
bool ClientReviewsDashboardScreen::eventFilter(QObject *watched, QEvent *event)
{
    const bool statisticsChanged = watched == _statistics && event->type() == QEvent::LayoutRequest;
    const bool viewResized = watched == _scroll->viewport() && event->type() == QEvent::Resize;
    if (statisticsChanged || viewResized)
        layOut();
    return QWidget::eventFilter(watched, event);
}

// Stacks the statistics, the room for the tabs and the list from top to bottom, with top as the
// running position. Setting geometry can itself raise the events that eventFilter watches, so
// _layingOut ignores calls made during a pass.
void ClientReviewsDashboardScreen::layOut()
{
    if (_layingOut)
        return;
    _layingOut = true;
    const ui::Theme &theme = ui::theme();
    const QWidget *view = _scroll->viewport();
    const int left = theme.spacing.page.left();
    // A view narrower than its margins would give zero or less; 1 keeps the width positive.
    const int width = std::max(1, view->width() - left - theme.spacing.page.right());
    int top = theme.spacing.page.top();

    // A layout with wrapping text needs its height for this exact width, as the plain size hint
    // may assume another one.
    const int statisticsHeight = _statisticsLayout->hasHeightForWidth()
        ? _statisticsLayout->totalHeightForWidth(width)
        : _statistics->sizeHint().height();
    _statistics->setGeometry(left, top, width, statisticsHeight);
    top += statisticsHeight + theme.spacing.md;
    // Remembers where the tabs belong within the content. The band is a child of the viewport, so
    // the content just leaves a gap of its height for it.
    _tabsTop = top;
    top += _tabHeader->sizeHint().height() + theme.spacing.md;

    const int columns = columnsFor(width);
    if (columns != _columns) {
        // The grid's rows hold as many cards as there were columns: they are made again.
        _blocks->place({}, {}, 0, 0);
        // Must be updated before the blocks are placed below, because buildBlock reads _columns to
        // decide between a card and a row.
        _columns = columns;
    }
    _listState->setVisible(!_showsCards);
    if (_showsCards) {
        QList<int> heights;
        if (_columns == 1) {
            // Heights are computed from the same moderation actions that buildCard passes to the
            // card, so the reserved room and the built card agree.
            for (const ClientReview &review : std::as_const(_reviews))
                heights.append(clientreviews::ReviewCard::heightFor(
                    review, clientreviews::moderationActionsFor(review), width));
        } else {
            // Rounds up to count a partly filled last row: 7 reviews in 3 columns give (7 + 3 - 1)
            // / 3 = 3 rows.
            const qsizetype rows = (_reviews.size() + _columns - 1) / _columns;
            heights.fill(clientreviews::ReviewCard::kGridHeight, rows);
        }
        _blocks->place(heights, QRect(left, top, width, 0),
            _columns == 1 ? kReviewsListGap : kReviewsGridGap, theme.spacing.page.bottom());
        _blocks->buildNearView();
    } else {
        _blocks->place({}, QRect(left, top, width, 0), 0, 0);
        // The state fills the rest of the view, or more if it needs to. With a view of 800 and top
        // at 300, a hint of 200 gives 500 and nothing to scroll; a hint of 600 makes the content
        // 900 high.
        const int stateHeight = std::max(view->height() - top, _listState->sizeHint().height());
        _listState->setGeometry(left, top, width, stateHeight);
        _content->resize(view->width(), top + stateHeight);
    }
    // Comes after the content has been sized, since a new size can change the scroll position that
    // the tabs are placed by.
    placeTabs();
    _layingOut = false;
}

// The band scrolls with the content until it meets the top edge and then stays there. With
// _tabsTop at 240, a scroll of 100 puts it at 140 and a scroll of 300 at 0.
void ClientReviewsDashboardScreen::placeTabs()
{
    const int scrolled = _scroll->verticalScrollBar()->value();
    const int height = _tabHeader->sizeHint().height();
    _tabHeader->setGeometry(
        0, std::max(0, _tabsTop - scrolled), _scroll->viewport()->width(), height);
    // The band and the content are siblings in the viewport, so it has to be on top to cover the
    // cards.
    _tabHeader->raise();
}

// Drops the statistics and the lists of every status, so the figures and the cards are read anew
// together.
void ClientReviewsDashboardScreen::refresh()
{
    _scope.invalidate(clientReviewStatisticsProvider);
    _scope.invalidate(clientReviewsProvider);
}

// Runs one action and shows its result. The work and texts are taken by value because the task
// goes on after the caller has returned. The failure text is built when the error arrives, from
// the action's own wording and the reason found in the error.
void ClientReviewsDashboardScreen::moderate(
    std::function<QCoro::Task<>()> work, QString succeeded, FailureText failed)
{
    QPointer<ClientReviewsDashboardScreen> self(this);
    runForOwner(
        this,
        [self, work = std::move(work), succeeded]() -> QCoro::Task<> {
            auto running = work();
            co_await std::move(running);
            // The page may have been closed while the request ran; the action is still carried
            // out, just without a message.
            if (self)
                SnackBarHelper::showSuccess(self, succeeded);
        },
        [self, failed](std::exception_ptr failure) {
            if (!self)
                return;
            const AppLocalizations l10n = pageTexts(self);
            SnackBarHelper::showError(
                self, failed(l10n, apiErrorUserMessage(failure, l10n, permissionLabelForKey)));
        });
}

void ClientReviewsDashboardScreen::approve(const ClientReview &review)
{
    const auto actions = _scope.notifier(clientReviewActionsProvider);
    // The id is copied out of the review, as the reference may no longer be valid when the work
    // runs.
    moderate([actions, id = review.id] { return actions->approve(id); },
        texts::reviewApproved(pageTexts(this)), texts::failedToApprove);
}

void ClientReviewsDashboardScreen::reject(const ClientReview &review)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *dialog = new TextPromptDialog(TextPrompt { .title = texts::reject(l10n),
                                            .label = texts::optionalRejectionReason(l10n),
                                            .hint = texts::optionalReason(l10n),
                                            .confirmLabel = texts::reject(l10n),
                                            .multiline = true },
        window());
    dialog->setObjectName(u"rejectReasonDialog"_s);
    // Runs for both confirming and cancelling. savedText tells them apart: no value means
    // cancelled, while empty text means rejected without a reason. Reading it after deleteLater
    // works because the dialog is deleted once control is back in the event loop.
    connect(dialog, &QDialog::finished, this, [this, dialog, id = review.id](int) {
        dialog->deleteLater();
        const std::optional<QString> typed = dialog->savedText();
        if (!typed)
            return;
        const auto actions = _scope.notifier(clientReviewActionsProvider);
        moderate(
            [actions, id, reason = rejectionReason(*typed)] { return actions->reject(id, reason); },
            texts::reviewRejected(pageTexts(this)), texts::failedToReject);
    });
    // open returns at once, so the rejection continues in the handler above.
    dialog->open();
}

void ClientReviewsDashboardScreen::toggleFeatured(const ClientReview &review)
{
    const AppLocalizations l10n = pageTexts(this);
    const auto actions = _scope.notifier(clientReviewActionsProvider);
    // The message follows from the state before the change: a review that was featured is reported
    // as removed from the featured ones.
    moderate([actions, id = review.id] { return actions->toggleFeatured(id); },
        review.isFeatured ? texts::removedFromFeatured(l10n) : texts::addedToFeatured(l10n),
        texts::failedToUpdate);
}

void ClientReviewsDashboardScreen::remove(const ClientReview &review)
{
    const AppLocalizations l10n = pageTexts(this);
    // The request is made in the callback passed here, which holds just the id and fetches the
    // actions when it runs.
    ConfirmationDialog::askThen(this, texts::deleteReview(l10n),
        texts::deleteReviewConfirmation(l10n), ConfirmationDialog::deleteOptions(this),
        [this, id = review.id] {
            const auto actions = _scope.notifier(clientReviewActionsProvider);
            moderate([actions, id] { return actions->remove(id); },
                texts::reviewDeleted(pageTexts(this)), texts::failedToDelete);
        });
}
