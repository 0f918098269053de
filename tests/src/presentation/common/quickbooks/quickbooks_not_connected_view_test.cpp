/*
 * Shows the not-connected screen inside a two-route application and checks its texts, its retry
 * and connect actions, and the dialog that offers the same way to the QuickBooks page. show()
 * builds the router, the locale and the window and starts on the export queue; the tests then
 * click or press Escape and read the router's location to learn where the user ended up. The
 * dialog tests reuse that fixture with a table of answers.
 */
#include "core/route_ids/workspace_route_ids.h"
#include "presentation/common/quickbooks/quickbooks_not_connected_dialog.h"
#include "presentation/common/quickbooks/views/quickbooks_not_connected_view.h"

#include "core/navigation/router_of.h"
#include "l10n/localization_scope.h"
#include "router/router.h"
#include "support/wait.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace quickbooksnotconnectedviewtest {

// A QuickBooks screen of a small application, showing that the company is not connected.
class NotConnectedView : public testing::Test {
protected:
    // Call it through ASSERT_NO_FATAL_FAILURE: a timeout returns only from here, and the test
    // would go on with a null view.
    void show(const QLocale &locale)
    {
        std::vector<router::Route> routes;
        // Must match the initial location given to the router below, or the screen under test
        // would not be the first one built.
        routes.push_back({ .path = u"/quickbooks/export-queue"_s,
            .builder = [this](const router::RouteState &) -> QWidget * {
                return new QuickBooksNotConnectedView([this] { ++retries; });
            } });
        routes.push_back({ .path = u"/quickbooks"_s, .builder = [](const router::RouteState &) {
                              return static_cast<QWidget *>(new QLabel(u"hub"_s));
                          } });
        appRouter = std::make_unique<router::Router>(std::move(routes),
            router::RouterOptions {
                .initialLocation = routeids::quickbooksExportQueue.path.toString() });
        attachRouter(*appRouter);
        // Owned by the window, and put there before the router's view is added, so the screen
        // comes up in the requested language.
        new LocalizationScope(&window, locale);
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(appRouter->view());
        window.resize(800, 600);
        window.show();
        ASSERT_TRUE(testsupport::waitUntil([this] {
            view = window.findChild<QuickBooksNotConnectedView *>();
            return view && view->isVisible();
        }));
    }

    QAbstractButton *button(const QString &name) const
    {
        return view->findChild<QAbstractButton *>(name);
    }
    QString text(const QString &name) const { return view->findChild<QLabel *>(name)->text(); }

    // Declared before the router and so destroyed after it, although the router's view sits in
    // this window's layout.
    QWidget window;
    std::unique_ptr<router::Router> appRouter;
    // Borrowed from the widget tree and set by show(); not to be relied on once the router has
    // left the export queue.
    QuickBooksNotConnectedView *view = nullptr;
    int retries = 0;
};

TEST_F(NotConnectedView, RetriesAndLeadsToTheQuickBooksPage)
{
    ASSERT_NO_FATAL_FAILURE(show(QLocale(QLocale::English)));
    EXPECT_EQ(text(u"emptyStateTitle"_s), u"Not connected to QuickBooks"_s);
    // Retry is clicked first because it stays on the screen. The main action leaves the route,
    // after which only the router's state is read.
    QTest::mouseClick(button(u"emptyStateSecondaryAction"_s), Qt::LeftButton);
    EXPECT_EQ(retries, 1);
    EXPECT_EQ(button(u"emptyStateAction"_s)->text(), u"Connect with QuickBooks"_s);
    QTest::mouseClick(button(u"emptyStateAction"_s), Qt::LeftButton);
    EXPECT_TRUE(testsupport::waitUntil(
        [this] { return appRouter->state().uri.toString() == u"/quickbooks"_s; }));
}

TEST_F(NotConnectedView, SpeaksTheUsersLanguage)
{
    ASSERT_NO_FATAL_FAILURE(show(QLocale(QLocale::Spanish)));
    EXPECT_EQ(text(u"emptyStateTitle"_s), u"No conectado a QuickBooks"_s);
    EXPECT_EQ(button(u"emptyStateSecondaryAction"_s)->text(), u"Reintentar"_s);
}

// One way of answering the prompt; only the confirm button is expected to change the location.
struct PromptCase {
    const char *name;
    const char *button; // none: dismissed by Escape
    bool opensQuickBooks;
};

class NotConnectedPrompt : public NotConnectedView,
                           public testing::WithParamInterface<PromptCase> { };

TEST_P(NotConnectedPrompt, LeadsToQuickBooksOnlyWhenConfirmed)
{
    ASSERT_NO_FATAL_FAILURE(show(QLocale(QLocale::English)));
    showQuickBooksNotConnectedDialog(view);
    // Guarded pointer, as the dialog may be deleted when it closes. It turns null then, and the
    // wait below accepts that as well as a hidden dialog.
    QPointer<QDialog> prompt;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        prompt = window.findChild<QDialog *>(u"confirmationDialog"_s);
        return prompt && prompt->isVisible();
    }));
    if (GetParam().button)
        QTest::mouseClick(
            prompt->findChild<QAbstractButton *>(QString::fromLatin1(GetParam().button)),
            Qt::LeftButton);
    else
        QTest::keyClick(prompt, Qt::Key_Escape);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !prompt || !prompt->isVisible(); }));
    // Gives a late navigation the chance to happen, so that the cancelled and dismissed cases do
    // not pass just because the location was read too early.
    testsupport::runQueuedWork();
    EXPECT_EQ(appRouter->state().uri.toString(),
        GetParam().opensQuickBooks ? routeids::quickbooks.path.toString()
                                   : routeids::quickbooksExportQueue.path.toString());
}

// Cancel and Escape must end alike, with the export queue still open.
INSTANTIATE_TEST_SUITE_P(Answers, NotConnectedPrompt,
    testing::Values(PromptCase { "confirmed", "confirmationConfirm", true },
        PromptCase { "cancelled", "confirmationCancel", false },
        PromptCase { "dismissed", nullptr, false }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace quickbooksnotconnectedviewtest
