#include "presentation/common/shell/app_scaffold.h"

#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/services/offline_mode_provider.h"
#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoices_field_completion_app_shell.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"
#include "presentation/common/chat/unread_count_provider.h"
#include "presentation/common/company/facilities_list_provider.h"
#include "presentation/common/session/session_user_provider.h"
#include "presentation/common/shell/email_verification_banner.h"
#include "presentation/common/shell/offline_banner.h"
#include "presentation/common/shell/shell_drawer_layer.h"
#include "presentation/common/shell/shell_navigation_bar.h"
#include "presentation/common/shell/shell_target_router.h"
#include "presentation/common/shell/workspace_tab_scope.h"
#include "presentation/common/shell/workspace_tabs_provider.h"
#include "presentation/common/widgets/status/pulsing_unread_badge.h"

#include "router/router.h"
#include "state/widgets.h"
#include "ui/buttons/icon_button.h"
#include "ui/item_strip.h"
#include "ui/page_scroll.h"
#include "ui/theme.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>

#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The offline banner reads as a note over the page, not as a bar across a wide window.
constexpr int kOfflineBannerWidest = 560;

QPointer<AppScaffold> &shownScaffold()
{
    static QPointer<AppScaffold> scaffold;
    return scaffold;
}

// The shade along the content's left edge, beside the side navigation.
class ContentEdgeShadow : public QWidget {
public:
    explicit ContentEdgeShadow(QWidget *parent)
        : QWidget(parent)
    {
        setObjectName(u"shellContentShadow"_s);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QLinearGradient shade(0, 0, width(), 0);
        shade.setColorAt(0, argb(fixedcolors::kBlack, ui::theme().isDark() ? 51 : 26));
        shade.setColorAt(1, Qt::transparent);
        painter.fillRect(rect(), shade);
    }
};

qint64 shownUnread(const state::AsyncValue<qint64> &count)
{
    if (count.isLoading() || count.hasError() || !count.hasValue())
        return 0;
    return *count.valueOrNull();
}

} // namespace

AppScaffold::AppScaffold(
    state::Scope &scope, QWidget *page, AppScaffoldViews views, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _views(std::move(views))
    , _page(page)
{
    setObjectName(u"appScaffold"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(page);
}

AppScaffold::~AppScaffold() = default;

// Decided once, on the first show: a workspace tab's scaffold keeps the bare page, any other
// builds the frame around it and becomes the shell the drawer and the menu button reach.
void AppScaffold::settle()
{
    if (_settled)
        return;
    _settled = true;
    if (WorkspaceTabScope::of(this))
        return;
    _framed = true;
    shownScaffold() = this;
    buildFrame();
    watchShellState();
}

void AppScaffold::watchShellState()
{
    _session = state::watch(
        _scope, sessionUserProvider, this, [this](const std::optional<AuthUser> &user) {
            _facts = ShellUserFacts::of(user);
            relayout();
        });
    _unreadCount = state::watch(
        _scope, unreadCountProvider, this, [this](const state::AsyncValue<qint64> &count) {
            _unread = shownUnread(count);
            updateChatsBadge();
        });
    _offlineMode
        = state::watch(_scope, offlineModeProvider, this, [this](const OfflineModeState &offline) {
              _offlineState = std::make_unique<OfflineModeState>(offline);
              if (isVisible())
                  showOfflineState();
          });
    _tabs = state::watch(_scope, workspaceTabsProvider, this,
        [this](const WorkspaceTabsState &tabs) { setSidebarHidden(tabs.hidesSidebar()); });
}

void AppScaffold::buildFrame()
{
    auto *column = static_cast<QVBoxLayout *>(layout());
    column->removeWidget(_page);
    column->addWidget(new EmailVerificationBanner(_scope, this));
    auto *body = new QWidget(this);
    body->setObjectName(u"shellBody"_s);
    auto *row = new QHBoxLayout(body);
    row->setContentsMargins({});
    row->setSpacing(0);
    // A control of the page that goes away keeps the focus on the page, not on the sidebar, the
    // banner above or a panel floating over the page.
    _content = new ui::FocusKeepingPane(body);
    _content->setObjectName(u"shellContent"_s);
    auto *stack = new QVBoxLayout(_content);
    stack->setContentsMargins({});
    stack->addWidget(_page);
    row->addWidget(_content, 1);
    _shadow = new ContentEdgeShadow(_content);
    _shadow->hide();
    _content->installEventFilter(this);
    column->addWidget(body, 1);
    body->show();
    // The banner floats over the pages beside the sidebar and takes no room of theirs: a page
    // that moved under the pointer when the server went away took the click meant for what
    // stood there. It takes its own clicks, so that nothing it hides is clicked unseen, and it
    // stands where the page's head has no control (`placeOfflineBanner`), placed again as the
    // page lays itself out.
    _offline = new OfflineBanner(_content);
    _offline->hide();
    // What is drawn under the banner may be a control that came after it was placed.
    connect(_offline, &OfflineBanner::paintedOver, this, &AppScaffold::placeOfflineBanner,
        Qt::QueuedConnection);
    _page->installEventFilter(this);
}

void AppScaffold::placeOfflineBanner()
{
    if (!_offline || !_content || !_offline->isVisibleTo(this))
        return;
    const int height = _offline->sizeHint().height();
    // At the pages' head, where a page keeps its title, in the stretch its controls leave.
    const int top = (_page ? _page->mapTo(_content, QPoint()).y() : 0) + ui::theme().spacing.sm;
    const QRect band(0, top, _content->width(), height);
    QList<QRect> controls;
    for (QWidget *each : _page->findChildren<QWidget *>()) {
        // A chip or card drawn by hand shows itself clickable by its pointing hand.
        const bool control = qobject_cast<QAbstractButton *>(each)
            || qobject_cast<QLineEdit *>(each) || qobject_cast<QComboBox *>(each)
            || qobject_cast<ui::ItemStrip *>(each)
            || (each->testAttribute(Qt::WA_SetCursor)
                && each->cursor().shape() == Qt::PointingHandCursor);
        if (control && each->isVisible())
            controls.append(QRect(each->mapTo(_content, QPoint()), each->size()));
    }
    const int spare = ui::theme().spacing.sm;
    const int least = _offline->minimumSizeHint().width() + 2 * spare;
    const auto coversNone = [&controls](const QRect &place) {
        return std::none_of(controls.begin(), controls.end(),
            [&place](const QRect &control) { return control.intersects(place); });
    };
    QRect place = offlineBannerPlace(band, controls, kOfflineBannerWidest, least);
    // A head full of controls (the dashboard's) leaves the banner the pages' foot, if that is
    // free; else it stands over the head's least used stretch.
    if (!coversNone(place)) {
        const QRect foot(
            0, _content->height() - height - ui::theme().spacing.lg, _content->width(), height);
        const QRect atTheFoot = offlineBannerPlace(foot, controls, kOfflineBannerWidest, least);
        if (coversNone(atTheFoot))
            place = atTheFoot;
    }
    // Placed again on each redraw under it: only a change moves or raises it.
    const QRect placed = place.adjusted(spare, 0, -spare, 0);
    if (_offline->geometry() != placed)
        _offline->setGeometry(placed);
    const QObjectList &stacked = _content->children();
    const auto topmost = std::find_if(stacked.rbegin(), stacked.rend(),
        [](const QObject *child) { return child->isWidgetType(); });
    if (topmost == stacked.rend() || *topmost != _offline)
        _offline->raise();
}

AppScaffold *AppScaffold::current()
{
    return shownScaffold().data();
}

QWidget *AppScaffold::mobileMenuButton(QWidget *context)
{
    if (context->window()->width() >= shellnav::kSideNavigationWidth)
        return nullptr;
    auto *button = new ui::IconButton(u"menu"_s);
    button->setObjectName(u"mobileMenuButton"_s);
    connect(button, &ui::IconButton::clicked, button, [] {
        if (AppScaffold *scaffold = current())
            scaffold->openDrawer();
    });
    return button;
}

void AppScaffold::openDrawer()
{
    if (_drawer)
        _drawer->open();
}

void AppScaffold::closeDrawer()
{
    if (_drawer)
        _drawer->close();
}

bool AppScaffold::isDrawerOpen() const
{
    return _drawer && _drawer->isOpen();
}

void AppScaffold::setSidebarHidden(bool hidden)
{
    _sidebarHidden = hidden;
    if (_framed)
        relayout();
}

int AppScaffold::windowWidth() const
{
    return window()->width();
}

void AppScaffold::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (_framed)
        relayout();
}

bool AppScaffold::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _content && event->type() == QEvent::Resize) {
        _shadow->setGeometry(0, 0, 6, _content->height());
        placeOfflineBanner();
    }
    // A page that lays itself out anew (another page shown, its head's buttons changed) may
    // have a control where the banner stands.
    if (watched == _page && event->type() == QEvent::LayoutRequest)
        QMetaObject::invokeMethod(this, &AppScaffold::placeOfflineBanner, Qt::QueuedConnection);
    return QWidget::eventFilter(watched, event);
}

void AppScaffold::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    settle();
    if (!_framed)
        return;
    followRouter();
    showOfflineState();
}

void AppScaffold::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LocaleChange && _framed) {
        relayout();
        showOfflineState();
    }
}

// The banner's texts come from the localization scope, which the shell reaches once on screen.
void AppScaffold::showOfflineState()
{
    if (!_offlineState)
        return;
    _offline->setVisible(OfflineBannerLook::of(*_offlineState, pageTexts(this)).has_value());
    if (_offline->isVisibleTo(this)) {
        _offline->setState(*_offlineState);
        placeOfflineBanner();
    }
}

// The router that builds this shell may still be under construction when the shell is made, so
// it is reached once the shell is on screen.
void AppScaffold::followRouter()
{
    if (_router)
        return;
    _router = routerOf(this);
    if (!_router)
        return;
    connect(_router, &router::Router::stateChanged, this, &AppScaffold::relayout);
    relayout();
}

void AppScaffold::relayout()
{
    if (_router)
        _path = _router->state().uri.path();
    _layout = ShellLayout::of(_facts, windowWidth(), _path);
    placeSideNavigation();
    placeBottomBar();
    placeDrawer();
}

void AppScaffold::placeSideNavigation()
{
    const bool side = _layout.navigation == ShellNavigation::side;
    if (side && !_host && _views.workspaceHost) {
        _host = _views.workspaceHost(_page);
        auto *pages = static_cast<QVBoxLayout *>(_content->layout());
        pages->addWidget(_host);
        _host->show();
    }
    if (side && !_sidebar && _views.sidebar) {
        _sidebar = _views.sidebar();
        _sidebar->setParent(_content->parentWidget());
        static_cast<QHBoxLayout *>(_content->parentWidget()->layout())->insertWidget(0, _sidebar);
    }
    const bool shown = side && !(_layout.tabsFit && _sidebarHidden);
    if (_sidebar)
        _sidebar->setVisible(shown);
    _shadow->setVisible(shown);
    _shadow->raise();
}

QList<ShellDestination> AppScaffold::destinations() const
{
    const AppLocalizations l10n = pageTexts(this);
    QList<ShellDestination> list {
        { texts::navDashboard(l10n), u"dashboard"_s, u"dashboard"_s,
            locationOf(routeids::dashboard) },
    };
    if (_facts.projectsVisible)
        list.append({ texts::projects(l10n), u"folder_open"_s, u"folder_open"_s,
            locationOf(routeids::projectsKanban) });
    if (_facts.calendarVisible)
        list.append({ texts::calendar(l10n), u"calendar_month"_s, u"calendar_month"_s,
            locationOf(routeids::calendar) });
    if (_facts.messagesVisible)
        list.append({ u"Chats"_s, u"chat_bubble_outline"_s, u"chat_bubble"_s,
            locationOf(routeids::messages) });
    list.append(
        { texts::settings(l10n), u"settings"_s, u"settings"_s, locationOf(routeids::settings) });
    return list;
}

void AppScaffold::placeBottomBar()
{
    if (_layout.navigation != ShellNavigation::bottomBar) {
        if (_bar)
            _bar->hide();
        return;
    }
    const QList<ShellDestination> wanted = destinations();
    const bool same = _bar && _bar->count() == wanted.size()
        && std::equal(wanted.begin(), wanted.end(), _bar->destinations().begin(),
            [](const ShellDestination &a, const ShellDestination &b) {
                return a.route == b.route && a.label == b.label;
            });
    if (!same) {
        if (_bar) {
            _bar->hide();
            _bar->deleteLater();
        }
        _bar = new ShellNavigationBar(wanted, this);
        layout()->addWidget(_bar);
        connect(_bar, &ShellNavigationBar::destinationChosen, this,
            [this](const QString &route) { navigateFromShell(this, _scope, route); });
        updateChatsBadge();
    }
    _bar->setCurrentIndex(shellnav::currentIndex(_facts, _path));
    _bar->setAllLabels(_layout.allLabels);
    _bar->show();
}

void AppScaffold::placeDrawer()
{
    // The drawer carries the facility switcher: the active facilities stay loaded meanwhile.
    if (!_layout.drawer)
        _facilities = {};
    else if (!_facilities.active())
        _facilities
            = _scope.listen(facilitiesListProvider(true), [](const auto &, const auto &) {});
    if (!_layout.drawer || !_views.drawer) {
        // The drawer's own entry may be what led here, so it goes once its click has returned.
        if (_drawer) {
            _drawer->close();
            _drawer->deleteLater();
            _drawer = nullptr;
        }
        return;
    }
    if (!_drawer)
        _drawer = new ShellDrawerLayer(_views.drawer(), this);
}

void AppScaffold::updateChatsBadge()
{
    if (_bar)
        _bar->setBadge(locationOf(routeids::messages),
            _unread > 0 ? PulsingUnreadBadge::label(int(_unread)) : QString());
}
