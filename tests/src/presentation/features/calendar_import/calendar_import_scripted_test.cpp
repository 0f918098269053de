/*
 * Runs the import screen against scripted HTTP replies, so that a half-broken reply, one without
 * data and a failed commit can be produced at will. The fixture builds the screen by hand in its
 * own window. The test goes from reading three pictures through a failed commit to a successful
 * one, and compares the screen with the requests the server recorded. It relies on replies for one
 * path being used in the order they were queued.
 */
#include "presentation/features/calendar_import/screens/calendar_import_screen.h"

#include "../auth/screens/auth_screen_fixture.h"

#include "ui/text_field.h"

namespace calendarimportscriptedtest {

using authtest::Json;
using namespace Qt::StringLiterals;
using testsupport::ScriptedReply;

// Events differ in the client name alone. They share the client id "31", which lets the commit
// show which entry kept its link.
Json event(const char *client)
{
    return Json { { "type", "meeting" }, { "date", "2026-03-05" }, { "start_time", "09:00" },
        { "client_id", "31" }, { "client_name", client }, { "assigned_to", 4 },
        { "assignee_name", "Bruno" } };
}

Json reply(const Json &data)
{
    return Json { { "success", true }, { "data", data } };
}

// The screen over a scripted backend, which reads pictures as a real one would.
class CalendarImportScripted : public authtest::AuthScreenTest {
protected:
    void SetUp() override
    {
        // The connection is set up first, so the screen is built over a container that already
        // points at the scripted server.
        connectTo(server.url(u"/api/v1"_s).toString());
        window = new QWidget;
        window->resize(900, 720);
        new LocalizationScope(window, QLocale(QLocale::English));
        auto *layout = new QVBoxLayout(window);
        screen = new CalendarImportScreen(container, window);
        layout->addWidget(screen);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }

    // Keeps the order of arrival, so at(0) belongs to the first picture and last() to the newest
    // commit. The pointers lead to the recorded requests and are not copies.
    QList<const testsupport::RecordedRequest *> requestsTo(const QString &path) const
    {
        QList<const testsupport::RecordedRequest *> found;
        for (const testsupport::RecordedRequest &request : server.requests()) {
            if (request.path == u"/api/v1"_s + path)
                found.append(&request);
        }
        return found;
    }

    QString busyText() const
    {
        auto *line = window->findChild<QLabel *>(u"calendarImportBusyText"_s);
        // A hidden line counts as no text, so wording left over from an earlier step is not taken
        // for progress.
        return line && line->isVisible() ? line->text() : QString();
    }

    CalendarImportScreen *screen = nullptr;
};

TEST_F(CalendarImportScripted, UnreadableFilesAreCountedAndAFailedImportKeepsTheEdits)
{
    const QString parse = u"/api/v1/imports/calendar/parse"_s;
    // The first picture breaks off at a value of the wrong kind, the second has no data.
    Json broken = event("Ana");
    broken["client_name"] = 5;
    // The delay on each reply keeps its progress line up long enough for the polling below to see
    // it.
    server.script("POST", parse,
        ScriptedReply::json(
            200, reply(Json { { "events", { event("Ana"), broken, event("Bea") } } }))
            .withDelay(200));
    server.script(
        "POST", parse, ScriptedReply::json(200, Json { { "success", true } }).withDelay(200));
    server.script("POST", parse,
        ScriptedReply::json(200, reply(Json { { "events", { event("Cid"), "not an event" } } }))
            .withDelay(200));
    // The contents are single letters because the replies are scripted. The names matter: they
    // decide the content types checked below, and "a.PNG" covers upper case.
    screen->parseFiles({ { u"a.PNG"_s, "a" }, { u"b.jpeg"_s, "b" }, { u"c.webp"_s, "c" } });
    for (const QString &progress : { u"Reading screenshot 1 of 3…"_s,
             u"Reading screenshot 2 of 3…"_s, u"Reading screenshot 3 of 3…"_s })
        EXPECT_TRUE(testsupport::waitUntil([&] { return busyText() == progress; }))
            << progress.toStdString();
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return screen->stage() == CalendarImportScreen::Stage::review; }));
    // Ana comes from the first reply, which breaks off before Bea, and Cid from the third. The
    // text that is no event is passed over without counting its picture as unreadable, so the
    // failures are the first two.
    ASSERT_EQ(screen->entries().size(), 2);
    EXPECT_EQ(screen->bannerMessage(), u"2 screenshot(s) could not be read — the rest loaded."_s);
    const auto sent = requestsTo(u"/imports/calendar/parse"_s);
    ASSERT_EQ(sent.size(), 3);
    EXPECT_EQ(sent.at(0)->parts.first().contentType, "image/png");
    EXPECT_EQ(sent.at(1)->parts.first().contentType, "image/jpeg");
    EXPECT_EQ(sent.at(2)->parts.first().contentType, "image/webp");

    // Typing the client back as it was still drops the link to the matched client.
    ui::TextField *client = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        client = window->findChild<ui::TextField *>(u"importClient"_s);
        return client && client->isVisible();
    }));
    // The detour through another name makes this a real edit, since setting the text already there
    // would change nothing.
    client->setText(u"Anna"_s);
    client->setText(u"Ana"_s);

    const QString commit = u"/api/v1/imports/calendar/commit"_s;
    // The first commit fails and the second, sent by clicking again, succeeds.
    server.script("POST", commit, ScriptedReply::json(500, Json { { "message", "down" } }));
    server.script("POST", commit,
        ScriptedReply::json(200, reply(Json { { "created_count", 1 }, { "skipped_count", 2 } })));
    QTest::mouseClick(
        window->findChild<QAbstractButton *>(u"calendarImportCommit"_s), Qt::LeftButton);
    // The screen is in review before the click too, so the message is what shows that the failure
    // has been handled.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return screen->stage() == CalendarImportScreen::Stage::review
            && screen->bannerMessage() == u"Could not import. Please try again."_s;
    }));
    EXPECT_EQ(screen->entries().first()->clientName, u"Ana"_s);

    auto *again = window->findChild<QAbstractButton *>(u"calendarImportCommit"_s);
    // The button is looked up again because the form may have been rebuilt on the way back to
    // review.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        again = window->findChild<QAbstractButton *>(u"calendarImportCommit"_s);
        return again && again->isVisible();
    }));
    QTest::mouseClick(again, Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return screen->stage() == CalendarImportScreen::Stage::done; }));
    // The last commit is the repeated one. Its first event has lost the client id through the
    // typing, and the untouched second keeps its own.
    const Json body = requestsTo(u"/imports/calendar/commit"_s).last()->json();
    ASSERT_EQ(body["events"].size(), 2u);
    EXPECT_TRUE(body["events"][0]["client_id"].is_null());
    EXPECT_EQ(body["events"][0]["type"], "meeting");
    EXPECT_EQ(body["events"][1]["client_id"], "31");
    // The numbers shown are those in the reply, 1 and 2, and not the two events sent. One
    // appointment takes the singular.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        auto *added = window->findChild<QLabel *>(u"calendarImportAdded"_s);
        auto *skipped = window->findChild<QLabel *>(u"calendarImportSkipped"_s);
        return added && skipped && added->text() == u"1 appointment added to your calendar"_s
            && skipped->text() == u"2 already existed and were skipped."_s;
    }));
}

} // namespace calendarimportscriptedtest
