// Prints, against their budgets: 500 member cards built into the grid and painted; the
// organisation chart of those 500 members laid out; single frames of the chart while it pans,
// zooms and tilts; and the members schedule of 200 members' week built and painted.
#include "presentation/features/team/members_schedule/members_schedule_grid.h"
#include "presentation/features/team/org_chart/team_org_chart.h"
#include "presentation/features/team/team_page/team_grid.h"
#include "presentation/features/team/team_page/team_member_card.h"

#include "l10n/localization_scope.h"

#include "bench_timing.h"

#include <QApplication>
#include <QGraphicsView>
#include <QPixmap>

using namespace Qt::StringLiterals;

namespace {

constexpr int kMembers = 500;
const TeamRole kRoles[] = { TeamRole::Sales, TeamRole::Fabricator, TeamRole::Finance,
    TeamRole::Member, TeamRole::Admin };

QList<TeamMember> team()
{
    QList<TeamMember> members;
    for (int i = 0; i < kMembers; ++i) {
        TeamMember member;
        member.id = QString::number(i + 1);
        member.userId = member.id;
        member.role = kRoles[i % 5];
        member.facilityName = u"Shop "_s + QString::number(i % 4);
        member.facilityId = u"f"_s + QString::number(i % 4);
        member.departmentName = u"Department "_s + QString::number(i % 6);
        member.departmentId = u"d"_s + QString::number(i % 6);
        member.departmentColor = u"#4CAF50"_s;
        member.user = TeamMemberUser { .id = member.id,
            .name = u"Member "_s + member.id,
            .email = u"member"_s + member.id + u"@shop.com"_s };
        members.append(member);
    }
    return members;
}

TeamMemberActions someActions()
{
    TeamMemberActions actions;
    actions.edit = [] {};
    actions.remove = [] {};
    actions.block = [] {};
    return actions;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const AppLocalizations l10n(u"en"_s);
    const QList<TeamMember> members = team();

    bench::report("500 member cards built and painted",
        bench::timed(20,
            [&](int) {
                QList<QWidget *> cards;
                for (const TeamMember &member : members)
                    cards.append(new TeamMemberCard(l10n, member, false, someActions(), false));
                std::unique_ptr<QWidget> grid(teamGrid(cards, 2));
                grid->resize(1200, grid->sizeHint().height());
                QPixmap picture(grid->size());
                grid->render(&picture);
            }),
        100);

    bench::report("chart of 500 members laid out",
        bench::timed(20,
            [&](int) {
                TeamOrgChart chart(l10n, { .members = members, .companyName = u"Oak"_s });
                chart.resize(1200, 700);
            }),
        50);

    TeamOrgChart chart(l10n, { .members = members, .companyName = u"Oak"_s });
    chart.resize(1200, 700);
    chart.show();
    QCoreApplication::processEvents();
    chart.fitToViewport();
    auto *view = chart.findChild<QGraphicsView *>();
    QPixmap frame(chart.size());
    bench::report("chart frame while panning",
        bench::timed(60,
            [&](int i) {
                view->translate(i % 2 ? 12 : -12, 4);
                chart.render(&frame);
            }),
        16.7);
    bench::report("chart frame while zooming",
        bench::timed(60,
            [&](int i) {
                chart.zoomBy(i % 2 ? 1.25 : 0.8);
                chart.render(&frame);
            }),
        16.7);
    bench::report("chart frame while tilting",
        bench::timed(60,
            [&](int i) {
                chart.setTilt(-1.0 + (i % 20) / 10.0);
                chart.render(&frame);
            }),
        16.7);

    const QList<TeamMember> scheduled = members.mid(0, 200);
    const QDate monday(2026, 3, 2);
    QList<QDate> week;
    for (int day = 0; day < 7; ++day)
        week.append(monday.addDays(day));
    bench::report("schedule of 200 members built and painted",
        bench::timed(20,
            [&](int) {
                MembersScheduleGrid grid(
                    l10n, { .members = scheduled, .days = week, .today = monday.addDays(2) });
                // The grid lays its week out when it is shown at a width.
                grid.resize(1280, 900);
                grid.show();
                grid.resize(1280, grid.sizeHint().height());
                QPixmap picture(grid.size());
                grid.render(&picture);
            }),
        100);
    return 0;
}
