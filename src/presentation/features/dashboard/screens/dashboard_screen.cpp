/*
 * Shows the signed-in user's home and moves its shared controls as the window changes. A stack
 * holds a loader, a company setup prompt and the page itself, and render picks one from the
 * session. The page is built once, whatever the session says, and its cards follow their own state
 * from the scope. There is a single set of action buttons, which placeActions moves between the
 * top bar and the hero on session changes, resizes and shows. The refresh button, the list
 * shortcuts and the pull gesture all end in refresh.
 */
#include "presentation/features/dashboard/screens/dashboard_screen.h"

#include "core/constants/app_constants.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/shortcuts/list_shortcuts_wrapper.h"
#include "core/tasks/run_for_owner.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/dashboard_tasks_import_report.h"
#include "l10n/texts/pipeline_project_page.h"
#include "presentation/common/company/approval_status_banner.h"
#include "presentation/common/projects/projects_board_provider.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/session/signed_in_company_provider.h"
#include "presentation/common/session/signed_in_right.h"
#include "presentation/common/shell/app_scaffold.h"
#include "presentation/common/shell/dashboard_preferences_provider.h"
#include "presentation/common/shell/shell_navigation.h"
#include "presentation/common/tasks/task_lists_provider.h"
#include "presentation/common/widgets/glass_panel.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/common/widgets/status/empty_state.h"
#include "presentation/features/dashboard/grid/dashboard_card_grid.h"
#include "presentation/features/dashboard/hero/dashboard_actions.h"
#include "presentation/features/dashboard/hero/dashboard_hero.h"
#include "presentation/features/dashboard/navigation/dashboard_fab.h"
#include "presentation/features/dashboard/notices/assigned_activities_banner.h"
#include "presentation/features/dashboard/notices/demo_account_notice.h"
#include "presentation/features/dashboard/notices/holiday_banner.h"
#include "presentation/features/dashboard/parts/dashboard_navigation.h"
#include "presentation/features/dashboard/providers/dashboard_edit_mode_provider.h"
#include "presentation/features/dashboard/providers/dashboard_summary_provider.h"
#include "presentation/features/dashboard/providers/overdue_invoices_provider.h"
#include "presentation/features/dashboard/providers/recent_payments_provider.h"
#include "presentation/features/dashboard/providers/recent_quotes_provider.h"
#include "presentation/features/dashboard/setup/onboarding_checklist_card.h"

#include "state/widgets.h"
#include "ui/buttons/button.h"
#include "ui/icons.h"
#include "ui/progress/pull_to_refresh.h"
#include "ui/theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Free space under the last card, so that the end of the page can be scrolled clear of the
// window's lower edge.
constexpr int kPageFoot = 100;

} // namespace

// The order counts: buildPage creates the edit bar, the hint and the reset button, which localize
// and the two watches below use.
DashboardScreen::DashboardScreen(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _states(new QStackedLayout)
    , _loader(new AppLoader(40))
    , _noCompany(
          new EmptyState({ .icon = u"dashboard"_s, .actionIcon = u"business"_s, .onAction = [this] {
                              openFromDashboard(this, locationOf(routeids::companySetup));
                          } }))
{
    setObjectName(u"dashboardScreen"_s);
    _noCompany->setObjectName(u"dashboardNoCompany"_s);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins({});
    // The stack joins the outer layout before it gets its widgets, so each widget added becomes a
    // child of this screen.
    outer->addLayout(_states);
    _states->addWidget(_loader);
    _states->addWidget(_noCompany);
    // The third widget, index 2, which render selects by number; a widget added before it would
    // shift that index. The wrapper is not kept in a member, hence the number.
    _states->addWidget(
        new ListShortcutsWrapper(buildPage(), { .onRefresh = [this] { refresh(); } }));

    // Owned by this screen as its parent, so no member is needed.
    new DashboardFab(_scope, this);
    localize();
    _watched.push_back(
        state::watch(_scope, authProvider, this, [this](const auto &) { render(); }));
    _watched.push_back(state::watch(_scope, dashboardEditModeProvider, this,
        [this](bool editing) { _editBar->setVisible(editing); }));
}

// Fills the members that the placing and text methods rely on: the top bar and its row, the
// actions, the hero and the edit bar. The top bar and the edit bar stand outside the scroll area
// and stay in view while the cards scroll.
QWidget *DashboardScreen::buildPage()
{
    _page = new QWidget;
    auto *column = new QVBoxLayout(_page);
    column->setContentsMargins({});
    column->setSpacing(0);

    _topBar = new QWidget;
    _topBar->setObjectName(u"dashboardTopBar"_s);
    _topBarRow = new QHBoxLayout(_topBar);
    _topBarRow->setContentsMargins(ui::theme().spacing.sm, ui::theme().spacing.xs,
        ui::theme().spacing.sm, ui::theme().spacing.xs);
    // The stretch parts the two ends of the row: the menu button is inserted before it at the
    // left, and the actions are added after it at the right.
    _topBarRow->addStretch(1);
    // Created without a place; the first placeActions call puts it in the bar or the hero.
    _actions = new DashboardActions(_scope, [this] { refresh(); });
    column->addWidget(_topBar);
    column->addWidget(buildEditBar());

    _scroll = new QScrollArea;
    _scroll->setObjectName(u"dashboardScroll"_s);
    _scroll->setWidgetResizable(true);
    _scroll->setFrameShape(QFrame::NoFrame);
    auto *content = new QWidget;
    auto *cards = new QVBoxLayout(content);
    cards->setContentsMargins(0, ui::theme().spacing.sm, 0, kPageFoot);
    cards->setSpacing(ui::theme().spacing.lg);
    // Each card shows or hides itself as it reads its state, so it is built in its place.
    _hero = new DashboardHero(_scope, content);
    cards->addWidget(_hero);
    cards->addWidget(new OnboardingChecklistCard(_scope, content));
    cards->addWidget(new DemoAccountNotice(_scope, content));
    cards->addWidget(new AssignedActivitiesBanner(_scope, content));
    cards->addWidget(new DashboardCardGrid(_scope, content));
    cards->addWidget(new ApprovalStatusBanner(_scope, content));
    cards->addWidget(new HolidayBanner(_scope, content));
    // Keeps the cards together at the top when they are shorter than the window.
    cards->addStretch(1);
    _scroll->setWidget(content);
    auto *pull = new ui::PullToRefresh(_scroll);
    connect(pull, &ui::PullToRefresh::refreshRequested, this, [this] { refresh(); });
    column->addWidget(_scroll, 1);
    return _page;
}

// Builds the bar with empty texts, which localize fills. The edit mode watch in the constructor
// shows and hides it.
QWidget *DashboardScreen::buildEditBar()
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins({});
    auto *swap = new QLabel;
    keepAccentIcon(swap, u"swap_vert"_s, 20, ui::theme().colors.primary);
    layout->addWidget(swap);
    _editHint = new QLabel;
    _editHint->setObjectName(u"dashboardReorderHint"_s);
    _editHint->setWordWrap(true);
    layout->addWidget(_editHint, 1);
    _resetLayout = new ui::Button(QString(), ui::Button::Variant::Text);
    _resetLayout->setObjectName(u"dashboardResetLayout"_s);
    // Resets through the preferences notifier; this screen holds no copy of the layout.
    connect(_resetLayout, &ui::Button::clicked, this,
        [this] { _scope.notifier(dashboardPreferencesProvider)->resetLayout(); });
    layout->addWidget(_resetLayout);
    _editBar = new GlassBar(row, false, true);
    _editBar->setObjectName(u"dashboardEditBar"_s);
    return _editBar;
}

void DashboardScreen::render()
{
    const AuthState session = _scope.read(authProvider);
    // The loader is for a session that has no user yet. When the session loads again with a user
    // already known, the page stays, so a renewal does not make it flicker. A user without a
    // company gets the setup prompt, as does a session that has ended loading without a user.
    if (session.status == AuthStatus::loading && !session.user)
        _states->setCurrentWidget(_loader);
    else if (!session.user || !session.user->company)
        _states->setCurrentWidget(_noCompany);
    else
        _states->setCurrentIndex(2);
    // The session also decides where the actions go, since a company is needed for the hero.
    placeActions();
}

// On a wide window the actions stand in the hero; on a narrow one in a bar above the page.
void DashboardScreen::placeActions()
{
    // Runs before the early return below, because the menu button has its own width limit and may
    // have to change while the actions stay where they are.
    placeMenuButton();
    // Measures the window, not this widget, which may be narrower beside the shell's navigation.
    // Without a company the actions stay in the bar at any width.
    const bool wide = window() && !AppBreakpoints::isMobile(window()->width())
        && _scope.read(signedInCompanyProvider).has_value();
    // Unset means not placed yet, so the first call goes through whichever side it finds. After
    // that, resizes that stay on the same side of the limit stop here and move nothing.
    if (_actionsInHero && *_actionsInHero == wide)
        return;
    _actionsInHero = wide;
    _topBar->setVisible(!wide);
    if (wide) {
        // removeWidget takes the actions out of the row without deleting them; the same widget
        // then goes to the hero with its state.
        _topBarRow->removeWidget(_actions);
        _hero->showActions(_actions);
    } else {
        _topBarRow->addWidget(_actions);
        // Qt hides a widget that gets a new parent, so it has to be shown again after coming back
        // from the hero.
        _actions->show();
    }
}

// The shell's menu button opens the drawer, which the shell offers only on a narrow window. The
// window's width is known once the screen stands in it, and changes with it.
void DashboardScreen::placeMenuButton()
{
    // The screen is its own window until it is placed in one, and its width then says nothing
    // about the shell.
    if (window() == this)
        return;
    const bool narrow = window()->width() < shellnav::kSideNavigationWidth;
    // Stops when the button's presence already fits the width: narrow with a button, or wide
    // without one.
    if (narrow == (_menuButton != nullptr))
        return;
    // Deleting null does nothing, so the first narrow pass needs no check. The member is a
    // QPointer, so it also reads null if the button is deleted elsewhere, and a later narrow pass
    // then makes a new one.
    delete _menuButton;
    _menuButton = narrow ? AppScaffold::mobileMenuButton(this) : nullptr;
    if (_menuButton) {
        _topBarRow->insertWidget(0, _menuButton);
        _menuButton->show();
    }
}

void DashboardScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The window's width changes with this event, so both limits are tested again; the checks
    // inside keep repeated calls cheap.
    placeActions();
}

void DashboardScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    placeActions();
    // The refresh below is queued once in the screen's life, on its first show; later shows just
    // place the controls.
    if (_pipelineRefreshed)
        return;
    _pipelineRefreshed = true;
    // The pipeline may have changed while the dashboard was not shown.
    QTimer::singleShot(0, this, [this] {
        if (isVisible() && signedInMay(_scope, u"projects.view"_s))
            runForOwner(this, [scope = &_scope] { return invalidateProjectsKanbanCache(*scope); });
    });
}

// Invalidates the figures first and starts the pipeline's task last, without awaiting it here. A
// user without the right to view projects gets the figures alone.
void DashboardScreen::refresh()
{
    // The figures do not wait for the pipeline: a slow or unreachable backend must not keep
    // the old figures on show.
    const auto refreshed = [this](const auto &provider) { _scope.invalidate(provider); };
    refreshed(dashboardSummaryProvider);
    refreshed(recentQuotesProvider);
    refreshed(overdueInvoicesProvider);
    refreshed(recentPaymentsProvider);
    refreshed(todayTasksProvider);
    refreshed(requestedTasksProvider);
    if (!signedInMay(_scope, u"projects.view"_s))
        return;
    runForOwner(this, [scope = &_scope]() -> QCoro::Task<void> {
        co_await invalidateProjectsKanbanCache(*scope, true);
    });
}

// Sets the texts in the current language, at construction and after each language change. It edits
// a copy of the prompt's present options, so the icons and the setup action given in the
// constructor are kept.
void DashboardScreen::localize()
{
    const AppLocalizations l10n = pageTexts(this);
    EmptyStateOptions options = _noCompany->options();
    options.title = texts::setUpYourCompany(l10n);
    options.message = texts::dashboardNeedsCompany(l10n);
    options.actionLabel = texts::setUpCompany(l10n);
    _noCompany->setOptions(options);
    _editHint->setText(texts::reorderHint(l10n));
    _resetLayout->setText(texts::resetLayout(l10n));
}

void DashboardScreen::changeEvent(QEvent *event)
{
    // Qt sends this event when the widget's locale changes; the texts set by hand above would
    // otherwise stay in the old language.
    if (event->type() == QEvent::LocaleChange)
        localize();
    QWidget::changeEvent(event);
}
