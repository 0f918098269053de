/*
 * Shows the team map page: a header above a stack that switches between loader, error and map
 * body. Changes in the watched providers request a render through `_renderSoon`; render reads the
 * current state and picks the page, and showMapBody fills the body. The map widget is created once
 * and afterwards only receives new markers, while the empty card and the member strip are rebuilt
 * each time. Taps on markers and in the strip both end in moveTo.
 */
#include "presentation/features/location_tracking/screens/team_map_screen.h"

#include "core/errors/error_messages.h"
#include "core/providers/shared_state_providers.h"
#include "core/utils/time/app_clock.h"
#include "core/utils/time/time_ago.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/quickbooks_chat_onboarding_orders.h"
#include "l10n/texts/team_members_contacts_accounts.h"
#include "presentation/common/maps/location_provider.h"
#include "presentation/common/maps/universal_map.h"
#include "presentation/common/session/signed_in_user_provider.h"
#include "presentation/common/widgets/images/network_image_cache.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/common/widgets/status/empty_state.h"
#include "presentation/common/widgets/status/error_state.h"
#include "presentation/features/location_tracking/providers/team_locations_provider.h"
#include "presentation/features/location_tracking/screens/team_map_rules.h"
#include "presentation/features/location_tracking/screens/team_member_strip.h"

#include "state/widgets.h"
#include "ui/buttons/icon_button.h"
#include "ui/card.h"
#include "ui/map/map_camera_controller.h"
#include "ui/map/map_view.h"
#include "ui/progress/linear_progress.h"
#include "ui/theme.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr double kMemberZoom = 14;

std::optional<TeamMapOwnPosition> ownPositionOf(state::Container &scope)
{
    // A location without a value, whether loading or failed, counts as unknown, which leaves
    // teamMapCamera to choose from the team or its fallback.
    const auto own = scope.read(userLocationProvider);
    if (!own.hasValue())
        return std::nullopt;
    return TeamMapOwnPosition { { own.value().latitude, own.value().longitude },
        own.value().isDefault };
}

} // namespace

TeamMapScreen::TeamMapScreen(state::Container &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _title(new QLabel)
    , _refresh(new ui::IconButton(u"refresh"_s))
    , _stack(new QStackedLayout)
    , _loader(new QWidget)
    , _body(new QWidget)
    , _grid(new QGridLayout(_body))
    , _progress(new ui::LinearProgress)
    , _renderSoon(this, [this] { render(); })
{
    setObjectName(u"teamMapScreen"_s);
    _title->setObjectName(u"teamMapTitle"_s);
    _title->setFont(ui::theme().font(ui::theme().text.titleLarge));
    _refresh->setObjectName(u"teamMapRefresh"_s);
    connect(_refresh, &ui::IconButton::clicked, this, &TeamMapScreen::refresh);
    auto *header = new QHBoxLayout;
    header->setContentsMargins(ui::theme().spacing.lg, ui::theme().spacing.sm,
        ui::theme().spacing.sm, ui::theme().spacing.sm);
    header->addWidget(_title, 1);
    header->addWidget(_refresh);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(header);
    layout->addLayout(_stack, 1);
    auto *centre = new QVBoxLayout(_loader);
    centre->addWidget(new AppLoader(40), 0, Qt::AlignCenter);
    _stack->addWidget(_loader);
    _grid->setContentsMargins(0, 0, 0, 0);
    _grid->setSpacing(0);
    _progress->setObjectName(u"teamMapProgress"_s);
    _progress->hide();
    _stack->addWidget(_body);
    // The generic parameter lets one handler serve both providers although their value types
    // differ. The value is ignored because render reads the state afresh.
    const auto again = [this](const auto &) { _renderSoon.request(); };
    _team = state::watch(_scope, teamLocationsProvider, this, again);
    _own = state::watch(_scope, userLocationProvider, this, again);
    const AppLocalizations l10n = pageTexts(this);
    _title->setText(texts::teamMap(l10n));
    _refresh->setToolTip(texts::refresh(l10n));
    // Run directly so that the stack shows the right page before any provider reports a change.
    render();
}

TeamMapScreen::~TeamMapScreen() = default;

void TeamMapScreen::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The texts are looked up through this widget, so a new parent is treated like a new language.
    // The requested render then renews the texts inside the body or error page.
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::ParentChange) {
        const AppLocalizations l10n = pageTexts(this);
        _title->setText(texts::teamMap(l10n));
        _refresh->setToolTip(texts::refresh(l10n));
        _renderSoon.request();
    }
}

void TeamMapScreen::refresh()
{
    // Invalidating makes the provider build again, which loads the list and starts a fresh poll in
    // place of the old one. The header button and the error page's retry both come here.
    _scope.invalidate(teamLocationsProvider);
}

void TeamMapScreen::render()
{
    // This run already reads the newest state, so a render still waiting would only repeat it.
    _renderSoon.cancel();
    const auto team = _scope.read(teamLocationsProvider);
    // The error page is for having nothing to show: with an earlier list at hand the map stays,
    // and during a retry without one the loader below takes over.
    if (team.hasError() && !team.isLoading() && !team.hasValue()) {
        auto *error = new ErrorState({ .title = texts::errorLoadingTeamLocations(pageTexts(this)),
            .message = friendlyErrorMessage(team.error()),
            .onRetry = [this] { refresh(); },
            .failure = team.error() });
        error->setObjectName(u"teamMapError"_s);
        // Deferred deletion lets the old page finish handling its own retry click if that is what
        // led here.
        if (_error)
            _error->deleteLater();
        _error = error;
        _stack->addWidget(error);
        _stack->setCurrentWidget(error);
        return;
    }
    // The user's own position may still be on its way; the map waits for it only once.
    const auto own = _scope.read(userLocationProvider);
    // Once `_map` exists, a location reload no longer brings the loader back. A location that
    // stops loading without a value does not hold the map up either.
    if (!team.hasValue() || (own.isLoading() && !own.hasValue() && !_map)) {
        _stack->setCurrentWidget(_loader);
        return;
    }
    showMapBody();
}

void TeamMapScreen::showMapBody()
{
    const AppLocalizations l10n = pageTexts(this);
    const auto state = _scope.read(teamLocationsProvider);
    const QList<TeamMemberLocation> team = state.value();
    const QString userId = _scope.read(signedInUserIdProvider).value_or(QString());
    // One moment serves the markers, the captions and the strip, so a member cannot be online in
    // one and idle in another within a single render.
    const QDateTime now = _scope.read(appClockProvider)->now();
    const QString localeName = texts::timeagoLocale(l10n);
    // Captures locals by reference, so it may only be used during this call; teamMarkerCaption
    // calls it at once and does not keep it.
    const auto ago
        = [&now, &localeName](const QDateTime &moment) { return timeAgo(moment, now, localeName); };
    QList<ui::MapMarkerData> markers;
    for (const TeamMemberLocation &member : team) {
        // The same test as in teamMapCamera, so the number of markers agrees with the count behind
        // the opening zoom.
        if (!member.latitude || !member.longitude)
            continue;
        // Copied out of the optionals because the tap handler outlives `team`, which is local to
        // this call.
        const double latitude = *member.latitude;
        const double longitude = *member.longitude;
        markers.append({ .id = member.userId,
            .position = { latitude, longitude },
            .title = member.name.value_or(texts::teamMember(l10n)),
            .color = teamStatusColor(member.status(now), member.userId == userId),
            .imageUrl = storedPictureAddress(member.avatar.value_or(QString())),
            .onTap = [this, latitude, longitude] { moveTo(latitude, longitude); },
            .opacity = teamMarkerOpacity(member, now),
            .label = teamMarkerCaption(member, now, ago) });
    }
    // The opening camera is worked out for the first map only. Later renders hand over markers
    // without a centre or zoom, so a poll does not reapply the opening view over where the user
    // has moved.
    if (!_map) {
        const TeamMapCamera camera = teamMapCamera(ownPositionOf(_scope), team, userId);
        UniversalMapArgs args;
        args.latitude = camera.center.latitude;
        args.longitude = camera.center.longitude;
        args.zoom = camera.zoom;
        args.markers = markers;
        args.showZoomControls = true;
        args.interactive = true;
        args.scrollWheelZoom = true;
        if (camera.mine) {
            args.userLatitude = camera.mine->latitude;
            args.userLongitude = camera.mine->longitude;
        }
        _map = new UniversalMap(args);
        _map->setObjectName(u"teamMapView"_s);
        _grid->addWidget(_map, 0, 0);
        // Shares the map's cell, so the bar lies along its top edge and takes no height of its
        // own.
        _grid->addWidget(_progress, 0, 0, Qt::AlignTop);
        _grid->setRowStretch(0, 1);
    } else {
        _map->setFeatures(markers, {}, {}, {});
    }
    _progress->setVisible(state.isRefreshing());
    // Keeps the bar above the map, which it overlaps.
    _progress->raise();
    // Both leftovers go, whichever was shown, since the team may have changed from empty to filled
    // or back.
    if (_empty)
        _empty->deleteLater();
    if (_strip)
        _strip->deleteLater();
    // Empty means no members at all; members without a position still get the strip, above which
    // the map simply has no markers for them.
    if (team.isEmpty()) {
        auto *card = new ui::Card(ui::Card::Variant::Elevated);
        card->setObjectName(u"teamMapEmpty"_s);
        card->contentLayout()->addWidget(new EmptyState({ .icon = u"group"_s,
            .title = texts::noTeamLocationsTitle(l10n),
            .message = texts::noTeamLocationsSubtitle(l10n) }));
        card->setMaximumWidth(420);
        _grid->addWidget(card, 0, 0, Qt::AlignCenter);
        _empty = card;
    } else {
        auto *strip = new TeamMemberStrip({ .team = team,
                                              .userId = userId,
                                              .now = now,
                                              .onLocate =
                                                  [this](const TeamMemberLocation &member) {
                                                      // Both optionals are dereferenced directly, so
                                                      // onLocate requires a member that has both
                                                      // coordinates.
                                                      moveTo(*member.latitude, *member.longitude);
                                                  } },
            l10n);
        // Only row 0 has a stretch, so the map takes the spare height and the strip keeps its own.
        _grid->addWidget(strip, 1, 0);
        _strip = strip;
    }
    // Switched last, so the loader or error page stays in front until the body is filled.
    _stack->setCurrentWidget(_body);
}

void TeamMapScreen::moveTo(double latitude, double longitude)
{
    // Does nothing before the first map exists. Each jump also sets the zoom to 14, whatever the
    // user had chosen.
    if (_map)
        _map->mapView().camera().move({ latitude, longitude }, kMemberZoom);
}
