/*
 * Builds the drawer's menu as one column: a header, the facility switcher where it applies, the
 * search row, the scrolling sections and the support switch. The column is thrown away and built
 * again from the providers' current values when a listened provider, the router's state or the
 * locale changes, so no row is patched in place. A click on an entry either opens the permission
 * sheet or closes the drawer and navigates; the navigation then comes back through the router's
 * signal and moves the highlight.
 */
#include "presentation/features/dashboard/navigation/dashboard_drawer.h"

#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/import_dashboard_onboarding_facilities.h"
#include "l10n/texts/settings_home_dashboard.h"
#include "presentation/common/chat/unread_count_provider.h"
#include "presentation/common/company/facility_scope_switcher.h"
#include "presentation/common/quickbooks/state/quickbooks_connection_provider.h"
#include "presentation/common/session/session_user_provider.h"
#include "presentation/common/shell/app_scaffold.h"
#include "presentation/common/shell/dashboard_preferences_provider.h"
#include "presentation/common/shell/shell_target_router.h"
#include "presentation/common/support/support_fab_visible_provider.h"
#include "presentation/features/dashboard/navigation/permission_dialog.h"
#include "presentation/features/dashboard/navigation/sidebar_chrome.h"
#include "presentation/features/dashboard/navigation/sidebar_menu_tile.h"
#include "presentation/features/dashboard/providers/sidebar_counters_provider.h"

#include "router/router.h"
#include "state/widgets.h"
#include "ui/buttons/switch.h"
#include "ui/icons.h"
#include "ui/theme.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A plain horizontal QFrame draws its line in the palette's WindowText colour, which is why the
// outline colour is set under that role.
QFrame *thinLine()
{
    auto *line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFixedHeight(1);
    QPalette palette = line->palette();
    palette.setColor(QPalette::WindowText, ui::theme().colors.outlineVariant);
    line->setPalette(palette);
    return line;
}

QLabel *drawerIcon(const QString &name, const QColor &color, int size)
{
    auto *label = new QLabel;
    label->setPixmap(ui::icon(name, color, size).pixmap(size, size));
    return label;
}

QLabel *sectionTitle(const QString &title)
{
    const ui::Theme &t = ui::theme();
    auto *label = new QLabel(title);
    QFont font = t.font(t.text.labelSmall.withWeight(600));
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);
    label->setFont(font);
    label->setContentsMargins(ui::theme().spacing.lg, ui::theme().spacing.sm,
        ui::theme().spacing.lg, ui::theme().spacing.xxs);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ui::withAlpha(t.colors.onSurface, 0.5));
    label->setPalette(palette);
    return label;
}

} // namespace

// The widget's own layout holds a single child, the body that rebuild() replaces. The first build
// happens here, before a router is known, so it marks its entries against an empty path until
// showEvent finds one.
DashboardDrawer::DashboardDrawer(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
{
    setObjectName(u"dashboardDrawer"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    // The generic parameters let one lambda serve providers of different value types; the values
    // are ignored because rebuild() reads them afresh.
    const auto rebuildOnChange = [this](const auto &, const auto &) { rebuild(); };
    _session = state::listen(
        _scope, sessionUserProvider, this, [this](const auto &, const auto &) { rebuild(); });
    _preferences = state::listen(_scope, dashboardPreferencesProvider, this, rebuildOnChange);
    _quickBooks = state::listen(_scope, quickBooksConnectionProvider, this, rebuildOnChange);
    _counters = state::listen(_scope, sidebarCountersProvider, this, rebuildOnChange);
    _unread = state::listen(_scope, unreadCountProvider, this, rebuildOnChange);
    _supportFab = state::listen(_scope, supportFabVisibleProvider, this, rebuildOnChange);
    rebuild();
}

// An entry without a counter key, or with a key that is absent from the counts, gives 0.
int DashboardDrawer::trailingCount(const SidebarItem &item, const SidebarCounts &counts)
{
    const auto key = sidebarCounterKey(item);
    return key ? counts.value(*key, 0) : 0;
}

// Empty while no router has been found or after it has been destroyed, since the QPointer is then
// null.
QString DashboardDrawer::currentPath() const
{
    return _router ? _router->state().uri.path() : QString();
}

// The router that shows the shell may still be under construction when the drawer is made.
void DashboardDrawer::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The lookup is repeated on each show until it succeeds. Once the router is held the block is
    // skipped, which also keeps stateChanged from being connected twice.
    if (!_router) {
        _router = routerOf(this);
        if (_router)
            connect(_router, &router::Router::stateChanged, this, &DashboardDrawer::rebuild);
        rebuild();
    }
}

// Replaces the whole body. The order matters: the old body leaves the layout first, then the
// sections are computed, because both the active route and the rows are derived from them.
void DashboardDrawer::rebuild()
{
    // A row's click may be what led here, so the old rows go once it has returned.
    if (_body) {
        // Hiding and unparenting take the old body out of the layout at once, so old and new never
        // share the space, while deleteLater keeps the clicked row alive until control is back in
        // the event loop.
        _body->hide();
        _body->setParent(nullptr);
        _body->deleteLater();
    }
    // The pointers belong to rows of the old body and would dangle once it is deleted.
    _tiles.clear();
    _body = new QWidget(this);
    layout()->addWidget(_body);
    auto *column = new QVBoxLayout(_body);
    column->setContentsMargins(0, ui::theme().spacing.sm, 0, ui::theme().spacing.sm);
    column->setSpacing(ui::theme().spacing.xxs);
    column->addWidget(buildHeader());
    column->addWidget(thinLine());
    const std::optional<AuthUser> user = _scope.read(sessionUserProvider);
    if (facilitySwitcherShown(user)) {
        auto *switcher = new FacilityScopeSwitcher(_scope, false, _body);
        switcher->setContentsMargins(ui::theme().spacing.sm, ui::theme().spacing.xs,
            ui::theme().spacing.sm, ui::theme().spacing.xs);
        column->addWidget(switcher);
    }
    column->addWidget(buildSearchRow());

    // This state goes into the choice of visible entries, so a change of the connection can add or
    // remove rows and not just alter their look.
    const bool qbActive = quickBooksActive(_scope.read(quickBooksConnectionProvider));
    _sections = visibleSidebarMenu(user, pageTexts(this), qbActive, SidebarMenuOrder::drawer);
    const std::optional<QString> active = activeSidebarRoute(_sections, currentPath());
    const bool monochrome = _scope.read(dashboardPreferencesProvider).sidebarMonochrome;
    // While the counters or the unread number have no value yet, the fallbacks show an empty set
    // of counts and 0 unread.
    const SidebarCounts counts = _scope.read(sidebarCountersProvider).valueOr({});
    const int unread = int(_scope.read(unreadCountProvider).valueOr(0));

    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"drawerSections"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    // The list takes the viewport's width, so with the horizontal bar switched off the rows must
    // fit into it.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    auto *list = new QWidget;
    list->setAutoFillBackground(false);
    auto *rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(1);
    // Lines go between sections, so the first one gets none: three sections have two lines.
    bool first = true;
    for (const SidebarSection &section : std::as_const(_sections)) {
        if (!first)
            rows->addWidget(thinLine());
        first = false;
        rows->addWidget(sectionTitle(section.title));
        // Taken by value because the messages entry is altered below; _sections keeps the entry as
        // it was computed.
        for (SidebarItem item : section.items) {
            const bool messages = item.route == routeids::messages.path;
            // Comparing the optional with a route is false when it is empty, so no row is lit if
            // no entry matches the current path.
            SidebarTileLook look { .active = active == item.route,
                .monochrome = monochrome && !messages,
                .drawer = true };
            // Messages opens without the permission sheet: openEntry tests this flag, and the tile
            // is built from the same altered copy.
            if (messages)
                item.permissionLocked = false;
            auto *tile = new SidebarMenuTile(item, look, list);
            // The messages row carries the unread number as a badge, the other rows the count of
            // their own counter.
            if (messages)
                tile->setBadgeCount(unread);
            else
                tile->setCounterCount(trailingCount(item, counts));
            // The lambda owns a copy of the entry, so it stays valid when a later rebuild()
            // replaces _sections.
            connect(tile, &SidebarMenuTile::clicked, this, [this, item] { openEntry(item); });
            rows->addWidget(tile);
            _tiles.append(tile);
        }
    }
    // The stretch collects the spare height below the rows, which keeps a short list at the top.
    rows->addStretch(1);
    scroll->setWidget(list);
    // The stretch factor gives the spare height to the sections, so the support row stays at the
    // bottom and a long menu scrolls above it.
    column->addWidget(scroll, 1);
    column->addWidget(thinLine());
    column->addWidget(buildSupportRow());
}

QWidget *DashboardDrawer::buildHeader()
{
    const ui::Theme &t = ui::theme();
    auto *header = new QWidget;
    header->setObjectName(u"drawerHeader"_s);
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(ui::theme().spacing.lg, ui::theme().spacing.sm, ui::theme().spacing.lg,
        ui::theme().spacing.sm);
    row->addWidget(drawerIcon(u"dashboard"_s, t.colors.primary, 24));
    auto *title = new QLabel(texts::menuTitle(pageTexts(this)));
    title->setObjectName(u"drawerTitle"_s);
    title->setFont(t.font(t.text.titleMedium.withWeight(600)));
    row->addWidget(title, 1);
    return header;
}

// The search page is pushed through closeAndPush rather than opened with the router's go, as the
// entries are.
QWidget *DashboardDrawer::buildSearchRow()
{
    auto *search = new SidebarSearchButton(false, texts::searchEverything(pageTexts(this)));
    search->setObjectName(u"drawerSearch"_s);
    connect(search, &SidebarSearchButton::clicked, this,
        [this] { closeAndPush(locationOf(routeids::globalSearchResults) + u"?q="_s); });
    return search;
}

// The icon's colour and the switch both show the provider's value as read at build time.
QWidget *DashboardDrawer::buildSupportRow()
{
    const ui::Theme &t = ui::theme();
    const bool visible = _scope.read(supportFabVisibleProvider);
    auto *row = new QWidget;
    row->setObjectName(u"drawerSupportRow"_s);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(ui::theme().spacing.lg, ui::theme().spacing.xxs,
        ui::theme().spacing.sm, ui::theme().spacing.xxs);
    layout->addWidget(drawerIcon(u"support_agent"_s,
        QColor::fromRgba(visible ? kSupportShownBlue : kSupportHiddenGrey), 22));
    auto *label = new QLabel(texts::support(pageTexts(this)));
    label->setFont(t.font(t.text.bodyMedium.withWeight(500)));
    layout->addWidget(label, 1);
    auto *toggle = new ui::Switch({}, row);
    toggle->setObjectName(u"drawerSupportSwitch"_s);
    toggle->setCheckable(true);
    toggle->setChecked(visible);
    // The click changes the provider alone; its listener then rebuilds the drawer, and the new row
    // shows the new value.
    connect(toggle, &ui::Switch::clicked, this,
        [this] { _scope.notifier(supportFabVisibleProvider)->toggle(); });
    layout->addWidget(toggle);
    return row;
}

// The sheet needs both the lock and a key, since the key is dereferenced to tell the sheet which
// permission is missing. The drawer stays open behind it.
void DashboardDrawer::openEntry(const SidebarItem &item)
{
    if (item.permissionLocked && item.permissionKey)
        showPermissionSheet(this, _scope, item.label, *item.permissionKey);
    else
        closeAndGo(item.route);
}

void DashboardDrawer::closeAndGo(const QString &route)
{
    // The router is looked up before the drawer closes, while this widget still has its place in
    // the shell. The QPointer turns null if the router is destroyed in between, and the navigation
    // is then dropped.
    const QPointer<router::Router> router = routerOf(this);
    // There may be no current scaffold, in which case navigation goes ahead without closing
    // anything.
    if (AppScaffold *scaffold = AppScaffold::current())
        scaffold->closeDrawer();
    if (router)
        router->go(route);
}

void DashboardDrawer::closeAndPush(const QString &route)
{
    if (AppScaffold *scaffold = AppScaffold::current())
        scaffold->closeDrawer();
    navigateFromShell(this, _scope, route, true);
}

void DashboardDrawer::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The labels are read when the rows are built, so a new language shows only after a rebuild.
    if (event->type() == QEvent::LocaleChange)
        rebuild();
}
