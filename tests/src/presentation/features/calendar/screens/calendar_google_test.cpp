#include "calendar_screen_fixture.h"

#include "core/providers/http_client_provider.h"
#include "data/repositories/calendar/google_calendar_repository_provider.h"
#include "presentation/features/calendar/google/google_calendar_selector.h"

#include "ui/buttons/icon_button.h"

#include <QSignalSpy>
#include <QUrlQuery>

namespace calendarscreentest {

using testsupport::ScriptedReply;

/// The calendar over the stand-in, with its Google link answered by a scripted server: the
/// stand-in keeps Google "not connected".
class CalendarGoogleTest : public CalendarScreenTest {
protected:
    void linkGoogle()
    {
        container.overrideWithValue(googleCalendarRepositoryProvider(companyId),
            std::make_shared<GoogleCalendarRepository>(
                makeSharedClient(
                    server.url(u"/api/v1"_s).toString(), container.read(requestContextProvider)),
                companyId));
        server.script("GET", u"/api/v1/google-calendar/status"_s,
            ScriptedReply::json(200,
                Json { { "connected", true },
                    { "accounts", Json::array({ Json { { "email", "ana@gmail.com" } } }) } }));
        const Json shared { { "id", "shared" }, { "summary", "Crew" } };
        server.script("GET", u"/api/v1/google-calendar/calendars"_s,
            ScriptedReply::json(200,
                Json { { "accounts",
                    Json::array({ Json { { "account_id", "a1" },
                                      { "calendars",
                                          Json::array({ Json { { "id", "c1" }, { "summary", "Ana" },
                                                            { "primary", true } },
                                              shared }) },
                                      { "selected", Json::array({ "c1" }) } },
                        Json { { "account_id", "a2" }, { "calendars", Json::array({ shared }) },
                            { "selected", Json::array() } } }) } }));
        server.script("PUT", u"/api/v1/google-calendar/calendars"_s,
            ScriptedReply::json(200, Json { { "success", true } }));
        server.script("DELETE", u"/api/v1/google-calendar/disconnect"_s,
            ScriptedReply::json(200, Json { { "success", true } }));
    }

    ui::IconButton *googleButton(const QString &tooltip)
    {
        ui::IconButton *found = nullptr;
        testsupport::waitUntil([&] {
            found = window->findChild<ui::IconButton *>(u"calendarGoogle"_s);
            return found && found->isVisible() && found->toolTip() == tooltip;
        });
        return found;
    }

    QList<Json> bodiesOf(const QByteArray &method, const QString &path) const
    {
        QList<Json> bodies;
        for (const testsupport::RecordedRequest &request : server.requests())
            if (request.method == method && request.path == path)
                bodies.append(Json::parse(request.body.toStdString()));
        return bodies;
    }
};

TEST_F(CalendarGoogleTest, TheChosenCalendarsAreSentPerAccountAndDisconnectingSaysSo)
{
    signIn();
    linkGoogle();
    openCalendar();
    ui::IconButton *button = googleButton(u"Google Calendar: ana@gmail.com"_s);
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    auto *select = waitForChild<QAbstractButton>(u"googleSelectCalendars"_s);
    ASSERT_NE(select, nullptr);
    QTest::mouseClick(select, Qt::LeftButton);
    auto *selector = waitForChild<GoogleCalendarSelector>(u"googleCalendarSelector"_s);
    ASSERT_NE(selector, nullptr);
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return selector->findChildren<QAbstractButton *>(u"googleCalendar:shared"_s).size() == 2;
    }));
    EXPECT_EQ(selector->selection(), QSet<QString> { u"c1"_s });
    // One calendar in two accounts is ticked in both at once.
    QTest::mouseClick(
        selector->findChild<QAbstractButton *>(u"googleCalendar:shared"_s), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([&] {
        const auto boxes = selector->findChildren<QAbstractButton *>(u"googleCalendar:shared"_s);
        return boxes.size() == 2 && boxes.at(0)->isChecked() && boxes.at(1)->isChecked();
    }));
    QTest::mouseClick(
        selector->findChild<QAbstractButton *>(u"googleCalendar:c1"_s), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return selector->selection() == QSet<QString> { u"shared"_s }; }));
    QTest::mouseClick(
        selector->findChild<QAbstractButton *>(u"googleSelectorSave"_s), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return bodiesOf("PUT", u"/api/v1/google-calendar/calendars"_s).size() == 2; }));
    const QList<Json> saved = bodiesOf("PUT", u"/api/v1/google-calendar/calendars"_s);
    EXPECT_EQ(saved.at(0)["account_id"], "a1");
    EXPECT_EQ(saved.at(0)["calendars"], Json::array({ "shared" }));
    EXPECT_EQ(saved.at(1)["account_id"], "a2");
    EXPECT_EQ(saved.at(1)["calendars"], Json::array({ "shared" }));
    EXPECT_TRUE(testsupport::waitUntil(
        [&] { return window->findChild<GoogleCalendarSelector *>() == nullptr; }));

    server.script("GET", u"/api/v1/google-calendar/status"_s,
        ScriptedReply::json(200, Json { { "connected", false } }));
    QTest::mouseClick(googleButton(u"Google Calendar: ana@gmail.com"_s), Qt::LeftButton);
    auto *disconnect = waitForChild<QAbstractButton>(u"googleDisconnect"_s);
    ASSERT_NE(disconnect, nullptr);
    QTest::mouseClick(disconnect, Qt::LeftButton);
    EXPECT_TRUE(waitForNotice(
        [](const QString &notice) { return notice == u"Google Calendar disconnected"_s; }));
    const QList<Json> gone = bodiesOf("DELETE", u"/api/v1/google-calendar/disconnect"_s);
    ASSERT_EQ(gone.size(), 1);
    EXPECT_EQ(gone.at(0)["remove_events"], false);
    EXPECT_FALSE(gone.at(0).contains("account_id"));
    EXPECT_NE(googleButton(u"Google Calendar"_s), nullptr);
}

TEST_F(CalendarGoogleTest, TimedGoogleEventsTakeTheirHourAndOpenTheirPageAllDayOnesStayOff)
{
    signIn();
    linkGoogle();
    const QString start = day(2) + u"T15:00:00"_s;
    const QString end = day(2) + u"T16:30:00"_s;
    server.script("GET", u"/api/v1/google-calendar/events"_s,
        ScriptedReply::json(200,
            Json { { "data",
                Json { { "events",
                    Json::array({ Json { { "id", "g1" }, { "title", "Dentist" },
                                      { "start", start.toStdString() },
                                      { "end", end.toStdString() },
                                      { "html_link", "https://calendar.google.com/event?eid=g1" } },
                        Json { { "id", "g2" }, { "title", "Holiday" },
                            { "start", day(3).toStdString() }, { "all_day", true } } }) } } } }));
    WeekGridCanvas *canvas = openCalendar();
    ASSERT_NE(canvas, nullptr);
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return canvas->googleCardRect(u"g1"_s).has_value(); }));
    const QRectF card = *canvas->googleCardRect(u"g1"_s);
    EXPECT_NEAR(card.top(), canvas->pointAt(2, 15 * 60).y(), 2);
    EXPECT_NEAR(card.height(), 1.5 * canvas->hourHeight(), 3);
    QSignalSpy opened(canvas, &WeekGridCanvas::googleLinkOpened);
    QTest::mouseClick(canvas, Qt::LeftButton, {}, card.center().toPoint());
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened.first().first().toString(), u"https://calendar.google.com/event?eid=g1"_s);
    // The same reply's all-day event is not shown over the hour grid.
    EXPECT_FALSE(canvas->googleCardRect(u"g2"_s).has_value());
    // Not a slot to book: no create dialog opens under the event.
    EXPECT_EQ(window->findChild<QDialog *>(u"createActivityDialog"_s), nullptr);
}

TEST_F(CalendarGoogleTest, TheDayViewListsTheDaysGoogleEventsAboveItsBoard)
{
    signIn();
    linkGoogle();
    const QString start = QDate::currentDate().toString(u"yyyy-MM-dd"_s) + u"T07:30:00"_s;
    server.script("GET", u"/api/v1/google-calendar/events"_s,
        ScriptedReply::json(200,
            Json { { "data",
                Json { { "events",
                    Json::array({ Json { { "id", "g3" }, { "title", "Supplier call" },
                        { "start", start.toStdString() } } }) } } } }));
    openCalendar();
    screen->openDay(QDate::currentDate());
    auto *row = waitForChild<QAbstractButton>(u"googleDayEvent:g3"_s);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->text(), u"Supplier call"_s);
    // The day asks for its own day alone.
    const QString today = QDate::currentDate().toString(u"yyyy-MM-dd"_s);
    EXPECT_TRUE(std::any_of(server.requests().begin(), server.requests().end(),
        [&](const testsupport::RecordedRequest &request) {
            return request.path == u"/api/v1/google-calendar/events"_s
                && request.query.queryItemValue(u"start_date"_s) == today
                && request.query.queryItemValue(u"end_date"_s) == today;
        }));
}

TEST_F(CalendarGoogleTest, AnUnlinkedCompanyIsOfferedToConnect)
{
    signIn();
    openCalendar();
    // The stand-in keeps Google unlinked.
    ui::IconButton *button = googleButton(u"Google Calendar"_s);
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_NE(waitForChild<QAbstractButton>(u"googleConnect"_s), nullptr);
    EXPECT_EQ(window->findChild<QAbstractButton *>(u"googleDisconnect"_s), nullptr);
}

} // namespace calendarscreentest
