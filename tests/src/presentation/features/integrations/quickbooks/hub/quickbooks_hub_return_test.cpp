/*
 * Drives the two halves of a QuickBooks sign-in against scripted answers: the arrival back at the
 * hub with a query in its location, and the Connect button that fetches the sign-in address.
 * Arrivals are judged by the notice, the view shown and the number of status reads. Connect is
 * judged by the addresses collected in opened, by the dialog offered when opens is false, or by
 * the error notice.
 */
#include "quickbooks_hub_fixture.h"

#include "core/route_ids/workspace_route_ids.h"
#include "ui/snack_bar.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QTest>

using namespace Qt::StringLiterals;

namespace quickbookshubtest {

struct ArrivalCase {
    const char *name;
    // Only the query part; the test puts the hub's path in front of it.
    const char *location;
    QList<Json> statuses; // the status's answers in turn
    qsizetype reads; // how often the status is read: again after a claimed connection
    QString notice; // empty: none
    // Object name of the view that must be showing at the end.
    const char *body;
};

class QuickBooksHubReturns : public QuickBooksHubTest,
                             public testing::WithParamInterface<ArrivalCase> { };

// A return from the sign-in is told once the status has been read again: the link alone proves
// nothing, and the service's error is shown as it was written.
const QString kReturnRefused = u"QuickBooks connection error: QuickBooks did not complete the "
                               u"connection. Try connecting again."_s;

TEST_P(QuickBooksHubReturns, AreToldAfterTheStatusIsReadAgain)
{
    const ArrivalCase &c = GetParam();
    // Queued before the hub opens, since opening it sets off the first read.
    for (const Json &status : c.statuses)
        answerStatus(status);
    openHub(routeids::quickbooks.path.toString() + QString::fromLatin1(c.location));
    if (!c.notice.isEmpty()) {
        ASSERT_TRUE(waitForNoticeContaining(c.notice)) << notice().toStdString();
        EXPECT_EQ(notice(), c.notice);
        auto *label = ui::SnackBar::current(window)->findChild<QLabel *>(u"snackBarMessage"_s);
        // Plain text keeps markup in a notice from being rendered.
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
    } else {
        // A missing notice cannot be waited for. The test waits for the expected reads and view
        // instead, then runs the pending events, so that a notice already queued would show up
        // before the check.
        ASSERT_TRUE(waitUntil([&] { return statusReads() == c.reads; }));
        ASSERT_NE(shown(QString::fromLatin1(c.body)), nullptr);
        QCoreApplication::processEvents();
        EXPECT_EQ(notice(), QString());
    }
    EXPECT_NE(shown(QString::fromLatin1(c.body)), nullptr);
    EXPECT_EQ(statusReads(), c.reads);
}

// In connectedOnceActive the first read finds an inactive connection and the second an active one,
// which gives two reads, the success notice and the connected view. Without a true connected flag
// the cases expect a single read, so an error alone causes no second one.
INSTANTIATE_TEST_SUITE_P(Hub, QuickBooksHubReturns,
    testing::Values(
        ArrivalCase { "connectedOnceActive", "?quickbooks_connected=true&realm_id=9130",
            { connectionJson(false, false, "2999-01-01T00:00:00Z"), activeConnection() }, 2,
            u"Successfully connected to QuickBooks!"_s, "quickbooksConnected" },
        ArrivalCase { "claimedButStillInactive", "?quickbooks_connected=true",
            { connectionJson(false, false, "2999-01-01T00:00:00Z") }, 2, QString(),
            "quickbooksNotConnected" },
        // What the link says of its error could be anything: a fixed text is shown instead.
        ArrivalCase { "errorShownAsAFixedText",
            "?quickbooks_error=Call%20555-0100%20to%20restore%20your%20books", { nullptr }, 1,
            kReturnRefused, "quickbooksNotConnected" },
        ArrivalCase { "claimedWithAnErrorButInactive",
            "?quickbooks_connected=true&quickbooks_error=expired_state",
            { connectionJson(false, false, "2999-01-01T00:00:00Z") }, 2, kReturnRefused,
            "quickbooksNotConnected" },
        ArrivalCase { "flagFalseAlone", "?quickbooks_connected=false", { nullptr }, 1, QString(),
            "quickbooksNotConnected" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(QuickBooksHubTest, ConnectOpensTheSignInInTheBrowser)
{
    answerStatus(nullptr, 404);
    answer("GET", u"/quickbooks/auth-url"_s,
        Json { { "authorization_url", "https://appcenter.example/connect?state=s1" } });
    openHub();
    QTest::mouseClick(shown<QAbstractButton>(u"quickbooksConnectButton"_s), Qt::LeftButton);
    ASSERT_TRUE(waitForNoticeContaining(u"Complete the authorization in your browser"_s));
    EXPECT_EQ(opened, QList<QUrl> { QUrl(u"https://appcenter.example/connect?state=s1"_s) });
}

// No browser took the address: the hub does not say to finish there, it offers the address to
// open by hand, whole and ready to copy.
TEST_F(QuickBooksHubTest, ConnectWithoutABrowserOffersTheAddressToCopy)
{
    answerStatus(nullptr, 404);
    // The second parameter after the ampersand would expose an address that was cut short or
    // escaped on its way to the dialog.
    const QString address = u"https://appcenter.example/connect?state=s1&scope=com.accounting"_s;
    answer(
        "GET", u"/quickbooks/auth-url"_s, Json { { "authorization_url", address.toStdString() } });
    // Has to be set before the click, because the attempt to open the address follows from it.
    opens = false;
    openHub();
    QTest::mouseClick(shown<QAbstractButton>(u"quickbooksConnectButton"_s), Qt::LeftButton);
    QDialog *offered = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        offered = window->findChild<QDialog *>(u"quickBooksSignInAddress"_s);
        return offered && offered->isVisible();
    }));
    EXPECT_EQ(offered->findChild<QPlainTextEdit *>(u"quickBooksSignInAddressText"_s)->toPlainText(),
        address);
    EXPECT_FALSE(notice().contains(u"Complete the authorization"_s));
    // Emptied first, so that text left by an earlier copy cannot pass for the button's.
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(
        offered->findChild<QAbstractButton *>(u"quickBooksSignInAddressCopy"_s), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), address);
}

TEST_F(QuickBooksHubTest, AFailedSignInAddressNamesTheServicesAnswer)
{
    answerStatus(nullptr, 404);
    // Scripted on the server with its full path and envelope, because the failure body itself,
    // with its message, is under test.
    server.script("GET", u"/api/v1/quickbooks/auth-url"_s,
        ScriptedReply::json(503, Json { { "success", false }, { "message", "Try later" } }));
    openHub();
    QTest::mouseClick(shown<QAbstractButton>(u"quickbooksConnectButton"_s), Qt::LeftButton);
    ASSERT_TRUE(waitForNoticeContaining(u"QuickBooks Error (503)"_s)) << notice().toStdString();
    EXPECT_EQ(notice(), u"QuickBooks Error (503): Try later"_s);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(showing(u"quickbooksNotConnected"_s));
}

} // namespace quickbookshubtest
