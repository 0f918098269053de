/*
 * Shows one company's team under a header of actions, and sends the viewer's choices on as page
 * pushes or confirmed writes. The auth state drives it: each change of session recomputes the
 * viewer's rights and, for a new company, the subscriptions to members and invitations, and all of
 * these end in render(). That rebuilds the header and hands the body a builder for the content,
 * which picks cards or chart by mode and width. The column count and width flags of the last
 * drawing are kept, so that a resize redraws only when one of them changes. Writes share one path:
 * a question, then a call on the team manager, then a success message.
 */
#include "presentation/features/team/team_page/team_screen.h"

#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/providers/shared_state_providers.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/time/app_clock.h"
#include "data/models/clients/entity_prefill_data.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/permissions_roles_stages.h"
#include "l10n/texts/pipeline_project_page.h"
#include "l10n/texts/team_members_contacts_accounts.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/permissions/access_denied_wall.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/settings/related_settings_menu_button.h"
#include "presentation/common/shell/app_scaffold.h"
#include "presentation/common/team/member_work_hours_sheet.h"
#include "presentation/common/team/pending_invitations_provider.h"
#include "presentation/common/team/team_manager.h"
#include "presentation/common/team/team_members_provider.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/page/page_refresh.h"
#include "presentation/features/team/org_chart/team_org_chart.h"
#include "presentation/features/team/team_page/member_form_link.h"
#include "presentation/features/team/team_page/pending_invitations_section.h"
#include "presentation/features/team/team_page/team_grid.h"
#include "presentation/features/team/team_page/team_member_card.h"
#include "presentation/features/team/team_page/team_member_grid.h"

#include "router/router.h"
#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/icon_button.h"
#include "ui/popup_menu.h"
#include "ui/progress/pull_to_refresh.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollArea>
#include <QUrlQuery>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Measured against the screen's own width to allow the chart, and against the window's width to
// offer the mobile menu button.
constexpr int kChartFrom = 600;
// From this width the header has a button per action; below it, a single button opens them as a
// menu.
constexpr int kWideBarFrom = 900;

// A member without a user record, or whose user has an empty name, gets the localized "unknown"
// text, so questions never show a blank name.
QString memberNameOf(const TeamMember &member, const AppLocalizations &l10n)
{
    return member.user && !member.user->name.isEmpty() ? member.user->name : texts::unknown(l10n);
}

// Appends the items as a percent-encoded query, so values with spaces or non-Latin letters survive
// in the location: companyId "a b" becomes "?companyId=a%20b".
QString teamLocation(RouteId id, const QList<std::pair<QString, QString>> &items)
{
    QUrlQuery query;
    for (const auto &[key, value] : items)
        query.addQueryItem(key, value);
    return locationOf(id) + u'?' + query.toString(QUrl::FullyEncoded);
}

} // namespace

TeamScreen::TeamScreen(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
{
    setObjectName(u"teamScreen"_s);
    const ui::Theme &theme = ui::theme();
    _body = new HolderArea(u"teamMembers"_s);
    _header = nullptr;
    // Stays for the life of the screen and starts empty; renderHeader() finds it by its object
    // name and replaces only what is inside, so the name must match there.
    auto *headerRow = new QWidget;
    headerRow->setObjectName(u"teamHeader"_s);
    _layout = ui::column(this, theme.spacing.sm, { headerRow, _body }, theme.spacing.page);
    _layout->setStretchFactor(_body, 1);
    const AppLocalizations l10n = pageTexts(parent);
    _body->setEmpty({ .icon = u"group"_s,
        .title = texts::noTeamMembers(l10n),
        .message = texts::inviteTeamMembersToCollaborate(l10n) });
    // The header row, body and layout must exist before this point, because followSession()
    // renders at once. The direct call below draws the current session without waiting for a
    // change.
    _session = state::watch(scope, authProvider, this, [this](const auto &) { followSession(); });
    followSession();
    // Another session accepts an invitation or changes a member without this one hearing of it.
    new PageRefresh(this, [this] { refresh(); });
}

// Serves both the page refresh and the pull gesture. It only invalidates the two providers; the
// subscriptions made in followSession() bring the new state to render().
void TeamScreen::refresh()
{
    _scope.invalidate(teamMembersProvider(_companyId));
    _scope.invalidate(pendingInvitationsProvider(_companyId));
}

void TeamScreen::followSession()
{
    const AuthState session = _scope.read(authProvider);
    const std::optional<AuthCompany> company
        = session.user ? session.user->company : std::optional<AuthCompany>();
    // While the session is still loading the viewer has no rights yet; this flag keeps render()
    // from taking that for a refusal and showing the wall too early.
    _sessionKnown = session.status != AuthStatus::initial && session.status != AuthStatus::loading;
    _viewer = TeamViewer::of(session.user ? session.user->id : QString(), company);
    _companyName = company ? company->tradeName.value_or(company->name) : QString();
    const QString companyId = company ? company->id : QString();
    // The id alone can't tell the first run: it starts empty, and a session without a company also
    // gives an empty id. Without _watching such a session would never subscribe. Later session
    // changes within the same company keep the subscriptions.
    if (companyId != _companyId || !_watching) {
        _watching = true;
        _companyId = companyId;
        _members = state::watch(
            _scope, teamMembersProvider(_companyId), this, [this](const auto &) { render(); });
        _invitations = state::watch(_scope, pendingInvitationsProvider(_companyId), this,
            [this](const auto &) { render(); });
    }
    // Runs even when the company is the same, since the viewer's rights or the company's name may
    // have changed.
    render();
}

// The chosen mode survives a narrow width: in chart mode a 599 pixel screen shows cards, and at
// 600 the chart comes back without another toggle.
bool TeamScreen::showsChart() const
{
    return _mode == ViewMode::orgChart && width() >= kChartFrom;
}

void TeamScreen::toggleViewMode()
{
    _mode = _mode == ViewMode::list ? ViewMode::orgChart : ViewMode::list;
    render();
}

// Rendering replaces the header and the content, so it happens only when the new width changes
// what they look like. Other resizes are left to the layouts.
void TeamScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int body = event->size().width();
    // The narrow flag follows the window's width, while columns, header and chart follow this
    // screen's own. render() must compute them the same way, or this comparison would redraw on
    // each resize.
    const bool narrow = window()->width() < teammembercard::kWideFrom;
    const bool wideBar = body >= kWideBarFrom;
    // True only when the threshold is crossed: 590 to 610 counts, 610 to 700 does not. It matters
    // in chart mode alone, because the list looks the same on both sides apart from its columns.
    const bool chartChanged = (event->oldSize().width() >= kChartFrom) != (body >= kChartFrom);
    // The chart has a fixed height derived from the window, so it is adjusted here directly, even
    // when nothing else needs drawing again.
    if (auto *chart = findChild<TeamOrgChart *>())
        chart->setFixedHeight(TeamOrgChart::areaHeight(window()->height()));
    if (teamGridColumns(body) != _columns || narrow != _narrow || wideBar != _wideBar
        || (chartChanged && _mode == ViewMode::orgChart))
        render();
}

// Brings the whole screen in line with the current session, data, mode and width. It may be called
// at any time after the constructor has built the layout.
void TeamScreen::render()
{
    const bool denied = _sessionKnown && !_viewer.canView;
    // The wall is created the first time access is refused and afterwards only shown or hidden, so
    // a viewer who regains the right gets the body back.
    if (denied && !_wall) {
        const AppLocalizations l10n = pageTexts(this);
        _wall = new AccessDeniedWall(_scope, texts::permViewTeam(l10n), u"team.view"_s);
        _wall->setObjectName(u"teamAccessWall"_s);
        _layout->addWidget(_wall, 1);
    }
    if (_wall)
        _wall->setVisible(denied);
    _body->setVisible(!denied);
    // Comes before the early return so that a refused viewer still sees the title; renderHeader()
    // repeats the same test to leave out the team actions.
    renderHeader();
    if (denied)
        return;
    // Must be set before the body is asked to show anything: buildMembers() passes both values to
    // the grid, and resizeEvent() compares against them.
    _columns = teamGridColumns(width());
    _narrow = window()->width() < teammembercard::kWideFrom;
    const auto retry = [this] { _scope.invalidate(teamMembersProvider(_companyId)); };
    _body->show<QList<TeamMember>>(
        _scope.read(teamMembersProvider(_companyId)), retry,
        [this](const QList<TeamMember> &members) {
            // An empty team with open invitations is not an empty page: 0 members and 2
            // invitations still draw the content. Invitations that have not loaded count as none,
            // and their subscription renders again when they arrive.
            const auto invitations = _scope.read(pendingInvitationsProvider(_companyId));
            return members.isEmpty() && !(invitations.hasValue() && !invitations.value().isEmpty());
        },
        [this](const QList<TeamMember> &members) { return buildContent(members); });
}

void TeamScreen::renderHeader()
{
    auto *row = findChild<QWidget *>(u"teamHeader"_s, Qt::FindDirectChildrenOnly);
    // A widget accepts only one layout, so the old one has to go before the new one is made.
    // Deleting a layout leaves its widgets alive, hence the separate deletion of the row's direct
    // children, which take their own children with them.
    delete row->layout();
    qDeleteAll(row->findChildren<QWidget *>(Qt::FindDirectChildrenOnly));
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    _wideBar = width() >= kWideBarFrom;
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins({});
    line->setSpacing(theme.spacing.xs);
    if (window()->width() < kChartFrom) {
        if (QWidget *menu = AppScaffold::mobileMenuButton(this))
            line->addWidget(menu);
    }
    auto *title = styledLabel(texts::teamMembers(l10n), theme.text.headlineSmall);
    title->setObjectName(u"teamTitle"_s);
    line->addWidget(title, 1);
    const bool denied = _sessionKnown && !_viewer.canView;
    if (!denied) {
        // The helper captures by reference because it is used only during this call, but the click
        // handler copies the action string, since it runs long after the call has returned.
        const auto add = [&](const QString &icon, const QString &name, const QString &tip,
                             const QString &action) {
            auto *button = new ui::IconButton(icon);
            button->setObjectName(name);
            button->setToolTip(tip);
            connect(button, &ui::IconButton::clicked, this, [this, action] { run(action); });
            line->addWidget(button);
        };
        if (_wideBar) {
            // The toggle shows where the click leads, not the current mode: in list mode it
            // carries the chart's icon and tip. No check for the chart's width is needed here, as
            // 900 is already past 600.
            const bool list = _mode == ViewMode::list;
            add(list ? u"account_tree"_s : u"list"_s, u"teamViewToggle"_s,
                list ? texts::orgChartView(l10n) : texts::listView(l10n), u"view"_s);
            add(u"date_range"_s, u"teamScheduleButton"_s, texts::teamSchedule(l10n), u"schedule"_s);
            add(u"map"_s, u"teamMapButton"_s, texts::teamMap(l10n), u"team_map"_s);
            if (_viewer.canManage())
                add(u"shield"_s, u"teamRolesButton"_s, texts::manageRoles(l10n), u"roles"_s);
            if (_viewer.canInvite)
                add(u"person_add"_s, u"teamInviteButton"_s, texts::inviteMember(l10n), u"invite"_s);
        } else {
            add(u"more_vert"_s, u"teamMoreButton"_s, texts::more(l10n), u"more"_s);
        }
    }
    // Outside the rights test, so this button is present for a refused viewer too.
    line->addWidget(new RelatedSettingsMenuButton(_scope, RelatedSettingsScreen::team));
}

// Offers the header's actions under the same strings as its buttons, so run() handles both. An
// action added to one should be added to the other and to run().
void TeamScreen::openMore()
{
    // The button exists only in the narrower header; without it the menu has nothing to hang from.
    auto *button = findChild<QWidget *>(u"teamMoreButton"_s);
    if (!button)
        return;
    const AppLocalizations l10n = pageTexts(this);
    ui::PopupMenu menu(this);
    menu.setObjectName(u"teamMoreMenu"_s);
    // Below this width showsChart() would go on showing cards, so the toggle would appear to do
    // nothing.
    if (width() >= kChartFrom) {
        const bool list = _mode == ViewMode::list;
        menu.addItem(list ? u"account_tree"_s : u"list"_s,
            list ? texts::orgChartView(l10n) : texts::listView(l10n), u"view"_s);
    }
    menu.addItem(u"date_range"_s, texts::teamSchedule(l10n), u"schedule"_s);
    menu.addItem(u"map"_s, texts::teamMap(l10n), u"team_map"_s);
    if (_viewer.canManage())
        menu.addItem(u"shield"_s, texts::manageRoles(l10n), u"roles"_s);
    if (_viewer.canInvite)
        menu.addItem(u"person_add"_s, texts::inviteMember(l10n), u"invite"_s);
    // An empty result means no entry was chosen, and nothing runs.
    if (const std::optional<QVariant> chosen
        = menu.choose(button->mapToGlobal(QPoint(0, button->height()))))
        run(chosen->toString());
}

// Strings it doesn't know are ignored. "more" goes through openMore(), which comes back here with
// the chosen entry.
void TeamScreen::run(const QString &action)
{
    if (action == u"more"_s)
        openMore();
    else if (action == u"view"_s)
        toggleViewMode();
    else if (action == u"schedule"_s)
        push(teamLocation(routeids::teamMembersSchedule, { { u"companyId"_s, _companyId } }));
    else if (action == u"team_map"_s)
        push(locationOf(routeids::teamMap));
    else if (action == u"roles"_s)
        push(teamLocation(routeids::teamRoles, { { u"companyId"_s, _companyId } }));
    else if (action == u"invite"_s)
        push(teamLocation(routeids::teamMemberForm, { { u"companyId"_s, _companyId } }));
}

// Does nothing when no router is found for this widget.
void TeamScreen::push(const QString &location, const QVariant &extra)
{
    if (router::Router *router = routerOf(this))
        pushPage(*router, location, extra);
}

// Builds a fresh scrolling page from the loaded members: invitations first, if any have loaded,
// then the heading and the cards or chart.
QWidget *TeamScreen::buildContent(const QList<TeamMember> &members)
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *content = new QWidget;
    content->setObjectName(u"teamContent"_s);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins({});
    column->setSpacing(0);
    const auto invitations = _scope.read(pendingInvitationsProvider(_companyId));
    if (invitations.hasValue() && !invitations.value().isEmpty()) {
        column->addWidget(new PendingInvitationsSection(l10n,
            { .invitations = invitations.value(),
                .now = _scope.read(appClockProvider)->now(),
                .inviterName =
                    [members](const QString &userId) {
                        // The lambda holds its own copy of the list, as the section may ask after
                        // this call is over. An inviter who is not in the team, or has no user
                        // record, gives an empty name.
                        for (const TeamMember &member : members) {
                            if (member.userId == userId && member.user)
                                return member.user->name;
                        }
                        return QString();
                    },
                .onResend = [this](const TeamInvitation &each) { confirmResend(each); },
                .onCancel = [this](const TeamInvitation &each) { confirmCancel(each); } }));
    }
    if (!members.isEmpty()) {
        column->addSpacing(theme.spacing.lg);
        // Follows what is drawn rather than the chosen mode, so chart mode on a narrow screen is
        // headed as a member list.
        auto *heading
            = styledLabel(showsChart() ? texts::orgChartView(l10n) : texts::teamMembers(l10n),
                theme.text.titleMedium);
        heading->setObjectName(u"teamMembersHeading"_s);
        column->addWidget(heading);
        column->addSpacing(theme.spacing.sm);
        column->addWidget(buildMembers(members));
    }
    // The chart keeps its own height, so the page scrolls in both modes.
    column->addStretch();
    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"teamScroll"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    auto *pull = new ui::PullToRefresh(scroll);
    connect(pull, &ui::PullToRefresh::refreshRequested, this, [this] { refresh(); });
    return scroll;
}

QWidget *TeamScreen::buildMembers(const QList<TeamMember> &members)
{
    const AppLocalizations l10n = pageTexts(this);
    if (showsChart()) {
        TeamOrgChart::Args args;
        args.members = members;
        args.companyName = _companyName;
        args.currentUserId = _viewer.userId;
        // The chart reports taps on members whatever the viewer's rights, so the right to edit is
        // tested here. Cards need no such test: their edit action is left unset.
        args.onMemberTap = [this](const TeamMember &member) {
            if (TeamMemberRights::of(_viewer, member).edit)
                openMemberForm(member);
        };
        args.memberActions = [this](const TeamMember &member) {
            const TeamMemberRights rights = TeamMemberRights::of(_viewer, member);
            // Stricter than the cards: without one of these three rights the chart gets no
            // actions, not even creating a client or account, which actionsFor() gives for every
            // member who isn't pending.
            if (!rights.edit && !rights.remove && !rights.transferOwnership)
                return TeamMemberActions {};
            return actionsFor(member);
        };
        if (_viewer.canInvite) {
            args.onInviteScoped = [this](const TeamOrgChart::Scope &scope) {
                QList<std::pair<QString, QString>> query { { u"companyId"_s, _companyId } };
                // The facility travels twice, as a plain id and as a JSON array of one: "f1" gives
                // memberFacilityId=f1 and memberFacilityIdsJson holding ["f1"], percent-encoded
                // later by teamLocation().
                if (scope.facilityId) {
                    query.append({ u"memberFacilityId"_s, *scope.facilityId });
                    query.append({ u"memberFacilityIdsJson"_s,
                        QString::fromStdString(
                            nlohmann::ordered_json::array({ scope.facilityId->toStdString() })
                                .dump()) });
                }
                if (scope.departmentId)
                    query.append({ u"memberDepartmentId"_s, *scope.departmentId });
                if (scope.role)
                    query.append({ u"memberRole"_s, teamrole::identifier(*scope.role) });
                push(teamLocation(routeids::teamMemberForm, query));
            };
        }
        auto *chart = new TeamOrgChart(l10n, std::move(args));
        chart->setFixedHeight(TeamOrgChart::areaHeight(window()->height()));
        return chart;
    }
    QList<TeamMemberGridEntry> entries;
    entries.reserve(members.size());
    for (const TeamMember &member : members) {
        const bool self = TeamMemberRights::of(_viewer, member).isSelf;
        entries.append({ .member = member, .isSelf = self, .actions = actionsFor(member) });
    }
    return new TeamMemberGrid(l10n, std::move(entries), _columns, _narrow);
}

// An action the viewer may not take stays an empty callback. Each callback holds a copy of the
// member, so it doesn't depend on the list it was built from.
TeamMemberActions TeamScreen::actionsFor(const TeamMember &member)
{
    const TeamMemberRights rights = TeamMemberRights::of(_viewer, member);
    TeamMemberActions actions;
    if (rights.edit)
        actions.edit = [this, member] { openMemberForm(member); };
    if (rights.remove)
        actions.remove = [this, member] { confirmRemove(member); };
    // A pending member can be edited but gets no work hours: with the edit right alone, only the
    // edit action is set.
    if (rights.edit && !member.isPending)
        actions.workHours = [this, member] { openWorkHours(member); };
    // Needs a department to apply to, besides the conditions for work hours.
    if (rights.edit && !member.isPending && member.departmentId)
        actions.applyPermissionsToDepartment = [this, member] { confirmApplyToDepartment(member); };
    // Blocking and unblocking exclude each other, so at most one of them is set.
    if (rights.blockOrUnblock && !member.isBlocked)
        actions.block = [this, member] { confirmBlock(member, true); };
    if (rights.blockOrUnblock && member.isBlocked)
        actions.unblock = [this, member] { confirmBlock(member, false); };
    if (rights.transferOwnership)
        actions.transferOwnership = [this, member] { confirmTransfer(member); };
    // Depends on no right, only on the member having joined. The member's data goes along as the
    // page's extra value to prefill the form.
    if (!member.isPending) {
        actions.createClient = [this, member] {
            push(locationOf(routeids::clientCreate),
                QVariant::fromValue(EntityPrefillData::fromTeamMember(member)));
        };
        actions.createAccount = [this, member] {
            push(locationOf(routeids::accountCreate),
                QVariant::fromValue(EntityPrefillData::fromTeamMember(member)));
        };
    }
    return actions;
}

void TeamScreen::openMemberForm(const TeamMember &member)
{
    push(memberFormLocation(_companyId, member));
}

void TeamScreen::openWorkHours(const TeamMember &member)
{
    runForOwner(this, [this, member]() -> QCoro::Task<> {
        co_await showMemberWorkHoursSheet(this, _scope, _companyId, member);
    });
}

namespace {

// Callers fill this by position, and the first three fields are all strings, so a changed order
// would still compile and show the wrong texts.
struct Confirmation {
    QString title;
    QString message;
    QString confirmLabel;
    ConfirmationDialogType type;
    QString icon;
};

} // namespace

// Asks, then runs the write; its outcome is told only while the page is shown.
static void confirmThen(
    QWidget *page, Confirmation question, std::function<QCoro::Task<QString>()> work)
{
    // Becomes null if the page is destroyed while the question is open; it is tested after the
    // wait, before the page is used again.
    QPointer<QWidget> self(page);
    runForOwner(page, [page, self, question, work]() -> QCoro::Task<> {
        const std::optional<bool> answer
            = co_await ConfirmationDialog::ask(page, question.title, question.message,
                { .confirmLabel = question.confirmLabel,
                    .type = question.type,
                    .iconName = question.icon });
        // Closing the question without an answer gives an empty optional, which also differs from
        // true, so only an explicit yes goes on.
        if (!self || answer != true)
            co_return;
        // Carries the message from the write to the success callback. It is shared because this
        // coroutine ends right after starting the action, while both lambdas still need the
        // string.
        auto done = std::make_shared<QString>();
        runAction(page, [work, done]() -> QCoro::Task<> { *done = co_await work(); },
            { .done = [page, done] { SnackBarHelper::showSuccess(page, *done); } });
    });
}

// The company and member ids are copied when the question opens, so a change of session meanwhile
// can't send the write to another company. The other confirmations do the same.
void TeamScreen::confirmRemove(const TeamMember &member)
{
    const AppLocalizations l10n = pageTexts(this);
    const auto team = _scope.notifier(teamManagerProvider);
    confirmThen(this,
        { texts::removeTeamMember(l10n),
            texts::confirmRemoveMember(l10n, memberNameOf(member, l10n)), texts::remove(l10n),
            ConfirmationDialogType::destructive, {} },
        [team, company = _companyId, id = member.id, l10n]() -> QCoro::Task<QString> {
            co_await team->removeMember(company, id);
            co_return texts::teamMemberRemoved(l10n);
        });
}

// Serves both directions: true asks in the destructive style and blocks, false asks in the warning
// style and unblocks.
void TeamScreen::confirmBlock(const TeamMember &member, bool block)
{
    const AppLocalizations l10n = pageTexts(this);
    const auto team = _scope.notifier(teamManagerProvider);
    const QString name = memberNameOf(member, l10n);
    const Confirmation question = block
        ? Confirmation { texts::blockMember(l10n), texts::confirmBlockMember(l10n, name),
              texts::blockMember(l10n), ConfirmationDialogType::destructive, {} }
        : Confirmation { texts::unblockMember(l10n), texts::confirmUnblockMember(l10n, name),
              texts::unblockMember(l10n), ConfirmationDialogType::warning, {} };
    confirmThen(this, question,
        [team, company = _companyId, id = member.id, block, l10n]() -> QCoro::Task<QString> {
            if (block) {
                co_await team->blockMember(company, id);
                co_return texts::teamMemberBlocked(l10n);
            }
            co_await team->unblockMember(company, id);
            co_return texts::teamMemberUnblocked(l10n);
        });
}

// The name is captured along with the ids because the success message mentions the member as well.
void TeamScreen::confirmTransfer(const TeamMember &member)
{
    const AppLocalizations l10n = pageTexts(this);
    const auto team = _scope.notifier(teamManagerProvider);
    const QString name = memberNameOf(member, l10n);
    confirmThen(this,
        { texts::transferOwnership(l10n), texts::confirmTransferOwnership(l10n, name),
            texts::transferOwnership(l10n), ConfirmationDialogType::destructive, {} },
        [team, company = _companyId, id = member.id, name, l10n]() -> QCoro::Task<QString> {
            co_await team->transferOwnership(company, id);
            co_return texts::ownershipTransferred(l10n, name);
        });
}

// Sends only the company's and the member's ids; the department's name is used just for the
// question, with "unknown" standing in when it is absent.
void TeamScreen::confirmApplyToDepartment(const TeamMember &member)
{
    const AppLocalizations l10n = pageTexts(this);
    const auto team = _scope.notifier(teamManagerProvider);
    confirmThen(this,
        { texts::applyPermissionsToDepartment(l10n),
            texts::confirmApplyPermissionsToDepartment(l10n, memberNameOf(member, l10n),
                member.departmentName.value_or(texts::unknown(l10n))),
            texts::apply(l10n), ConfirmationDialogType::warning, {} },
        [team, company = _companyId, id = member.id, l10n]() -> QCoro::Task<QString> {
            // The count returned by the write goes into the success message, narrowed to int for
            // the text function.
            const qint64 count = co_await team->applyPermissionsToDepartment(company, id);
            co_return texts::permissionsAppliedToDepartment(l10n, int(count));
        });
}

void TeamScreen::confirmCancel(const TeamInvitation &invitation)
{
    const AppLocalizations l10n = pageTexts(this);
    const auto team = _scope.notifier(teamManagerProvider);
    confirmThen(this,
        { texts::cancelInvitation(l10n), texts::confirmCancelInvitation(l10n, invitation.email),
            texts::cancelInvitation(l10n), ConfirmationDialogType::destructive, {} },
        [team, company = _companyId, id = invitation.id, l10n]() -> QCoro::Task<QString> {
            co_await team->cancelInvitation(company, id);
            co_return texts::invitationCancelled(l10n);
        });
}

// The one question asked in the normal style and with an icon, as it takes nothing away.
void TeamScreen::confirmResend(const TeamInvitation &invitation)
{
    const AppLocalizations l10n = pageTexts(this);
    const auto team = _scope.notifier(teamManagerProvider);
    confirmThen(this,
        { texts::confirmResendInvitation(l10n),
            texts::confirmResendInvitationMessage(l10n, invitation.email),
            texts::resendInvitation(l10n), ConfirmationDialogType::normal, u"send"_s },
        [team, company = _companyId, id = invitation.id, l10n]() -> QCoro::Task<QString> {
            co_await team->resendInvitation(company, id);
            co_return texts::invitationResent(l10n);
        });
}
