// Renders the day's routes and a route in progress in both themes and the three languages into
// PNG files for people to look at: build/ui-renders/daily-routes-*.png. Every text must be
// readable.
#include "routes_render_fixture.h"

#include "presentation/features/scheduling/screens/daily_routes_screen.h"
#include "presentation/features/scheduling/screens/route_detail_screen.h"
#include "presentation/features/scheduling/widgets/add_stops_sheet.h"
#include "presentation/features/scheduling/widgets/route_edit_dialog.h"
#include "presentation/features/scheduling/widgets/route_owner_dialog.h"
#include "presentation/features/scheduling/widgets/route_stop_card.h"

#include "support/when_shown.h"

#include "ui/popup_menu.h"

#include <QAbstractButton>
#include <QTest>

using namespace Qt::StringLiterals;
using testsupport::waitUntil;

namespace dailyroutesrendertest {

using DailyRoutesRender = backendtest::RoutesRenderTest;

TEST_P(DailyRoutesRender, TheDayAndARouteInProgress)
{
    // The waits below rely on what dayOfRoutes books: two routes on the day and, on the one whose
    // id it gives, three stops.
    const QString id = dayOfRoutes();
    window.resize(900, 760);
    auto *list = new DailyRoutesScreen(container);
    // Reading the sign-in state drops this container's token; the test signs in after it.
    signIn(ownerToken);
    window.layout()->addWidget(list);
    window.show();
    // Waiting for the exact number of cards keeps a half-loaded list out of the picture. If they
    // don't come, the ASSERT ends the test before anything is saved.
    ASSERT_TRUE(
        waitUntil([&] { return list->findChildren<QWidget *>(u"dailyRouteCard"_s).size() == 2; }));
    save(&window, u"daily-routes-list"_s);
    // Deleting the list also takes it out of the layout, so the detail screen has the window to
    // itself in the next picture.
    delete list;

    auto *detail = new RouteDetailScreen(container, id);
    window.layout()->addWidget(detail);
    ASSERT_TRUE(waitUntil([&] { return detail->stopCards().size() == 3; }));
    save(&window, u"daily-routes-detail"_s);
}

// Whose route is it, asked over the day's list; the route of an installer with nothing to do
// that day, whose stops sheet says so; and its edit, which names him.
TEST_P(DailyRoutesRender, WhoseRouteAndAnInstallersEmptyDay)
{
    dayOfRoutes();
    // memberOf gives Dan's token, from which his user id is read further down. The test books
    // nothing for him, so his route starts empty.
    const QString dan = backend.memberOf(ownerToken, u"dan@shop.test"_s, u"fabricator"_s);
    window.resize(900, 760);
    auto *list = new DailyRoutesScreen(container);
    signIn(ownerToken);
    window.layout()->addWidget(list);
    window.show();
    ASSERT_TRUE(
        waitUntil([&] { return list->findChildren<QWidget *>(u"dailyRouteCard"_s).size() == 2; }));
    QTest::mouseClick(list->findChild<QAbstractButton *>(u"dailyRoutesCreate"_s), Qt::LeftButton);
    RouteOwnerDialog *dialog = nullptr;
    // The dialog is looked up again on each poll, and the wait goes on until its dropdown is open,
    // so that the picture shows it. The pointers are tested first because either may still be
    // null.
    ASSERT_TRUE(waitUntil([&] {
        dialog = testsupport::shownTopLevel<RouteOwnerDialog>();
        return dialog && dialog->ownerField()->dropdown()
            && dialog->ownerField()->dropdown()->isVisible();
    }));
    save(dialog, u"daily-routes-whose-route"_s);
    // Rejecting picks nobody; Dan's route is made by a request instead.
    dialog->reject();
    delete list;

    const QString route
        = QString::fromStdString(backend
                                     .json("POST", u"/daily-routes"_s,
                                         Json { { "route_date", today() },
                                             { "assigned_to", backend.userId(dan).toLongLong() } },
                                         ownerToken)
                                     .data()["id"]);
    auto *detail = new RouteDetailScreen(container, route);
    window.layout()->addWidget(detail);
    QAbstractButton *add = nullptr;
    // The button belongs to the empty state, so the wait also covers the loading of a route
    // without stops.
    ASSERT_TRUE(waitUntil([&] {
        add = detail->findChild<QAbstractButton *>(u"emptyStateAction"_s);
        return add && add->isVisible();
    }));
    QTest::mouseClick(add, Qt::LeftButton);
    AddStopsSheet *sheet = nullptr;
    // The sheet is searched for below each top-level widget, not among them, which is why its
    // window() is what gets saved and closed.
    ASSERT_TRUE(waitUntil([&] {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *found = top->findChild<AddStopsSheet *>(); found && found->isVisible())
                sheet = found;
        return sheet && sheet->findChild<QWidget *>(u"addStopsNoneThatDay"_s);
    }));
    save(sheet->window(), u"daily-routes-add-stops-none"_s);
    sheet->window()->close();

    // Set up before the click that opens the menu, so that it is ready when the menu appears. The
    // entry is found by its data, which doesn't depend on the language of its text.
    testsupport::whenShown<ui::PopupMenu>([](ui::PopupMenu *menu) {
        for (QAction *action : menu->actions()) {
            if (action->data().toString() == u"edit")
                menu->setActiveAction(action);
        }
        QTest::keyClick(menu, Qt::Key_Return);
    });
    QTest::mouseClick(detail->findChild<QAbstractButton *>(u"routeDetailMenu"_s), Qt::LeftButton);
    RouteEditDialog *edit = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        edit = testsupport::shownTopLevel<RouteEditDialog>();
        return edit && edit->ownerField()->dropdown()
            && edit->ownerField()->dropdown()->isVisible();
    }));
    save(edit, u"daily-routes-edit-owner"_s);
    edit->reject();
}

// Both tests run once for each case the fixture lists.
INSTANTIATE_TEST_SUITE_P(
    Themes, DailyRoutesRender, backendtest::routesRenderCases(), backendtest::routesRenderCaseName);

} // namespace dailyroutesrendertest
