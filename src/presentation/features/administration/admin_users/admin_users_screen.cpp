/*
 * Shows the paged user list and starts an impersonation from a row or a recent user. The rows and
 * the paging state live in the notifier of adminProvider; the screen holds widgets and a
 * subscription, and redraws through render() when that state changes. Typing goes through
 * searchChanged() and a delay timer to searchUsers(), while scrolling near the end goes through
 * loadMore(). Both kinds of request run through runForOwner with this screen as the owner.
 */
#include "presentation/features/administration/admin_users/admin_users_screen.h"

#include "core/navigation/pop_or_go.h"
#include "core/providers/shared_state_providers.h"
#include "core/route_ids/route_id.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/time/clock_timer.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/activity_types_back_office.h"
#include "l10n/texts/common_actions.h"
#include "presentation/common/widgets/fields/search_field.h"
#include "presentation/common/widgets/images/user_avatar.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/page/paged_area.h"
#include "presentation/common/widgets/page/paged_rows.h"
#include "presentation/features/administration/shared/admin_moments.h"
#include "presentation/features/administration/shared/admin_users_notifier.h"
#include "presentation/features/administration/shared/impersonation_sequence.h"
#include "presentation/features/administration/shared/recent_impersonation_chips.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/icon_button.h"
#include "ui/list_tile.h"
#include "ui/theme.h"

#include <QLabel>

#include <chrono>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal kUserTileAvatarRadius = 20;

} // namespace

// The member order matters here: _rows is given _area, so _area must be declared and built before
// it. The search field, the recent users and the area start without a parent and get one when the
// column below lays them out.
AdminUsersScreen::AdminUsersScreen(state::Scope &scope, const router::RouteState &, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _search(new SearchField(texts::searchUsers(pageTexts(parent))))
    , _recent(new RecentImpersonationChips(
          *scope.read(preferencesSourceProvider),
          [this](const AdminUser &user) { impersonateAfterConfirming(this, _scope, user); },
          nullptr))
    , _searchDelay(new ClockTimer(scope.read(appClockProvider), this))
    , _area(new HolderArea(u"adminUsers"_s))
    , _rows(_area, [this] { return buildList(); })
{
    setObjectName(u"adminUsersScreen"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    auto *back = new ui::IconButton(u"arrow_back"_s);
    back->setObjectName(u"adminUsersBack"_s);
    back->setToolTip(texts::back(l10n));
    connect(back, &ui::IconButton::clicked, this,
        [this] { popOrGo(this, locationOf(routeids::backoffice)); });
    QLabel *title = styledLabel(texts::backofficeManageUsers(l10n), theme.text.titleLarge);
    title->setObjectName(u"adminUsersTitle"_s);
    title->setTextFormat(Qt::PlainText);
    auto *titleRow = new QWidget;
    ui::row(titleRow, theme.spacing.sm, { back, title }, QMargins())->addStretch(1);

    _search->setObjectName(u"adminUsersSearch"_s);
    _searchDelay->setObjectName(u"adminUsersSearchDelay"_s);
    connect(_searchDelay, &ClockTimer::timeout, this, [this] {
        const auto notifier = _scope.notifier(adminProvider);
        // The text is read when the delay ends, not when a key is pressed: "a", "an" and "ann"
        // typed 100 ms apart lead to one search, for "ann".
        runForOwner(
            this, [notifier, text = _search->text()] { return notifier->searchUsers(text); });
    });
    connect(_search, &ui::TextField::textChanged, this, &AdminUsersScreen::searchChanged);

    _area->setEmpty({ .icon = u"person_search"_s, .title = texts::noUsersFound(l10n) });
    ui::column(this, theme.spacing.sm, { titleRow, _search, _recent, _area }, theme.spacing.page)
        ->setStretchFactor(_area, 1);
    // The subscription is in place before the search below is started, so its changes reach
    // render(). The direct call after it draws the state that is already there.
    _users = state::watch(_scope, adminProvider, this, [this](const auto &) { render(); });
    render();
    // Every visit starts from every user, whatever was searched before.
    const auto notifier = _scope.notifier(adminProvider);
    runForOwner(this, [notifier] { return notifier->searchUsers(QString()); });
}

// An empty company name is skipped like a missing one, so that no two separators stand side by
// side. With the company "Acme" and no time the result is the e-mail, " · " and "Acme".
QString AdminUsersScreen::subtitleOf(const AdminUser &user, const std::optional<QString> &timeAgo)
{
    QStringList parts { user.email };
    if (user.companyName && !user.companyName->isEmpty())
        parts.append(*user.companyName);
    if (timeAgo)
        parts.append(*timeAgo);
    return parts.join(u" · "_s);
}

void AdminUsersScreen::searchChanged(const QString &text)
{
    // The recent users follow the field at once; the search waits for a pause in typing.
    _recent->setVisible(text.isEmpty() && !_recent->users().isEmpty());
    // Every change starts the delay again, clearing the field included, so going back to the whole
    // list also waits 300 ms.
    _searchDelay->start(std::chrono::milliseconds(kSearchDelayMs));
}

// A new search keeps the rows shown until its first page comes. A failed one is shown as the
// failure with a retry: the rows held belong to the search before.
void AdminUsersScreen::render()
{
    const auto notifier = _scope.notifier(adminProvider);
    // The standing is worked out from the provider's state together with the number of rows held.
    // The retry searches for what the field says when it is pressed, which may differ from the
    // text that failed.
    _rows.show(pagedStandingOf(_scope.read(adminProvider), *notifier, notifier->users().size()),
        [this, notifier] {
            runForOwner(
                this, [notifier, text = _search->text()] { return notifier->searchUsers(text); });
        });
}

// The generation is read once, as the list is built, while the rows are fetched by index through
// userRow() when the list asks for them. The retry here repeats the next page alone; the one in
// render() repeats the search.
PagedRows *AdminUsersScreen::buildList()
{
    return new PagedRows({ .name = u"adminUsers"_s,
        .spacing = 0,
        .loadDistance = kLoadMoreDistance,
        .retry =
            [this] {
                const auto notifier = _scope.notifier(adminProvider);
                runForOwner(this, [notifier] { return notifier->retryNextPage(); });
            },
        .nearEnd = [this] { loadMore(); },
        .generation = _scope.notifier(adminProvider)->generation(),
        .row = [this](qsizetype index) { return userRow(index); } });
}

QWidget *AdminUsersScreen::userRow(qsizetype index)
{
    // Taken as a copy, because the click handlers below outlive this call and a later search may
    // replace the notifier's list. The index must lie within the users held at this moment.
    const AdminUser user = _scope.notifier(adminProvider)->users().at(index);
    const AppLocalizations l10n = pageTexts(this);
    // A user who has never signed in is dated by the creation instead.
    const std::optional<QString> moment = user.lastLoginAt ? user.lastLoginAt : user.createdAt;
    auto *tile
        = new ui::ListTile(user.name, subtitleOf(user, adminTimeAgoText(_scope, l10n, moment)));
    tile->setObjectName(u"adminUserTile_"_s + user.id);
    tile->setLeadingWidget(
        new UserAvatar(UserAvatar::Args { .avatarUrl = user.avatar.value_or(QString()),
            .name = user.name,
            .radius = kUserTileAvatarRadius }));
    auto *impersonate = new ui::IconButton(u"login"_s);
    impersonate->setObjectName(u"adminUserImpersonate_"_s + user.id);
    impersonate->setToolTip(texts::impersonate(l10n));
    auto *line = new QWidget;
    ui::row(line, 0, { tile, impersonate }, QMargins())->setStretchFactor(tile, 1);
    // The tile and its button share one handler. It holds the user the row was built for, not the
    // index, so a click acts on the person shown even if the list has moved on.
    const auto chosen = [this, user] { impersonateAfterConfirming(this, _scope, user); };
    connect(tile, &ui::ListTile::clicked, this, chosen);
    connect(impersonate, &ui::IconButton::clicked, this, chosen);
    return line;
}

void AdminUsersScreen::loadMore()
{
    const auto notifier = _scope.notifier(adminProvider);
    // The list may report its end repeatedly while the user scrolls. Without this check one page
    // could be asked for twice, or a page past the last one.
    if (!notifier->pagesLeft() || notifier->isLoading())
        return;
    runForOwner(this, [notifier] { return notifier->loadMore(); });
}
