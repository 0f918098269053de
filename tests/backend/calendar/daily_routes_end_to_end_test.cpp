/*
 * Clicks through the daily route list, the route page and their dialogs in a real window, then
 * reads the backend to see what was stored. The tests plan jobs and routes over HTTP first, build
 * a screen from the shared container, act on it by mouse and key, and poll until both the widgets
 * and the stored route agree. One fixture works as the owner and records the links that are
 * opened; the other works around an installer's account and leaves each test to choose whose
 * session to start. Since screens load and reload asynchronously, a widget is looked up only once
 * it is shown and is often looked up again before it is used.
 */
#include "live_client.h"

#include "core/providers/http_client_provider.h"
#include "core/providers/platform_providers.h"
#include "l10n/localization_scope.h"
#include "presentation/common/company/current_company_id_provider.h"
#include "presentation/common/session/signed_in_user_provider.h"
#include "presentation/common/team/team_member_selector_field.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/dialogs/text_prompt_dialog.h"
#include "presentation/common/widgets/fields/app_dropdown_field.h"
#include "presentation/common/widgets/fields/dropdown_overlay.h"
#include "presentation/common/widgets/status/empty_state.h"
#include "presentation/features/scheduling/screens/daily_routes_screen.h"
#include "presentation/features/scheduling/screens/route_detail_screen.h"
#include "presentation/features/scheduling/widgets/add_stops_sheet.h"
#include "presentation/features/scheduling/widgets/daily_route_card.h"
#include "presentation/features/scheduling/widgets/route_edit_dialog.h"
#include "presentation/features/scheduling/widgets/route_owner_dialog.h"
#include "presentation/features/scheduling/widgets/route_stop_card.h"

#include "support/wait.h"
#include "support/when_shown.h"

#include "plugins/names.h"
#include "plugins/registry.h"
#include "plugins/url_launcher.h"
#include "state/container.h"
#include "ui/buttons/button.h"
#include "ui/buttons/checkbox.h"
#include "ui/popup_menu.h"
#include "ui/snack_bar.h"
#include "ui/text_field.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testsupport::waitUntil;

// The daily routes screens over the application's own client against the stand-in, with the
// mouse.
namespace dailyroutesendtoend {

using backendtest::Json;

// Jobs and routes are all planned for this one day. The ISO form serves both the request bodies
// and QDate::fromString, which the list tests use to move the screen to the same day.
constexpr const char *kDay = "2026-05-04";

// The constructor puts the overrides into the container and starts the owner's session before a
// test body builds a screen. Tests plan their jobs first, then the route, then open the screen,
// because a filled route takes the jobs that exist when it is made.
class DailyRoutesEndToEnd : public backendtest::LiveClientTest {
protected:
    DailyRoutesEndToEnd()
    {
        container.overrideWithValue(apiClientProvider, apiClient());
        container.overrideWithValue(httpClientProvider, live);
        // The pages read the user's own settings (their units) as the signed-in owner.
        container.overrideWithValue(
            signedInUserIdProvider, std::optional<QString>(backend.userId(ownerToken)));
        container.overrideWithValue(currentCompanyIdProvider, std::optional<QString>(companyId));
        // The registry is given the address of the launcher, so the launcher has to live longer.
        // It is declared before the registry and is therefore destroyed after it.
        registry.add(QString::fromLatin1(plugins::names::kUrlLauncher), &launcher);
        container.overrideWithValue(pluginRegistryProvider, &std::as_const(registry));
        // The backend hands out the id as text, but routes and jobs carry `assigned_to` as a
        // number, so it is converted once here for requests and comparisons.
        owner = backend.userId(ownerToken).toLongLong();
        window.resize(760, 900);
        (void)new QVBoxLayout(&window);
        startSession(ownerToken);
    }

    // Books an install for the owner in a project of its own and returns the activity's id.
    // Successive calls in one test fall two hours apart, so the jobs follow each other in time in
    // the order they were made.
    std::string activity(double latitude, const char *title)
    {
        const std::string project
            = backend.json("POST", u"/projects"_s, Json { { "title", title } }, ownerToken)
                  .data()["id"];
        // The hour is 7 + 2 * nextHour, padded to two digits: the first call gives 07:00, the
        // second 09:00, the fourth 13:00. The ninth gives 23:00, the last that is still an hour of
        // the day, so a test can book at most nine jobs this way.
        const auto reply = backend.json("POST", u"/activities"_s,
            Json { { "type", "install" }, { "scheduled_date", kDay },
                { "scheduled_time",
                    u"%1:00"_s.arg(7 + 2 * nextHour++, 2, 10, QChar(u'0')).toStdString() },
                { "assigned_to", owner }, { "address", "1 Main St" }, { "latitude", latitude },
                { "longitude", -46.6 }, { "project_id", project } },
            ownerToken);
        // An EXPECT, because gtest's ASSERT macros need a function that returns void. The reply's
        // body is printed with the failure to show why the booking was refused.
        EXPECT_EQ(reply.status, 201) << reply.bytes.toStdString();
        return reply.data()["id"];
    }

    // With `fill` the route takes up the owner's jobs of the day; without it the route starts with
    // no stops, which the tests of the empty page and of adding stops depend on.
    QString route(bool fill = true) { return routeOf(owner, fill); }

    // The request is sent with the owner's token whoever the route is for; `person` only decides
    // whose route it becomes.
    QString routeOf(qint64 person, bool fill)
    {
        return QString::fromStdString(
            backend
                .json("POST", u"/daily-routes"_s,
                    Json { { "route_date", kDay }, { "assigned_to", person },
                        { "auto_populate", fill } },
                    ownerToken)
                .data()["id"]);
    }

    // Adds a member to the owner's company and returns the numeric id. The token that memberOf
    // gives is used only to look the id up, so no session is started for this person.
    qint64 installer(const QString &email)
    {
        return backend.userId(backend.memberOf(ownerToken, email, u"fabricator"_s)).toLongLong();
    }

    // A job of the day that names `person` only as its participant.
    std::string jobOf(qint64 person, const char *title, const char *time)
    {
        const std::string project
            = backend.json("POST", u"/projects"_s, Json { { "title", title } }, ownerToken)
                  .data()["id"];
        // There is no `assigned_to` here, unlike in activity(): the person is tied to the job
        // through `participant_ids` alone. At 150 minutes, a job at 08:30 ends at 11:00, well
        // before the same person's next one at 13:00.
        const auto reply = backend.json("POST", u"/activities"_s,
            Json { { "type", "install" }, { "scheduled_date", kDay }, { "scheduled_time", time },
                { "duration_minutes", 150 }, { "participant_ids", Json::array({ person }) },
                { "address", "1 Main St" }, { "latitude", -23.4 }, { "longitude", -46.6 },
                { "project_id", project }, { "force_schedule", true } },
            ownerToken);
        EXPECT_EQ(reply.status, 201) << reply.bytes.toStdString();
        return reply.data()["id"];
    }

    // Asks the backend directly and not the screen, so a test can tell a route that was stored
    // from one that is merely shown.
    Json routesOfTheDay()
    {
        return backend
            .get(u"/daily-routes?start_date=%1"_s.arg(QString::fromLatin1(kDay)), ownerToken)
            .data();
    }

    // Picks `person` in the member field's menu with the mouse.
    void pick(TeamMemberSelectorField *field, qint64 person)
    {
        // The field has no dropdown until it has built one, so the pointer is tested before its
        // visibility. A failed ASSERT in here leaves only this helper, and the calling test
        // carries on.
        ASSERT_TRUE(
            waitUntil([field] { return field->dropdown() && field->dropdown()->isVisible(); }));
        AppDropdownField *dropdown = field->dropdown();
        dropdown->showPopup();
        ASSERT_TRUE(waitUntil([dropdown] { return dropdown->overlay() != nullptr; }));
        QListWidget *list = dropdown->overlay()->list();
        // Row i of the list is taken to show item i of the filtered items, so the match is made on
        // the item's value, the user id as text, and the click lands on the row with the same
        // index.
        const QList<DropdownItem> items = dropdown->overlay()->filteredItems();
        for (qsizetype i = 0; i < items.size(); ++i) {
            if (items.at(i).value.toString() == QString::number(person))
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualItemRect(list->item(int(i))).center());
        }
        // The dropdown is fetched from the field again on each look and not kept from above. If
        // nobody in the list matched, no click was made and this wait is what fails.
        ASSERT_TRUE(waitUntil([field, person] {
            return field->dropdown() && field->dropdown()->value() == QString::number(person);
        }));
    }

    // Returns null when no dialog of this type comes up in time, so callers assert the result
    // before using it. The result of waitUntil can be ignored because `found` says the same.
    template <typename T> T *shownDialog()
    {
        T *found = nullptr;
        waitUntil([&] { return (found = testsupport::shownTopLevel<T>()) != nullptr; });
        return found;
    }

    // Goes through the button of the empty state, so it works only on a route without stops. It
    // returns null if either the button or the sheet fails to appear.
    AddStopsSheet *openAddStops(RouteDetailScreen *screen)
    {
        if (!click(screen, u"emptyStateAction"_s))
            return nullptr;
        AddStopsSheet *sheet = nullptr;
        // The sheet is searched for under all top-level windows, as it need not be inside the
        // screen. Only a visible one counts: a test that opens several sheets in turn must not be
        // handed an earlier one that is closed but not yet deleted.
        waitUntil([&] {
            for (QWidget *top : QApplication::topLevelWidgets()) {
                if (auto *found = top->findChild<AddStopsSheet *>(); found && found->isVisible())
                    sheet = found;
            }
            return sheet != nullptr;
        });
        return sheet;
    }

    Json stored(const QString &id)
    {
        return backend.get(u"/daily-routes/"_s + id, ownerToken).data();
    }

    // Adding the screen to the layout makes the window its parent, so screens created with `new`
    // are deleted with the fixture's window unless a test deletes them earlier.
    void show(QWidget *screen)
    {
        window.layout()->addWidget(screen);
        window.show();
    }

    RouteDetailScreen *openDetail(const QString &id)
    {
        auto *screen = new RouteDetailScreen(container, id);
        show(screen);
        return screen;
    }

    // Several children can share one name, for instance the same button on each stop card. The
    // first one on show is returned, or null; a widget inside a hidden parent does not count as
    // visible.
    template <typename T> T *visible(QWidget *in, const QString &name)
    {
        for (T *found : in->findChildren<T *>(name)) {
            if (found->isVisible())
                return found;
        }
        return nullptr;
    }

    // Waits for the button, then looks it up anew for the click instead of keeping a pointer
    // across the wait. False means it never appeared; true means only that the click was sent, so
    // callers wait for its effect themselves.
    bool click(QWidget *in, const QString &name)
    {
        if (!waitUntil([&] { return visible<QAbstractButton>(in, name) != nullptr; }))
            return false;
        QTest::mouseClick(visible<QAbstractButton>(in, name), Qt::LeftButton);
        return true;
    }

    // The stop cards are made again with each reload, so each look goes through the screen.
    bool clickOnStop(RouteDetailScreen *screen, int index, const QString &name)
    {
        // Gives null while there are too few cards or the button is not on show, so an index
        // beyond the current cards is simply waited for and never read.
        const auto button = [&]() -> QAbstractButton * {
            const QList<RouteStopCard *> cards = screen->stopCards();
            return cards.size() > index ? visible<QAbstractButton>(cards.at(index), name) : nullptr;
        };
        if (!waitUntil([&] { return button() != nullptr; }))
            return false;
        QTest::mouseClick(button(), Qt::LeftButton);
        return true;
    }

    // Reads the stop at this position in the stored route, which matches the card at the same
    // index as long as the screen shows the stops in stored order.
    std::string stopStatus(const QString &id, int index)
    {
        return stored(id)["stops"][index]["status"];
    }

    // Looks for part of the message, so tests need not repeat the whole sentence. No bar at all
    // counts as not yet said.
    bool snackSays(const QString &text)
    {
        return waitUntil([&] {
            ui::SnackBar *bar = ui::SnackBar::current(&window);
            return bar && bar->message().contains(text);
        });
    }

    qint64 owner = 0;
    int nextHour = 0;
    // Each link the launcher was asked to open, in order, including those it then reported as
    // failed.
    QList<QUrl> opened;
    // Read at the moment of each launch, so a test can switch it in mid-run: false makes the
    // launcher answer that the link did not open.
    bool opens = true;
    plugins::UrlLauncher launcher { [this](const QUrl &url) {
        opened.append(url);
        return opens;
    } };
    plugins::Registry registry;
    QWidget window;
    // Is given the window's address and so is declared after it. The fixed US English locale is
    // what lets tests compare button labels and messages as literal text.
    LocalizationScope language { &window, QLocale(QLocale::English, QLocale::UnitedStates) };
};

TEST_F(DailyRoutesEndToEnd, TheCrewStartsNavigatesWorksSkipsAndCompletesTheRoute)
{
    // Booked first and so at 07:00, with the other job at 09:00. The test relies on this one being
    // stop 0, and checks at the end of the work that the activity itself was completed.
    const std::string oak = activity(-23.5, "Oak kitchen");
    activity(-23.4, "Elm bath");
    const QString id = route();
    RouteDetailScreen *screen = openDetail(id);
    // The crew leaves the installs' sign-off for later.
    screen->setSignOffStep(
        [](QWidget *, QString, bool) -> QCoro::Task<std::optional<bool>> { co_return false; });
    ASSERT_TRUE(waitUntil([&] { return screen->stopCards().size() == 2; }));
    // Checked only after both cards are there; on a page still loading the button would be missing
    // for the wrong reason. Navigation is not offered until the route has been started.
    EXPECT_EQ(visible<QAbstractButton>(screen, u"routeStopNavigate"_s), nullptr);

    ASSERT_TRUE(click(screen, u"routeDetailBottomAction"_s));
    ASSERT_TRUE(waitUntil([&] { return stored(id)["status"] == "in_progress"; }));
    ASSERT_TRUE(clickOnStop(screen, 0, u"routeStopNavigate"_s));
    ASSERT_TRUE(waitUntil([&] { return stopStatus(id, 0) == "en_route"; }));
    // An ASSERT, because first() on an empty list is not allowed. One click must have led to
    // exactly one launch.
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first().scheme(), u"https"_s);
    EXPECT_TRUE(opened.first().toString().contains(u"destination"_s));

    ASSERT_TRUE(waitUntil(
        [&] { return visible<QAbstractButton>(screen, u"routeStopStartWork"_s) != nullptr; }));
    ASSERT_TRUE(click(screen, u"routeStopStartWork"_s));
    ASSERT_TRUE(waitUntil([&] { return stopStatus(id, 0) == "in_progress"; }));
    ASSERT_TRUE(click(screen, u"routeStopComplete"_s));
    ASSERT_TRUE(waitUntil([&] { return stopStatus(id, 0) == "completed"; }));
    // The stop's job is done with it, as its own page completes it.
    EXPECT_EQ(
        backend.get(u"/activities/"_s + QString::fromStdString(oak), ownerToken).data()["status"],
        "completed");

    // Arranged before the click that opens the prompt, so that the typing happens once the dialog
    // is up. The text typed here is expected back below as the notes of the skipped stop.
    testsupport::whenShown<TextPromptDialog>([](TextPromptDialog *dialog) {
        QTest::keyClicks(dialog->field()->lineEdit(), u"Gate locked"_s);
        QTest::keyClick(dialog->field()->lineEdit(), Qt::Key_Return);
    });
    // The backend knows of the completed stop before the screen has reloaded. Waiting until the
    // first card has lost its Skip button makes sure the next click falls on the new cards and not
    // on ones about to be replaced.
    ASSERT_TRUE(waitUntil([&] {
        return screen->stopCards().size() == 2
            && !screen->stopCards().at(0)->findChild<QAbstractButton *>(u"routeStopSkip"_s);
    }));
    ASSERT_TRUE(clickOnStop(screen, 1, u"routeStopSkip"_s));
    ASSERT_TRUE(waitUntil([&] { return stopStatus(id, 1) == "skipped"; }));
    EXPECT_EQ(stored(id)["stops"][1]["notes"], "Gate locked");

    // The same button starts and completes the route, so its name alone does not tell what a click
    // would do. The label is awaited to be sure the screen has seen that both stops are finished.
    ASSERT_TRUE(waitUntil([&] {
        auto *action = visible<ui::Button>(screen, u"routeDetailBottomAction"_s);
        return action && action->text() == u"Complete Route"_s;
    }));
    ASSERT_TRUE(click(screen, u"routeDetailBottomAction"_s));
    EXPECT_TRUE(waitUntil([&] { return stored(id)["status"] == "completed"; }));
}

TEST_F(DailyRoutesEndToEnd, FailedStepsAreShownAndLeaveTheRouteAsItWas)
{
    activity(-23.5, "Oak kitchen");
    const QString id = route();
    // Started through the backend before the page is opened, so the page shows the route as under
    // way from its first load and Navigate is there at once.
    backend.json("POST", u"/daily-routes/"_s + id + u"/start"_s, Json::object(), ownerToken);
    RouteDetailScreen *screen = openDetail(id);

    // A link that does not open is said so, and the crew is on its way all the same.
    opens = false;
    ASSERT_TRUE(click(screen, u"routeStopNavigate"_s));
    EXPECT_TRUE(snackSays(u"could not be opened"_s));
    EXPECT_TRUE(waitUntil([&] { return stopStatus(id, 0) == "en_route"; }));
    // The screen has heard the stop is on its way, before the route is completed elsewhere.
    ASSERT_TRUE(waitUntil(
        [&] { return visible<QAbstractButton>(screen, u"routeStopStartWork"_s) != nullptr; }));

    // Completed elsewhere meanwhile: the completion of the route goes through, but a stop
    // action the backend refuses is reported and the screen stays.
    opens = true;
    backend.json("POST", u"/daily-routes/"_s + id + u"/complete"_s, Json::object(), ownerToken);
    ASSERT_TRUE(click(screen, u"routeStopStartWork"_s));
    // The bar may still hold the message about the link from the earlier step. Only a message that
    // is not empty and differs from that one counts as the report of the refused action.
    EXPECT_TRUE(waitUntil([&] {
        ui::SnackBar *bar = ui::SnackBar::current(&window);
        return bar && !bar->message().isEmpty()
            && !bar->message().contains(u"could not be opened"_s);
    }));
    EXPECT_EQ(stopStatus(id, 0), "en_route");
    EXPECT_TRUE(screen->isVisible());
}

TEST_F(DailyRoutesEndToEnd, DraggingTheFirstStopBelowTheThirdSendsTheNewOrder)
{
    // The jobs fall at 07:00, 09:00, 11:00 and 13:00, but the starting order is read back from the
    // backend and not assumed, so the letters below stand for positions and not for titles.
    for (const char *title : { "A", "B", "C", "D" })
        activity(-23.1, title);
    const QString id = route();
    // Lists the activity ids of the stored stops in route order. It asks the backend at each call,
    // so it can be used both before and after the drag.
    const auto order = [&] {
        std::vector<std::string> ids;
        const Json route = stored(id);
        for (const Json &stop : route["stops"])
            ids.push_back(stop["scheduled_activity_id"]);
        return ids;
    };
    const std::vector<std::string> before = order();
    ASSERT_EQ(before.size(), 4u);
    const std::string &a = before[0], &b = before[1], &c = before[2], &d = before[3];
    RouteDetailScreen *screen = openDetail(id);
    ASSERT_TRUE(waitUntil(
        [&] { return screen->stopCards().size() == 4 && screen->stopCards().at(0)->isVisible(); }));
    RouteStopCard *first = screen->stopCards().at(0);
    RouteStopCard *third = screen->stopCards().at(2);
    auto *handle = first->findChild<QWidget *>(u"routeStopDragHandle"_s);
    ASSERT_NE(handle, nullptr);
    // The mouse events are all sent to the handle, so the drop point has to be in the handle's own
    // coordinates. It lies two pixels above the lower edge of the third card, in its lower part,
    // which means below that card and not above it.
    const QPoint belowThird = handle->mapFromGlobal(
        third->mapToGlobal(QPoint(third->width() / 2, third->height() - 2)));
    QTest::mousePress(handle, Qt::LeftButton, {}, handle->rect().center());
    QTest::mouseMove(handle, belowThird);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, belowThird);
    ASSERT_TRUE(waitUntil([&] {
        const Json stops = stored(id)["stops"];
        return stops[0]["scheduled_activity_id"] == b;
    }));
    // From a, b, c, d the first stop moves past b and c and lands before d. The wait above would
    // also pass for b, a, c, d, so the whole order is compared here.
    EXPECT_EQ(order(), (std::vector<std::string> { b, c, a, d }));
}

TEST_F(DailyRoutesEndToEnd, DeletingAsksFirst)
{
    const QString id = route(false);
    RouteDetailScreen *screen = openDetail(id);
    ASSERT_TRUE(waitUntil([&] { return visible<EmptyState>(screen, u"routeDetailEmpty"_s); }));
    // Picks the menu entry by its data and not by its label, then triggers it with Return. It only
    // prepares the answer; the menu is opened by the click that follows.
    const auto chooseDelete = [] {
        testsupport::whenShown<ui::PopupMenu>([](ui::PopupMenu *menu) {
            for (QAction *action : menu->actions()) {
                if (action->data().toString() == u"delete")
                    menu->setActiveAction(action);
            }
            QTest::keyClick(menu, Qt::Key_Return);
        });
    };
    // One click on the menu button leads through the menu and on to the confirmation, so the
    // answers to both are prepared before it.
    chooseDelete();
    testsupport::whenShown<ConfirmationDialogView>([](ConfirmationDialogView *dialog) {
        QTest::mouseClick(
            dialog->findChild<QAbstractButton *>(u"confirmationCancel"_s), Qt::LeftButton);
    });
    ASSERT_TRUE(click(screen, u"routeDetailMenu"_s));
    ASSERT_TRUE(waitUntil([] { return !testsupport::shownTopLevel<ConfirmationDialogView>(); }));
    // After Cancel the route must still be found; after Confirm, in the second round, the same
    // request has to give 404.
    EXPECT_EQ(backend.get(u"/daily-routes/"_s + id, ownerToken).status, 200);

    chooseDelete();
    testsupport::whenShown<ConfirmationDialogView>([](ConfirmationDialogView *dialog) {
        QTest::mouseClick(
            dialog->findChild<QAbstractButton *>(u"confirmationConfirm"_s), Qt::LeftButton);
    });
    ASSERT_TRUE(click(screen, u"routeDetailMenu"_s));
    EXPECT_TRUE(
        waitUntil([&] { return backend.get(u"/daily-routes/"_s + id, ownerToken).status == 404; }));
}

TEST_F(DailyRoutesEndToEnd, TickedActivitiesAreAddedInTheOrderTheyWereTicked)
{
    for (const char *title : { "First", "Second", "Third" })
        activity(-23.1, title);
    const QString id = route(false);
    // The sheet lists them in the backend's order.
    const Json offered
        = backend
              .get(u"/daily-routes/available-activities?date=%1"_s.arg(QString::fromLatin1(kDay)),
                  ownerToken)
              .data();
    ASSERT_EQ(offered.size(), 3u);
    const std::string first = offered[0]["id"], second = offered[1]["id"];
    RouteDetailScreen *screen = openDetail(id);
    ASSERT_TRUE(click(screen, u"emptyStateAction"_s));
    AddStopsSheet *sheet = nullptr;
    // The sheet can exist before its list has loaded, so the wait goes on until a row is shown.
    // Once found, the sheet is kept and not searched for again.
    ASSERT_TRUE(waitUntil([&] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (!sheet)
                sheet = top->findChild<AddStopsSheet *>();
        }
        return sheet && visible<QWidget>(sheet, u"addStopsActivity"_s) != nullptr;
    }));
    // In the backend's order: by time, first, second, third.
    const auto tick = [sheet](int index) {
        // The boxes are collected afresh for each tick and counted, so an index can't fall outside
        // the list and always refers to the rows now on show.
        QList<ui::Checkbox *> ticks;
        for (ui::Checkbox *box : sheet->findChildren<ui::Checkbox *>(u"addStopsTick"_s)) {
            if (box->isVisible())
                ticks.append(box);
        }
        ASSERT_EQ(ticks.size(), 3);
        QTest::mouseClick(ticks.at(index), Qt::LeftButton);
    };
    // Ticks the second, the first and the third, then clears the third again. Two remain, in the
    // order second, first, which is why the button says "Add (2)".
    tick(1);
    tick(0);
    tick(2);
    tick(2);
    EXPECT_EQ(sheet->addButton()->text(), u"Add (2)"_s);
    QTest::mouseClick(sheet->addButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return screen->stopCards().size() == 2; }));
    // The later job comes first on the route: the order of ticking decides, not the order by time
    // in which the sheet lists them.
    EXPECT_EQ(stored(id)["stops"][0]["scheduled_activity_id"], second);
    EXPECT_EQ(stored(id)["stops"][1]["scheduled_activity_id"], first);
}

TEST_F(DailyRoutesEndToEnd, ARouteWithStopsTakesAFurtherOneBookedLater)
{
    activity(-23.1, "First");
    // Filled while only the first job exists, so it has one stop. The job booked next, at 09:00,
    // is not on it and remains for the sheet to offer.
    const QString id = route();
    ASSERT_EQ(stored(id)["stops"].size(), 1u);
    const std::string later = activity(-23.2, "Later");
    RouteDetailScreen *screen = openDetail(id);
    ASSERT_TRUE(waitUntil([&] { return screen->stopCards().size() == 1; }));
    ASSERT_TRUE(click(screen, u"routeAddMoreStops"_s));
    AddStopsSheet *sheet = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (!sheet)
                sheet = top->findChild<AddStopsSheet *>();
        }
        return sheet && visible<ui::Checkbox>(sheet, u"addStopsTick"_s) != nullptr;
    }));
    // Takes the first tick box on show. This picks the later job because the other one is already
    // on the route, as the stored id confirms at the end.
    QTest::mouseClick(visible<ui::Checkbox>(sheet, u"addStopsTick"_s), Qt::LeftButton);
    QTest::mouseClick(sheet->addButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return screen->stopCards().size() == 2; }));
    EXPECT_EQ(stored(id)["stops"][1]["scheduled_activity_id"], later);
}

TEST_F(DailyRoutesEndToEnd, TheDayListCreatesARouteForTheFilteredUserAndStartsIt)
{
    activity(-23.5, "Oak kitchen");
    auto *screen = new DailyRoutesScreen(container);
    show(screen);
    // The list is filtered to the owner before a route is created, and the dialog is then expected
    // to come up with this same person already chosen.
    screen->setSelectedUser(owner);
    screen->setSelectedDate(QDate::fromString(QString::fromLatin1(kDay), Qt::ISODate));
    ASSERT_TRUE(waitUntil([&] { return visible<EmptyState>(screen, u"dailyRoutesEmpty"_s); }));
    ASSERT_TRUE(click(screen, u"dailyRoutesCreate"_s));
    RouteOwnerDialog *dialog = shownDialog<RouteOwnerDialog>();
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(waitUntil([dialog] { return dialog->ownerField()->dropdown() != nullptr; }));
    EXPECT_EQ(dialog->ownerField()->dropdown()->value(), QString::number(owner));
    QTest::mouseClick(dialog->createButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return routesOfTheDay().size() == 1; }));
    const Json created = routesOfTheDay()[0];
    EXPECT_EQ(created["assigned_to"], owner);
    // The test added no stops itself: the route made through the dialog was filled with the one
    // job booked for that day.
    EXPECT_EQ(created["total_stops"], 1);

    ASSERT_TRUE(click(screen, u"dailyRouteStart"_s));
    EXPECT_TRUE(waitUntil(
        [&] { return stored(QString::fromStdString(created["id"]))["status"] == "in_progress"; }));
    // The stored status shows that the backend took the start; this shows that the card in the
    // list followed it.
    EXPECT_TRUE(
        waitUntil([&] { return visible<QWidget>(screen, u"dailyRouteProgress"_s) != nullptr; }));
}

// The ways in which an open list is made to read its routes again. A new value needs its own
// branch in the test and its own name where the suite is instantiated.
enum class LookAgain { byRefreshKey, byShowingAgain, byChangingTheDate };

// An installer's routes, over his own session, and the owner's look at them.
class InstallerRoutes : public nettest::StillClock, public backendtest::LiveClientTest {
protected:
    // StillClock is the first base class, so its clock already exists when it is handed to the
    // client fixture. Time then moves only when a test advances it.
    InstallerRoutes()
        : backendtest::LiveClientTest(clock)
    {
        container.overrideWithValue(apiClientProvider, apiClient());
        container.overrideWithValue(httpClientProvider, live);
        // Can use the installer's token because members are initialised before the constructor
        // body runs. No session is started here: each test plans its routes first and then calls
        // startSession with the token it needs.
        container.overrideWithValue(
            signedInUserIdProvider, std::optional<QString>(backend.userId(ivo)));
        window.resize(760, 900);
        (void)new QVBoxLayout(&window);
    }

    // The token names the person the route is for; the request itself is made as the owner. The
    // route has no stops, as these tests look only at which routes and actions are offered.
    QString planFor(const QString &token)
    {
        const auto planned = backend.json("POST", u"/daily-routes"_s,
            Json { { "route_date", kDay }, { "assigned_to", backend.userId(token).toLongLong() },
                { "auto_populate", false } },
            ownerToken);
        EXPECT_EQ(planned.status, 201) << planned.bytes.toStdString();
        return QString::fromStdString(planned.data()["id"]);
    }

    QString ivo = backend.memberOf(ownerToken, u"ivo@shop.test"_s, u"fabricator"_s);
    QWidget window;
    LocalizationScope language { &window, QLocale(QLocale::English, QLocale::UnitedStates) };
};

// He may start his route but not reorder its stops: Optimise is not offered to him.
TEST_F(InstallerRoutes, HisRouteOffersStartButNotOptimize)
{
    planFor(ivo);
    startSession(ivo);
    auto *screen = new DailyRoutesScreen(container);
    window.layout()->addWidget(screen);
    window.show();
    screen->setSelectedDate(QDate::fromString(QString::fromLatin1(kDay), Qt::ISODate));
    // Once Start is on show the card has been built, so the missing Optimise button below can't be
    // put down to a list that is still loading.
    ASSERT_TRUE(waitUntil([&] {
        const auto *start = screen->findChild<QWidget *>(u"dailyRouteStart"_s);
        return start && start->isVisible();
    }));
    EXPECT_EQ(screen->findChild<QWidget *>(u"dailyRouteOptimize"_s), nullptr);
}

// One row per kind of member: whose session opens the page, and whether Optimise has to be on show
// there.
struct RoutePageCase {
    const char *name;
    bool asInstaller; // else as the owner
    bool optimizeOffered;
};

class RoutePageActions : public InstallerRoutes,
                         public testing::WithParamInterface<RoutePageCase> { };

// On the page of his route he may start it, but Optimise, which reorders its stops and which the
// stand-in refuses him, is offered only to whom may reorder them.
TEST_P(RoutePageActions, OffersOptimizeOnlyWithTheRightToReorderStops)
{
    const RoutePageCase &c = GetParam();
    const QString id = planFor(ivo);
    startSession(c.asInstaller ? ivo : ownerToken);
    auto *screen = new RouteDetailScreen(container, id);
    window.layout()->addWidget(screen);
    window.show();
    // The page has this button from the moment it is built and shows it later, so it is looked up
    // once, before the wait. On the list the button has to be looked for repeatedly, because it
    // comes with the card.
    auto *start = screen->findChild<ui::Button *>(u"routeDetailBottomAction"_s);
    ASSERT_TRUE(waitUntil([&] { return start->isVisible(); }));
    EXPECT_EQ(start->text(), u"Start Route"_s);
    // On this page the Optimise button exists in both cases and is only hidden from the installer,
    // so its visibility is compared. In the list it is not created for him at all.
    EXPECT_EQ(
        screen->findChild<QWidget *>(u"routeDetailOptimize"_s)->isVisible(), c.optimizeOffered);
}

// The last argument names each case after its row, so a failure reads "installer" or "owner"
// instead of a number.
INSTANTIATE_TEST_SUITE_P(Members, RoutePageActions,
    testing::Values(
        RoutePageCase { "installer", true, false }, RoutePageCase { "owner", false, true }),
    [](const auto &info) { return std::string(info.param.name); });

// The owner's route is refused to him: the page says so, with no "Try again" that could not
// succeed.
TEST_F(InstallerRoutes, AnotherPersonsRouteIsRefusedWithoutRetry)
{
    // This route belongs to the owner, while the session started next is the installer's, which is
    // what makes the backend refuse the page.
    const QString id = planFor(ownerToken);
    startSession(ivo);
    auto *screen = new RouteDetailScreen(container, id);
    window.layout()->addWidget(screen);
    window.show();
    QWidget *error = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        error = screen->findChild<QWidget *>(u"routeDetailError"_s);
        return error && error->isVisible();
    }));
    EXPECT_EQ(error->findChild<QLabel *>(u"errorStateTitle"_s)->text(),
        u"This route is another person's."_s);
    // Checked once the error is on show, so the missing button is a decision of the page and not a
    // matter of timing.
    EXPECT_EQ(error->findChild<QAbstractButton *>(u"errorStateRetry"_s), nullptr);
}

// The owner, in her own session, plans his route while his list is open.
class RoutesLookAgain : public InstallerRoutes, public testing::WithParamInterface<LookAgain> { };

// The list reads his routes again when it is shown again, on F5, or after another day and back.
TEST_P(RoutesLookAgain, ShowsARoutePlannedElsewhereAfterTheyOpened)
{
    const QDate day = QDate::fromString(QString::fromLatin1(kDay), Qt::ISODate);
    startSession(ivo);
    auto *screen = new DailyRoutesScreen(container);
    window.layout()->addWidget(screen);
    window.show();
    screen->setSelectedDate(day);
    // The list must first have read the day and found it empty. If the route were planned before
    // that, the first read could already bring it and the test would prove nothing about reading
    // again.
    ASSERT_TRUE(waitUntil([&] {
        const auto *empty = screen->findChild<EmptyState *>(u"dailyRoutesEmpty"_s);
        return empty && empty->isVisible();
    }));
    const auto planned = backend.json("POST", u"/daily-routes"_s,
        Json { { "route_date", kDay }, { "assigned_to", backend.userId(ivo).toLongLong() },
            { "auto_populate", false } },
        ownerToken);
    ASSERT_EQ(planned.status, 201) << planned.bytes.toStdString();
    // Past the client's memory of the list's own read.
    clock->advance(1000);
    switch (GetParam()) {
    case LookAgain::byRefreshKey:
        // A key shortcut works only in the active window, so the window is made active and waited
        // for before F5 is sent.
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, Qt::Key_F5);
        break;
    case LookAgain::byShowingAgain:
        screen->hide();
        screen->show();
        break;
    case LookAgain::byChangingTheDate:
        // Going to the next day and straight back leaves the list on the day of the new route, but
        // makes it ask for that day a second time.
        screen->setSelectedDate(day.addDays(1));
        screen->setSelectedDate(day);
        break;
    }
    EXPECT_TRUE(waitUntil([&] {
        const auto *card = screen->findChild<DailyRouteCard *>();
        return card && card->isVisible();
    }));
}

INSTANTIATE_TEST_SUITE_P(Ways, RoutesLookAgain,
    testing::Values(
        LookAgain::byRefreshKey, LookAgain::byShowingAgain, LookAgain::byChangingTheDate),
    [](const auto &info) {
        switch (info.param) {
        case LookAgain::byRefreshKey:
            return std::string("F5");
        case LookAgain::byShowingAgain:
            return std::string("ShownAgain");
        case LookAgain::byChangingTheDate:
            return std::string("DateChanged");
        }
        // None of the three values gets here; it gives the lambda something to return on the path
        // after the switch.
        return std::string();
    });

// Marco takes part in two jobs of the day; creating a route asks whose it is, and his route
// takes both, where the owner's would have taken none.
TEST_F(DailyRoutesEndToEnd, CreatingARouteAsksWhoseItIsAndFillsItWithThatPersonsDay)
{
    const qint64 marco = installer(u"marco@shop.test"_s);
    const qint64 ines = installer(u"ines@shop.test"_s);
    const std::string oak = jobOf(marco, "Oak kitchen", "08:30");
    const std::string birch = jobOf(marco, "Birch bath", "13:00");
    // Another person's job on the same day. It must not end up on the route created below, which
    // is checked by that route having exactly two stops.
    jobOf(ines, "Cedar pantry", "10:00");
    auto *screen = new DailyRoutesScreen(container);
    show(screen);
    signIn(ownerToken);
    screen->setSelectedDate(QDate::fromString(QString::fromLatin1(kDay), Qt::ISODate));
    ASSERT_TRUE(waitUntil([&] { return visible<EmptyState>(screen, u"dailyRoutesEmpty"_s); }));

    ASSERT_TRUE(click(screen, u"dailyRoutesCreate"_s));
    RouteOwnerDialog *dialog = shownDialog<RouteOwnerDialog>();
    ASSERT_TRUE(dialog);
    // Cancelled, nothing is made.
    QTest::keyClick(dialog, Qt::Key_Escape);
    // The cancelled dialog has to be gone before the button is clicked again, or shownDialog could
    // return the old one.
    ASSERT_TRUE(waitUntil([] { return !testsupport::shownTopLevel<RouteOwnerDialog>(); }));

    ASSERT_TRUE(click(screen, u"dailyRoutesCreate"_s));
    dialog = shownDialog<RouteOwnerDialog>();
    ASSERT_TRUE(dialog);
    pick(dialog->ownerField(), marco);
    ASSERT_TRUE(dialog->createButton()->isEnabled());
    QTest::mouseClick(dialog->createButton(), Qt::LeftButton);
    // Exactly one route also shows that the cancelled dialog left none behind.
    ASSERT_TRUE(waitUntil([&] { return routesOfTheDay().size() == 1; }));
    const Json created = routesOfTheDay()[0];
    EXPECT_EQ(created["assigned_to"], marco);
    ASSERT_EQ(created["stops"].size(), 2u);
    // The stops follow the time of the jobs, 08:30 before 13:00.
    EXPECT_EQ(created["stops"][0]["scheduled_activity_id"], oak);
    EXPECT_EQ(created["stops"][1]["scheduled_activity_id"], birch);
}

TEST_F(DailyRoutesEndToEnd, EditingARouteShowsWhoseItIsAndHandsItToAnother)
{
    const qint64 ines = installer(u"ines@shop.test"_s);
    const QString id = route(false);
    RouteDetailScreen *screen = openDetail(id);
    ASSERT_TRUE(waitUntil([&] { return visible<EmptyState>(screen, u"routeDetailEmpty"_s); }));
    testsupport::whenShown<ui::PopupMenu>([](ui::PopupMenu *menu) {
        for (QAction *action : menu->actions()) {
            if (action->data().toString() == u"edit")
                menu->setActiveAction(action);
        }
        QTest::keyClick(menu, Qt::Key_Return);
    });
    // The handler above is already waiting, so this click opens the menu and the edit entry is
    // chosen in it by its data.
    ASSERT_TRUE(click(screen, u"routeDetailMenu"_s));
    RouteEditDialog *dialog = shownDialog<RouteEditDialog>();
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(waitUntil([dialog] { return dialog->ownerField()->dropdown() != nullptr; }));
    EXPECT_EQ(dialog->ownerField()->dropdown()->value(), QString::number(owner));
    pick(dialog->ownerField(), ines);
    // The Save button is found by its label, which the fixed English locale of the fixture makes
    // dependable.
    for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>()) {
        if (button->text() == u"Save"_s)
            QTest::mouseClick(button, Qt::LeftButton);
    }
    EXPECT_TRUE(waitUntil([&] { return stored(id)["assigned_to"] == ines; }));
}

// Ines's one job of the day rides on the owner's route; Dan has nothing that day.
TEST_F(DailyRoutesEndToEnd, AddStopsTellsWhetherThePersonsDayIsRoutedOrEmpty)
{
    const qint64 marco = installer(u"marco@shop.test"_s);
    const qint64 ines = installer(u"ines@shop.test"_s);
    const qint64 dan = installer(u"dan@shop.test"_s);
    jobOf(marco, "Oak kitchen", "08:30");
    jobOf(marco, "Birch bath", "13:00");
    const std::string cedar = jobOf(ines, "Cedar pantry", "10:00");
    // Puts the job on a fresh, empty route of the owner. The job is thereby routed although its
    // participant has no route of her own yet, which is the case the sheet has to tell apart from
    // a day without jobs.
    ASSERT_EQ(backend
                  .json("POST", u"/daily-routes/"_s + route(false) + u"/stops"_s,
                      Json { { "activity_id", cedar } }, ownerToken)
                  .status,
        200);
    // `offered` is the number of rows expected in the sheet. With 0, the sheet must show the named
    // empty view and a label containing the given text; with more, those two fields are not read.
    const struct {
        const char *person;
        qint64 id;
        int offered;
        const char *emptyView;
        const char *says;
    } cases[] = {
        { "Marco", marco, 2, "", "" },
        { "Ines", ines, 0, "addStopsAllRouted",
            "All activities for this date are already in routes" },
        { "Dan", dan, 0, "addStopsNoneThatDay", "has no open activities on this date" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.person);
        // Each person gets a new route without stops, because openAddStops needs the button of the
        // empty state.
        RouteDetailScreen *screen = openDetail(routeOf(c.id, false));
        AddStopsSheet *sheet = openAddStops(screen);
        ASSERT_TRUE(sheet);
        if (c.offered > 0) {
            EXPECT_TRUE(waitUntil([&] {
                return sheet->findChildren<QWidget *>(u"addStopsActivity"_s).size() == c.offered;
            }));
        } else {
            ASSERT_TRUE(waitUntil([&] {
                return visible<EmptyState>(sheet, QString::fromLatin1(c.emptyView)) != nullptr;
            }));
            // The text may sit in any label of the sheet, so all of them are searched and one
            // match is enough.
            bool said = false;
            for (const QLabel *label : sheet->findChildren<QLabel *>())
                said = said || label->text().contains(QString::fromLatin1(c.says));
            EXPECT_TRUE(said);
            EXPECT_TRUE(sheet->findChildren<QWidget *>(u"addStopsActivity"_s).isEmpty());
        }
        // Ends this person's turn before the next begins: with the sheet closed, the next call of
        // openAddStops can't pick it up, and deleting the screen takes it out of the shared
        // window.
        sheet->window()->close();
        screen->deleteLater();
    }
}

} // namespace dailyroutesendtoend
