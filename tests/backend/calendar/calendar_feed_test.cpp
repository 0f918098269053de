/*
 * Checks the calendar feed from the member's side and from the side of a program that subscribes
 * to it. A member's session creates, shows, renews and turns off a link, and the link is then
 * fetched without any session. The feed's text is examined line by line and is also parsed by an
 * independent Python reader, so that times are judged by what another program makes of them. The
 * fixture fixes the backend's clock and books a small set of activities; derived fixtures add a
 * second company or put the shop in another time zone.
 */
#include "backend_process.h"
#include "stand_in_database.h"

#include "support/outside_program.h"
#include "support/temporary_data_folder.h"

#include <QUrl>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace calendarfeedbackendtest {

using backendtest::BackendProcess;
using backendtest::Json;
using backendtest::Reply;

// Longer than one 75-byte line of a feed and rich in letters that take several bytes in UTF-8, so
// it must be folded and come back whole. It holds no comma, semicolon or backslash, so nothing in
// it is escaped and tests can compare it as it stands.
const std::string kLongTitle
    = "Entrega da cozinha planejada — família Conceição — 14 módulos e gaveteiros de nogueira";

// A shop in Auckland, whose clocks go back an hour at 03:00 on 4 April 2027. Ann installs
// across that change and measures with Sam; Sam delivers alone; a delivery of Ann's has no time.
class CalendarFeed : public testing::Test {
protected:
    // The backend and both members already exist when this runs, as they are member initializers.
    // The zone is set before the activities are booked, and the activities are booked out of date
    // order, April before January, while the outside reader's test expects them by date.
    void SetUp() override
    {
        // Fixes the present for the backend, which was started with this file as its clock. The
        // link's expiry in the first test is derived from this instant.
        clockFolder.write(u"now"_s, "2027-01-03T01:00:00.000Z");
        ASSERT_EQ(backend
                      .json("PUT", u"/companies/"_s + backend.companyId(ann),
                          Json { { "timezone", "Pacific/Auckland" } }, ann)
                      .status,
            200);
        // Ids go into the bodies as strings here.
        const std::string annId = backend.userId(ann).toStdString();
        const std::string samId = backend.userId(sam).toStdString();
        // The comma in the client's name and the semicolon and comma in the project's title are
        // characters that iCalendar text must escape.
        const Json client = made(u"/clients"_s, { { "name", "Tom Smith, Jr." } });
        const Json project = made(u"/projects"_s,
            { { "title", "Kitchen; 14 cabinets, walnut" }, { "client_id", client["id"] } });
        // Has no title, so its summary in the feed is built from the client and the project. It
        // starts at 01:30 at UTC+13, which is 12:30 UTC on 3 April; 180 minutes later it is 15:30
        // UTC, and at UTC+12 the wall clock then shows 03:30, not 04:30.
        made(u"/activities"_s,
            { { "type", "install" }, { "assigned_to", annId }, { "project_id", project["id"] },
                { "scheduled_date", "2027-04-04" }, { "scheduled_time", "01:30" },
                { "duration_minutes", 180 }, { "address", "1420 Alder Lane" },
                { "address_line_2", "Unit 2" }, { "city", "Auckland" }, { "zip_code", "1010" } });
        // Ann is only a participant, so this one shows that her feed is not limited to what is
        // assigned to her. The C++ literal yields one backslash and a real line break, both of
        // which need escaping in the feed. Its end is given as a time and not as a duration.
        made(u"/activities"_s,
            { { "type", "measurement" }, { "title", "Pantry\\back wall\nbring the laser" },
                { "assigned_to", samId }, { "participant_ids", Json::array({ annId }) },
                { "scheduled_date", "2027-01-10" }, { "scheduled_time", "09:00" },
                { "end_time", "10:30" } });
        // Neither assigned to Ann nor shared with her, so it must be absent from her feed and
        // present in Sam's.
        made(u"/activities"_s,
            { { "type", "delivery" }, { "assigned_to", samId }, { "scheduled_date", "2027-01-11" },
                { "scheduled_time", "07:00" } });
        // Without a time it becomes an all-day event, written with dates and no zone.
        made(u"/activities"_s,
            { { "type", "delivery" }, { "title", kLongTitle }, { "assigned_to", annId },
                { "scheduled_date", "2027-05-01" } });
    }

    // Books as Ann, the owner, whoever the record is for. A refusal is recorded as a failure but
    // does not stop the caller, because a function that returns a value cannot use a fatal
    // assertion.
    Json made(const QString &path, const Json &fields)
    {
        const Reply reply = backend.json("POST", path, fields, ann);
        EXPECT_LT(reply.status, 300) << reply.bytes.toStdString();
        return reply.data();
    }
    // Only asks for the state of the member's feed and creates nothing: before the first renew()
    // its `url` is null.
    Json feed(const QString &who) { return backend.get(u"/calendar-feed"_s, who).data(); }
    // The same POST turns a feed on and replaces its link. The state it returns is what read(),
    // readOutside() and tokenOf() take as their argument.
    Json renew(const QString &who)
    {
        const Reply reply = backend.send("POST", u"/calendar-feed"_s, {}, who);
        EXPECT_EQ(reply.status, 200) << reply.bytes.toStdString();
        return reply.data();
    }
    // The feed as a calendar program reads it: without a session.
    Reply read(const Json &state)
    {
        // The empty second argument leaves the request without a caller, so the token in the link
        // alone decides what is served.
        return backend.getUrl(QString::fromStdString(state["url"]), {});
    }
    // Python's icalendar reads the feed as a calendar program would, with the zone's definition
    // the feed carries.
    Json readOutside(const Json &state)
    {
        // Holds both the script and the feed, and is removed on return; by then the program has
        // finished and its output is in memory.
        const testsupport::TemporaryDataFolder folder;
        // The script strips the zone from each time and places it again with the VTIMEZONE in the
        // feed, so `offsets` reveals an error in that definition that the reader's own zone data
        // would hide. All-day events decode to plain dates, which have no `tzinfo`, and so get no
        // `offsets`.
        const QString script = folder.write(u"read.py"_s,
            "import json, sys, icalendar\n"
            "cal = icalendar.Calendar.from_ical(open(sys.argv[1], 'rb').read())\n"
            "zone = cal.walk('VTIMEZONE')[0].to_tz()\n"
            "events = []\n"
            "for e in cal.walk('VEVENT'):\n"
            "    start, end = e.decoded('DTSTART'), e.decoded('DTEND')\n"
            "    event = {'uid': str(e['UID']), 'summary': str(e['SUMMARY']),\n"
            "             'start': start.isoformat(), 'end': end.isoformat(),\n"
            "             'zone': e['DTSTART'].params.get('TZID')}\n"
            "    if getattr(start, 'tzinfo', None):\n"
            "        event['offsets'] = [str(zone.localize(t.replace(tzinfo=None)).utcoffset())\n"
            "                            for t in (start, end)]\n"
            "    events.append(event)\n"
            "print(json.dumps({'zone': str(cal['X-WR-TIMEZONE']), 'events': events}))\n");
        const QString file = folder.write(u"feed.ics"_s, read(state).bytes);
        // The feed's file name arrives in the script as `sys.argv[1]`, since the script itself is
        // argument zero.
        const testsupport::ProgramRun run
            = testsupport::runProgram(u"/usr/bin/python3"_s, { script, file });
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        // Output of a failed run may not be JSON, so it is not parsed. The caller gets an empty
        // object, and its own checks then fail beside the error text recorded above.
        return run.exitCode == 0 ? Json::parse(run.out.toStdString()) : Json::object();
    }
    // Takes the last segment of the link and cuts off the four characters of `.ics`: `.../abc.ics`
    // gives `abc`.
    static QString tokenOf(const Json &state)
    {
        const QString url = QString::fromStdString(state["url"]);
        return url.section(u'/', -1).chopped(4);
    }

    // These four depend on their order, as members are initialized in the order they are declared:
    // the backend needs the clock's path, Ann needs the backend, and Sam needs Ann's company to
    // join.
    testsupport::TemporaryDataFolder clockFolder;
    BackendProcess backend { QString(),
        QStringList { u"--clock-file"_s, clockFolder.filePath(u"now"_s) } };
    QString ann = backend.ownerWithCompany(u"ann@example.com"_s, u"Kauri Cabinets"_s);
    QString sam = backend.memberOf(ann, u"sam@example.com"_s, u"sales"_s);
};

// Follows one link through its whole life, checking after each change both what the member is
// shown and what the link itself answers.
TEST_F(CalendarFeed, GoesFromNoneToOnToRenewedToOff)
{
    // Compares the whole object, so an extra member in the answer would fail as well as a missing
    // one.
    EXPECT_EQ(feed(ann),
        Json({ { "url", nullptr }, { "webcal_url", nullptr }, { "active", false },
            { "expires_at", nullptr } }));

    const Json first = renew(ann);
    const QUrl origin(backend.baseUrl());
    // Built from the token in the answer, as that is random; the rest of the link is fixed and is
    // compared in full in both forms.
    const std::string path = "/api/v1/calendar-feed/" + tokenOf(first).toStdString() + ".ics";
    EXPECT_EQ(tokenOf(first).size(), 64);
    // The base URL includes `/api/v1`, which the path repeats, so the part from there on is cut
    // off first.
    EXPECT_EQ(first["url"], backend.baseUrl().section(u"/api/v1"_s, 0, 0).toStdString() + path);
    EXPECT_EQ(first["webcal_url"],
        "webcal://" + origin.host().toStdString() + ":" + std::to_string(origin.port()) + path);
    // One year to the millisecond after the instant in the clock file.
    EXPECT_EQ(first["expires_at"], "2028-01-03T01:00:00.000Z");
    EXPECT_EQ(feed(ann), first) << "the member's own link is shown again";
    EXPECT_EQ(feed(sam)["url"], nullptr) << "each member has a feed of their own";
    const Reply served = read(first);
    ASSERT_EQ(served.status, 200) << served.bytes.toStdString();
    EXPECT_TRUE(served.contentType.startsWith("text/calendar")) << served.contentType.toStdString();

    const Json renewed = renew(ann);
    EXPECT_NE(renewed["url"], first["url"]);
    EXPECT_EQ(feed(ann), renewed);
    // Renewing must kill the old link at once, since whoever holds a link can read the feed
    // without signing in.
    EXPECT_EQ(read(first).status, 404);
    EXPECT_EQ(read(renewed).status, 200);

    ASSERT_EQ(backend.send("DELETE", u"/calendar-feed"_s, {}, ann).status, 200);
    EXPECT_EQ(feed(ann)["url"], nullptr);
    EXPECT_EQ(read(renewed).status, 404);
}

// Links with a wrong token or ending, and the link of a member who has left, must all give the
// same 404.
TEST_F(CalendarFeed, AnswersNotFoundForEveryLinkThatIsNoLiveFeed)
{
    const Json samsFeed = renew(sam);
    const Json annsFeed = renew(ann);
    const QString live = QString::fromStdString(annsFeed["url"]);
    struct Dead {
        const char *name;
        QString url;
    };
    // Keeps everything up to the last slash, so the made-up links differ from a live one only in
    // their final segment.
    const QString base = live.section(u'/', 0, -2) + u'/';
    // The unknown token has the length of a real one, 64 characters, so it cannot be turned away
    // for its length alone. The other two carry Ann's live token and fail by their ending only.
    const std::vector<Dead> dead {
        { "UnknownToken", base + QString(64, u'a') + u".ics"_s },
        { "WithoutTheIcsEnding", live.chopped(4) },
        { "AnotherEnding", live.chopped(4) + u".json"_s },
    };
    for (const Dead &d : dead) {
        SCOPED_TRACE(d.name);
        EXPECT_EQ(backend.getUrl(d.url, {}).status, 404);
    }
    // A member who leaves the company takes their feed with them.
    ASSERT_EQ(read(samsFeed).status, 200);
    // The link was just seen to work, so the 404 that follows is due to this removal. Ann's link,
    // read last, shows that only the leaver's feed ends.
    ASSERT_EQ(backend
                  .send("DELETE",
                      u"/companies/"_s + backend.companyId(ann) + u"/team/"_s + backend.userId(sam),
                      {}, ann)
                  .status,
        200);
    EXPECT_EQ(read(samsFeed).status, 404);
    EXPECT_EQ(read(annsFeed).status, 200);
}

// Covers the requests in which the token appears: issuing it, reading it while live, reading it
// when dead, and showing it again to its owner.
TEST_F(CalendarFeed, NeverWritesTheLinkToTheLog)
{
    const Json first = renew(ann);
    ASSERT_EQ(read(first).status, 200);
    const Json renewed = renew(ann);
    ASSERT_EQ(read(first).status, 404);
    feed(ann);
    const QByteArray log = backend.log();
    // Guards against an empty pass: if requests were not logged at all, the search for the tokens
    // would prove nothing.
    ASSERT_TRUE(log.contains("/calendar-feed")) << "the requests are logged";
    for (const Json &state : { first, renewed })
        EXPECT_FALSE(log.contains(tokenOf(state).toLatin1())) << log.toStdString();
}

// Checks the raw bytes, as a reader that forgives mistakes could hide wrong line ends, lengths or
// escapes.
TEST_F(CalendarFeed, WritesFoldedEscapedLinesOfTheMembersActivities)
{
    const QByteArray ics = read(renew(ann)).bytes;
    ASSERT_TRUE(ics.endsWith("END:VCALENDAR\r\n")) << ics.toStdString();
    // Dropping the final line feed keeps split() from yielding an empty last piece, which would
    // fail the check for the carriage return.
    for (const QByteArray &line : ics.chopped(1).split('\n')) {
        EXPECT_TRUE(line.endsWith('\r')) << line.toStdString();
        // The limit counts bytes, not letters, and leaves out the line break; the carriage return
        // still on the line is therefore subtracted.
        EXPECT_LE(line.size() - 1, 75) << line.toStdString();
    }
    QByteArray unfolded = ics;
    // A fold is a line break followed by one space. Removing it bytewise also mends a letter that
    // was split between two lines.
    unfolded.replace("\r\n ", "");
    // The expected text has one level of C++ escaping on top of the feed's own: `\\,` here is `\,`
    // in the feed, and `\\\\` is the doubled backslash that stands for a single one in the title.
    for (const char *expected : { "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:",
             "X-WR-TIMEZONE:Pacific/Auckland\r\n", "BEGIN:VTIMEZONE\r\nTZID:Pacific/Auckland\r\n",
             "SUMMARY:Install: Tom Smith\\, Jr. - Kitchen\\; 14 cabinets\\, walnut\r\n",
             "LOCATION:1420 Alder Lane\\, Unit 2\\, Auckland\\, 1010\r\n",
             "SUMMARY:Measurement: Pantry\\\\back wall\\nbring the laser\r\n",
             "DTSTART;TZID=Pacific/Auckland:20270404T013000\r\n",
             "DTEND;TZID=Pacific/Auckland:20270404T033000\r\n",
             "DTSTART;VALUE=DATE:20270501\r\n" }) {
        EXPECT_TRUE(unfolded.contains(expected)) << expected << "\n" << unfolded.toStdString();
    }
    EXPECT_TRUE(unfolded.contains(QByteArray::fromStdString("SUMMARY:Delivery: " + kLongTitle)));
    EXPECT_EQ(unfolded.count("BEGIN:VEVENT"), 3) << "Sam's delivery is not Ann's";
}

TEST_F(CalendarFeed, AnOutsideReaderFindsEachActivityAtItsTimeInTheCompanysZone)
{
    const Json state = renew(ann);
    // This local hides the fixture's read() for the rest of the test, which is why the last check
    // fetches the link through the backend directly.
    const Json read = readOutside(state);
    EXPECT_EQ(read["zone"], "Pacific/Auckland");
    const Json events = read["events"];
    ASSERT_EQ(events.size(), 3U) << events.dump(2);
    struct Expected {
        const char *start;
        const char *end;
        Json zone;
        Json offsets;
    };
    // Listed by date, in the order the events must arrive. The all-day event ends on 2 May because
    // the end date of such an event is exclusive, and its null `offsets` matches the default used
    // when the reader gave none.
    const Expected expected[] = {
        { "2027-01-10T09:00:00+13:00", "2027-01-10T10:30:00+13:00", "Pacific/Auckland",
            { "13:00:00", "13:00:00" } },
        // Three hours that end after the clocks went back.
        { "2027-04-04T01:30:00+13:00", "2027-04-04T03:30:00+12:00", "Pacific/Auckland",
            { "13:00:00", "12:00:00" } },
        { "2027-05-01", "2027-05-02", nullptr, nullptr },
    };
    // `offsets` is read with a default because the all-day event lacks that member.
    for (std::size_t at = 0; at < std::size(expected); ++at) {
        SCOPED_TRACE(at);
        EXPECT_EQ(events[at]["start"], expected[at].start);
        EXPECT_EQ(events[at]["end"], expected[at].end);
        EXPECT_EQ(events[at]["zone"], expected[at].zone);
        EXPECT_EQ(events[at].value("offsets", Json()), expected[at].offsets);
    }
    EXPECT_EQ(events[1]["summary"], "Install: Tom Smith, Jr. - Kitchen; 14 cabinets, walnut");
    EXPECT_EQ(events[2]["summary"], "Delivery: " + kLongTitle);
    EXPECT_NE(events[0]["uid"], events[1]["uid"]);

    // A renewed link leaves the reader nothing to read.
    renew(ann);
    EXPECT_EQ(backend.getUrl(QString::fromStdString(state["url"]), {}).status, 404);
}

// Sam's last job starts late the evening before the clocks go back and ends after: the zone's
// definition in the feed must reach that far for a reader to place the end.
TEST_F(CalendarFeed, DefinesTheZoneUpToTheEndOfTheLastJob)
{
    // From 23:00 at UTC+13, which is 10:00 UTC, five hours lead to 15:00 UTC. The clocks went back
    // at 14:00 UTC, so the end reads 03:00 at UTC+12.
    made(u"/activities"_s,
        { { "type", "install" }, { "title", "Night fit-out at the bakery" },
            { "assigned_to", backend.userId(sam).toStdString() },
            { "scheduled_date", "2027-04-03" }, { "scheduled_time", "23:00" },
            { "duration_minutes", 300 } });
    const Json events = readOutside(renew(sam))["events"];
    // Sam's measurement and delivery in January come first, so the night job is the third event.
    ASSERT_EQ(events.size(), 3U) << events.dump(2);
    EXPECT_EQ(events[2]["end"], "2027-04-04T03:00:00+12:00");
    EXPECT_EQ(events[2]["offsets"], Json({ "13:00:00", "12:00:00" }));
}

// Ann also works for Cat's shop, Elm Joinery, which books her for a site survey: each company
// gives her a feed of its own, listing only its activities.
class FeedInTwoCompanies : public CalendarFeed {
protected:
    // Runs the base's bookings first, while Ann belongs to one company only, and notes that
    // company's id before she joins the second. The invitation has to be created before its token
    // can be looked up and accepted.
    void SetUp() override
    {
        CalendarFeed::SetUp();
        kauri = backend.companyId(ann);
        elm = backend.companyId(cat);
        ASSERT_EQ(backend
                      .json("POST", u"/companies/"_s + elm + u"/team"_s,
                          Json { { "email", "ann@example.com" }, { "role", "member" } }, cat)
                      .status,
            201);
        ASSERT_EQ(backend
                      .send("POST",
                          u"/invitations/"_s + backend.invitationToken(u"ann@example.com"_s)
                              + u"/accept"_s,
                          {}, ann)
                      .status,
            200);
        const Reply survey = backend.json("POST", u"/activities"_s,
            Json { { "type", "site_survey" }, { "title", "Survey at Rua Três" },
                { "assigned_to", backend.userId(ann).toStdString() },
                { "scheduled_date", "2027-02-02" }, { "scheduled_time", "08:00" } },
            cat);
        ASSERT_LT(survey.status, 300) << survey.bytes.toStdString();
    }

    // The feed's endpoints take no company, so the member's current one decides which feed feed()
    // and renew() act on; tests must switch before calling them. A failed ASSERT leaves only this
    // helper, not the test that called it.
    void workIn(const QString &company)
    {
        ASSERT_EQ(backend
                      .json("POST", u"/user/current-company"_s,
                          Json { { "company_id", company.toStdString() } }, ann)
                      .status,
            200);
        ASSERT_EQ(backend.companyId(ann), company);
    }

    // Initialized after the base's members, so the backend is already running.
    QString cat = backend.ownerWithCompany(u"cat@example.com"_s, u"Elm Joinery"_s);
    QString kauri, elm;
};

// Both feeds belong to the same person, so only the company can keep them apart. Each is searched
// for its own activity and for the other's.
TEST_F(FeedInTwoCompanies, GivesAFeedPerCompanyWithThatCompanysActivitiesOnly)
{
    const Json kauriFeed = renew(ann);
    workIn(elm);
    EXPECT_EQ(feed(ann)["url"], nullptr) << "Elm has not given Ann a feed yet";
    const Json elmFeed = renew(ann);
    EXPECT_NE(elmFeed["url"], kauriFeed["url"]);

    const QByteArray fromKauri = read(kauriFeed).bytes;
    const QByteArray fromElm = read(elmFeed).bytes;
    EXPECT_TRUE(fromKauri.contains("Kitchen")) << fromKauri.toStdString();
    // The searched text stops before the accented letter, so the comparison uses plain ASCII
    // bytes.
    EXPECT_FALSE(fromKauri.contains("Rua Tr")) << fromKauri.toStdString();
    EXPECT_TRUE(fromElm.contains("Rua Tr")) << fromElm.toStdString();
    EXPECT_FALSE(fromElm.contains("Kitchen")) << fromElm.toStdString();

    // Renewing or turning off one company's feed leaves the other's.
    const Json elmRenewed = renew(ann);
    EXPECT_EQ(read(kauriFeed).status, 200);
    ASSERT_EQ(backend.send("DELETE", u"/calendar-feed"_s, {}, ann).status, 200);
    EXPECT_EQ(read(elmRenewed).status, 404);
    EXPECT_EQ(read(kauriFeed).status, 200);
    workIn(kauri);
    // Back in the first company the state is unchanged in full, expiry included, although the
    // other feed was renewed and turned off meanwhile.
    EXPECT_EQ(feed(ann), kauriFeed);
}

// A link handed out before each company kept its own feeds goes on serving the company it was
// issued in, until that company's feed is renewed or turned off.
TEST_F(FeedInTwoCompanies, KeepsALinkAnOlderRunHandedOutForItsCompany)
{
    // Issues a normal link and then files its secret under the plain name `calendar-feed`, without
    // the company's id, to get the state an older run would have left.
    const Json kauriFeed = renew(ann);
    backendtest::StandInDatabase(backend.dataFolder())
        .fileSecretsAs("calendar-feed/" + kauri.toStdString(), "calendar-feed");
    EXPECT_EQ(read(kauriFeed).status, 200);
    EXPECT_EQ(feed(ann), kauriFeed);

    workIn(elm);
    // The older link names no company in its filing, yet it must not show up as Elm's feed.
    EXPECT_EQ(feed(ann)["url"], nullptr);
    // Renewing and then turning off Elm's feed are the two actions that could take the older link
    // down by mistake; it is read again afterwards.
    const Json elmFeed = renew(ann);
    ASSERT_EQ(backend.send("DELETE", u"/calendar-feed"_s, {}, ann).status, 200);
    EXPECT_EQ(read(elmFeed).status, 404);
    const Reply older = read(kauriFeed);
    ASSERT_EQ(older.status, 200);
    EXPECT_TRUE(older.bytes.contains("Kitchen")) << older.bytes.toStdString();

    workIn(kauri);
    // Renewing in the link's own company must find the older filing too, or the old link would go
    // on working beside the new one.
    const Json renewed = renew(ann);
    EXPECT_EQ(read(kauriFeed).status, 404);
    EXPECT_EQ(read(renewed).status, 200);
}

// A shop in New York, whose clocks go forward at 02:00 on 8 March 2026 and back at 02:00 on
// 1 November 2026, when 01:00 to 02:00 comes twice. Each start and end names its instant: a
// wall time in the repeated hour is its first occurrence, and one that a reader could take for
// either is written in UTC.
struct ClockChangeCase {
    const char *name;
    // Used both to book the job and to find its event again, by the date that the event's start
    // begins with.
    const char *day;
    const char *start;
    // The JSON kind makes the choice: the string `01:30` is sent as `end_time`, the number 90 as
    // `duration_minutes`.
    Json end; // the end time, else the duration in minutes
    // The exact lines expected in the feed, without their line breaks; the end must directly
    // follow the start.
    const char *startLine;
    const char *endLine;
    const char *startsAt; // the instants an outside reader finds, in UTC
    const char *endsAt;
};

// Joins the feed fixture with the table's parameter and adds nothing else, so the base's
// activities are booked here too.
class FeedAcrossClockChanges : public CalendarFeed,
                               public testing::WithParamInterface<ClockChangeCase> { };

TEST_P(FeedAcrossClockChanges, NamesTheInstantOfEachStartAndEnd)
{
    const ClockChangeCase &c = GetParam();
    // Sam's company is the one the base set to Auckland, so this replaces that zone before the job
    // is booked and the feed is read.
    ASSERT_EQ(backend
                  .json("PUT", u"/companies/"_s + backend.companyId(sam),
                      Json { { "timezone", "America/New_York" } }, ann)
                  .status,
        200);
    Json fields { { "type", "install" }, { "title", "Walnut pantry" },
        { "assigned_to", backend.userId(sam).toStdString() }, { "scheduled_date", c.day },
        { "scheduled_time", c.start } };
    fields[c.end.is_string() ? "end_time" : "duration_minutes"] = c.end;
    made(u"/activities"_s, fields);

    const Json state = renew(sam);
    QByteArray unfolded = read(state).bytes;
    unfolded.replace("\r\n ", "");
    const QByteArray lines = QByteArray(c.startLine) + "\r\n" + c.endLine + "\r\n";
    EXPECT_TRUE(unfolded.contains(lines)) << lines.toStdString() << unfolded.toStdString();

    Json found;
    const Json outside = readOutside(state);
    // Sam's feed also holds the January 2027 jobs of the base, so the event is picked by its day.
    // This works for starts written in UTC as well, because each start in the table falls on the
    // same date in UTC as in New York.
    for (const Json &event : outside["events"]) {
        if (event["start"].get<std::string>().starts_with(c.day))
            found = event;
    }
    ASSERT_TRUE(found.is_object()) << "no event on " << c.day;
    // The reader reports a local time with its offset or a UTC time, depending on how the feed
    // wrote it; bringing both to UTC lets one expected value serve either form.
    const auto utc = [](const Json &at) {
        return QDateTime::fromString(QString::fromStdString(at.get<std::string>()), Qt::ISODate)
            .toUTC()
            .toString(Qt::ISODate)
            .toStdString();
    };
    EXPECT_EQ(utc(found["start"]), c.startsAt);
    EXPECT_EQ(utc(found["end"]), c.endsAt);
}

// In the first row 00:30 at UTC-4 is 04:30 UTC, and 90 minutes later it is 06:00 UTC, the second
// 01:00 of that night, so the end is written in UTC. With 120 minutes from 01:30 the end is 07:30
// UTC, or 02:30 at UTC-5, which occurs once and keeps its zone. In March, 01:30 at UTC-5 plus an
// hour is 03:30 at UTC-4, as the hour from 02:00 is skipped. The names become test names, so they
// must be unique and purely alphanumeric.
INSTANTIATE_TEST_SUITE_P(NewYork, FeedAcrossClockChanges,
    testing::Values(ClockChangeCase { "EndsInTheRepeatedHour", "2026-11-01", "00:30", 90,
                        "DTSTART;TZID=America/New_York:20261101T003000", "DTEND:20261101T060000Z",
                        "2026-11-01T04:30:00Z", "2026-11-01T06:00:00Z" },
        ClockChangeCase { "StartsAndEndsInTheRepeatedHour", "2026-11-01", "01:30", 60,
            "DTSTART:20261101T053000Z", "DTEND:20261101T063000Z", "2026-11-01T05:30:00Z",
            "2026-11-01T06:30:00Z" },
        ClockChangeCase { "EndsAtAWallTimeInTheRepeatedHour", "2026-11-01", "00:30", "01:30",
            "DTSTART;TZID=America/New_York:20261101T003000", "DTEND:20261101T053000Z",
            "2026-11-01T04:30:00Z", "2026-11-01T05:30:00Z" },
        ClockChangeCase { "EndsAfterTheRepeatedHour", "2026-11-01", "01:30", 120,
            "DTSTART:20261101T053000Z", "DTEND;TZID=America/New_York:20261101T023000",
            "2026-11-01T05:30:00Z", "2026-11-01T07:30:00Z" },
        ClockChangeCase { "EndsAfterTheSkippedHour", "2026-03-08", "01:30", 60,
            "DTSTART;TZID=America/New_York:20260308T013000",
            "DTEND;TZID=America/New_York:20260308T033000", "2026-03-08T06:30:00Z",
            "2026-03-08T07:30:00Z" },
        ClockChangeCase { "AnOrdinarySummerDay", "2026-07-14", "09:00", "10:30",
            "DTSTART;TZID=America/New_York:20260714T090000",
            "DTEND;TZID=America/New_York:20260714T103000", "2026-07-14T13:00:00Z",
            "2026-07-14T14:30:00Z" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace calendarfeedbackendtest
