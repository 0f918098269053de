/*
 * Operates the route planner page with simulated mouse and key input and checks the outcome in the
 * backend's stored routes. The fixture connects the page's providers to a live client, then offers
 * helpers that create data over HTTP, find the page's current columns and cards, and carry out
 * drags and menu choices. A test prepares its data, opens the page, acts and waits. Since the page
 * replaces its widgets as answers arrive, they are looked up afresh after each wait, and answers
 * to menus, sheets and dialogs are armed before the click that opens them.
 */
#include "live_client.h"

#include "core/providers/http_client_provider.h"
#include "l10n/localization_scope.h"
#include "presentation/common/company/current_company_id_provider.h"
#include "presentation/common/session/signed_in_user_provider.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/features/scheduling/planner/planner_activity_card.h"
#include "presentation/features/scheduling/planner/planner_column.h"
#include "presentation/features/scheduling/planner/planner_sheets.h"
#include "presentation/features/scheduling/screens/route_planner_screen.h"

#include "support/wait.h"
#include "support/when_shown.h"

#include "state/container.h"
#include "ui/bottom_sheet.h"
#include "ui/buttons/checkbox.h"
#include "ui/list_tile.h"
#include "ui/popup_menu.h"
#include "ui/snack_bar.h"

#include <QAbstractButton>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using testsupport::waitUntil;

// The route planner over the application's own client against the stand-in, with the mouse.
namespace routeplannerendtoend {

using backendtest::Json;

// The tests plan this fixed day, not the current one, so the posted dates and the page's date
// agree whenever they run.
constexpr const char *kDay = "2026-05-04";

class RoutePlannerEndToEnd : public backendtest::LiveClientTest {
protected:
    RoutePlannerEndToEnd()
    {
        // The overrides are in place before open() builds the page, so its first reads already go
        // to the test backend as the owner.
        container.overrideWithValue(apiClientProvider, apiClient());
        container.overrideWithValue(httpClientProvider, live);
        // The pages read the user's own settings (their units) as the signed-in owner.
        container.overrideWithValue(
            signedInUserIdProvider, std::optional<QString>(backend.userId(ownerToken)));
        container.overrideWith(currentCompanyIdProvider,
            [company = companyId](state::Ref &) { return std::optional<QString>(company); });
        owner = backend.userId(ownerToken).toLongLong();
        const QString memberToken
            = backend.memberOf(ownerToken, u"crew@example.com"_s, u"member"_s);
        // Ids arrive as text but are kept as numbers, because the requests send them and the
        // answers are compared with them in that form.
        member = backend.userId(memberToken).toLongLong();
        window.resize(1280, 900);
        (void)new QVBoxLayout(&window);
    }

    // An activity of the day at a place; with nobody on it unless `assignee` is given.
    std::string activity(double latitude, const char *title, std::optional<qint64> assignee = {})
    {
        const std::string project
            = backend.json("POST", u"/projects"_s, Json { { "title", title } }, ownerToken)
                  .data()["id"];
        // Each call takes the next full hour, so three activities are at 10:00, 11:00 and 12:00
        // and do not share a time.
        Json body { { "type", "install" }, { "scheduled_date", kDay },
            { "scheduled_time", QString::number(10 + nextHour++).append(u":00"_s).toStdString() },
            { "address", "1 Main St" }, { "latitude", latitude }, { "longitude", -46.6 },
            { "project_id", project } };
        // Without an assignee the key is left out altogether. It matters to the planner: an
        // assigned activity is put on its assignee's route by itself, while the drag test needs
        // cards that stay loose until they are carried.
        if (assignee)
            body["assigned_to"] = *assignee;
        const auto reply = backend.json("POST", u"/activities"_s, body, ownerToken);
        EXPECT_EQ(reply.status, 201) << reply.bytes.toStdString();
        return reply.data()["id"];
    }

    // Auto-populating is turned off so that the route starts without stops, and a stop found later
    // was put there by the test or by the page.
    QString route(qint64 assignee)
    {
        return QString::fromStdString(
            backend
                .json("POST", u"/daily-routes"_s,
                    Json { { "route_date", kDay }, { "assigned_to", assignee },
                        { "auto_populate", false } },
                    ownerToken)
                .data()["id"]);
    }

    Json routes()
    {
        return backend.get(u"/daily-routes?start_date="_s + QString::fromLatin1(kDay), ownerToken)
            .data();
    }

    Json stored(const QString &id)
    {
        return backend.get(u"/daily-routes/"_s + id, ownerToken).data();
    }

    // Read from the backend, not from the page, and in the order of the stops, so the reordering
    // checks see what was really saved.
    std::vector<std::string> stopActivities(const QString &id)
    {
        std::vector<std::string> ids;
        const Json route = stored(id);
        for (const Json &stop : route["stops"])
            ids.push_back(stop["scheduled_activity_id"]);
        return ids;
    }

    // Adding the page to the window's layout gives it the window as parent, which deletes it; the
    // member is a plain pointer that must not be deleted. Call this after the test's data is
    // posted and before any helper that looks inside the page.
    RoutePlannerScreen *open()
    {
        screen = new RoutePlannerScreen(
            container, QDate::fromString(QString::fromLatin1(kDay), Qt::ISODate));
        window.layout()->addWidget(screen);
        window.show();
        return screen;
    }

    // An empty route id finds the column of activities that are on no route. Hidden columns are
    // skipped, and null means that no such column is shown now. Use the pointer at once, as the
    // next redraw may replace the column.
    PlannerColumn *column(const std::optional<QString> &routeId)
    {
        for (PlannerColumn *found : screen->findChildren<PlannerColumn *>()) {
            if (found->isVisible() && found->routeId() == routeId)
                return found;
        }
        return nullptr;
    }

    // Gives null both for a missing column and for an index past the last card, so it can be
    // polled while the page is still loading.
    PlannerActivityCard *card(const std::optional<QString> &routeId, int index)
    {
        PlannerColumn *in = column(routeId);
        return in && in->cards().size() > index ? in->cards().at(index) : nullptr;
    }

    // Waits until the route's first card is shown and stays the same card: the page draws its
    // columns and cards again as the day's answers come in, and a card or column held from
    // before is gone.
    bool cardsStayPut(const QString &routeId)
    {
        const auto shown = [&] { return card(routeId, 0) != nullptr; };
        // The held pointer turns null when its card is destroyed. If the card changes within the
        // 300 ms, the loop waits for one to be shown, takes hold of it and starts the 300 ms
        // again; it gives up when no card appears in time.
        for (QPointer<PlannerActivityCard> held = card(routeId, 0);
             !testsupport::holdsFor([&] { return held && held == card(routeId, 0); }, 300ms);
             held = card(routeId, 0)) {
            if (!waitUntil(shown))
                return false;
        }
        return true;
    }

    bool idle()
    {
        return waitUntil([&] { return !screen->busy(); });
    }

    // Presses the card (by its handle when asked), carries it to `to` inside `target` and lets go.
    void carry(PlannerActivityCard *from, bool byHandle, QWidget *target, QPoint to)
    {
        QWidget *pressed = from;
        const QPoint start = byHandle ? from->handle()->geometry().center() : QPoint(20, 12);
        // The press, the moves and the release all go to the card that was pressed, so the drop
        // point is translated from the target's coordinates into the card's, by way of the screen.
        const QPoint end = from->mapFromGlobal(target->mapToGlobal(to));
        QTest::mousePress(pressed, Qt::LeftButton, {}, start);
        // A short move of 12 pixels each way comes before the long one, so the drag begins close
        // to the press and not with a single jump to the target.
        QTest::mouseMove(pressed, start + QPoint(12, 12));
        QTest::mouseMove(pressed, end);
        QTest::mouseRelease(pressed, Qt::LeftButton, {}, end);
    }

    // Arms the choice for the next menu to be shown, so it must be called before the click that
    // opens the menu. The action is found by its data, not by its label, then made active and
    // taken with Return.
    void chooseMenu(const QString &value)
    {
        testsupport::whenShown<ui::PopupMenu>([value](ui::PopupMenu *menu) {
            for (QAction *action : menu->actions()) {
                if (action->data().toString() == value)
                    menu->setActiveAction(action);
            }
            QTest::keyClick(menu, Qt::Key_Return);
        });
    }

    // Waits for a message bar with some text in it; the wording itself is not compared.
    bool snackShown()
    {
        return waitUntil([&] {
            ui::SnackBar *bar = ui::SnackBar::current(&window);
            return bar && !bar->message().isEmpty();
        });
    }

    qint64 owner = 0;
    qint64 member = 0;
    int nextHour = 0;
    QWidget window;
    // Takes the window's address, so it is declared after the window and destroyed before it.
    LocalizationScope language { &window, QLocale(QLocale::English, QLocale::UnitedStates) };
    RoutePlannerScreen *screen = nullptr;
};

TEST_F(RoutePlannerEndToEnd, ACrewRouteIsMadeFilledByDragReorderedAndOptimised)
{
    // The longitude is the same for all, so the places lie on one line, and they are created out
    // of order along it: -23.9, -23.5, -23.7.
    for (const double latitude : { -23.9, -23.5, -23.7 })
        activity(latitude, "Kitchen");
    open();
    ASSERT_TRUE(waitUntil(
        [&] { return column(std::nullopt) && column(std::nullopt)->cards().size() == 3; }));

    testsupport::whenShown<ui::BottomSheet>([&](ui::BottomSheet *bottom) {
        auto *sheet = bottom->findChild<PlannerCrewSheet *>();
        ASSERT_NE(sheet, nullptr);
        // Two passes over the boxes make the order of checking certain: the member first, then the
        // owner, however the sheet lists them. The checks below depend on it, because the first
        // one checked becomes the driver.
        for (ui::Checkbox *box : sheet->findChildren<ui::Checkbox *>(u"plannerCrewUser"_s)) {
            if (box->property("userId").toLongLong() == member)
                QTest::mouseClick(box, Qt::LeftButton);
        }
        for (ui::Checkbox *box : sheet->findChildren<ui::Checkbox *>(u"plannerCrewUser"_s)) {
            if (box->property("userId").toLongLong() == owner)
                QTest::mouseClick(box, Qt::LeftButton);
        }
        QTest::mouseClick(
            sheet->findChild<QAbstractButton *>(u"plannerCrewCreate"_s), Qt::LeftButton);
    });
    QTest::mouseClick(
        screen->findChild<QAbstractButton *>(u"routePlannerAddRoute"_s), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return routes().size() == 1; }));
    const QString id = QString::fromStdString(routes()[0]["id"]);
    // The first checked is the driver; the whole crew in the order checked.
    EXPECT_EQ(routes()[0]["assigned_to"], member);
    ASSERT_EQ(routes()[0]["crew"].size(), 2u);
    EXPECT_EQ(routes()[0]["crew"][0]["id"], member);
    EXPECT_EQ(routes()[0]["crew"][1]["id"], owner);
    ASSERT_TRUE(idle());

    for (int dragged = 0; dragged < 3; ++dragged) {
        // The page must catch up before the next drag. With one card carried, for example, it has
        // to show two loose cards and one on the route, and be idle; a card taken earlier could
        // belong to a column about to be replaced.
        ASSERT_TRUE(waitUntil([&] {
            return column(std::nullopt) && column(std::nullopt)->cards().size() == 3 - dragged
                && column(id) && column(id)->cards().size() == dragged && !screen->busy();
        }));
        PlannerColumn *target = column(id);
        carry(card(std::nullopt, 0), false, target, target->rect().center());
        ASSERT_TRUE(waitUntil([&] { return stopActivities(id).size() == size_t(dragged + 1); }));
        ASSERT_TRUE(idle());
    }
    ASSERT_TRUE(waitUntil([&] { return column(id) && column(id)->cards().size() == 3; }));

    // The first stop taken by its handle and left below the third.
    const std::vector<std::string> before = stopActivities(id);
    PlannerActivityCard *third = card(id, 2);
    // The drop point is two pixels above the lower edge of the third card, which puts the stop
    // after it and not before. Stops a, b, c thus become b, c, a.
    carry(card(id, 0), true, third, QPoint(third->width() / 2, third->height() - 2));
    ASSERT_TRUE(waitUntil([&] { return stopActivities(id)[0] == before[1]; }));
    EXPECT_EQ(stopActivities(id), (std::vector<std::string> { before[1], before[2], before[0] }));
    ASSERT_TRUE(idle());

    // Nearest first from the start: the stand-in orders by great-circle legs.
    ASSERT_TRUE(waitUntil([&] { return column(id) != nullptr; }));
    chooseMenu(u"optimize"_s);
    QTest::mouseClick(
        column(id)->findChild<QAbstractButton *>(u"plannerRouteMenu"_s), Qt::LeftButton);
    // The flag is set by the backend, so polling it shows that the request was carried out; the
    // count then shows that no stop was lost on the way.
    ASSERT_TRUE(waitUntil([&] { return stored(id)["is_optimized"] == true; }));
    EXPECT_EQ(stopActivities(id).size(), 3u);
}

TEST_F(RoutePlannerEndToEnd, AStopMovesToAnotherRouteAndARouteIsDeletedAfterTheQuestion)
{
    const std::string job = activity(-23.5, "Oak");
    const QString first = route(owner);
    const QString second = route(member);
    // The stop is added directly over HTTP, so the test starts from a filled route without a drag.
    backend.json("POST", u"/daily-routes/"_s + first + u"/stops"_s, Json { { "activity_id", job } },
        ownerToken);
    open();
    // The page draws its cards again as the day's answers come in, and a menu open on a card
    // that goes chooses nothing: the menu is opened once the cards stay put.
    ASSERT_TRUE(cardsStayPut(first));

    chooseMenu(u"move"_s);
    // One click sets off two steps, the menu and then the sheet of routes, so both answers are
    // armed beforehand. The row is picked by its route id, as the sheet may list more than one.
    testsupport::whenShown<ui::BottomSheet>([&](ui::BottomSheet *sheet) {
        for (ui::ListTile *row : sheet->findChildren<ui::ListTile *>(u"plannerRouteChoice"_s)) {
            if (row->property("routeId").toString() == second)
                QTest::mouseClick(row, Qt::LeftButton);
        }
    });
    QTest::mouseClick(
        card(first, 0)->findChild<QAbstractButton *>(u"plannerCardMenu"_s), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return stopActivities(second).size() == 1; }));
    EXPECT_TRUE(stopActivities(first).empty());
    ASSERT_TRUE(idle());

    // Cancelled first, then confirmed.
    const auto deleteFirst = [&](const char *answer) {
        chooseMenu(u"delete"_s);
        testsupport::whenShown<ConfirmationDialogView>([answer](ConfirmationDialogView *dialog) {
            QTest::mouseClick(
                dialog->findChild<QAbstractButton *>(QString::fromLatin1(answer)), Qt::LeftButton);
        });
        // The column may have been redrawn since the last step, so it is awaited and then looked
        // up again for the click. An assertion that fails in this lambda leaves the lambda alone,
        // not the test.
        ASSERT_TRUE(waitUntil([&] { return column(first) != nullptr; }));
        QTest::mouseClick(
            column(first)->findChild<QAbstractButton *>(u"plannerRouteMenu"_s), Qt::LeftButton);
        // Waiting until the dialog has gone keeps the second round from meeting the one of the
        // first.
        ASSERT_TRUE(
            waitUntil([] { return !testsupport::shownTopLevel<ConfirmationDialogView>(); }));
    };
    deleteFirst("confirmationCancel");
    EXPECT_EQ(backend.get(u"/daily-routes/"_s + first, ownerToken).status, 200);
    deleteFirst("confirmationConfirm");
    // The dialog closes before the deletion is sure to be done, so the backend is polled until the
    // route answers 404, and the page until the column has gone and it is idle.
    EXPECT_TRUE(waitUntil(
        [&] { return backend.get(u"/daily-routes/"_s + first, ownerToken).status == 404; }));
    EXPECT_TRUE(waitUntil([&] { return column(first) == nullptr && idle(); }));
}

TEST_F(RoutePlannerEndToEnd, AStopThatCannotJoinTheOtherRouteGoesBackToItsOwn)
{
    const std::string job = activity(-23.5, "Oak");
    const QString first = route(owner);
    const QString gone = route(member);
    backend.json("POST", u"/daily-routes/"_s + first + u"/stops"_s, Json { { "activity_id", job } },
        ownerToken);
    open();
    ASSERT_TRUE(cardsStayPut(first));
    // The column must be on the page before the route is deleted behind its back, otherwise there
    // would be nowhere to drop the card.
    ASSERT_NE(column(gone), nullptr);
    // Deleted elsewhere while the planner still shows it.
    backend.send("DELETE", u"/daily-routes/"_s + gone, {}, ownerToken);

    PlannerColumn *target = column(gone);
    carry(card(first, 0), false, target, target->rect().center());
    EXPECT_TRUE(snackShown());
    ASSERT_TRUE(idle());
    // The failed move must leave the job on its first route exactly once, neither lost nor
    // doubled.
    EXPECT_EQ(stopActivities(first), (std::vector<std::string> { job }));
}

TEST_F(RoutePlannerEndToEnd, AutomaticPlanningStartsOnceForEachDayShown)
{
    const QDate day = QDate::fromString(QString::fromLatin1(kDay), Qt::ISODate);
    // The activity and the empty route share the same assignee, which is what lets the page put
    // one on the other without a drag.
    activity(-23.5, "Oak", owner);
    route(owner);
    const std::string nextDay = day.addDays(1).toString(Qt::ISODate).toStdString();
    Json later { { "type", "install" }, { "scheduled_date", nextDay },
        { "scheduled_time", "09:00" }, { "address", "2 Main St" }, { "latitude", -23.6 },
        { "longitude", -46.6 }, { "assigned_to", owner } };
    ASSERT_EQ(backend.json("POST", u"/activities"_s, later, ownerToken).status, 201);
    const QString nextRoute
        = QString::fromStdString(backend
                                     .json("POST", u"/daily-routes"_s,
                                         Json { { "route_date", nextDay }, { "assigned_to", owner },
                                             { "auto_populate", false } },
                                         ownerToken)
                                     .data()["id"]);
    open();
    // Placed on the owner's route by itself, then the next day's once it is shown.
    ASSERT_TRUE(waitUntil([&] { return routes()[0]["stops"].size() == 1; }));
    ASSERT_TRUE(idle());
    // The next day has its own activity and route for the owner, prepared before the page opened,
    // so a stop there shows that planning starts for a newly shown day too.
    screen->setSelectedDate(day.addDays(1));
    ASSERT_TRUE(waitUntil([&] { return stored(nextRoute)["stops"].size() == 1; }));
    ASSERT_TRUE(idle());

    // Back on a day already planned: nothing starts again.
    screen->setSelectedDate(day);
    ASSERT_TRUE(waitUntil([&] { return column(std::nullopt) != nullptr; }));
    // A planning run might start from queued events, so two rounds are handled before the check:
    // the second takes up what the first has queued.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_FALSE(screen->busy());
}

} // namespace routeplannerendtoend
