/*
 * Checks what the hub shows and does for scripted backend answers. The status answer selects what
 * replaces the loader: the connected view, the unconnected view or an error view with a retry.
 * Separate requests feed the environment banner and the pending-changes badge, so those tests
 * script a second path beside the status. The action tests click a card or tile, pass a
 * confirmation where one is asked, and then look at the notice, the view, the request count or the
 * progress dialog. Answers go in before the step that triggers their request.
 */
#include "quickbooks_hub_fixture.h"

#include "core/route_ids/workspace_route_ids.h"
#include "presentation/common/quickbooks/dialogs/quickbooks_sync_progress_dialog.h"

#include "ui/badge.h"
#include "ui/snack_bar.h"

#include <QCoreApplication>
#include <QTest>

using namespace Qt::StringLiterals;

namespace quickbookshubtest {

struct FrameCase {
    const char *name;
    int status;
    Json data;
    const char *body; // the view shown in place of the loader
    // Whether the Sync All tile must be enabled; being in the connected view is not enough.
    bool syncable = false;
    bool expiredAlert = false;
};

class QuickBooksHubFrames : public QuickBooksHubTest,
                            public testing::WithParamInterface<FrameCase> { };

TEST_P(QuickBooksHubFrames, TheBodyFollowsTheConnection)
{
    const FrameCase &c = GetParam();
    answerStatus(c.data, c.status);
    openHub();
    ASSERT_NE(shown(QString::fromLatin1(c.body)), nullptr) << c.body;
    // Both views are checked in both directions, so showing one while the other lingers fails. The
    // std::string makes this a comparison of text; two const char pointers would compare
    // addresses.
    EXPECT_EQ(showing(u"quickbooksConnected"_s), c.body == std::string("quickbooksConnected"));
    EXPECT_EQ(
        showing(u"quickbooksNotConnected"_s), c.body == std::string("quickbooksNotConnected"));
    EXPECT_EQ(showing(u"quickbooksExpiredAlert"_s), c.expiredAlert);
    // The tile may not exist outside the connected view, so its state is checked only when it is
    // found.
    if (auto *syncAll = window->findChild<ui::ListTile *>(u"quickbooksSyncAll"_s))
        EXPECT_EQ(syncAll->isEnabled(), c.syncable);
}

// The first flag of connectionJson decides the view and the second only the syncing: false, true
// ends unconnected, while true, false ends connected with Sync All disabled. A refresh token that
// expired in 2000 also keeps the connected view, but disables syncing and raises the alert.
INSTANTIATE_TEST_SUITE_P(Hub, QuickBooksHubFrames,
    testing::Values(FrameCase { "noneAnswers404", 404, nullptr, "quickbooksNotConnected" },
        FrameCase { "noneInTheBody", 200, nullptr, "quickbooksNotConnected" },
        FrameCase { "inactive", 200, connectionJson(false, true, "2999-01-01T00:00:00Z"),
            "quickbooksNotConnected" },
        FrameCase { "unreadableStatus", 500, nullptr, "quickbooksHubError" },
        FrameCase { "active", 200, activeConnection(), "quickbooksConnected", true },
        FrameCase { "activeButNotConnected", 200,
            connectionJson(true, false, "2999-01-01T00:00:00Z"), "quickbooksConnected" },
        FrameCase { "refreshTokenExpired", 200, connectionJson(true, true, "2000-01-01T00:00:00Z"),
            "quickbooksConnected", false, true }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(QuickBooksHubTest, AFailedStatusIsRetriedFromItsErrorView)
{
    answerStatus(nullptr, 500);
    // Answers are used in order: the first load takes the 500 and the retry takes this one.
    answerStatus(activeConnection());
    openHub();
    QWidget *error = shown(u"quickbooksHubError"_s);
    ASSERT_NE(error, nullptr);
    auto *retry = error->findChild<QAbstractButton *>();
    ASSERT_NE(retry, nullptr);
    QTest::mouseClick(retry, Qt::LeftButton);
    EXPECT_NE(shown(u"quickbooksConnected"_s), nullptr);
}

TEST_F(QuickBooksHubTest, RefreshShowsTheLoaderUntilTheNewAnswer)
{
    // Holds back the second status answer, so the loader stays up long enough to be seen. Without
    // the gate the answer could replace it before the check.
    auto gate = std::make_shared<testsupport::ReplyGate>();
    answerStatus(connectionJson(false, false, "2999-01-01T00:00:00Z"));
    server.script("GET", u"/api/v1/quickbooks/status"_s,
        ScriptedReply::json(200, Json { { "success", true }, { "data", activeConnection() } })
            .heldBy(gate));
    openHub();
    ASSERT_NE(shown(u"quickbooksNotConnected"_s), nullptr);
    QTest::mouseClick(find<QAbstractButton>("quickbooksHubRefresh"), Qt::LeftButton);
    EXPECT_NE(shown(u"quickbooksHubLoading"_s), nullptr);
    EXPECT_FALSE(showing(u"quickbooksNotConnected"_s));
    gate->open();
    EXPECT_NE(shown(u"quickbooksConnected"_s), nullptr);
}

struct WidthCase {
    int width;
    bool menu;
};

class QuickBooksHubWidths : public QuickBooksHubTest,
                            public testing::WithParamInterface<WidthCase> { };

TEST_P(QuickBooksHubWidths, TheMenuButtonIsOnlyOnANarrowWindow)
{
    answerStatus(activeConnection());
    openHub(routeids::quickbooks.path.toString(), QSize(GetParam().width, 900));
    ASSERT_NE(shown(u"quickbooksConnected"_s), nullptr);
    auto *header = find<QWidget>("quickbooksHubHeader");
    ASSERT_NE(header, nullptr);
    // A button that was never made and one that is hidden both count as no menu.
    auto *menu = header->findChild<QWidget *>(u"mobileMenuButton"_s);
    EXPECT_EQ(menu != nullptr && menu->isVisible(), GetParam().menu);
}

// 599 and 600 sit on either side of the switch, so a threshold moved by one pixel fails.
INSTANTIATE_TEST_SUITE_P(Hub, QuickBooksHubWidths,
    testing::Values(WidthCase { 599, true }, WidthCase { 600, false }, WidthCase { 1280, false }));

TEST_F(QuickBooksHubTest, LongTitlesGoOnOverASecondLineOnANarrowWindow)
{
    answerStatus(activeConnection());
    openHub(routeids::quickbooks.path.toString(), QSize(420, 900), QLocale(u"es"_s));
    ASSERT_NE(shown(u"quickbooksConnected"_s), nullptr);
    for (ui::ListTile *tile :
        find<QWidget>("quickbooksConnected")->findChildren<ui::ListTile *>()) {
        SCOPED_TRACE(tile->objectName().toStdString());
        // Joining the wrapped lines with spaces must give back the full title, so an elided or
        // dropped word fails. The height check below then makes sure the tile leaves room for
        // those lines.
        EXPECT_EQ(tile->titleLines(tile->width()).join(u' '), tile->text());
        EXPECT_GE(tile->height(), tile->heightForWidth(tile->width()));
    }
}

TEST_F(QuickBooksHubTest, ProductsAreSyncedOnlyWhereTheCompanyHasThem)
{
    answerStatus(activeConnection());
    openHub();
    ASSERT_NE(shown(u"quickbooksConnected"_s), nullptr);
    // The tile must be absent altogether, not just hidden: findChild also finds hidden widgets.
    EXPECT_EQ(window->findChild<QWidget *>(u"quickbooksSyncProducts"_s), nullptr);
}

struct BannerCase {
    const char *name;
    Json gateways;
    int status;
    QString text; // empty: no banner
};

class QuickBooksHubBanner : public QuickBooksHubTest,
                            public testing::WithParamInterface<BannerCase> { };

TEST_P(QuickBooksHubBanner, NamesThePaymentsGatewaysEnvironment)
{
    answer("GET", u"/payment-gateways"_s, GetParam().gateways, GetParam().status);
    answerStatus(nullptr, 404);
    openHub();
    ASSERT_NE(shown(u"quickbooksNotConnected"_s), nullptr);
    if (GetParam().text.isEmpty()) {
        // An absent banner proves something only after the requests have gone out, so the test
        // first waits for the server to have received them.
        ASSERT_TRUE(server.waitForRequests(4));
        EXPECT_FALSE(showing(u"quickbooksEnvironmentBanner"_s));
        return;
    }
    auto *text = shown<QLabel>(u"quickbooksEnvironmentText"_s);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), GetParam().text);
}

// An empty list counts as production, while a failed gateway request shows no banner at all.
INSTANTIATE_TEST_SUITE_P(Hub, QuickBooksHubBanner,
    testing::Values(
        BannerCase { "noGateway", Json::array(), 200, u"Environment: Production / Live"_s },
        BannerCase { "sandbox",
            Json::array(
                { Json { { "gateway", "stripe" }, { "supported_methods", Json::array({ "card" }) },
                      { "environment", "sandbox" } },
                    Json { { "gateway", "quickbooks" },
                        { "supported_methods", Json::array({ "card" }) },
                        { "environment", "sandbox" } } }),
            200, u"Environment: Sandbox / Test"_s },
        BannerCase { "gatewaysFail", nullptr, 500, QString() }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace quickbookshubtest

namespace quickbookshubtest {

TEST_F(QuickBooksHubTest, DisconnectingAsksFirstThenShowsTheHubUnconnected)
{
    answerStatus(activeConnection());
    answer("POST", u"/quickbooks/disconnect"_s, nullptr);
    openHub();
    auto *card = shown(u"quickbooksDisconnect"_s);
    ASSERT_NE(card, nullptr);
    // Declining must send nothing, which the zero request count confirms.
    confirm([&] { QTest::mouseClick(card, Qt::LeftButton); }, false);
    EXPECT_EQ(requestsFor(u"/quickbooks/disconnect"_s), 0);

    // Scripted only now, so that the status read after the confirmed disconnect finds no
    // connection.
    answerStatus(nullptr, 404);
    confirm([&] { QTest::mouseClick(shown(u"quickbooksDisconnect"_s), Qt::LeftButton); }, true);
    ASSERT_TRUE(waitForNoticeContaining(u"Disconnected from QuickBooks"_s))
        << notice().toStdString();
    EXPECT_NE(shown(u"quickbooksNotConnected"_s), nullptr);
    EXPECT_EQ(requestsFor(u"/quickbooks/disconnect"_s), 1);
}

TEST_F(QuickBooksHubTest, AFailedDisconnectKeepsTheConnectedHub)
{
    answerStatus(activeConnection());
    server.script("POST", u"/api/v1/quickbooks/disconnect"_s,
        ScriptedReply::json(502, Json { { "success", false }, { "message", "Bad gateway" } }));
    openHub();
    confirm([&] { QTest::mouseClick(shown(u"quickbooksDisconnect"_s), Qt::LeftButton); }, true);
    ASSERT_TRUE(waitForNoticeContaining(u"Error disconnecting: "_s)) << notice().toStdString();
    EXPECT_TRUE(showing(u"quickbooksConnected"_s));
}

TEST_F(QuickBooksHubTest, AFailedRunIsShownAsAFailureWithARetry)
{
    answerStatus(activeConnection());
    server.script("POST", u"/api/v1/quickbooks/sync-all"_s,
        ScriptedReply::json(
            429, Json { { "success", false }, { "message", "Too many requests" } }));
    openHub();
    QTest::mouseClick(shown(u"quickbooksSyncAll"_s), Qt::LeftButton);
    QuickBooksSyncProgressDialog *run = nullptr;
    // The dialog is looked up anew at each poll, as it may not exist right after the click; the
    // wait ends once its state is no longer syncing.
    ASSERT_TRUE(waitUntil([&] {
        run = window->findChild<QuickBooksSyncProgressDialog *>();
        return run && run->syncState() != QuickBooksSyncProgressDialog::SyncState::syncing;
    }));
    EXPECT_EQ(run->syncState(), QuickBooksSyncProgressDialog::SyncState::error);
    EXPECT_EQ(run->findChild<QLabel *>(u"dialogTitle"_s)->text(), u"Sync All"_s);
}

} // namespace quickbookshubtest

namespace quickbookshubtest {

struct BadgeCase {
    int pending;
    QString shownAs; // empty: no badge
};

class QuickBooksHubPendingBadge : public QuickBooksHubTest,
                                  public testing::WithParamInterface<BadgeCase> { };

TEST_P(QuickBooksHubPendingBadge, CountsTheChangesWaitingForADecision)
{
    Json changes = Json::array();
    // Three pending changes, for example, get ids 1 to 3 and entity ids 40 to 42.
    for (int each = 0; each < GetParam().pending; ++each)
        changes.push_back(Json { { "id", each + 1 }, { "qb_entity_type", "Customer" },
            { "qb_entity_id", 40 + each }, { "operation", "update" },
            { "summary", "Phone changed to (401) 555-0142" },
            { "created_at", "2027-01-02T10:00:00Z" } });
    answer("GET", u"/quickbooks/pending-changes"_s, Json { { "pending_changes", changes } });
    answerStatus(activeConnection());
    openHub();
    ASSERT_NE(shown(u"quickbooksConnected"_s), nullptr);
    ASSERT_TRUE(waitUntil([&] { return requestsFor(u"/quickbooks/pending-changes"_s) > 0; }));
    // The badge exists even with nothing pending; only its visibility and text are at stake.
    auto *badge = window->findChild<ui::Badge *>(u"quickbooksPendingCount"_s);
    ASSERT_NE(badge, nullptr);
    if (GetParam().shownAs.isEmpty()) {
        // A hidden badge is also what shows before the answer is handled, so the request is
        // awaited and pending events run before the check.
        ASSERT_TRUE(waitUntil([&] { return requestsFor(u"/quickbooks/pending-changes"_s) == 1; }));
        QCoreApplication::processEvents();
        EXPECT_FALSE(badge->isVisible());
        return;
    }
    ASSERT_TRUE(waitUntil([&] { return badge->isVisible(); }));
    EXPECT_EQ(badge->text(), GetParam().shownAs);
}

// 99 is the last count written out; 100 becomes 99+.
INSTANTIATE_TEST_SUITE_P(Hub, QuickBooksHubPendingBadge,
    testing::Values(BadgeCase { 0, QString() }, BadgeCase { 3, u"3"_s }, BadgeCase { 99, u"99"_s },
        BadgeCase { 100, u"99+"_s }));

} // namespace quickbookshubtest
