/*
 * Shows the projects with pending warnings as a grid of tiles that grows page by page. The first
 * page comes from a watched provider; further pages are fetched on demand and kept in `_further`,
 * and shownRecords joins the two. Every change of state, language or column count ends in render,
 * which rebuilds the section's body from scratch. A settled first page discards the further ones,
 * since their offsets counted from the old list.
 */
#include "presentation/features/dashboard/pending/dashboard_pending_actions.h"

#include "core/providers/shared_state_providers.h"
#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/import_dashboard_onboarding_facilities.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/projects/board_views/project_routes_navigation.h"
#include "presentation/common/projects/projects_board_provider.h"
#include "presentation/common/session/signed_in_right.h"
#include "presentation/common/shell/dashboard_preferences.h"
#include "presentation/features/dashboard/parts/dashboard_navigation.h"
#include "presentation/features/dashboard/parts/dashboard_section.h"
#include "presentation/features/dashboard/parts/dashboard_section_bodies.h"
#include "presentation/features/dashboard/pending/pending_pages_holder.h"
#include "presentation/features/dashboard/pending/pending_project_tile.h"

#include "state/widgets.h"
#include "ui/buttons/button.h"
#include "ui/progress/circular_progress.h"
#include "ui/theme.h"

#include <QEvent>
#include <QGridLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A page shows twelve; the thirteenth asked for only tells that there are more.
constexpr int kPendingPageShown = 12;
constexpr int kPendingPageAsked = 13;
constexpr int kPendingTileGap = 8;

} // namespace

int pendingTileColumns(int width, int tiles)
{
    // The tile count caps the columns, so a few tiles fill the width: 1300 wide gives 3, but with
    // two tiles min(3, 2) leaves 2. The lower bound of 1 holds even for no tiles, which matters
    // because buildTiles divides by the result.
    const int columns = width >= 1200 ? 3 : width >= 600 ? 2 : 1;
    return std::max(1, std::min(columns, tiles));
}

DashboardPendingActions::DashboardPendingActions(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _section(new DashboardSection(scope, DashboardCardId::pendingActions,
          { .icon = u"warning_amber"_s, .iconColor = argb(fixedcolors::kAmber700) }, this))
{
    setObjectName(u"dashboardPendingActions"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(_section);
    _watched = state::watch(
        _scope, pendingWarningsProvider, this, [this](const auto &) { sourceChanged(); });
}

void DashboardPendingActions::sourceChanged()
{
    // A new first page, after a change elsewhere for instance, starts the list again.
    const auto source = _scope.read(pendingWarningsProvider);
    // While the first page is still being read again, the further pages stay, so the list does not
    // shrink before the answer is there.
    if (source.hasValue() && !source.isLoading()) {
        _further.clear();
        _hasMore = false;
    }
    render();
}

QList<ProjectPendingWarning> DashboardPendingActions::shownRecords() const
{
    // The thirteenth record is cut off here and serves only offersMore. It is not lost: with 12
    // shown the next request starts at offset 12, which is that very record.
    QList<ProjectPendingWarning> shown
        = _scope.read(pendingWarningsProvider).valueOr({}).mid(0, kPendingPageShown);
    shown.append(_further);
    return shown;
}

bool DashboardPendingActions::offersMore() const
{
    // Once further pages are on show, the last one fetched decides; before that, the first page's
    // own extra record does.
    if (!_further.isEmpty())
        return _hasMore;
    return _scope.read(pendingWarningsProvider).valueOr({}).size() > kPendingPageShown;
}

void DashboardPendingActions::render()
{
    const auto source = _scope.read(pendingWarningsProvider);
    // A company with nothing pending sees no card; one whose read failed sees the failure.
    const bool nothingPending
        = source.valueOr({}).isEmpty() && !source.isLoading() && !source.hasError();
    // A user without the right to view projects gets no card at all, whatever the state of the
    // read.
    if (!signedInMay(_scope, u"projects.view"_s) || nothingPending) {
        setVisible(false);
        return;
    }
    setVisible(true);
    const AppLocalizations l10n = pageTexts(this);
    _section->setTitle(texts::pendingActions(l10n));
    // Covers the first read and a retry after a failure. A reload with a good value goes on to the
    // tiles.
    if (source.isLoading() && (!source.hasValue() || source.hasError())) {
        _section->setBody(dashboardLoadingBody());
        return;
    }
    if (source.hasError()) {
        // The retry only invalidates the provider; the card itself follows through the watch set
        // up in the constructor.
        const auto retry = [this] { _scope.invalidate(pendingWarningsProvider); };
        _section->setBody(dashboardFailureBody(u"pendingActions"_s, retry, source.error()));
        return;
    }
    const QList<ProjectPendingWarning> shown = shownRecords();
    // Has to be set before buildTiles, which lays out by it, and is what resizeEvent later
    // compares the new width against.
    _columns = pendingTileColumns(width(), int(shown.size()));
    // Reached only while an empty list is being read again: a settled empty list has already
    // hidden the card above.
    if (shown.isEmpty()) {
        _section->setBody(dashboardEmptyBody(u"check_circle"_s, texts::noPendingActions(l10n)));
        return;
    }
    _section->setBody(buildTiles(shown));
}

QWidget *DashboardPendingActions::buildTiles(const QList<ProjectPendingWarning> &records)
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins({});
    column->setSpacing(kPendingTileGap);
    auto *grid = new QGridLayout;
    grid->setContentsMargins({});
    grid->setHorizontalSpacing(kPendingTileGap);
    grid->setVerticalSpacing(kPendingTileGap);
    for (int c = 0; c < _columns; ++c)
        grid->setColumnStretch(c, 1);
    const auto clock = _scope.read(appClockProvider);
    for (int i = 0; i < records.size(); ++i) {
        // The location is copied into the callback, so the tile does not depend on `records` after
        // this call.
        const QString location = projectDetailLocation(records[i].projectId);
        auto *tile = new PendingProjectTile(
            records[i], clock, [this, location] { openFromDashboard(this, location); });
        // Fills row by row: with three columns the fifth tile (i = 4) lands in row 1, column 1.
        grid->addWidget(tile, i / _columns, i % _columns);
    }
    column->addLayout(grid);
    if (offersMore())
        column->addWidget(buildMoreControl(), 0, _columns == 1 ? Qt::AlignLeft : Qt::AlignHCenter);
    return body;
}

QWidget *DashboardPendingActions::buildMoreControl()
{
    if (_loadingMore) {
        auto *spinner = new ui::CircularProgress;
        spinner->setObjectName(u"pendingLoadingMore"_s);
        spinner->setDiameter(20);
        spinner->setStrokeWidth(2);
        return spinner;
    }
    auto *more = new ui::Button(texts::loadMore(pageTexts(this)), ui::Button::Variant::Text);
    more->setIconName(u"expand_more"_s);
    more->setObjectName(u"pendingLoadMore"_s);
    connect(more, &ui::Button::clicked, this, [this] {
        // The offset is counted at the click, from the records then on show.
        const int offset = int(shownRecords().size());
        loadMore(offset);
    });
    return more;
}

void DashboardPendingActions::loadMore(int offset)
{
    // Set before render so that the spinner takes the button's place, which keeps a second request
    // from being started meanwhile.
    _loadingMore = true;
    render();
    const auto pages = _scope.notifier(pendingPagesHolderProvider);
    runAction(this, std::function<QCoro::Task<QList<ProjectPendingWarning>>()>([pages, offset] {
        return pages->page(kPendingPageAsked, offset);
    }),
        std::function<void(QList<ProjectPendingWarning>)>(
            [this](QList<ProjectPendingWarning> page) {
                _further.append(page.mid(0, kPendingPageShown));
                // Thirteen records back means twelve appended and more to come; five back means
                // five appended and the control gone.
                _hasMore = page.size() > kPendingPageShown;
                _loadingMore = false;
                render();
            }),
        [this](std::exception_ptr) {
            // The records already shown stay, and the button returns to ask for the same offset
            // again.
            _loadingMore = false;
            render();
        });
}

void DashboardPendingActions::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int tiles = int(shownRecords().size());
    // Rebuilds only when the column count changes: with five tiles, going from 1100 to 1250 wide
    // turns two columns into three, while 1250 to 1400 changes nothing.
    if (tiles > 0 && pendingTileColumns(width(), tiles) != _columns)
        render();
}

void DashboardPendingActions::changeEvent(QEvent *event)
{
    // The title and the button's text are fetched during render, so a new language needs a full
    // rebuild.
    if (event->type() == QEvent::LocaleChange)
        render();
    QWidget::changeEvent(event);
}
