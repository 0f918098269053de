#include "../settings/home_row_click.h"
#include "google_feed_pages_fixture.h"

#include "core/route_ids/route_id.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/services/deep_link_service.h"

#include "plugins/deep_links.h"
#include "support/log_capture.h"
#include "ui/buttons/checkbox.h"

#include <QApplication>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScrollArea>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace googlefeedtest {

/// Ana, owner of Oak Kitchens, on the backend stand-in and its pretend Google Calendar, with the
/// system's links handed to the application as the desktop hands them.
class GoogleFeedEndToEnd : public GoogleFeedPages {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(useBackend());
        ASSERT_NO_FATAL_FAILURE(signInAsCompanyOwner());
    }

    /// Opens the settings home and clicks its entry titled `title`, found by its search.
    void openFromSettingsHome(const QString &title, const QString &screen)
    {
        open(locationOf(routeids::settings), QLocale(QLocale::English), QSize(1280, 900));
        ASSERT_NO_FATAL_FAILURE(settingstest::clickHomeRow(window, title));
        ASSERT_NE(shown(screen), nullptr) << screen.toStdString();
    }

    /// Shows the named view in its scroll area and clicks it.
    void scrollAndClick(const QString &name)
    {
        QWidget *found = shown(name);
        ASSERT_NE(found, nullptr) << name.toStdString();
        for (auto *scroll : window->findChildren<QScrollArea *>())
            if (scroll->widget() && scroll->widget()->isAncestorOf(found))
                scroll->ensureWidgetVisible(found);
        testsupport::settleLayouts();
        click(name);
    }

    /// Fetches `address` as a calendar program does: no session, no application client.
    static std::pair<int, QByteArray> fetchOutside(const QString &address)
    {
        QNetworkAccessManager network;
        QNetworkReply *reply = network.get(QNetworkRequest(QUrl(address)));
        waitUntil([reply] { return reply->isFinished(); });
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QByteArray body = reply->readAll();
        reply->deleteLater();
        return { status, body };
    }

    /// Allow on the pretend consent page the browser was given, posted as the browser posts
    /// it; the address the stand-in then sends the browser to.
    static QString allowConsent(const QUrl &consent)
    {
        QUrlQuery form;
        form.addQueryItem(
            u"state"_s, QUrlQuery(consent).queryItemValue(u"state"_s, QUrl::FullyDecoded));
        QUrl allow = consent;
        allow.setPath(consent.path() + u"/allow"_s);
        allow.setQuery(QString());
        QNetworkAccessManager network;
        QNetworkRequest request(allow);
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        QNetworkReply *reply = network.post(request, form.toString(QUrl::FullyEncoded).toUtf8());
        waitUntil([reply] { return reply->isFinished(); });
        const QString location = QString::fromUtf8(reply->rawHeader("Location"));
        reply->deleteLater();
        return location;
    }

    [[nodiscard]] Json googleStatus()
    {
        return testsupport::awaitTask(
            container.read(apiClientProvider)->get(u"/google-calendar/status"_s))
            .data["data"];
    }
};

// Connected by the consent page, the browser comes back by the application's link to the
// Google page, which reads the accounts again and shows the new one; a calendar ticked and the
// activities pushed are kept by the stand-in; disconnected keeping the events, the page offers
// to connect again.
TEST_F(GoogleFeedEndToEnd, ConnectsPushesAndDisconnectsGoogle)
{
    plugins::DeepLinks links(u"torvanel-test-links"_s);
    ASSERT_NO_FATAL_FAILURE(
        openFromSettingsHome(u"Google Calendar"_s, u"googleCalendarSettingsScreen"_s));
    DeepLinkService linksToPage(*appRouter, &links);
    linksToPage.initialize();
    click(u"googleConnect"_s);
    ASSERT_TRUE(waitUntil([&] { return !opened.isEmpty(); })) << notice().toStdString();
    const QString back = allowConsent(opened.first());
    ASSERT_TRUE(back.startsWith(u"torvanel://gcal-callback?"_s)) << back.toStdString();

    emit links.linkReceived(QUrl(back));
    EXPECT_TRUE(waitUntil([&] {
        return location() == locationOf(routeids::googleCalendarSettings);
    })) << location().toStdString();
    const Json status = googleStatus();
    ASSERT_EQ(status["accounts"].size(), 1u) << status.dump();
    const QString id = QString::fromStdString(status["accounts"][0]["id"].get<std::string>());
    ASSERT_NE(shown(u"googleAccount_"_s + id), nullptr) << notice().toStdString();

    // The second calendar of the account, ticked.
    ui::Checkbox *unticked = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        for (auto *box : window->findChildren<ui::Checkbox *>())
            if (box->objectName().startsWith(u"googleCalendarTick_"_s) && !box->isChecked())
                unticked = box;
        return unticked != nullptr;
    }));
    const QString tickedName = unticked->objectName();
    scrollAndClick(tickedName);
    EXPECT_TRUE(waitUntil([&] {
        auto *box = window->findChild<ui::Checkbox *>(tickedName);
        return box && box->isChecked();
    }));

    scrollAndClick(u"googleSyncActivities_"_s + id);
    ASSERT_NE(shown(u"googleSyncScope_"_s + id), nullptr) << notice().toStdString();
    const Json pushing = googleStatus()["accounts"][0];
    EXPECT_EQ(pushing["sync_to_google"], true) << pushing.dump();
    EXPECT_EQ(pushing["sync_calendar_id"], "primary") << pushing.dump();

    scrollAndClick(u"googleDisconnect_"_s + id);
    QWidget *dialog = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (dialog = QApplication::activeModalWidget()) != nullptr; }));
    QTest::mouseClick(
        dialog->findChild<QAbstractButton *>(u"disconnectKeepEvents"_s), Qt::LeftButton);
    EXPECT_NE(shown(u"googleConnect"_s), nullptr) << notice().toStdString();
    EXPECT_TRUE(waitForNoticeContaining(u" disconnected"_s));
    EXPECT_EQ(googleStatus()["connected"], false);
}

// The feed made, renewed and turned off from its page: each link is served to a calendar
// program without a session until it is replaced or ended, then answers 404; the link never
// reaches a log line, the application's or the stand-in's.
TEST_F(GoogleFeedEndToEnd, MakesRenewsAndEndsTheFeed)
{
    const testsupport::LogCapture log;
    ASSERT_NO_FATAL_FAILURE(openFromSettingsHome(u"Calendar feed"_s, u"calendarFeedScreen"_s));
    click(u"calendarFeedCreate"_s);
    ASSERT_NE(shown(u"calendarFeedLink"_s), nullptr) << notice().toStdString();
    const auto linkShown = [&] {
        auto *link = window->findChild<QLabel *>(u"calendarFeedLink"_s);
        return link ? link->text() : QString();
    };
    click(u"calendarFeedReveal"_s);
    ASSERT_TRUE(waitUntil([&] {
        return linkShown().endsWith(u".ics"_s) && !linkShown().contains(u"•"_s);
    })) << linkShown().toStdString();
    const QString first = linkShown();
    const auto [firstStatus, calendar] = fetchOutside(first);
    EXPECT_EQ(firstStatus, 200);
    EXPECT_TRUE(calendar.startsWith("BEGIN:VCALENDAR")) << calendar.left(80).toStdString();

    confirm([&] { click(u"calendarFeedRenew"_s); }, true);
    ASSERT_TRUE(waitUntil([&] { return !linkShown().isEmpty() && linkShown() != first; }));
    click(u"calendarFeedReveal"_s);
    ASSERT_TRUE(waitUntil([&] { return !linkShown().contains(u"•"_s); }));
    const QString second = linkShown();
    EXPECT_NE(second, first);
    EXPECT_EQ(fetchOutside(first).first, 404);
    EXPECT_EQ(fetchOutside(second).first, 200);

    confirm([&] { click(u"calendarFeedTurnOff"_s); }, true);
    EXPECT_NE(shown(u"calendarFeedCreate"_s), nullptr) << notice().toStdString();
    EXPECT_EQ(fetchOutside(second).first, 404);

    const QString lines = testsupport::LogCapture::lines().join(u'\n');
    for (const QString &link : { first, second }) {
        const QString secret = link.section(u'/', -1).section(u'.', 0, 0);
        EXPECT_FALSE(lines.contains(secret));
        EXPECT_FALSE(backend->log().contains(secret));
    }
}

} // namespace googlefeedtest
