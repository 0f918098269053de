/*
 * Shows the team's hours for one week and steps from week to week. The session, the member list
 * and the week's overrides are each watched, and a change in one of them ends in render(), which
 * reads the providers afresh instead of keeping their values here. _companyId and _weekStart
 * together key the overrides, so a change to either goes through watchWeek(). The edit right,
 * taken from the session, decides whether the grid gets callbacks; these lead to the day sheet, or
 * to the member actions and on to the work hours or a vacation range.
 */
#include "presentation/features/team/members_schedule/members_schedule_screen.h"

#include "core/providers/shared_state_providers.h"
#include "core/utils/time/app_clock.h"
#include "core/utils/time/date_format_context.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/chat_team_settings_templates.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/members_schedule.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/shell/app_scaffold.h"
#include "presentation/common/team/member_day_overrides_provider.h"
#include "presentation/common/team/member_work_hours_sheet.h"
#include "presentation/common/team/team_manager.h"
#include "presentation/common/team/team_member_rights.h"
#include "presentation/common/team/team_members_provider.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/features/team/members_schedule/day_override_sheet.h"
#include "presentation/features/team/members_schedule/members_schedule_grid.h"
#include "presentation/features/team/members_schedule/members_schedule_week.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/bottom_sheet.h"
#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/divider.h"
#include "ui/pickers/date_range_picker.h"
#include "ui/theme.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kMenuButtonBelow = 600;
constexpr int kVacationDaysBack = 365;
constexpr int kVacationDaysAhead = 730;

} // namespace

// Builds the fixed frame of title, navigator, divider and body, then subscribes. The widgets must
// exist before followSession() runs, because it ends in render(), which uses _range, _thisWeek and
// _body without null checks.
MembersScheduleScreen::MembersScheduleScreen(
    state::Scope &scope, std::optional<QString> companyId, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _givenCompany(std::move(companyId))
{
    setObjectName(u"membersScheduleScreen"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    _weekStart = membersschedule::mondayOf(today());

    auto *titleRow = new QWidget;
    auto *titleLine = new QHBoxLayout(titleRow);
    titleLine->setContentsMargins({});
    titleLine->setSpacing(theme.spacing.xs);
    // The width is looked at once, here, so a later resize neither adds nor removes the menu
    // button. The button is added only if the scaffold returns one.
    if (parent && parent->window()->width() < kMenuButtonBelow) {
        if (QWidget *menu = AppScaffold::mobileMenuButton(this))
            titleLine->addWidget(menu);
    }
    QLabel *title = styledLabel(texts::teamSchedule(l10n), theme.text.headlineSmall);
    title->setObjectName(u"membersScheduleTitle"_s);
    titleLine->addWidget(title, 1);

    auto *navigator = new QWidget;
    navigator->setObjectName(u"membersScheduleWeekNavigator"_s);
    auto *navLine = new QHBoxLayout(navigator);
    navLine->setContentsMargins({});
    navLine->setSpacing(theme.spacing.xs);
    auto *previous = new ui::IconButton(u"chevron_left"_s);
    previous->setObjectName(u"membersSchedulePrevious"_s);
    previous->setToolTip(texts::previous(l10n));
    connect(previous, &ui::IconButton::clicked, this, &MembersScheduleScreen::previousWeek);
    _range = styledLabel({}, theme.text.titleSmall);
    _range->setObjectName(u"membersScheduleRange"_s);
    _range->setAlignment(Qt::AlignCenter);
    _thisWeek = new ui::Button(texts::thisWeek(l10n), ui::Button::Variant::Text);
    _thisWeek->setObjectName(u"membersScheduleThisWeek"_s);
    connect(_thisWeek, &QAbstractButton::clicked, this, &MembersScheduleScreen::goToThisWeek);
    auto *next = new ui::IconButton(u"chevron_right"_s);
    next->setObjectName(u"membersScheduleNext"_s);
    next->setToolTip(texts::next(l10n));
    connect(next, &ui::IconButton::clicked, this, &MembersScheduleScreen::nextWeek);
    navLine->addWidget(previous);
    navLine->addWidget(_range, 1);
    navLine->addWidget(_thisWeek);
    navLine->addWidget(next);

    _body = new HolderArea(u"membersSchedule"_s);
    _body->setEmpty({ .icon = u"group"_s, .title = texts::noTeamMembers(l10n) });
    QVBoxLayout *layout = ui::column(this, theme.spacing.sm,
        { titleRow, navigator, new ui::Divider, _body }, theme.spacing.page);
    layout->setStretchFactor(_body, 1);
    _session = state::watch(scope, authProvider, this, [this](const auto &) { followSession(); });
    // The direct call fills the first view without waiting for the session to change.
    followSession();
}

// The date comes from the clock provider, so the opening week, the grid's current day and the
// vacation limits all follow the same clock.
QDate MembersScheduleScreen::today() const
{
    return _scope.read(appClockProvider)->now().date();
}

// Derives the edit right and the company from the session, and renews the member and override
// watches only when the company changes. A company given to the constructor wins over the
// session's; with neither, the id is empty.
void MembersScheduleScreen::followSession()
{
    const AuthState session = _scope.read(authProvider);
    const std::optional<AuthCompany> company
        = session.user ? session.user->company : std::optional<AuthCompany>();
    _canEdit = TeamViewer::of(session.user ? session.user->id : QString(), company).canEdit;
    const QString companyId = _givenCompany ? *_givenCompany : company ? company->id : QString();
    // _watching covers the first call: _companyId starts out empty, so without the flag a
    // signed-out start, whose id is empty too, would look unchanged and set up no watches.
    if (companyId != _companyId || !_watching) {
        _watching = true;
        _companyId = companyId;
        _members = state::watch(
            _scope, teamMembersProvider(_companyId), this, [this](const auto &) { render(); });
        // watchWeek() renders at its end, so the early return keeps the grid from being built
        // twice.
        watchWeek();
        return;
    }
    // The company is the same, but the edit right or the business hours may differ, so the grid is
    // still built again.
    render();
}

// Points the override watch at the current company and week, replacing the previous one. It must
// follow each change of _weekStart or _companyId, or the watch would stay on the week shown
// before.
void MembersScheduleScreen::watchWeek()
{
    _overrides = state::watch(_scope,
        memberDayOverridesProvider({ _companyId, membersschedule::isoDate(_weekStart) }), this,
        [this](const auto &) { render(); });
    render();
}

// Moving by seven calendar days keeps _weekStart on a Monday, which isThisWeek() and the override
// key rely on.
void MembersScheduleScreen::previousWeek()
{
    _weekStart = _weekStart.addDays(-7);
    watchWeek();
}

void MembersScheduleScreen::nextWeek()
{
    _weekStart = _weekStart.addDays(7);
    watchWeek();
}

void MembersScheduleScreen::goToThisWeek()
{
    _weekStart = membersschedule::mondayOf(today());
    watchWeek();
}

// Asks for today on each call, but the button's visibility is only set while rendering, so the
// turn from Sunday to Monday shows at the next render.
bool MembersScheduleScreen::isThisWeek() const
{
    return _weekStart == membersschedule::mondayOf(today());
}

void MembersScheduleScreen::renderNavigator()
{
    const AppLocalizations l10n = pageTexts(this);
    const DateFormatContext dates
        = DateFormatContext::fromLocale({ l10n.languageCode(), l10n.countryCode() });
    // Noon stands in for the time of day, since some time zones skip midnight on the day the
    // clocks go forward.
    const auto shortDate
        = [&](QDate day) { return dates.formatShortDate(QDateTime(day, QTime(12, 0))); };
    // The range includes both ends: six days after Monday the 3rd is Sunday the 9th.
    _range->setText(shortDate(_weekStart) + u" \u2013 "_s + shortDate(_weekStart.addDays(6)));
    _thisWeek->setVisible(!isThisWeek());
}

// Updates the navigator first, so the range is right even while the members are loading or have
// failed to load.
void MembersScheduleScreen::render()
{
    renderNavigator();
    // Retrying refetches the member list alone, as that is the one result the body is given to
    // wait for.
    const auto retry = [this] { _scope.invalidate(teamMembersProvider(_companyId)); };
    _body->show<QList<TeamMember>>(
        _scope.read(teamMembersProvider(_companyId)), retry,
        [](const QList<TeamMember> &members) {
            // all_of is true for an empty list, so having no members and having only pending ones
            // both count as empty.
            return std::ranges::all_of(members, [](const TeamMember &m) { return m.isPending; });
        },
        [this](const QList<TeamMember> &members) { return buildGrid(members); });
}

// Collects the grid's input from the member list, the session and the overrides. The members keep
// their order with pending ones left out: of A, a pending B, and C, the rows are A and C.
QWidget *MembersScheduleScreen::buildGrid(const QList<TeamMember> &members)
{
    ScheduleGridArgs args;
    for (const TeamMember &member : members) {
        if (!member.isPending)
            args.members.append(member);
    }
    args.days = membersschedule::daysOf(_weekStart);
    args.today = today();
    const AuthState session = _scope.read(authProvider);
    if (session.user && session.user->company)
        args.businessHours = session.user->company->businessHours;
    // Overrides that are loading or failed leave the regular weeks showing.
    const auto overrides = _scope.read(
        memberDayOverridesProvider({ _companyId, membersschedule::isoDate(_weekStart) }));
    if (overrides.hasValue() && !overrides.hasError())
        args.overrides = membersschedule::byMember(overrides.value());
    // The right is read while building, so a change to it takes effect through the render that
    // followSession() ends in.
    if (_canEdit) {
        args.onMember = [this](const TeamMember &member) { openMemberActions(member); };
        args.onDay = [this](const TeamMember &member, QDate date,
                         std::optional<MemberDayOverride> existing, WorkDaySchedule regular) {
            openDay(member, date, std::move(existing), std::move(regular));
        };
    }
    return new MembersScheduleGrid(pageTexts(this), std::move(args));
}

// The week start goes along with the date because it is part of the key under which this screen
// watches the overrides.
void MembersScheduleScreen::openDay(const TeamMember &member, QDate date,
    std::optional<MemberDayOverride> existing, WorkDaySchedule regular)
{
    showDayOverrideSheet(this, _scope,
        { .companyId = _companyId,
            .member = member,
            .date = date,
            .weekStart = _weekStart,
            .existing = std::move(existing),
            .regular = std::move(regular) });
}

// Offers two actions for a member, each closing the sheet before it opens its own dialog. The
// handlers capture the member by copy, since the reference need not outlast this call while the
// sheet stays open.
void MembersScheduleScreen::openMemberActions(const TeamMember &member)
{
    const AppLocalizations l10n = pageTexts(this);
    // The sheet deletes itself on closing. The handlers hold a QPointer, which turns null when
    // that happens, and check it before closing.
    QPointer<ui::BottomSheet> sheet = new ui::BottomSheet(window());
    sheet->setObjectName(u"membersScheduleMemberActions"_s);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    // This helper is used only within the method, so it may capture by reference; the click
    // handlers run later and capture by value.
    const auto entry = [&](const QString &icon, const QString &label, const QString &name) {
        auto *button = new ui::Button(label, ui::Button::Variant::Text);
        button->setIconName(icon);
        button->setObjectName(name);
        sheet->contentLayout()->addWidget(button);
        return button;
    };
    ui::Button *hours = entry(u"schedule"_s, texts::workHours(l10n), u"membersScheduleWorkHours"_s);
    ui::Button *vacation
        = entry(u"beach_access"_s, texts::markVacation(l10n), u"membersScheduleMarkVacation"_s);
    connect(hours, &QAbstractButton::clicked, this, [this, sheet, member] {
        if (sheet)
            sheet->close();
        showMemberWorkHoursSheet(this, _scope, _companyId, member);
    });
    connect(vacation, &QAbstractButton::clicked, this, [this, sheet, member] {
        if (sheet)
            sheet->close();
        pickVacationRange(member);
    });
    sheet->open();
}

// Starts with today and the six days after it selected, seven in all. The calendar reaches 365
// days back and 730 ahead, so a vacation already begun or past can be marked too.
void MembersScheduleScreen::pickVacationRange(const TeamMember &member)
{
    const AppLocalizations l10n = pageTexts(this);
    const QDate now = today();
    auto *picker = new ui::DateRangePicker({ .title = texts::selectVacationRange(l10n),
                                               .confirm = texts::confirm(l10n),
                                               .cancel = texts::cancel(l10n) },
        std::pair(now, now.addDays(6)), this);
    picker->setObjectName(u"membersScheduleVacationPicker"_s);
    picker->setAttribute(Qt::WA_DeleteOnClose);
    picker->calendar()->setDateRange(
        now.addDays(-kVacationDaysBack), now.addDays(kVacationDaysAhead));
    // Cancelling does not emit accepted(), and an accepted picker that yields no range changes
    // nothing.
    connect(picker, &QDialog::accepted, this, [this, picker, member] {
        if (const auto range = picker->selectedRange())
            markVacation(member, range->first, range->second);
    });
    picker->open();
}

// Sends the range as two ISO dates and reports success with the number of overrides returned, not
// with a count worked out from the dates.
void MembersScheduleScreen::markVacation(const TeamMember &member, QDate first, QDate last)
{
    const auto team = _scope.notifier(teamManagerProvider);
    // Copied before the request starts, so a company change while it runs cannot redirect it.
    const QString companyId = _companyId;
    const QString memberId = member.id;
    runAction<QList<MemberDayOverride>>(
        this,
        [team, companyId, memberId, first, last]() -> QCoro::Task<QList<MemberDayOverride>> {
            auto marking = team->bulkUpsertDayOverride(companyId, memberId,
                membersschedule::isoDate(first), membersschedule::isoDate(last));
            co_return co_await std::move(marking);
        },
        [this](QList<MemberDayOverride> written) {
            SnackBarHelper::showSuccess(
                this, texts::vacationMarked(pageTexts(this), int(written.size())));
        });
}
