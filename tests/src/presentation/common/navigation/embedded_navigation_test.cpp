/*
 * Checks how screens shown inside a dialog move between pages and out to the application's router.
 * The same helpers are called with a page of the dialog and with the plain window, since they act
 * differently for the two: from a dialog they close it or add a page to it, from the window they
 * use the router. Closing and routing may finish later, so the tests mostly wait for the dialog
 * pointer to become null or for the location to change.
 */
#include "presentation/common/navigation/embedded_navigation.h"
#include "presentation/common/widgets/embedded_screen_dialog.h"

#include "support/wait.h"

#include "router/router.h"
#include "ui/buttons/icon_button.h"

#include <QLabel>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace embeddednavigationtest {

// The application's router over a window, and a dialog opened over that window.
class EmbeddedNavigation : public testing::Test {
protected:
    EmbeddedNavigation()
    {
        window.resize(1000, 700);
        window.show();
    }

    static std::vector<router::Route> routes()
    {
        // Each page is a label with its matched location, enough for the router to have something
        // to show.
        const auto page
            = [](const router::RouteState &state) { return new QLabel(state.matchedLocation); };
        return { { .path = u"/quotes"_s, .builder = page },
            { .path = u"/orders"_s, .builder = page },
            { .path = u"/clients/detail/:id"_s, .builder = page },
            { .path = u"/orders/detail/:id"_s, .builder = page },
            { .path = u"/invoices/detail/:id"_s, .builder = page } };
    }

    // The QPointer turns null once the dialog is deleted, which is how the tests tell that it has
    // closed.
    QPointer<EmbeddedScreenDialog> openDialog()
    {
        auto *screen = new QLabel(u"Quote acceptance"_s);
        QPointer dialog = showEmbeddedScreenDialog(&window, screen);
        return dialog;
    }

    QString location() const { return router.state().uri.path(); }

    // The router's view is not placed in this window, so the tests follow routing through
    // location() alone.
    QWidget window;
    router::Router router { routes(), { .initialLocation = u"/quotes"_s } };
};

TEST_F(EmbeddedNavigation, TheDialogTakesMostOfTheWindowAndKnowsItsScreens)
{
    QPointer dialog = openDialog();
    ASSERT_TRUE(testsupport::waitUntil([&] { return dialog->isVisible(); }));
    const QRect box = dialog->surface()->geometry();
    // The window is 1000 by 700, so the dialog takes 95 percent of the width (950) and 92 percent
    // of the height (644).
    EXPECT_NEAR(box.width(), 950, 1);
    EXPECT_NEAR(box.height(), 644, 1);
    EXPECT_TRUE(isEmbedded(dialog->currentPage()));
    EXPECT_FALSE(isEmbedded(&window));
}

TEST_F(EmbeddedNavigation, TheLeadingButtonGoesBackAPageThenCloses)
{
    QPointer dialog = openDialog();
    ASSERT_TRUE(testsupport::waitUntil([&] { return dialog->isVisible(); }));
    auto *first = dialog->currentPage();
    EXPECT_EQ(embeddedDialogLeading(first)->objectName(), u"embeddedClose"_s);
    auto *detail = new QLabel(u"Order 7"_s);
    dialog->pushPage(detail);
    // The leading button depends on the page's place: the first page has a button that closes the
    // dialog, a page pushed over it has one that goes back.
    ui::IconButton *back = embeddedDialogLeading(detail);
    EXPECT_EQ(back->objectName(), u"embeddedBack"_s);
    QTest::mouseClick(back, Qt::LeftButton);
    EXPECT_EQ(dialog->currentPage(), first);
    QTest::mouseClick(embeddedDialogLeading(first), Qt::LeftButton);
    EXPECT_TRUE(testsupport::waitUntil([&] { return dialog.isNull(); }));
}

TEST_F(EmbeddedNavigation, PushingFromInsideClosesTheDialogThenOpensTheRoute)
{
    QPointer dialog = openDialog();
    ASSERT_TRUE(testsupport::waitUntil([&] { return dialog->isVisible(); }));
    // The dialog has to go away before the route can be seen, so the close and the new location
    // are awaited one after the other.
    pushClientDetailFromEmbedded(dialog->currentPage(), router, u"12"_s);
    EXPECT_TRUE(testsupport::waitUntil([&] { return dialog.isNull(); }));
    EXPECT_TRUE(testsupport::waitUntil([&] { return location() == u"/clients/detail/12"_s; }));

    // Called from the window there is no dialog to close, and the route is pushed directly.
    pushFromEmbedded(&window, router, u"/orders"_s);
    EXPECT_TRUE(testsupport::waitUntil([&] { return location() == u"/orders"_s; }));
}

TEST_F(EmbeddedNavigation, LeavingAfterAnActionGoesBackOrToTheFallback)
{
    popAfterEmbeddedAction(&window, router, u"/orders"_s, false);
    EXPECT_EQ(location(), u"/orders"_s) << "nothing to go back to";

    // Puts a page over /orders, so that leaving has something to go back to this time.
    pushFromEmbedded(&window, router, u"/quotes"_s);
    ASSERT_TRUE(testsupport::waitUntil([&] { return location() == u"/quotes"_s; }));
    popAfterEmbeddedAction(&window, router, u"/orders"_s, false);
    EXPECT_EQ(location(), u"/orders"_s) << "back on the router";

    QPointer dialog = openDialog();
    ASSERT_TRUE(testsupport::waitUntil([&] { return dialog->isVisible(); }));
    // From a page inside the dialog, leaving closes the dialog itself.
    popAfterEmbeddedAction(dialog->currentPage(), router, u"/orders"_s, true);
    EXPECT_TRUE(testsupport::waitUntil([&] { return dialog.isNull(); }));
}

TEST_F(EmbeddedNavigation, DetailsOpenInTheDialogWhenEmbeddedElseOnTheRouter)
{
    QStringList built;
    const DetailScreenBuilder screen = [&built](const QString &id, bool embedded) {
        // Records each build as the id and whether it was embedded, such as "7 embedded", so the
        // test sees who asked for the screen.
        built << id + (embedded ? u" embedded"_s : QString());
        return new QLabel(id);
    };
    openOrderDetail(&window, router, u"7"_s, false, screen);
    EXPECT_TRUE(testsupport::waitUntil([&] { return location() == u"/orders/detail/7"_s; }));
    openInvoiceDetail(&window, router, u"9"_s, false, screen);
    EXPECT_TRUE(testsupport::waitUntil([&] { return location() == u"/invoices/detail/9"_s; }));
    // On the router the route's own builder makes the page, so this one must not have been called.
    EXPECT_TRUE(built.isEmpty());

    QPointer dialog = openDialog();
    ASSERT_TRUE(testsupport::waitUntil([&] { return dialog->isVisible(); }));
    openOrderDetail(dialog->currentPage(), router, u"7"_s, true, screen);
    EXPECT_TRUE(testsupport::waitUntil([&] { return built == QStringList { u"7 embedded"_s }; }));
    // The detail lies over the dialog's first page, so the dialog can go back, and the router
    // stays where it was.
    EXPECT_TRUE(dialog->canPop());
    EXPECT_EQ(location(), u"/invoices/detail/9"_s);
}

} // namespace embeddednavigationtest
