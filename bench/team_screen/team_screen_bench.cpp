// Prints, against their budgets: 500 member cards built into the team page's grid and the page
// painted, its frames while it scrolls through them, and the whole grid painted at once; the
// organisation chart of those 500 members laid out; single frames of the chart while it pans,
// zooms and tilts; a search typed into the permission editor of 300 permissions, a frame per
// letter; and the members schedule of 200 members' week built and painted.
#include "presentation/common/team/permission_editor.h"
#include "presentation/common/widgets/fields/search_field.h"
#include "presentation/features/team/members_schedule/members_schedule_grid.h"
#include "presentation/features/team/org_chart/team_org_chart.h"
#include "presentation/features/team/team_page/team_member_grid.h"

#include "l10n/localization_scope.h"

#include "bench_timing.h"
#include "list_bench.h"
#include "scroll_frames.h"

#include <QApplication>
#include <QGraphicsView>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

constexpr int kMembers = 500;
constexpr int kScrollStep = 40;
const TeamRole kRoles[] = { TeamRole::Sales, TeamRole::Fabricator, TeamRole::Finance,
    TeamRole::Member, TeamRole::Admin };

// The remainders spread the members over roles, shops and departments: i = 7 gives id 8, Finance,
// Shop 3 and Department 1. Shop and department repeat together every 12 members, so 12 different
// pairs occur.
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

// 20 groups of 15 permissions, every third one granted.
PermissionCatalog permissionCatalog()
{
    PermissionCatalog catalog;
    for (int group = 0; group < 20; ++group) {
        PermissionGroupDef def { .key = u"area"_s + QString::number(group),
            .label = u"Area "_s + QString::number(group),
            .icon = u"category"_s };
        for (int each = 0; each < 15; ++each) {
            // Numbered across the groups, from 0 to 299, so that keys and labels are unique: the
            // fourth permission of group 2 is 2 * 15 + 3, "area2.action33" with the label "Manage
            // records 33".
            const QString number = QString::number(group * 15 + each);
            def.permissions.append(
                { .key = def.key + u".action"_s + number, .label = u"Manage records "_s + number });
        }
        catalog.groups.append(def);
    }
    return catalog;
}

PermissionMap grantedEveryThird(const PermissionCatalog &catalog)
{
    PermissionMap permissions;
    // Runs on from group to group. As 15 is a multiple of 3, each group starts with a granted
    // permission and has 5 of its 15 granted, 100 of the 300 in all.
    int index = 0;
    for (const PermissionGroupDef &group : catalog.groups) {
        for (const PermissionDef &permission : group.permissions)
            permissions.set(permission.key, index++ % 3 == 0);
    }
    return permissions;
}

// The handlers do nothing, as the cards are only built and painted here, never clicked.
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

    // As the team page holds them: in its scrolling body in a window of 1280 x 800, two columns.
    const auto pageOfCards = [&](QWidget &window) {
        // Filled anew on each call, because the grid takes the list by move. The copying of the
        // members is therefore part of what the first benchmark times.
        QList<TeamMemberGridEntry> entries;
        entries.reserve(members.size());
        for (const TeamMember &member : members)
            entries.append({ .member = member, .actions = someActions() });
        // The window owns the page and the page owns the grid, so the returned pointer is good
        // only while the window lives.
        auto *page = new QScrollArea(&window);
        page->setWidgetResizable(true);
        page->setWidget(new TeamMemberGrid(l10n, std::move(entries), 2, false));
        return page;
    };
    bench::report("500 member cards built, laid out and the page painted",
        bench::timed(20,
            [&](int) {
                // A fresh window for each run, so no cards are left over from the last one. The
                // figure is the time of the whole run, the making and destroying of the window
                // included; what paintedAfter returns is not used.
                bench::ListWindow window;
                QElapsedTimer clock;
                clock.start();
                window.paintedAfter(*pageOfCards(window.widget()), clock);
            }),
        100);
    {
        // This window outlives its first painting, which shows the page and lays it out so that
        // the scroll bar has a range. The clock is there only because paintedAfter asks for one;
        // building and first painting stay out of the frame times.
        bench::ListWindow window;
        QScrollArea *page = pageOfCards(window.widget());
        QElapsedTimer clock;
        clock.start();
        window.paintedAfter(*page, clock);
        // Ends without a line break: reportScrollFrames completes the line.
        std::printf("scrolling through the 500 cards: ");
        bench::reportScrollFrames(bench::scrollFrames(*page->verticalScrollBar(), window.widget(),
                                      window.frame(), kScrollStep),
            kScrollStep);
    }
    // Every card at once, into one picture of the grid's whole height (about 1200 x 22700):
    // the picture's own memory and its background are much of this figure.
    bench::report("500 member cards painted whole into one picture",
        bench::timed(20,
            [&](int) {
                QList<TeamMemberGridEntry> entries;
                entries.reserve(members.size());
                for (const TeamMember &member : members)
                    entries.append({ .member = member, .actions = someActions() });
                TeamMemberGrid grid(l10n, std::move(entries), 2, false);
                // The grid stands alone, without a scroll area, so it must be given its full
                // height for this width by hand. The picture takes its size from the grid and has
                // to be made after this.
                grid.resize(1200, grid.heightForWidth(1200));
                QPixmap picture(grid.size());
                grid.render(&picture);
            }),
        100);

    bench::report("chart of 500 members laid out",
        bench::timed(20,
            [&](int) {
                // Built and destroyed in each run, with no painting, so the figure is free of
                // drawing.
                TeamOrgChart chart(l10n, { .members = members, .companyName = u"Oak"_s });
                chart.resize(1200, 700);
            }),
        50);

    // One chart serves the three frame benchmarks below, and each starts from the position, zoom
    // and tilt the one before left behind.
    TeamOrgChart chart(l10n, { .members = members, .companyName = u"Oak"_s });
    chart.resize(1200, 700);
    chart.show();
    // Lets the events of showing the chart run, so that the view has its size before the chart is
    // fitted to it.
    QCoreApplication::processEvents();
    chart.fitToViewport();
    auto *view = chart.findChild<QGraphicsView *>();
    QPixmap frame(chart.size());
    bench::report("chart frame while panning",
        bench::timed(60,
            [&](int i) {
                // The sideways moves cancel out in pairs while the other direction adds up: 60
                // frames ask for 60 * 4 = 240 units.
                view->translate(i % 2 ? 12 : -12, 4);
                chart.render(&frame);
            }),
        16.7);
    bench::report("chart frame while zooming",
        bench::timed(60,
            [&](int i) {
                // The two factors multiply to 1, so the zoom does not drift away over the frames.
                chart.zoomBy(i % 2 ? 1.25 : 0.8);
                chart.render(&frame);
            }),
        16.7);
    bench::report("chart frame while tilting",
        bench::timed(60,
            [&](int i) {
                // Goes from -1.0 up to 0.9 in steps of 0.1 and starts again every 20 frames: i = 5
                // gives -0.5. Two frames in a row never ask for the same tilt, so none repeats the
                // one before.
                chart.setTilt(-1.0 + (i % 20) / 10.0);
                chart.render(&frame);
            }),
        16.7);

    {
        bench::ListWindow window;
        // In a scrolling page, as the role form holds it.
        auto *page = new QScrollArea(&window.widget());
        page->setWidgetResizable(true);
        auto *editor = new PermissionEditor({ .matchKeys = true });
        page->setWidget(editor);
        const PermissionCatalog catalog = permissionCatalog();
        editor->setCatalog(catalog);
        editor->setPermissions(grantedEveryThird(catalog));
        QElapsedTimer shown;
        shown.start();
        // A first painting before the typing, so that the first keystroke does not carry the cost
        // of showing the editor. The time itself is not used.
        window.paintedAfter(*page, shown);
        // Found by its object name, so a change of that name in the editor has to be made here
        // too.
        auto *search = editor->findChild<SearchField *>(u"permissionSearch"_s);
        // Ten searches, from "r" to "records 12", the space being a step of its own. The list
        // narrows at the end: only the labels numbered 12 and 120 to 129 contain the whole text.
        // Painting inside the callback makes each time that of the search and its frame.
        const std::vector<double> keystrokes
            = bench::keystrokeTimes(u"records 12"_s, [&](const QString &typed) {
                  search->setText(typed);
                  window.widget().render(&window.frame());
              });
        std::printf("search keystroke over 300 permissions, its frame painted: median %.2f ms, "
                    "worst %.2f ms (budget 16 ms)\n",
            bench::percentile(keystrokes, 0.5), bench::percentile(keystrokes, 1.0));
    }

    const QList<TeamMember> scheduled = members.mid(0, 200);
    // A fixed week rather than the current one, so the grid draws the same days whenever the
    // benchmark runs; its "today" is the Wednesday.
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
                // Asks for the height only after the grid was shown at its width, then grows to
                // it, so that the picture holds all the rows and not just the first 900 pixels.
                grid.resize(1280, grid.sizeHint().height());
                QPixmap picture(grid.size());
                grid.render(&picture);
            }),
        100);
    return 0;
}
