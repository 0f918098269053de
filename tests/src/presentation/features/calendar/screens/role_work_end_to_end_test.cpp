// Each built-in role, signed in as a new member would be, opens its own work against the
// stand-in: the week with its job, the board, the job's project and its route's stop, which opens
// the job. A member who may not see clients is sent the client's name alone and reads it; a page
// the role may not open says so; no page shows a failure or a reader's words.

#include "calendar_screen_fixture.h"

#include "core/route_ids/workspace_route_ids.h"
#include "presentation/common/projects/projects_board_provider.h"
#include "presentation/common/settings/user_clock.h"
#include "presentation/common/widgets/status/error_state.h"
#include "presentation/features/scheduling/screens/daily_routes_screen.h"
#include "presentation/features/scheduling/screens/route_detail_screen.h"
#include "presentation/features/scheduling/widgets/route_stop_card.h"

#include <QLabel>

namespace roleworkendtoendtest {

using namespace Qt::StringLiterals;
using calendarscreentest::Json;
using calendarscreentest::text;

struct RoleCase {
    const char *role;
    bool seesCalendar; // the role's map grants calendar.view
    bool seesProjects; // and projects.view
};

class RoleWork : public calendarscreentest::CalendarScreenTest,
                 public testing::WithParamInterface<RoleCase> {
protected:
    // Every text the window shows: a reader's failure names a record, a key and a value.
    QString shownTexts() const
    {
        QStringList texts;
        for (const QLabel *label : window->findChildren<QLabel *>())
            if (label->isVisible())
                texts.append(label->text());
        for (const QAbstractButton *button : window->findChildren<QAbstractButton *>())
            if (button->isVisible() && !button->text().isEmpty())
                texts.append(button->text());
        return texts.join(u'\n');
    }

    // The window shows no failure: no error view, nothing a reader would have said.
    void expectNoFailure(const char *page)
    {
        SCOPED_TRACE(page);
        for (const ErrorState *error : window->findChildren<ErrorState *>())
            EXPECT_FALSE(error->isVisible()) << shownTexts().toStdString();
        const QString texts = shownTexts();
        for (const QString &words : { u"is required"_s, u"must be"_s, u"company_id"_s })
            EXPECT_FALSE(texts.contains(words)) << texts.toStdString();
    }

    // The page says the role may not open it: its wall, or the refusal in the user's words.
    bool refusalShown() const
    {
        auto *wall = window->findChild<QWidget *>(u"accessDeniedWall"_s);
        // A page that read nothing says which permission is missing, in the one failure text.
        return (wall && wall->isVisible())
            || shownTexts().contains(u"You do not have permission to do this."_s)
            || shownTexts().contains(u"Missing permission: \"View calendar\""_s)
            || shownTexts().contains(u"Missing permission: \"View projects\""_s);
    }
};

TEST_P(RoleWork, OpensItsCalendarBoardProjectAndRouteStop)
{
    const RoleCase &c = GetParam();
    signIn();
    const QString shopClient = text(
        testsupport::awaitTask(client()->post(u"/clients"_s,
                                   Json { { "name", "Rita Gomes" }, { "email", "rita@example.com" },
                                       { "phone", "+1 312 555 0142" } }))
            .data["data"]["id"]);
    testsupport::awaitTask(client()->put(
        u"/projects/"_s + project, Json { { "client_id", shopClient.toStdString() } }));
    const bool owner = QLatin1StringView(c.role) == "owner"_L1;
    const QString email = QString::fromLatin1(c.role) + u"@shop.com"_s;
    const QString person = owner ? container.read(authProvider).user->id
                                 : addMember(email, QString::fromLatin1(c.role));
    const std::string today = userToday(container).toString(Qt::ISODate).toStdString();
    const QString job = text(testsupport::awaitTask(
        client()->post(u"/activities"_s,
            Json { { "project_id", project.toStdString() }, { "type", "install" },
                { "scheduled_date", today }, { "scheduled_time", "10:00" },
                { "duration_minutes", 120 }, { "assigned_to", person.toLongLong() },
                { "participant_ids", Json::array({ person.toLongLong() }) },
                { "address", "1 Main St" }, { "latitude", -23.5 }, { "longitude", -46.6 },
                { "force_schedule",
                    true } })).data["data"]["id"]);
    const QString route = text(testsupport::awaitTask(
        client()->post(u"/daily-routes"_s,
            Json { { "route_date", today }, { "assigned_to", person.toLongLong() },
                { "auto_populate",
                    true } })).data["data"]["id"]);
    if (!owner)
        ASSERT_NO_FATAL_FAILURE(signInAs(email));

    // The week, with the job on it, or the word that the role may not see the calendar.
    open(locationOf(routeids::calendar), QLocale(QLocale::English), QSize(1600, 900));
    if (c.seesCalendar) {
        ASSERT_NE(canvasShowing(job), nullptr) << shownTexts().toStdString();
        expectNoFailure("calendar");
    } else {
        EXPECT_TRUE(testsupport::waitUntil([&] { return refusalShown(); }))
            << shownTexts().toStdString();
    }

    // The board: the project on it, or the word that the role may not see projects.
    open(locationOf(routeids::projectsKanban), QLocale(QLocale::English), QSize(1600, 900));
    if (c.seesProjects) {
        ASSERT_TRUE(testsupport::waitUntil([&] {
            const auto columns = container.read(projectsByKanbanStageProvider);
            if (!columns.hasValue())
                return false;
            for (const auto &[stage, projects] : columns.value())
                for (const Project &each : projects)
                    if (each.id == project)
                        return true;
            return false;
        })) << shownTexts().toStdString();
        expectNoFailure("board");
    } else {
        EXPECT_TRUE(testsupport::waitUntil([&] { return refusalShown(); }))
            << shownTexts().toStdString();
    }

    // The job's project, with its client named.
    open(locationOf(routeids::projectDetail, { { u"id", project } }), QLocale(QLocale::English),
        QSize(1600, 900));
    if (c.seesProjects) {
        EXPECT_TRUE(testsupport::waitUntil([&] {
            auto *scroll = window->findChild<QWidget *>(u"projectDetailScroll"_s);
            return scroll && scroll->isVisible() && shownTexts().contains(u"Rita Gomes"_s);
        })) << shownTexts().toStdString();
        expectNoFailure("project");
    } else {
        EXPECT_TRUE(testsupport::waitUntil([&] { return refusalShown(); }))
            << shownTexts().toStdString();
    }

    // The route's stop, which opens the job.
    open(u"/daily-routes/detail/"_s + route, QLocale(QLocale::English), QSize(1600, 900));
    if (!c.seesCalendar) {
        EXPECT_TRUE(testsupport::waitUntil([&] { return refusalShown(); }))
            << shownTexts().toStdString();
        return;
    }
    RouteStopCard *stop = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        auto *screen = window->findChild<RouteDetailScreen *>();
        stop = screen && !screen->stopCards().isEmpty() ? screen->stopCards().first() : nullptr;
        return stop && stop->isVisible();
    })) << shownTexts().toStdString();
    EXPECT_TRUE(shownTexts().contains(u"Rita Gomes"_s)) << shownTexts().toStdString();
    expectNoFailure("route");
    QTest::mouseClick(stop, Qt::LeftButton, {}, QPoint(stop->width() / 2, 12));
    EXPECT_TRUE(testsupport::waitUntil([&] {
        return location() == locationOf(routeids::calendarActivity, { { u"id", job } })
            && window->findChild<QWidget *>(u"activityScheduleCard"_s) != nullptr;
    })) << location().toStdString();
    expectNoFailure("activity");

    // Opened on its own, the route's page leads back to the day's routes.
    open(u"/daily-routes/detail/"_s + route, QLocale(QLocale::English), QSize(1600, 900));
    QAbstractButton *back = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        back = window->findChild<QAbstractButton *>(u"routeDetailBack"_s);
        return back && back->isVisible();
    }));
    QTest::mouseClick(back, Qt::LeftButton);
    EXPECT_TRUE(testsupport::waitUntil([&] {
        const QWidget *page = appRouter->currentPage();
        return page && page->findChild<RouteDetailScreen *>() == nullptr
            && qobject_cast<const RouteDetailScreen *>(page) == nullptr
            && (qobject_cast<const DailyRoutesScreen *>(page)
                || page->findChild<DailyRoutesScreen *>());
    })) << location().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Roles, RoleWork,
    testing::Values(RoleCase { "owner", true, true }, RoleCase { "admin", true, true },
        RoleCase { "member", true, false }, RoleCase { "fabricator", true, true },
        RoleCase { "sales", true, true }, RoleCase { "finance", true, true },
        RoleCase { "facility_manager", true, true }, RoleCase { "accountant", false, false }),
    [](const auto &info) { return std::string(info.param.role); });

} // namespace roleworkendtoendtest
