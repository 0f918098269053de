#include "google_feed_pages_fixture.h"

#include "core/route_ids/workspace_route_ids.h"
#include "presentation/features/calendar_settings/calendar_feed/calendar_feed_link.h"

#include "support/log_capture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace googlefeedtest {

const QString kFeed = u"/calendar-feed"_s;
const QString kLink = u"https://feeds.oakkitchens.test/api/v1/calendar-feed/9f2c4e71b0a84d.ics"_s;
const QString kWebcal
    = u"webcal://feeds.oakkitchens.test/api/v1/calendar-feed/9f2c4e71b0a84d.ics"_s;

Json feedOf(const std::optional<QString> &url, const std::optional<QString> &webcal)
{
    Json data = Json::object();
    data["url"] = url ? Json(url->toStdString()) : Json(nullptr);
    data["webcal_url"] = webcal ? Json(webcal->toStdString()) : Json(nullptr);
    return data;
}

/// The feed page over the scripted server, signed in as the owner of company 3.
class CalendarFeedPage : public GoogleFeedPages {
protected:
    void SetUp() override { signInScripted(); }

    void openFeed(QSize size = QSize(1280, 720), const QLocale &locale = QLocale::English)
    {
        openPage(locationOf(routeids::calendarFeedSettings), size, locale);
    }

    QString linkShown()
    {
        auto *link = shown<QLabel>(u"calendarFeedLink"_s);
        return link ? link->text() : QString();
    }
};

// What the page shows for each state of the link: the create button alone without one; the
// link hidden with its buttons, Open only with a calendar address; the loader while it is read;
// a failed read its error with a retry, never the create button.
TEST_F(CalendarFeedPage, ShowsEachStateOfTheLink)
{
    const struct {
        const char *name;
        ScriptedReply reply;
        const char *first; // the view that shows
        bool create;
        bool link;
        bool open;
    } cases[] = {
        { "no link", answered(feedOf(std::nullopt, std::nullopt)), "calendarFeedCreate", true,
            false, false },
        { "on", answered(feedOf(kLink, kWebcal)), "calendarFeedLink", false, true, true },
        { "on without a calendar address", answered(feedOf(kLink, std::nullopt)),
            "calendarFeedLink", false, true, false },
        { "failed read", answered({}, 500), "calendarFeedError", false, false, false },
    };
    for (const auto &c : cases) {
        server.script("GET", u"/api/v1/calendar-feed"_s, c.reply);
        openFeed();
        ASSERT_NE(shown(QString::fromLatin1(c.first)), nullptr) << c.name;
        EXPECT_EQ(showing(u"calendarFeedCreate"_s), c.create) << c.name;
        EXPECT_EQ(showing(u"calendarFeedLink"_s), c.link) << c.name;
        EXPECT_EQ(showing(u"calendarFeedCopy"_s), c.link) << c.name;
        EXPECT_EQ(showing(u"calendarFeedRenew"_s), c.link) << c.name;
        EXPECT_EQ(showing(u"calendarFeedTurnOff"_s), c.link) << c.name;
        EXPECT_EQ(showing(u"calendarFeedOpen"_s), c.open) << c.name;
        EXPECT_EQ(showing(u"calendarFeedHowTo"_s), !QByteArray(c.name).startsWith("failed"))
            << c.name;
    }
    // The retry reads the link again.
    server.script("GET", u"/api/v1/calendar-feed"_s, answered(feedOf(kLink, kWebcal)));
    click(u"errorStateRetry"_s);
    EXPECT_NE(shown(u"calendarFeedLink"_s), nullptr);

    // While the link is being read, the loader.
    auto gate = std::make_shared<testsupport::ReplyGate>();
    server.script("GET", u"/api/v1/calendar-feed"_s, answered(feedOf(kLink, kWebcal)).heldBy(gate));
    openFeed();
    EXPECT_NE(shown(u"calendarFeedLoading"_s), nullptr);
    EXPECT_FALSE(showing(u"calendarFeedCreate"_s));
    gate->open();
    EXPECT_NE(shown(u"calendarFeedLink"_s), nullptr);
}

// The link is a secret: shown hidden until the user asks, hidden again by the same button;
// copied whole only by the copy button; never in a log line.
TEST_F(CalendarFeedPage, KeepsTheLinkHiddenUntilAsked)
{
    const testsupport::LogCapture log;
    server.script("GET", u"/api/v1/calendar-feed"_s, answered(feedOf(kLink, kWebcal)));
    QGuiApplication::clipboard()->setText(u"something else"_s);
    openFeed();
    ASSERT_NE(shown(u"calendarFeedLink"_s), nullptr);
    EXPECT_FALSE(linkShown().contains(u"9f2c4e71b0a84d"_s)) << linkShown().toStdString();
    EXPECT_TRUE(linkShown().startsWith(u"https://feeds.oakkitchens.test/"_s));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"something else"_s);

    click(u"calendarFeedReveal"_s);
    EXPECT_TRUE(waitUntil([&] { return linkShown() == kLink; })) << linkShown().toStdString();
    click(u"calendarFeedReveal"_s);
    EXPECT_TRUE(waitUntil([&] { return linkShown() != kLink; }));

    click(u"calendarFeedCopy"_s);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), kLink);
    EXPECT_TRUE(waitForNoticeContaining(u"Link copied"_s));
    EXPECT_FALSE(testsupport::LogCapture::lines().join(u'\n').contains(u"9f2c4e71b0a84d"_s));
}

// Creating the first link asks nothing; a new link and turning off ask first, with their
// warnings, and a cancel sends nothing. After each the link is read again and shown as the
// backend holds it: after turning off, the create button.
TEST_F(CalendarFeedPage, AsksBeforeReplacingOrEndingALink)
{
    server.script("GET", u"/api/v1/calendar-feed"_s, answered(feedOf(std::nullopt, std::nullopt)));
    server.script("POST", u"/api/v1/calendar-feed"_s, answered(feedOf(kLink, kWebcal)));
    server.script("DELETE", u"/api/v1/calendar-feed"_s, answered(Json::object()));
    openFeed();
    server.script("GET", u"/api/v1/calendar-feed"_s, answered(feedOf(kLink, kWebcal)));
    click(u"calendarFeedCreate"_s);
    ASSERT_NE(shown(u"calendarFeedLink"_s), nullptr);
    EXPECT_EQ(requestsTo("POST", kFeed).size(), 1);

    confirm([&] { click(u"calendarFeedRenew"_s); }, false);
    confirm([&] { click(u"calendarFeedTurnOff"_s); }, false);
    EXPECT_EQ(requestsTo("POST", kFeed).size(), 1);
    EXPECT_TRUE(requestsTo("DELETE", kFeed).isEmpty());

    const qsizetype reads = requestsTo("GET", kFeed).size();
    confirm([&] { click(u"calendarFeedRenew"_s); }, true);
    EXPECT_TRUE(waitUntil([&] { return requestsTo("GET", kFeed).size() > reads; }));
    EXPECT_EQ(requestsTo("POST", kFeed).size(), 2);

    server.script("GET", u"/api/v1/calendar-feed"_s, answered(feedOf(std::nullopt, std::nullopt)));
    confirm([&] { click(u"calendarFeedTurnOff"_s); }, true);
    EXPECT_NE(shown(u"calendarFeedCreate"_s), nullptr);
    EXPECT_EQ(requestsTo("DELETE", kFeed).size(), 1);
}

// A refused create, new link or turn off is told, and the page keeps what it showed, with its
// buttons back; the link is not read again for it.
TEST_F(CalendarFeedPage, ARefusedChangeKeepsWhatWasShown)
{
    const struct {
        const char *name;
        Json feed;
        const char *button;
        QByteArray method;
        bool asks;
        const char *kept;
    } cases[] = {
        { "create", feedOf(std::nullopt, std::nullopt), "calendarFeedCreate", "POST", false,
            "calendarFeedCreate" },
        { "new link", feedOf(kLink, kWebcal), "calendarFeedRenew", "POST", true,
            "calendarFeedLink" },
        { "turn off", feedOf(kLink, kWebcal), "calendarFeedTurnOff", "DELETE", true,
            "calendarFeedLink" },
    };
    for (const auto &c : cases) {
        server.script("GET", u"/api/v1/calendar-feed"_s, answered(c.feed));
        server.script(c.method, u"/api/v1/calendar-feed"_s, answered({}, 503));
        openFeed();
        ASSERT_NE(shown(QString::fromLatin1(c.kept)), nullptr) << c.name;
        const qsizetype reads = requestsTo("GET", kFeed).size();
        const auto press = [&] { click(QString::fromLatin1(c.button)); };
        if (c.asks)
            confirm(press, true);
        else
            press();
        EXPECT_TRUE(waitForNoticeContaining(u"The calendar service is down"_s)) << c.name;
        EXPECT_TRUE(waitUntil([&] {
            auto *button = window->findChild<QAbstractButton *>(QString::fromLatin1(c.button));
            return button && button->isEnabled();
        })) << c.name;
        EXPECT_TRUE(showing(QString::fromLatin1(c.kept))) << c.name;
        EXPECT_EQ(requestsTo("GET", kFeed).size(), reads) << c.name;
    }
}

// Only a calendar subscription link to a host goes to the calendar program; another address
// opens nothing and says so.
TEST_F(CalendarFeedPage, OpensOnlyACalendarSubscription)
{
    const struct {
        const char *address;
        bool opens;
    } cases[] = {
        { "webcal://feeds.oakkitchens.test/api/v1/calendar-feed/9f2c4e71b0a84d.ics", true },
        { "webcal:/api/v1/calendar-feed/9f2c4e71b0a84d.ics", false },
        { "https://feeds.oakkitchens.test/api/v1/calendar-feed/9f2c4e71b0a84d.ics", false },
        { "file:///etc/passwd", false },
    };
    for (const auto &c : cases) {
        opened.clear();
        server.script("GET", u"/api/v1/calendar-feed"_s,
            answered(feedOf(kLink, QString::fromUtf8(c.address))));
        openFeed();
        click(u"calendarFeedOpen"_s);
        if (c.opens) {
            EXPECT_EQ(opened, QList { QUrl(QString::fromUtf8(c.address)) }) << c.address;
        } else {
            EXPECT_TRUE(waitForNoticeContaining(u"Could not open the calendar app"_s)) << c.address;
            EXPECT_TRUE(opened.isEmpty()) << c.address;
        }
    }
}

// The secret part of a feed address is hidden whatever its length, the rest is told; an
// address that cannot be read shows nothing of itself.
TEST(CalendarFeedLink, HidesTheSecretPart)
{
    const struct {
        const char *address;
        const char *shown;
    } cases[] = {
        { "https://feeds.oakkitchens.test/api/v1/calendar-feed/9f2c4e71b0a84d.ics",
            "https://feeds.oakkitchens.test/api/v1/calendar-feed/••••••••••••.ics" },
        { "http://127.0.0.1:8123/api/v1/calendar-feed/ab",
            "http://127.0.0.1:8123/api/v1/calendar-feed/••••••••••••" },
        { "https://ana:hunter2@feeds.test/f/1234.ics?key=s3cret",
            "https://feeds.test/f/••••••••••••.ics" },
        { "not a link", "••••••••••••" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(maskedFeedLink(QString::fromUtf8(c.address)), QString::fromUtf8(c.shown))
            << c.address;
}

// Each state of the page, light and dark, in the three languages, wide and narrow, for people
// to look at (build/ui-renders/calendar-feed-*.png); every text on them can be read, and the
// link shows hidden on every one.
TEST_F(CalendarFeedPage, RendersEachStateReadably)
{
    const struct {
        const char *name;
        ScriptedReply reply;
        const char *first;
    } states[] = {
        { "none", answered(feedOf(std::nullopt, std::nullopt)), "calendarFeedCreate" },
        { "on", answered(feedOf(kLink, kWebcal)), "calendarFeedLink" },
        { "failed", answered({}, 500), "calendarFeedError" },
    };
    for (const auto &state : states) {
        for (const char *language : { "en", "pt_BR", "es" }) {
            for (const int width : { 1280, 700 }) {
                server.script("GET", u"/api/v1/calendar-feed"_s, state.reply);
                openFeed(QSize(width, 720), QLocale(QString::fromLatin1(language)));
                ASSERT_NE(shown(QString::fromLatin1(state.first)), nullptr) << state.name;
                if (showing(u"calendarFeedLink"_s))
                    EXPECT_FALSE(linkShown().contains(u"9f2c4e71b0a84d"_s));
                render(u"calendar-feed-%1-%2-%3"_s
                           .arg(QString::fromLatin1(state.name), QString::fromLatin1(language))
                           .arg(width));
            }
        }
    }
}

} // namespace googlefeedtest
