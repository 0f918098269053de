/*
 * Drives the dashboard page of client reviews through a real window and checks what it shows, what
 * reaches the server and what comes back. The first three tests call static functions of the
 * screen and need no window; the rest sign in first, then seed or script reviews, then open the
 * page, because the page reads its data on opening. Tests signed in to the backend check both the
 * notice and the stored review, while scripted ones queue exact replies to produce failures and
 * count requests. Network results arrive later than the click, so outcomes are awaited, not read
 * at once.
 */
#include "client_reviews_fixture.h"

#include "core/route_ids/workspace_route_ids.h"
#include "presentation/common/widgets/dialogs/text_prompt_dialog.h"
#include "presentation/features/reviews/dashboard/review_statistics_card.h"
#include "presentation/features/settings/home/settings_row_list.h"

#include "support/wait.h"

#include "ui/buttons/button.h"
#include "ui/progress/pull_to_refresh.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

using namespace Qt::StringLiterals;

namespace clientreviewsscreentest {

using clientreviews::ReviewCard;
using clientreviewstest::ClientReviewsTest;
using settingstest::Json;
using testsupport::ScriptedReply;
using testsupport::waitUntil;

// The figures of a shop without reviews.
constexpr const char *kNoStatistics = R"({"total": 0, "pending": 0, "average": 0, "nps": 0,
    "distribution": {}, "google": {"invited": 0, "clicked": 0, "conversion_rate": 0},
    "invitations": {"total": 0, "pending": 0, "sent": 0, "completed": 0, "expired": 0},
    "conversion_rate": 0})";

// The pairs sit on both sides of each step: 599 still gives one column and 600 gives two, 1199
// gives two and 1200 three. At 2400 the count is still three, so wider windows stretch the cards
// and add no fourth column.
TEST(ClientReviewsLayout, ColumnsFollowTheListsWidth)
{
    for (const auto &[width, columns] : std::vector<std::pair<int, int>> {
             { 320, 1 }, { 599, 1 }, { 600, 2 }, { 1199, 2 }, { 1200, 3 }, { 2400, 3 } })
        EXPECT_EQ(ClientReviewsDashboardScreen::columnsFor(width), columns) << width;
}

// The order of the list is a contract with the tab bar: the tests below choose a tab by index and
// look its status up at that same index.
TEST(ClientReviewsLayout, TheAllTabAsksForNoStatusAndEachOtherForItsOwn)
{
    const QStringList &statuses = ClientReviewsDashboardScreen::tabStatuses();
    ASSERT_EQ(statuses, (QStringList { u"all"_s, u"pending"_s, u"approved"_s, u"rejected"_s }));
    // The filter for "all" equals a default one, so the word "all" itself is not used as a status.
    EXPECT_EQ(ClientReviewsDashboardScreen::filterFor(u"all"_s), ClientReviewsFilter {});
    // mid(1) skips "all" and leaves the three tabs whose name is the status they ask for.
    for (const QString &status : statuses.mid(1))
        EXPECT_EQ(ClientReviewsDashboardScreen::filterFor(status),
            ClientReviewsFilter { .status = status });
}

// A null string means the moderator gave no reason and becomes nullopt, so a missing reason can be
// told from a typed one. Three blanks come back as three blanks, so nothing here trims the text.
TEST(ClientReviewsLayout, AnEmptyReasonIsNoReasonAndBlanksGoAsTyped)
{
    EXPECT_EQ(ClientReviewsDashboardScreen::rejectionReason(QString()), std::nullopt);
    EXPECT_EQ(ClientReviewsDashboardScreen::rejectionReason(u"   "_s), u"   "_s);
    EXPECT_EQ(
        ClientReviewsDashboardScreen::rejectionReason(u"Não é cliente"_s), u"Não é cliente"_s);
}

TEST_F(ClientReviewsTest, EachTabShowsItsReviewsAndTheirControls)
{
    signInToBackend(true);
    // One review of each status, seeded before the page opens so that its first read finds them.
    const QString waiting = seedReview("João Araújo", 5, "Montagem impecável", "pending");
    const QString approved = seedReview("Lucía Peña", 4, "Buen acabado", "approved");
    const QString rejected = seedReview("Oak Spam Ltd", 1, "Buy now", "rejected");
    ClientReviewsDashboardScreen *screen = openDashboard();
    ASSERT_NE(screen, nullptr);
    // card() waits for a visible card, so these checks also hold the test until the list has
    // arrived; the lambda below dereferences card(id) without a check of its own.
    ASSERT_NE(card(waiting), nullptr);
    ASSERT_NE(card(approved), nullptr);
    ASSERT_NE(card(rejected), nullptr);

    // Approve and reject while it waits; the featured mark once approved; delete always.
    const auto controls = [this](const QString &id) {
        // Collects the names of the controls found, in the fixed order of the loop, so one
        // comparison proves both which controls are there and which are absent.
        QStringList shown;
        for (const char *name :
            { "reviewApprove", "reviewReject", "reviewToggleFeatured", "reviewDelete" })
            if (card(id)->findChild<QWidget *>(QString::fromLatin1(name)))
                shown.append(QString::fromLatin1(name));
        return shown;
    };
    EXPECT_EQ(controls(waiting),
        (QStringList { u"reviewApprove"_s, u"reviewReject"_s, u"reviewDelete"_s }));
    EXPECT_EQ(controls(approved), (QStringList { u"reviewToggleFeatured"_s, u"reviewDelete"_s }));
    EXPECT_EQ(controls(rejected), QStringList { u"reviewDelete"_s });
    EXPECT_NE(card(waiting)->findChild<QWidget *>(u"reviewPendingBanner"_s), nullptr);
    EXPECT_EQ(card(approved)->findChild<QWidget *>(u"reviewPendingBanner"_s), nullptr);

    const std::vector<std::pair<int, QString>> tabs { { 1, waiting }, { 2, approved },
        { 3, rejected } };
    // Each pass expects its own review and neither of the other two.
    for (const auto &[index, only] : tabs) {
        // Lambdas could not capture structured bindings before C++20; the wait below captures this
        // plain copy.
        const int tab = index;
        chooseTab(tab);
        // The screen's selection is checked before the cards, so a card left from the tab before
        // is not taken for the result of this one.
        ASSERT_TRUE(waitUntil([&] {
            return screen->selectedStatus() == ClientReviewsDashboardScreen::tabStatuses().at(tab);
        }));
        ASSERT_NE(card(only), nullptr) << tab;
        // gone() accepts a card that is hidden as well as one that was destroyed, so it holds
        // whether or not the other tabs' cards are kept.
        for (const QString &other : { waiting, approved, rejected })
            if (other != only)
                EXPECT_TRUE(gone(other)) << tab;
    }
    // Going back to the All tab must bring back reviews that the last tab, Rejected, did not show.
    chooseTab(0);
    EXPECT_NE(card(waiting), nullptr);
    EXPECT_NE(card(rejected), nullptr);
}

TEST_F(ClientReviewsTest, ApprovingFeaturingAndUnfeaturingAReviewShowsEachOutcome)
{
    signInToBackend(true);
    const QString id = seedReview("João Araújo", 5, "Montagem impecável", "pending");
    openDashboard();
    clickOnCard(id, "reviewApprove");
    ASSERT_TRUE(waitUntil([this] { return notice() == u"Review approved"_s; }));
    // The notice and the new controls are awaited separately, since the notice alone does not
    // prove the list was updated. card(id) is looked up on every use, so no pointer is kept to a
    // card that the new reading may have replaced.
    ASSERT_TRUE(waitUntil([&] {
        return card(id) && card(id)->findChild<QWidget *>(u"reviewToggleFeatured"_s);
    })) << "the list is read again with the review approved";
    EXPECT_EQ(stored(id)["status"], "approved");
    // The same control serves both directions; its text tells which one comes next. It reads
    // Feature here and Unfeature once the badge is shown.
    EXPECT_EQ(card(id)->findChild<ui::Button *>(u"reviewToggleFeatured"_s)->text(), u"Feature"_s);

    clickOnCard(id, "reviewToggleFeatured");
    ASSERT_TRUE(waitUntil([this] { return notice() == u"Added to featured"_s; }));
    ASSERT_TRUE(waitUntil(
        [&] { return card(id) && card(id)->findChild<QWidget *>(u"reviewFeaturedBadge"_s); }));
    EXPECT_EQ(card(id)->findChild<ui::Button *>(u"reviewToggleFeatured"_s)->text(), u"Unfeature"_s);
    // A second click on the same control must undo the first, ending with is_featured false on the
    // server.
    clickOnCard(id, "reviewToggleFeatured");
    ASSERT_TRUE(waitUntil([this] { return notice() == u"Removed from featured"_s; }));
    EXPECT_EQ(stored(id)["is_featured"], false);
}

TEST_F(ClientReviewsTest, ARejectionSendsTheReasonTypedAndCancellingSendsNothing)
{
    signInToBackend(true);
    const QString id = seedReview("Oak Spam Ltd", 1, "Buy followers", "pending");
    openDashboard();
    // Prepares the answer to a dialog that is not open yet, so it must be called before the click
    // that opens it. The timers run from the event loop and answer as soon as the dialog is
    // visible. Both values are captured by copy because this function has returned by then.
    const auto answerDialog = [](const QString &reason, bool confirm) {
        QTimer::singleShot(0, [reason, confirm] {
            QTimer *poll = new QTimer;
            poll->setInterval(10);
            QObject::connect(poll, &QTimer::timeout, poll, [poll, reason, confirm] {
                auto *dialog = qobject_cast<TextPromptDialog *>(QApplication::activeModalWidget());
                // The prompt may not exist yet, or may exist without being visible; in both cases
                // the next tick, 10 ms later, looks again.
                if (!dialog || !dialog->isVisible())
                    return;
                // Stopped before any key is sent, so that a tick arriving while the dialog handles
                // its events cannot answer it twice.
                poll->stop();
                poll->deleteLater();
                QTest::keyClicks(dialog->findChild<QPlainTextEdit *>(u"textPromptLines"_s), reason);
                QTest::mouseClick(
                    confirm ? dialog->saveButton() : dialog->cancelButton(), Qt::LeftButton);
            });
            poll->start();
        });
    };

    // The reason is typed even though the dialog is then cancelled, which proves that the text is
    // dropped and not merely empty.
    answerDialog(u"Not a client"_s, false);
    clickOnCard(id, "reviewReject");
    ASSERT_TRUE(waitUntil([] { return !QApplication::activeModalWidget(); }));
    // Nothing was sent: the server still has the review pending and the page shows no notice.
    EXPECT_EQ(stored(id)["status"], "pending");
    EXPECT_EQ(notice(), QString());

    answerDialog(u"Not a client of ours"_s, true);
    clickOnCard(id, "reviewReject");
    ASSERT_TRUE(waitUntil([this] { return notice() == u"Review rejected"_s; }));
    EXPECT_EQ(stored(id)["rejection_reason"], "Not a client of ours");
    // Once rejected, the review keeps its card but loses the reject control.
    ASSERT_TRUE(
        waitUntil([&] { return card(id) && !card(id)->findChild<QWidget *>(u"reviewReject"_s); }));
}

TEST_F(ClientReviewsTest, ADeletionAsksFirstAndGoesOnlyWhenConfirmed)
{
    signInToBackend(true);
    const QString id = seedReview("Lucía Peña", 4, "Buen acabado", "approved");
    openDashboard();
    // The first round declines the question and must leave both the stored review and the page
    // without a trace of it; the second accepts.
    confirm([&] { clickOnCard(id, "reviewDelete"); }, false);
    EXPECT_FALSE(stored(id).is_null());
    EXPECT_EQ(notice(), QString());

    confirm([&] { clickOnCard(id, "reviewDelete"); }, true);
    ASSERT_TRUE(waitUntil([this] { return notice() == u"Review deleted"_s; }));
    EXPECT_TRUE(stored(id).is_null());
    EXPECT_TRUE(gone(id));
    // It was the shop's one review, so the empty state has to take the place of the list.
    EXPECT_NE(shown<QWidget>(u"clientReviewsEmpty"_s), nullptr);
}

// Approved meanwhile from another device: the stand-in refuses the second approval, the page
// says so and shows the review as it was.
TEST_F(ClientReviewsTest, ARefusedModerationShowsWhyAndKeepsTheList)
{
    signInToBackend(true);
    const QString id = seedReview("João Araújo", 5, "Montagem impecável", "pending");
    openDashboard();
    // The card must be on screen before the approval is sent elsewhere. Otherwise the page might
    // read the review already approved, and there would be no approve control to click.
    ASSERT_NE(card(id), nullptr);
    sendElsewhere("POST", u"/client-reviews/"_s + id + u"/approve"_s);
    clickOnCard(id, "reviewApprove");
    ASSERT_TRUE(waitUntil([this] { return notice().startsWith(u"Failed to approve: "_s); }));
    // The notice carries the server's own reason after the page's prefix.
    EXPECT_TRUE(notice().contains(u"already approved"_s)) << notice().toStdString();
    EXPECT_NE(card(id)->findChild<QWidget *>(u"reviewApprove"_s), nullptr);
}

TEST_F(ClientReviewsTest, FailedReadsShowTheirErrorAndAreReadAgainOnRetry)
{
    signInScripted();
    // Two replies are queued for each path and used in order: the first read fails with 500 and
    // the retry gets 200. The figures and the list are read by separate requests, so each needs
    // its own pair.
    server.script("GET", u"/api/v1/client-reviews/statistics"_s,
        ScriptedReply::json(500, Json { { "message", "Server Error" } }));
    server.script("GET", u"/api/v1/client-reviews/statistics"_s,
        ScriptedReply::json(200,
            Json { { "success", true },
                { "data", Json { { "statistics", Json::parse(kNoStatistics) } } } }));
    server.script("GET", u"/api/v1/client-reviews"_s,
        ScriptedReply::json(500, Json { { "message", "Server Error" } }));
    server.script("GET", u"/api/v1/client-reviews"_s,
        ScriptedReply::json(200, Json { { "success", true }, { "data", Json::array() } }));
    openDashboard();

    auto *statisticsError = shown<QWidget>(u"clientReviewsStatisticsError"_s);
    ASSERT_NE(statisticsError, nullptr);
    EXPECT_NE(statisticsError->findChild<QLabel *>(), nullptr);
    auto *listError = shown<QWidget>(u"clientReviewsError"_s);
    ASSERT_NE(listError, nullptr) << "a failed list is no empty list";
    // No waiting is needed here: the list's error is already visible, and the empty state must not
    // exist beside it, even hidden.
    EXPECT_EQ(window->findChild<QWidget *>(u"clientReviewsEmpty"_s), nullptr);

    // The figures are retried on their own. The list's error, found earlier, is clicked
    // afterwards, so it has to survive this first retry.
    click(statisticsError->findChild<QAbstractButton *>(u"errorStateRetry"_s));
    EXPECT_NE(shown<ReviewStatisticsCard>(u"reviewStatisticsCard"_s), nullptr);
    click(listError->findChild<QAbstractButton *>(u"errorStateRetry"_s));
    EXPECT_NE(shown<QWidget>(u"clientReviewsEmpty"_s), nullptr);
}

// Pulled on the Pending tab, the page reads the figures again with the tab's reviews.
TEST_F(ClientReviewsTest, PullingToRefreshReadsTheFiguresAndTheShownTabAgain)
{
    signInScripted();
    server.script("GET", u"/api/v1/client-reviews/statistics"_s,
        ScriptedReply::json(200,
            Json { { "success", true },
                { "data", Json { { "statistics", Json::parse(kNoStatistics) } } } }));
    // One reply serves both the All tab and the Pending tab, since the status travels in the query
    // and not in the path.
    server.script("GET", u"/api/v1/client-reviews"_s,
        ScriptedReply::json(200, Json { { "success", true }, { "data", Json::array() } }));
    openDashboard();
    chooseTab(1);
    ASSERT_NE(shown<QWidget>(u"clientReviewsEmpty"_s), nullptr);
    // Counts the requests for a path with a given status. A query without a status gives an empty
    // string, so passing "" counts the unfiltered reads.
    const auto requested = [this](const QString &path, const char *status) {
        return std::count_if(
            server.requests().cbegin(), server.requests().cend(), [&](const auto &r) {
                return r.path == u"/api/v1"_s + path
                    && r.query.queryItemValue(u"status"_s) == QString::fromLatin1(status);
            });
    };
    ASSERT_TRUE(waitUntil([&] { return requested(u"/client-reviews"_s, "pending") == 1; }));
    // Taken before the log is cleared; the check at the end proves that opening the page and
    // changing tabs read the figures just once.
    const auto figures = requested(u"/client-reviews/statistics"_s, "");
    // From here on, the counts hold what the pull caused and nothing from the opening.
    server.clearRequests();
    clock->moveAhead(1000); // past the client's memory of the reads just made

    auto *scroll = shown<QScrollArea>(u"clientReviewsScroll"_s);
    ASSERT_NE(scroll, nullptr);
    const QPointF at(20, 20);
    // One event carries the whole pull: a pixel delta ten past the threshold, pointing up while
    // the page is at its top, and the ScrollEnd phase that finishes the gesture.
    QWheelEvent wheel(at, scroll->viewport()->mapToGlobal(at),
        QPoint(0, ui::PullToRefresh::kThreshold + 10), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
        Qt::ScrollEnd, false);
    QApplication::sendEvent(scroll->viewport(), &wheel);
    ASSERT_TRUE(waitUntil([&] {
        return requested(u"/client-reviews/statistics"_s, "") == 1
            && requested(u"/client-reviews"_s, "pending") == 1;
    }));
    EXPECT_EQ(figures, 1);
    EXPECT_EQ(requested(u"/client-reviews"_s, ""), 0) << "the All tab left is read when chosen";
}

TEST_F(ClientReviewsTest, ThePageIsReachedFromTheSettingsAndFromAClientsReviews)
{
    signInToBackend(true);
    const QString client = postedId(u"/clients"_s, Json { { "name", "Casa Açores" } });
    // The review names the client, so that the client's own page has a review from which to reach
    // the dashboard.
    postedId(u"/client-reviews"_s,
        Json { { "rating", 5 }, { "comment", "Cozinha linda" },
            { "client_id", client.toStdString() } });

    open(locationOf(routeids::settings), QLocale(QLocale::English), QSize(1280, 900));
    SettingsRowList *rows = nullptr;
    int index = -1;
    // The settings may hold several row lists, and a negative index means the row is not in that
    // one. rows and index are set together, so on success both belong to the visible list that
    // matched.
    ASSERT_TRUE(waitUntil([&] {
        for (auto *list : window->findChildren<SettingsRowList *>()) {
            index = list->shownIndexOf(u"Client Reviews"_s);
            rows = list;
            if (list->isVisible() && index >= 0)
                return true;
        }
        return false;
    }));
    // The row is clicked by its rectangle within the list, because the list is addressed by row
    // index and not by a widget per row.
    QTest::mouseClick(rows, Qt::LeftButton, {}, rows->rowRect(index).center());
    ASSERT_TRUE(waitUntil([this] { return location() == locationOf(routeids::clientReviews); }));
    ASSERT_NE(shown<ClientReviewsDashboardScreen>(u"clientReviewsDashboardScreen"_s), nullptr);
    click(shown<QWidget>(u"clientReviewsSettings"_s));
    ASSERT_TRUE(
        waitUntil([this] { return location() == locationOf(routeids::clientReviewSettings); }));

    // The second way in starts from a fresh location, the client's detail page, with the client's
    // id as the route's parameter.
    open(locationOf(routeids::clientDetail, { { u"id", client } }), QLocale(QLocale::English),
        QSize(1280, 1400));
    click(shown<QWidget>(u"clientReviewsSeeAll"_s));
    ASSERT_TRUE(waitUntil([this] { return location() == locationOf(routeids::clientReviews); }));
}

} // namespace clientreviewsscreentest
