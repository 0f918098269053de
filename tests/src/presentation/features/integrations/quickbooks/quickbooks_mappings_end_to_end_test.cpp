/*
 * Checks the QuickBooks mappings page against a running backend, with the mouse as a user would:
 * removing a mapping, reading the card titles on both tabs, and meeting a QuickBooks that fails or
 * is disconnected. The fixture prepares clients, a connection and a customer run, in that order,
 * since the run links clients through the connection. Tests read the stored mappings through the
 * API and compare them with the cards, which carry the mapping's id in their object names. As the
 * page fills its cards over time, most checks on it wait for a state instead of reading it once.
 */
#include "presentation/features/integrations/quickbooks/mappings/quickbooks_mappings_screen.h"

#include "core/route_ids/workspace_route_ids.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"

#include "../../auth/screens/auth_screen_fixture.h"

#include "quickbooks_consent.h"
#include "support/wait.h"

#include "ui/navigation/tab_bar.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

using namespace Qt::StringLiterals;

namespace quickbooksmappingsendtoendtest {

using authtest::Json;
using testsupport::awaitTask;
using testsupport::waitUntil;

// Ana's Oak Kitchens on the backend stand-in, with three clients, connected to its pretend
// QuickBooks company through the consent page, and its clients linked to QuickBooks customers
// by a customer run.
class QuickBooksMappingsEndToEnd : public authtest::AuthScreenTest {
protected:
    // Stops at the first step that fails, because each one builds on those before it: the sign-in
    // on the backend, the clients on the sign-in, and the customer run on both clients and
    // connection.
    void SetUp() override
    {
        ASSERT_TRUE(useBackend());
        ASSERT_NO_FATAL_FAILURE(signInAsCompanyOwner());
        for (const char *name : { "Lena Fischer", "Marco Diaz", "Priya Shah" })
            postedId(u"/clients"_s, Json { { "name", name } });
        ASSERT_NO_FATAL_FAILURE(connectQuickBooks());
        // Waited for, so the links are stored before a test reads them or opens the page.
        awaitTask(api()->post(u"/quickbooks/sync-customers"_s));
    }

    // The client comes from the same container as the app's own, so these calls are made as the
    // signed-in user.
    std::shared_ptr<ApiClient> api() { return container.read(apiClientProvider); }

    void connectQuickBooks()
    {
        ASSERT_NO_FATAL_FAILURE(quickbookstest::allowQuickBooksConsent(*api(), backend->baseUrl()));
    }

    // `kind` is the last part of the path, "customers" or "products" in these tests.
    Json storedMappings(const QString &kind)
    {
        return awaitTask(api()->get(u"/quickbooks/mappings/"_s + kind)).data["data"];
    }
    Json storedCustomerMappings() { return storedMappings(u"customers"_s); }

    // The visible tile of the QuickBooks page named `name`, once it shows.
    QWidget *shownTile(const QString &name) const
    {
        QWidget *tile = nullptr;
        waitUntil([&] {
            tile = window->findChild<QWidget *>(name);
            return tile && tile->isVisible();
        });
        return tile;
    }

    // The title line of the card of the mapping `row`, or empty while no such card shows.
    QString cardTitle(const Json &row) const
    {
        auto *card = window->findChild<QWidget *>(
            u"quickBooksMappingCard_"_s + QString::fromStdString(row["id"].get<std::string>()));
        auto *title = card ? card->findChild<QLabel *>(u"quickBooksMappingTitle"_s) : nullptr;
        return title && title->isVisible() ? title->text() : QString();
    }

    // Finds cards by the start of their object name, as the rest of it is the mapping's id.
    // `isVisible()` is false for a widget within a hidden parent too, so cards on a tab that is
    // not showing are left out of the count.
    QList<QWidget *> cards() const
    {
        QList<QWidget *> shown;
        for (QWidget *each : window->findChildren<QWidget *>()) {
            if (each->objectName().startsWith(u"quickBooksMappingCard_"_s) && each->isVisible())
                shown.append(each);
        }
        return shown;
    }
};

TEST_F(QuickBooksMappingsEndToEnd, AMappingRemovedWithTheMouseIsGoneFromTheBackendAndThePage)
{
    const Json before = storedCustomerMappings();
    // A lower bound and not an exact number: the later checks count from `before.size()`, so they
    // hold however many links the run made, as long as the three clients have theirs.
    ASSERT_GE(before.size(), 3U);
    // From the QuickBooks page, as the user comes.
    open(routeids::quickbooks.path.toString(), QLocale(QLocale::English), QSize(1280, 800));
    QWidget *tile = shownTile(u"quickbooksMappings"_s);
    ASSERT_NE(tile, nullptr);
    QTest::mouseClick(tile, Qt::LeftButton, {}, tile->rect().center());
    // Waits until each stored mapping has its card, so that the count after the removal starts
    // from a full page.
    ASSERT_TRUE(waitUntil([&] { return cards().size() == qsizetype(before.size()); }));
    EXPECT_EQ(location(), routeids::quickbooksMappings.path.toString());

    // The id is kept as text because the card that bears it goes away with the mapping; the checks
    // after the removal look for the id and not for the old pointer.
    const QString removed = QString::fromStdString(before.at(0)["id"].get<std::string>());
    auto *card = window->findChild<QWidget *>(u"quickBooksMappingCard_"_s + removed);
    ASSERT_NE(card, nullptr);
    QTest::mouseClick(
        card->findChild<QAbstractButton *>(u"quickBooksMappingRemove"_s), Qt::LeftButton);
    // The question opens as a modal window of its own and is not looked for under the page's
    // window. It may take a moment to appear, hence the wait.
    ConfirmationDialogView *question = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        question = qobject_cast<ConfirmationDialogView *>(QApplication::activeModalWidget());
        return question != nullptr;
    }));
    QTest::mouseClick(
        question->findChild<QAbstractButton *>(u"confirmationConfirm"_s), Qt::LeftButton);

    ASSERT_TRUE(waitUntil([this] { return notice() == u"Mapping removed successfully"_s; }));
    // The page is built again, its cards a batch at a time.
    EXPECT_TRUE(waitUntil([&] { return cards().size() == qsizetype(before.size()) - 1; }))
        << cards().size();
    EXPECT_EQ(window->findChild<QWidget *>(u"quickBooksMappingCard_"_s + removed), nullptr);
    const Json after = storedCustomerMappings();
    // The number shows that one mapping went, and the loop below shows that it was the right one.
    // With three stored before, two must be left, neither with the removed id.
    EXPECT_EQ(after.size(), before.size() - 1);
    for (const Json &mapping : after)
        EXPECT_NE(QString::fromStdString(mapping["id"].get<std::string>()), removed);
}

TEST_F(QuickBooksMappingsEndToEnd, CardsNameTheClientAndTheMaterialOfEachLink)
{
    // The fixture runs customers alone, so the product links have to be made here before they can
    // be read.
    awaitTask(api()->post(u"/quickbooks/sync-products"_s));
    // The connected company now has the product side; the app reads it with the user.
    awaitTask(container.notifier(authProvider)->refreshUserSilently());
    const Json customers = storedCustomerMappings();
    const Json products = storedMappings(u"products"_s);
    // Every item of the pretend books is mapped by the run.
    ASSERT_GE(products.size(), 4U);
    open(routeids::quickbooks.path.toString(), QLocale(QLocale::English), QSize(1280, 800));
    // Shows that the refreshed user has reached the page: the product side is there before the
    // mappings are opened.
    ASSERT_NE(shownTile(u"quickbooksSyncProducts"_s), nullptr);
    QWidget *tile = shownTile(u"quickbooksMappings"_s);
    ASSERT_NE(tile, nullptr);
    QTest::mouseClick(tile, Qt::LeftButton, {}, tile->rect().center());

    // Finds the row by the client's name and then the card by that row's id, so the title is
    // checked on the very card that belongs to the link.
    const auto lenas = std::ranges::find_if(
        customers, [](const Json &row) { return row["client"]["name"] == "Lena Fischer"; });
    ASSERT_NE(lenas, customers.end());
    EXPECT_TRUE(waitUntil([&] { return cardTitle(*lenas) == u"Lena Fischer"_s; }));

    auto *tabs = find<ui::TabBar>("quickBooksMappingsTabs");
    ASSERT_NE(tabs, nullptr);
    // The click below aims at the second tab, index 1, which exists only if the bar has two.
    ASSERT_EQ(tabs->count(), 2);
    // The tab is hit by its rectangle within the bar, so the click goes to the bar itself at that
    // point.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->itemRect(1).center());
    const auto hinges = std::ranges::find_if(products,
        [](const Json &row) { return row["material"]["name"] == "Soft-Close Hinge (pair)"; });
    ASSERT_NE(hinges, products.end());
    EXPECT_TRUE(waitUntil([&] { return cardTitle(*hinges) == u"Soft-Close Hinge (pair)"_s; }));
    // Counts the product cards alone, since the customer cards are on the tab that is now hidden.
    EXPECT_EQ(cards().size(), qsizetype(products.size()));
}

TEST_F(QuickBooksMappingsEndToEnd, AnUnreachableOrDisconnectedQuickBooksIsShownAsWhatItIs)
{
    open(routeids::quickbooksMappings.path.toString(), QLocale(QLocale::English), QSize(1280, 800));
    // Cards have to be there first; otherwise their absence after the failed refresh would prove
    // nothing.
    ASSERT_TRUE(waitUntil([this] { return !cards().isEmpty(); }));
    ASSERT_TRUE(backend->setAccountingFaults({ u"unreachable"_s }));
    QTest::mouseClick(find<QAbstractButton>("quickBooksMappingsRefresh"), Qt::LeftButton);
    QWidget *error = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        error = window->findChild<QWidget *>(u"quickBooksMappingsError"_s);
        return error && error->isVisible();
    }));
    // The failure takes the place of the cards read earlier: old rows must not stay beside it.
    EXPECT_TRUE(cards().isEmpty());

    ASSERT_TRUE(backend->setAccountingFaults({}));
    // The button is looked up inside the error view found above, which is still showing because
    // nothing has been read since.
    QTest::mouseClick(error->findChild<QAbstractButton *>(u"errorStateRetry"_s), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([this] { return !cards().isEmpty(); }));

    // Disconnected elsewhere: the page's next read leads to the QuickBooks page.
    awaitTask(api()->post(u"/quickbooks/disconnect"_s));
    // The page learns of the disconnection by reading again, so the refresh is what brings up the
    // view that offers to connect.
    QTest::mouseClick(find<QAbstractButton>("quickBooksMappingsRefresh"), Qt::LeftButton);
    EXPECT_TRUE(waitUntil([this] {
        auto *view = window->findChild<QWidget *>(u"quickBooksNotConnectedView"_s);
        return view && view->isVisible();
    }));
}

} // namespace quickbooksmappingsendtoendtest
