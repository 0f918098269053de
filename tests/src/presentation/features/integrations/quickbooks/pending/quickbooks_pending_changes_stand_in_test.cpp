// The pending-changes page against the backend stand-in's pretend QuickBooks company, driven with
// the mouse: the updates found there are approved at once, and a QuickBooks that does not answer
// is shown as such, never as an empty list.
#include "../../../settings/settings_screen_fixture.h"
#include "../quickbooks_consent.h"

#include "core/route_ids/workspace_route_ids.h"
#include "presentation/common/quickbooks/views/quickbooks_not_connected_view.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/features/integrations/quickbooks/pending/pending_change_card.h"

#include "support/wait.h"

#include "ui/buttons/button.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace pendingchangesstandintest {

using settingstest::Json;
using testsupport::waitUntil;

// Each test starts with three pending changes, one per client, made by the backend itself and not
// by a scripted reply.
class PendingChangesWithQuickBooks : public settingstest::SettingsScreenTest {
protected:
    // The order counts: the clients have to exist and the company has to be connected before the
    // updates are imported, or there would be nothing to compare and no changes to list.
    void SetUp() override
    {
        signInToBackend(true);
        // The pretend QuickBooks company knows the shop's three clients with other phone
        // numbers, and the third with another e-mail address too.
        for (const auto &[name, email, phone] :
            { std::tuple { "Lena Fischer", "lena@fischer.example.com", "(555) 301-4410" },
                std::tuple { "Marco Diaz", "marco@diaz.example.com", "(555) 301-5520" },
                std::tuple { "Priya Shah", "priya@shah.example.com", "(555) 301-6630" } })
            clients.append(postedId(
                u"/clients"_s, Json { { "name", name }, { "email", email }, { "phone", phone } }));
        connectQuickBooks();
        // Waited for, so that the changes are stored before a test opens the page.
        testsupport::awaitTask(
            container.read(apiClientProvider)->post(u"/quickbooks/import-updates"_s));
    }

    // The helper reports trouble through ASSERT inside its own body, which does not stop a caller;
    // the macro around it passes the failure on.
    void connectQuickBooks()
    {
        ASSERT_NO_FATAL_FAILURE(quickbookstest::allowQuickBooksConsent(
            *container.read(apiClientProvider), backend->baseUrl()));
    }

    // Waits for the loading to end but accepts any outcome, since the tests expect content as well
    // as an error.
    HolderArea *openPending()
    {
        open(routeids::quickbooksPending.path.toString(), QLocale(QLocale::English),
            QSize(1280, 900));
        auto *body = find<HolderArea>("pendingChangesArea");
        EXPECT_TRUE(
            waitUntil([body] { return body && body->shown() != HolderArea::Shown::loading; }));
        return body;
    }

    QList<PendingChangeCard *> cards() const { return window->findChildren<PendingChangeCard *>(); }

    // Asks the backend and not the page, so a test can tell that an approval really changed the
    // stored client.
    Json client(const QString &id)
    {
        return testsupport::awaitTask(container.read(apiClientProvider)->get(u"/clients/"_s + id))
            .data["data"];
    }

    static void click(QWidget *button)
    {
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }

    // Ids in the order of posting: 0 is Lena, 1 is Marco and 2 is Priya.
    QStringList clients;
};

TEST_F(PendingChangesWithQuickBooks, ApproveAllAppliesWhatItCanAndKeepsTheRest)
{
    // Read before the approval, as the check at the end needs the old phone number to compare
    // with.
    const Json before = client(clients.at(0));
    // A change for a client that is gone cannot be applied.
    testsupport::awaitTask(
        container.read(apiClientProvider)->deleteRequest(u"/clients/"_s + clients.at(1)));
    HolderArea *body = openPending();
    ASSERT_EQ(body->shown(), HolderArea::Shown::content);
    // The deleted client's change is still listed, so there are three cards and not two.
    ASSERT_TRUE(waitUntil([this] { return cards().size() == 3; }));

    confirm([this] { click(find<ui::Button>("pendingChangesApproveAll")); }, true);

    // Three changes less the one for the deleted client: two applied, one left over, whose card
    // stays on the page.
    ASSERT_TRUE(waitForNoticeContaining(u"2 applied, 1 could not be applied"_s))
        << notice().toStdString();
    ASSERT_TRUE(waitUntil([this] { return cards().size() == 1; }));
    EXPECT_NE(client(clients.at(0))["phone"], before["phone"]);
}

TEST_F(PendingChangesWithQuickBooks, AQuickBooksThatDoesNotAnswerIsShownWithItsRetry)
{
    // Set after the fixture has connected and imported, because those steps need a QuickBooks that
    // answers.
    ASSERT_TRUE(backend->setAccountingFaults({ u"unreachable"_s }));
    HolderArea *body = openPending();
    EXPECT_EQ(body->shown(), HolderArea::Shown::error);
    EXPECT_TRUE(cards().isEmpty());

    // The fault is lifted before the retry is clicked, so the same button now brings the three
    // changes that were waiting all along.
    ASSERT_TRUE(backend->setAccountingFaults({}));
    click(body->findChild<QAbstractButton *>(u"errorStateRetry"_s));
    ASSERT_TRUE(waitUntil([body] { return body->shown() == HolderArea::Shown::content; }));
    EXPECT_EQ(cards().size(), 3);
}

// The company is disconnected through the API before the page opens. That is no read failure: the
// area shows content, and the content is the view that offers to connect, with no cards.
TEST_F(PendingChangesWithQuickBooks, ADisconnectedCompanyIsOfferedTheWayToConnect)
{
    testsupport::awaitTask(container.read(apiClientProvider)->post(u"/quickbooks/disconnect"_s));
    HolderArea *body = openPending();
    EXPECT_EQ(body->shown(), HolderArea::Shown::content);
    EXPECT_NE(window->findChild<QuickBooksNotConnectedView *>(), nullptr);
    EXPECT_TRUE(cards().isEmpty());
}

} // namespace pendingchangesstandintest
