/*
 * Walks the QuickBooks connection from end to end through the user's clicks: connect, sync with
 * one failure, sync with the service unreachable, and disconnect, plus a sign-in that is denied.
 * Connect leaves the sign-in address in opened; a small HTTP client plays the browser, posts the
 * choice and reads the redirect. That link goes over the link socket to the listening DeepLinks
 * object, from which DeepLinkService takes it to the router and so back to the hub.
 */
#include "quickbooks_hub_fixture.h"

#include "core/route_ids/workspace_route_ids.h"
#include "core/services/deep_link_service.h"
#include "presentation/common/quickbooks/dialogs/quickbooks_sync_progress_dialog.h"

#include "plugins/deep_links.h"
#include "support/temporary_data_folder.h"

#include <QApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace quickbookshubtest {

/// The hub against the backend stand-in and its pretend QuickBooks company, with the running
/// start's link socket: the sign-in's return link comes as a second start of the application.
class QuickBooksHubStandIn : public QuickBooksHubPages {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(useBackend());
        // A failed ASSERT inside a helper returns only from that helper, so the wrapper is needed
        // to stop SetUp here.
        ASSERT_NO_FATAL_FAILURE(signInAsCompanyOwner());
        openHub();
        ASSERT_TRUE(running.listen());
        links = std::make_unique<DeepLinkService>(*appRouter, &running);
        links->initialize();
    }

    void TearDown() override { links.reset(); }

    /// What the user's browser does with the sign-in page: loads it, presses `choice` (Allow
    /// or Deny), and gives the address the service sends it on to.
    QString decideInBrowser(const QUrl &page, const char *choice)
    {
        QNetworkAccessManager browser;
        QNetworkReply *loaded = browser.get(QNetworkRequest(page));
        waitUntil([loaded] { return loaded->isFinished(); });
        const QString html = QString::fromUtf8(loaded->readAll());
        loaded->deleteLater();
        // Finds the form whose action ends in the choice, then lazily the nearest state field
        // after it, across line breaks. The quotes around the field's name are optional; group 1
        // is the action and group 2 the state.
        const QRegularExpression form(
            u"action=\"(quickbooks-consent/%1)\"[\\s\\S]*?name=\"?state\"? "
            u"value=\"([^\"]+)\""_s.arg(QString::fromLatin1(choice)));
        const QRegularExpressionMatch match = form.match(html);
        EXPECT_TRUE(match.hasMatch()) << html.toStdString();
        // The action is relative to the page: /x/sign-in gives /x/quickbooks-consent/allow.
        QNetworkRequest pressed(page.resolved(QUrl(match.captured(1))));
        pressed.setHeader(
            QNetworkRequest::ContentTypeHeader, u"application/x-www-form-urlencoded"_s);
        // The answer redirects to an application link that an HTTP client cannot load, so the
        // redirect is left unfollowed and its Location header read.
        pressed.setAttribute(
            QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        // The value comes from HTML and goes into a form body, so it is unescaped first and
        // percent-encoded after: a&amp;b becomes a&b and is sent as a%26b.
        const QString state = match.captured(2).replace(u"&amp;"_s, u"&"_s);
        QNetworkReply *answered = browser.post(pressed, "state=" + QUrl::toPercentEncoding(state));
        waitUntil([answered] { return answered->isFinished(); });
        const QString location = QString::fromUtf8(answered->rawHeader("Location"));
        answered->deleteLater();
        return location;
    }

    /// Signs in to QuickBooks from the hub as the user does, and hands the link back as a
    /// second start of the application would.
    void connectThroughTheBrowser(const char *choice)
    {
        QTest::mouseClick(shown<QAbstractButton>(u"quickbooksConnectButton"_s), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return !opened.isEmpty(); }));
        // takeLast also removes the entry, so a later sign-in would wait for a fresh address.
        const QString link = decideInBrowser(opened.takeLast(), choice);
        ASSERT_TRUE(link.startsWith(u"torvanel://quickbooks?"_s)) << link.toStdString();
        // Uses the same socket name but does not listen; it only passes the link to the object
        // that does.
        const plugins::DeepLinks secondStart { linkSocket };
        ASSERT_TRUE(secondStart.forwardToRunning(link));
    }

    // Order matters: the folder gives the socket its path, the path goes to the running listener,
    // and links, declared last, is destroyed before the listener it points to.
    testsupport::TemporaryDataFolder folder;
    QString linkSocket = folder.filePath(u"links"_s);
    plugins::DeepLinks running { linkSocket };
    std::unique_ptr<DeepLinkService> links;
};

TEST_F(QuickBooksHubStandIn, ConnectSyncAndDisconnectWithTheMouse)
{
    ASSERT_NE(shown(u"quickbooksNotConnected"_s), nullptr);
    ASSERT_NO_FATAL_FAILURE(connectThroughTheBrowser("allow"));
    ASSERT_TRUE(waitForNoticeContaining(u"Successfully connected"_s)) << notice().toStdString();
    EXPECT_TRUE(location().startsWith(
        routeids::quickbooks.path.toString() + u"?quickbooks_connected=true"_s))
        << location().toStdString();
    ASSERT_NE(shown(u"quickbooksConnected"_s), nullptr);
    EXPECT_EQ(find<QLabel>("quickbooksStatusText")->text(), u"Connected"_s);

    // One customer of the pretend company is refused: the run ends amber with that failure
    // listed, and the dialog waits to be closed.
    ASSERT_TRUE(backend->setAccountingFaults({ u"reject:Harbor View Condos"_s }));
    QTest::mouseClick(shown(u"quickbooksSyncAll"_s), Qt::LeftButton);
    QuickBooksSyncProgressDialog *run = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        run = window->findChild<QuickBooksSyncProgressDialog *>();
        return run && run->syncState() != QuickBooksSyncProgressDialog::SyncState::syncing;
    }));
    // One refused customer does not make the run an error: the state is success, and the failure
    // shows in the status text and the listed lines.
    ASSERT_EQ(run->syncState(), QuickBooksSyncProgressDialog::SyncState::success);
    auto *status = run->findChild<QLabel *>(u"quickBooksSyncStatus"_s);
    EXPECT_EQ(status->text(), u"Sync completed with failures"_s);
    QStringList failures;
    for (QWidget *line : run->findChildren<QWidget *>(u"quickBooksSyncFailureLine"_s))
        failures << line->findChild<QLabel *>(u"quickBooksSyncLineText"_s)->text();
    EXPECT_TRUE(failures.contains(u"1 failed"_s)) << failures.join(u'|').toStdString();
    EXPECT_TRUE(failures.join(u'|').contains(u"Harbor View Condos"_s))
        << failures.join(u'|').toStdString();
    QTest::mouseClick(run->findChild<QAbstractButton *>(u"quickBooksSyncDone"_s), Qt::LeftButton);
    // The dialog must be gone before the next run, or the lookup by type could find the old one
    // with its finished state.
    ASSERT_TRUE(
        waitUntil([&] { return window->findChild<QuickBooksSyncProgressDialog *>() == nullptr; }));

    // The service out of reach: the run shows the failure, never a result.
    ASSERT_TRUE(backend->setAccountingFaults({ u"unreachable"_s }));
    QTest::mouseClick(shown(u"quickbooksSyncAll"_s), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] {
        run = window->findChild<QuickBooksSyncProgressDialog *>();
        return run && run->syncState() != QuickBooksSyncProgressDialog::SyncState::syncing;
    }));
    EXPECT_EQ(run->syncState(), QuickBooksSyncProgressDialog::SyncState::error);
    EXPECT_TRUE(run->findChild<QAbstractButton *>(u"quickBooksSyncRetry"_s)->isVisibleTo(run));
    QTest::mouseClick(run->findChild<QAbstractButton *>(u"quickBooksSyncClose"_s), Qt::LeftButton);
    ASSERT_TRUE(
        waitUntil([&] { return window->findChild<QuickBooksSyncProgressDialog *>() == nullptr; }));

    // The unreachable fault is still set from the run above and is cleared before disconnecting.
    ASSERT_TRUE(backend->setAccountingFaults({}));
    confirm([&] { QTest::mouseClick(shown(u"quickbooksDisconnect"_s), Qt::LeftButton); }, true);
    ASSERT_TRUE(waitForNoticeContaining(u"Disconnected from QuickBooks"_s))
        << notice().toStdString();
    EXPECT_NE(shown(u"quickbooksNotConnected"_s), nullptr);
}

TEST_F(QuickBooksHubStandIn, ADeniedSignInIsToldAndConnectsNothing)
{
    ASSERT_NO_FATAL_FAILURE(connectThroughTheBrowser("deny"));
    ASSERT_TRUE(waitForNoticeContaining(
        u"QuickBooks connection error: QuickBooks did not complete the connection."_s))
        << notice().toStdString();
    EXPECT_NE(shown(u"quickbooksNotConnected"_s), nullptr);
}

} // namespace quickbookshubtest
