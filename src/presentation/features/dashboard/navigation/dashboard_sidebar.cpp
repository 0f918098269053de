/*
 * Builds the wide window's menu, which stands either as a full column or as a narrow rail, and
 * keeps it in step with providers, routers and the window's width. Most changes end in rebuild(),
 * which settles the width, computes the sections and the active route, makes a new column and
 * carries scroll position and focus over from the old one. New counts take a shorter path and are
 * written into the existing tiles. Clicks go out through the shell's navigation or into a
 * provider, whose listener then brings the change back here.
 */
#include "presentation/features/dashboard/navigation/dashboard_sidebar.h"

#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/import_dashboard_onboarding_facilities.h"
#include "l10n/texts/shell_kit_map_tiles_updates.h"
#include "presentation/common/chat/unread_count_provider.h"
#include "presentation/common/company/facility_scope_switcher.h"
#include "presentation/common/quickbooks/state/quickbooks_connection_provider.h"
#include "presentation/common/session/session_user_provider.h"
#include "presentation/common/shell/dashboard_preferences_provider.h"
#include "presentation/common/shell/open_in_tab_affordance.h"
#include "presentation/common/shell/shell_target_router.h"
#include "presentation/common/shell/workspace_tabs_provider.h"
#include "presentation/common/support/support_fab_visible_provider.h"
#include "presentation/common/widgets/app_glass.h"
#include "presentation/common/widgets/images/tv_network_image.h"
#include "presentation/features/dashboard/navigation/permission_dialog.h"
#include "presentation/features/dashboard/navigation/sidebar_chrome.h"
#include "presentation/features/dashboard/navigation/sidebar_menu_tile.h"
#include "presentation/features/dashboard/providers/sidebar_counters_provider.h"

#include "router/router.h"
#include "state/widgets.h"
#include "ui/buttons/icon_button.h"
#include "ui/buttons/switch.h"
#include "ui/icons.h"
#include "ui/page_scroll.h"
#include "ui/theme.h"
#include "ui/tooltip.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// A thin line that fades out at both ends.
class FadingSeparator : public QWidget {
public:
    explicit FadingSeparator(QWidget *parent)
        : QWidget(parent)
    {
        // Nine pixels hold the one-pixel line at offset 4, with four pixels free above and below
        // it.
        setFixedHeight(9);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // The gradient spans the full width although the line is drawn 12 pixels in from either
        // side, so the line's ends are already slightly tinted.
        QLinearGradient fade(0, 0, width(), 0);
        const QColor line = ui::theme().colors.outlineVariant;
        fade.setColorAt(0, Qt::transparent);
        fade.setColorAt(0.5, line);
        fade.setColorAt(1, Qt::transparent);
        QPainter painter(this);
        painter.fillRect(QRectF(12, 4, width() - 24, 1), fade);
    }
};

std::optional<AuthUser> signedInUser(state::Scope &scope)
{
    return scope.read(sessionUserProvider);
}

// Finds the scroll area by its object name, which buildSections sets. Without a column, as on the
// first build, the position is 0.
int sectionsScrollOf(const QWidget *column)
{
    const auto *sections
        = column ? column->findChild<QScrollArea *>(u"sidebarSections"_s) : nullptr;
    return sections ? sections->verticalScrollBar()->value() : 0;
}

} // namespace

DashboardSidebar::DashboardSidebar(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _widthAnimation(new QVariantAnimation(this))
{
    setObjectName(u"dashboardSidebar"_s);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    _widthAnimation->setDuration(200);
    _widthAnimation->setEasingCurve(QEasingCurve::InOutCubic);
    // The width is fixed at each step so that the layout around the sidebar follows the slide.
    connect(_widthAnimation, &QVariantAnimation::valueChanged, this,
        [this](const QVariant &value) { setFixedWidth(value.toInt()); });
    const auto rebuildOnChange = [this](const auto &) { rebuild(); };
    _session = state::listen(
        _scope, sessionUserProvider, this, [this](const auto &, const auto &) { rebuild(); });
    _preferences = state::listen(_scope, dashboardPreferencesProvider, this,
        [rebuildOnChange](const auto &, const auto &next) { rebuildOnChange(next); });
    _quickBooks = state::listen(_scope, quickBooksConnectionProvider, this,
        [rebuildOnChange](const auto &, const auto &next) { rebuildOnChange(next); });
    _supportFab = state::listen(_scope, supportFabVisibleProvider, this,
        [rebuildOnChange](const auto &, const auto &next) { rebuildOnChange(next); });
    // Counts change no row's presence, so they are written into the tiles directly; scroll
    // position, focus and a running slide stay untouched.
    _counters = state::listen(_scope, sidebarCountersProvider, this,
        [this](const auto &, const auto &) { applyCounts(); });
    _unread = state::listen(
        _scope, unreadCountProvider, this, [this](const auto &, const auto &) { applyCounts(); });
    _tabs = state::listen(_scope, workspaceTabsProvider, this, [this](const auto &, const auto &) {
        followActiveTab();
        rebuild();
    });
    // Gives the sidebar its sections and a width before it is shown; showEvent builds again once
    // the real window and router can be found.
    rebuild();
}

DashboardSidebar::~DashboardSidebar() = default;

// In a wide window the stored preference decides, in a narrow one a separate flag that starts the
// other way round: with both arguments true the sidebar is collapsed when wide and expanded when
// narrow.
bool DashboardSidebar::collapsedFor(bool storedCollapsed, bool expandedOnNarrow, int windowWidth)
{
    return windowWidth >= kNarrowWidth ? storedCollapsed : !expandedOnNarrow;
}

int DashboardSidebar::windowWidth() const
{
    // Before the sidebar is placed in a window, window() is its topmost ancestor or the sidebar
    // itself, so the width says nothing yet.
    return window()->width();
}

// The page on screen: the active workspace tab's, else the one around the sidebar.
QString DashboardSidebar::currentPath() const
{
    const WorkspaceTabsState tabs = _scope.read(workspaceTabsProvider);
    // An active tab can be without a router, and the path then comes from the sidebar's own one.
    if (const WorkspaceTab *active = tabs.activeTab(); active && active->router())
        return active->router()->state().uri.path();
    return _router ? _router->state().uri.path() : QString();
}

void DashboardSidebar::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The sidebar can be shown again in another window, so the filter moves along; left behind, it
    // would react to the wrong window's resizes.
    if (_watchedWindow != window()) {
        if (_watchedWindow)
            _watchedWindow->removeEventFilter(this);
        _watchedWindow = window();
        _watchedWindow->installEventFilter(this);
    }
    followRouter();
    // Made before it had a window, it could not know the width: the first layout on screen
    // is not a collapse or an expansion.
    if (!_shown) {
        _shown = true;
        _lastCollapsed.reset();
    }
    rebuild();
}

bool DashboardSidebar::eventFilter(QObject *watched, QEvent *event)
{
    // The image logo is recognised by its object name, so the name here and in buildLogo must stay
    // the same. The release is consumed, as the click has been dealt with.
    if (watched->objectName() == u"sidebarCompanyLogo"
        && event->type() == QEvent::MouseButtonRelease) {
        goRoute(locationOf(routeids::dashboard));
        return true;
    }
    if (watched == _watchedWindow && event->type() == QEvent::Resize) {
        const bool stored = _scope.read(dashboardPreferencesProvider).sidebarCollapsed;
        // A resize sends many events, and a rebuild is needed only when the width crosses the
        // limit and flips the state. An empty _lastCollapsed differs from both values and also
        // leads to a rebuild.
        if (collapsedFor(stored, _expandedOnNarrow, windowWidth()) != _lastCollapsed)
            rebuild();
    }
    return QWidget::eventFilter(watched, event);
}

// The router that shows this sidebar may still be under construction when it is made.
void DashboardSidebar::followRouter()
{
    // Returning early keeps stateChanged from being connected a second time on later shows.
    if (_router)
        return;
    _router = routerOf(this);
    if (_router)
        connect(_router, &router::Router::stateChanged, this, &DashboardSidebar::rebuild);
}

void DashboardSidebar::followActiveTab()
{
    // The previous tab's connection goes first, otherwise tabs in the background would go on
    // triggering rebuilds.
    QObject::disconnect(_activeTabRoute);
    const WorkspaceTabsState tabs = _scope.read(workspaceTabsProvider);
    if (const WorkspaceTab *active = tabs.activeTab(); active && active->router())
        _activeTabRoute = connect(
            active->router(), &router::Router::stateChanged, this, &DashboardSidebar::rebuild);
}

void DashboardSidebar::paintEvent(QPaintEvent *)
{
    const ui::Theme &t = ui::theme();
    QPainter painter(this);
    painter.fillRect(rect(), AppGlass::surfaceFill(t.colors));
    // The border takes the rightmost pixel, which the column's right margin of 1 leaves free.
    painter.fillRect(QRect(width() - 1, 0, 1, height()), AppGlass::border(t.brightness()));
}

// The content keeps the width it is laid out for while the sidebar's width animates.
void DashboardSidebar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The column is not in a layout of the sidebar, so its height has to be passed on by hand.
    if (_column)
        _column->resize(_column->width(), height());
}

void DashboardSidebar::toggle()
{
    if (windowWidth() < kNarrowWidth) {
        // In a narrow window the choice lives in this object alone and leaves the stored
        // preference as it was. No provider reports it, hence the direct rebuild; in the other
        // branch the preferences' listener does that.
        _expandedOnNarrow = !_expandedOnNarrow;
        rebuild();
    } else {
        _scope.notifier(dashboardPreferencesProvider)->toggleSidebar();
    }
}

// Rebuilds everything but the sidebar widget itself. The previous column stays alive until the new
// one stands, because its scroll position and focus are read from it.
void DashboardSidebar::rebuild()
{
    const DashboardPreferences preferences = _scope.read(dashboardPreferencesProvider);
    const bool collapsed
        = collapsedFor(preferences.sidebarCollapsed, _expandedOnNarrow, windowWidth());
    // Only a sidebar on screen slides; one being placed in its window takes its width at once.
    if (_lastCollapsed && *_lastCollapsed != collapsed && isVisible())
        animateTo(collapsed);
    else if (!_lastCollapsed || _widthAnimation->state() != QAbstractAnimation::Running)
        setFixedWidth(collapsed ? kCollapsedWidth : kExpandedWidth);
    _lastCollapsed = collapsed;

    const bool qbActive = quickBooksActive(_scope.read(quickBooksConnectionProvider));
    _sections = visibleSidebarMenu(
        signedInUser(_scope), pageTexts(this), qbActive, SidebarMenuOrder::sidebar);
    // Depends on the sections just computed, and buildSections reads it to light the tile, so it
    // must be set before buildColumn.
    _activeRoute = activeSidebarRoute(_sections, currentPath());

    QWidget *previous = _column;
    const int scrolled = sectionsScrollOf(previous);
    // The tiles belong to the old column; buildSections fills the list again.
    _tiles.clear();
    _column = buildColumn(collapsed);
    // The column gets its final width at once, even at the start of a slide, so its content is
    // laid out once and is uncovered or cut off by the moving edge.
    _column->setGeometry(0, 0, collapsed ? kCollapsedWidth : kExpandedWidth, height());
    // A child made after its parent is on screen stays hidden until it is shown, and no layout
    // does that here.
    _column->show();
    // The entry just chosen stays where the pointer left it.
    _column->layout()->activate();
    if (auto *sections = _column->findChild<QScrollArea *>(u"sidebarSections"_s)) {
        // A scroll bar clamps its value to its range. Without the list's full height that range
        // could still be empty, and the old position would fall back to 0.
        sections->widget()->adjustSize();
        sections->verticalScrollBar()->setValue(scrolled);
    }
    // An entry's click may be what led here, so the old column goes once it has returned.
    if (previous) {
        // Must come before hide(), which would make Qt move the focus on by itself. The new column
        // is already built and shown, so the counterpart can take the focus.
        carryFocus(previous);
        previous->hide();
        previous->setParent(nullptr);
        previous->deleteLater();
    }
    // The new tiles carry no counts yet.
    applyCounts();
}

// Focus inside the column that goes moves to the same control of the new one, shown as it was:
// left to itself it would pass on as by Tab, ringing the next control and opening its tooltip
// after a click of the mouse.
void DashboardSidebar::carryFocus(QWidget *previous)
{
    QWidget *focused = QApplication::focusWidget();
    // Focus elsewhere in the application is left alone.
    if (!focused || !previous->isAncestorOf(focused))
        return;
    const auto *button = qobject_cast<ui::StateButton *>(focused);
    // A visible focus ring is kept by passing the Tab reason, and a focus that came without a ring
    // is passed on as one from the mouse.
    const Qt::FocusReason reason
        = button && button->focusVisible() ? Qt::TabFocusReason : Qt::MouseFocusReason;
    // The counterpart is found by object name. The expanded chevron and the collapsed logo are
    // both "sidebarToggle", so focus stays on the toggle through a collapse.
    QWidget *same = focused->objectName().isEmpty()
        ? nullptr
        : _column->findChild<QWidget *>(focused->objectName());
    // Visibility is tested relative to the column, which also works while the sidebar itself is
    // hidden. Without a usable counterpart the focus is dropped rather than handed to a neighbour.
    if (same && same->isVisibleTo(_column))
        same->setFocus(reason);
    else
        focused->clearFocus();
}

void DashboardSidebar::animateTo(bool collapsed)
{
    _widthAnimation->stop();
    // Starting at the present width lets a slide that is reversed halfway turn back from where it
    // is.
    _widthAnimation->setStartValue(width());
    _widthAnimation->setEndValue(collapsed ? kCollapsedWidth : kExpandedWidth);
    _widthAnimation->start();
    _inputLocked = true;
    // Clicks pass through the sidebar while its content moves under the pointer. The 200 ms below
    // match the animation's duration set in the constructor, so the two must be changed together.
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    QTimer::singleShot(200ms, this, [this] {
        _inputLocked = false;
        setAttribute(Qt::WA_TransparentForMouseEvents, false);
    });
}

// Stacks the parts from top to bottom; the sections have the stretch, so the support row stays at
// the bottom edge. The collapsed flag is handed to the parts, which choose their narrow or wide
// form.
QWidget *DashboardSidebar::buildColumn(bool collapsed)
{
    auto *column = new QWidget(this);
    column->setObjectName(u"sidebarColumn"_s);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, ui::theme().spacing.xs, 1, ui::theme().spacing.xs);
    layout->setSpacing(ui::theme().spacing.xxs);
    layout->addWidget(buildHead(collapsed));
    if (facilitySwitcherShown(signedInUser(_scope))) {
        auto *switcher = new FacilityScopeSwitcher(_scope, collapsed, column);
        // In line with the search field below it; the rail's button stands in the middle.
        if (collapsed)
            layout->addWidget(switcher, 0, Qt::AlignHCenter);
        else {
            switcher->setContentsMargins(ui::theme().spacing.sm, ui::theme().spacing.xs,
                ui::theme().spacing.sm, ui::theme().spacing.xs);
            layout->addWidget(switcher);
        }
    }
    auto *search
        = new SidebarSearchButton(collapsed, texts::searchEverything(pageTexts(this)), column);
    connect(search, &SidebarSearchButton::clicked, this, &DashboardSidebar::openSearch);
    layout->addWidget(search);
    layout->addWidget(buildSections(collapsed), 1);
    layout->addWidget(new FadingSeparator(column));
    // buildSupportSwitch returns null for a user who is denied support, and the row is then left
    // out.
    if (QWidget *support = buildSupportSwitch(collapsed))
        layout->addWidget(support);
    return column;
}

QWidget *DashboardSidebar::buildHead(bool collapsed)
{
    auto *head = new QWidget;
    head->setObjectName(u"sidebarHead"_s);
    // The head is equally high in both forms, so the parts below it do not shift when the sidebar
    // folds.
    head->setFixedHeight(44);
    auto *row = new QHBoxLayout(head);
    row->setContentsMargins(
        collapsed ? 0 : ui::theme().spacing.sm, 0, collapsed ? 0 : ui::theme().spacing.xs, 0);
    // The rail has a single control here, with the logo doing the toggling. In the full column the
    // logo leads to the dashboard and the chevron toggles.
    if (collapsed) {
        auto *logo = new SidebarLogo(true, head);
        logo->setObjectName(u"sidebarToggle"_s);
        ui::Tooltip::attach(logo, texts::showMenuTooltip(pageTexts(this)));
        connect(logo, &SidebarLogo::clicked, this, &DashboardSidebar::toggle);
        row->addWidget(logo, 0, Qt::AlignCenter);
        return head;
    }
    row->addWidget(buildLogo(head), 1);
    auto *chevron = new ui::IconButton(u"chevron_left"_s);
    chevron->setObjectName(u"sidebarToggle"_s);
    connect(chevron, &ui::IconButton::clicked, this, &DashboardSidebar::toggle);
    row->addWidget(chevron);
    return head;
}

// The company's own logo when it has one, with the product's logo while it loads or if it fails.
QWidget *DashboardSidebar::buildLogo(QWidget *head)
{
    const std::optional<AuthUser> user = signedInUser(_scope);
    // No user, no company and no stored address all end as an empty string, which selects the
    // built-in logo below.
    const QString address
        = user && user->company ? user->company->dashboardLogoUrl.value_or(QString()) : QString();
    if (address.isEmpty()) {
        auto *logo = new SidebarLogo(false, head);
        connect(logo, &SidebarLogo::clicked, this,
            [this] { goRoute(locationOf(routeids::dashboard)); });
        return logo;
    }
    auto *logo = new TvNetworkImage({ .imageUrl = address,
                                        .height = 36,
                                        .fit = Qt::KeepAspectRatio,
                                        .placeholder = new SidebarLogo(false),
                                        .errorView = new SidebarLogo(false) },
        head);
    logo->setObjectName(u"sidebarCompanyLogo"_s);
    logo->setCursor(Qt::PointingHandCursor);
    // Clicks on the image are picked up in eventFilter, not through a signal as with SidebarLogo.
    logo->installEventFilter(this);
    return logo;
}

// Makes the scrolling list from _sections and the preferences, and appends its tiles to _tiles for
// applyCounts. Both _sections and _activeRoute must be up to date before the call.
QWidget *DashboardSidebar::buildSections(bool collapsed)
{
    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"sidebarSections"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The rail is too narrow for a scroll bar beside its icons; the wheel still scrolls it.
    if (collapsed)
        scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    scroll->viewport()->setAutoFillBackground(false);
    // The wheel scrolls the entries under a still pointer: only the one now under it is lit.
    ui::followPointerOnScroll(*scroll);
    auto *list = new QWidget;
    list->setAutoFillBackground(false);
    auto *layout = new QVBoxLayout(list);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    const DashboardPreferences preferences = _scope.read(dashboardPreferencesProvider);
    bool first = true;
    for (const SidebarSection &section : std::as_const(_sections)) {
        if (!first)
            layout->addWidget(new FadingSeparator(list));
        first = false;
        // Folded sections are stored by title, so two sections with the same title would fold
        // together.
        const bool open = !preferences.collapsedSections.contains(section.title);
        // _sectionsOpen outlives the rebuilds and holds what was last built. After a click that
        // folds a section, open is false and wasOpen true, so the header animates from open; on
        // the next rebuild both are false and nothing moves. A section seen for the first time
        // counts as unchanged.
        const bool wasOpen = _sectionsOpen.value(section.title, open);
        _sectionsOpen.insert(section.title, open);
        if (!collapsed) {
            auto *header = new SidebarSectionHeader(section.title, open, list);
            header->animateFrom(wasOpen);
            connect(header, &SidebarSectionHeader::clicked, this, [this, title = section.title] {
                _scope.notifier(dashboardPreferencesProvider)->toggleSection(title);
            });
            layout->addWidget(header);
        }
        // A folded section keeps its header and loses its entries. The rail has no headers to
        // unfold with, so there all entries are shown regardless.
        if (!collapsed && !open)
            continue;
        for (const SidebarItem &item : section.items) {
            const SidebarTileLook look { .collapsed = collapsed,
                .active = _activeRoute == item.route,
                .monochrome = preferences.sidebarMonochrome };
            auto *tile = new SidebarMenuTile(item, look, list);
            connect(tile, &SidebarMenuTile::clicked, this, [this, item] { openEntry(item); });
            // The affordance goes into the layout in the tile's place, while _tiles keeps the tile
            // itself.
            layout->addWidget(new OpenInTabAffordance(_scope, item.route, tile, list));
            _tiles.append(tile);
        }
    }
    layout->addStretch(1);
    scroll->setWidget(list);
    return scroll;
}

// The row disappears only when "company.support" is explicitly refused. A missing user, company,
// permission set or entry leaves it in place.
QWidget *DashboardSidebar::buildSupportSwitch(bool collapsed)
{
    const std::optional<AuthUser> user = signedInUser(_scope);
    if (user && user->company && user->company->userPermissions) {
        const auto granted = user->company->userPermissions->value(u"company.support"_s);
        if (granted && !*granted)
            return nullptr;
    }
    const bool visible = _scope.read(supportFabVisibleProvider);
    const QString title = texts::support(pageTexts(this));
    // Both forms share this action. It changes the provider alone, and the listener rebuilds the
    // column with the new colour and switch position.
    const auto toggleFab = [this] { _scope.notifier(supportFabVisibleProvider)->toggle(); };
    if (collapsed) {
        auto *icon = new SidebarSupportIcon(visible, title);
        connect(icon, &SidebarSupportIcon::clicked, this, toggleFab);
        return icon;
    }
    auto *row = new QWidget;
    row->setObjectName(u"sidebarSupportRow"_s);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(ui::theme().spacing.lg, ui::theme().spacing.xxs,
        ui::theme().spacing.sm, ui::theme().spacing.xxs);
    auto *icon = new QLabel(row);
    icon->setPixmap(ui::icon(
        u"support_agent"_s, QColor::fromRgba(visible ? kSupportShownBlue : kSupportHiddenGrey), 22)
                        .pixmap(22, 22));
    layout->addWidget(icon);
    auto *label = new QLabel(title, row);
    const ui::Theme &t = ui::theme();
    label->setFont(t.font(t.text.bodySmall.withWeight(500)));
    layout->addWidget(label, 1);
    auto *toggle = new ui::Switch({}, row);
    toggle->setObjectName(u"sidebarSupportSwitch"_s);
    toggle->setCheckable(true);
    toggle->setChecked(visible);
    connect(toggle, &ui::Switch::clicked, this, toggleFab);
    layout->addWidget(toggle);
    return row;
}

// Writes the current numbers into the tiles in place. It runs after each rebuild and whenever the
// counters or the unread number change.
void DashboardSidebar::applyCounts()
{
    const state::AsyncValue<SidebarCounts> counts = _scope.read(sidebarCountersProvider);
    const state::AsyncValue<qint64> unread = _scope.read(unreadCountProvider);
    for (SidebarMenuTile *tile : std::as_const(_tiles)) {
        if (tile->item().route == routeids::messages.path)
            tile->setBadgeCount(int(unread.valueOr(0)));
        else if (const auto key = sidebarCounterKey(tile->item()))
            tile->setCounterCount(sidebarCount(counts, *key));
    }
}

void DashboardSidebar::openEntry(const SidebarItem &item)
{
    // The key is dereferenced for the sheet, so a lock alone is not enough to open it.
    if (item.permissionLocked && item.permissionKey)
        showPermissionSheet(this, _scope, item.label, *item.permissionKey);
    else
        goRoute(item.route);
}

// Lands in the active workspace tab when one is shown.
void DashboardSidebar::goRoute(const QString &route)
{
    navigateFromShell(this, _scope, route);
}

void DashboardSidebar::openSearch()
{
    navigateFromShell(this, _scope, locationOf(routeids::globalSearchResults) + u"?q="_s, true);
}

void DashboardSidebar::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The titles and labels are read while the column is built, so a new language needs a new
    // column.
    if (event->type() == QEvent::LocaleChange)
        rebuild();
}
