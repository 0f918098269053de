/*
 * Checks the reading of calendar lines at two depths. The parameterized table and the limits test
 * call backend::readCalendarLines directly and compare the events it returns, with no server
 * involved. The live fixture goes through a BackendProcess over its HTTP paths: a generated PDF is
 * posted to the parse path, and the events that come back are posted to the commit path. The
 * second step relies on the first, since commit is given the parsed events unchanged.
 */
#include "backend_process.h"

#include "backend/calendar/calendar_lines.h"
#include "support/text_pdf.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::Json;
using backendtest::Reply;

namespace calendarimporttest {

// One row of the table. The name becomes the test's suffix, so it has to be unique and made of
// letters, digits or underscores.
struct LineCase {
    const char *name;
    QString line;
    // The event's members as JSON text; empty when the line is no appointment.
    const char *expected;
};

class CalendarLines : public testing::TestWithParam<LineCase> { };

TEST_P(CalendarLines, ReadOneAppointmentPerLine)
{
    const std::vector<backend::Json> events = backend::readCalendarLines(GetParam().line);
    // Made a std::string first, because comparing two const char pointers would compare addresses
    // and not text.
    if (std::string(GetParam().expected).empty()) {
        // The streamed message is evaluated only when the expectation fails, so front() is never
        // called on an empty vector here.
        EXPECT_TRUE(events.empty()) << events.front().dump();
        return;
    }
    // Has to be an ASSERT: going on with no events would call front() on an empty vector.
    ASSERT_EQ(events.size(), 1u);
    // Compares serialized text, so the order of the members counts as well as their values, and a
    // new member in the event changes every non-empty row.
    EXPECT_EQ(events.front().dump(), GetParam().expected);
}

// In "Complete", 9:00-11:30 is padded to "09:00" and gives 150 minutes, and the address is split
// into street, city, state and zip. An unknown type word falls back to "appointment" and stays in
// type_raw. An end before its start, 14:00-13:00, costs the line its end and duration but not the
// event, whereas an impossible date or hour costs the whole line.
INSTANTIATE_TEST_SUITE_P(Cases, CalendarLines,
    testing::Values(
        LineCase { "Complete",
            u"2026-03-05 9:00-11:30 | Install | Ana Souza | 12 Oak St, Springfield, IL 62701 | "
            "Bruno Lima"_s,
            R"({"type":"install","type_raw":"Install","date":"2026-03-05","start_time":"09:00",)"
            R"("end_time":"11:30","duration_minutes":150,"client_name":"Ana Souza",)"
            R"("address":"12 Oak St","city":"Springfield","state":"IL","zip":"62701",)"
            R"("assignee_name":"Bruno Lima"})" },
        LineCase { "UnknownTypeWordAndNoTimes", u"2026-03-06 | Meeting | Casa Azul"_s,
            R"({"type":"appointment","type_raw":"Meeting","date":"2026-03-06","start_time":null,)"
            R"("end_time":null,"duration_minutes":null,"client_name":"Casa Azul","address":null,)"
            R"("city":null,"state":null,"zip":null,"assignee_name":null})" },
        LineCase { "EndBeforeStartIsDropped", u"2026-03-06 14:00-13:00 | repair"_s,
            R"({"type":"repair","type_raw":"repair","date":"2026-03-06","start_time":"14:00",)"
            R"("end_time":null,"duration_minutes":null,"client_name":null,"address":null,)"
            R"("city":null,"state":null,"zip":null,"assignee_name":null})" },
        LineCase { "AHeading", u"March 2026 | Week 10"_s, "" },
        LineCase { "ADayThatDoesNotExist", u"2026-02-30 | install | Ana"_s, "" },
        LineCase { "AnHourThatDoesNotExist", u"2026-03-05 25:00 | install | Ana"_s, "" },
        LineCase { "NoTypeWord", u"2026-03-05 | | Ana"_s, "" },
        LineCase { "ATypeOfSeveralWords", u"2026-03-05 | drop table | Ana"_s, "" },
        LineCase { "ControlCharactersAndQuotes",
            u"2026-03-05 | install | Robert'); DROP TABLE clients;--\u0007"_s,
            R"({"type":"install","type_raw":"install","date":"2026-03-05","start_time":null,)"
            R"("end_time":null,"duration_minutes":null,)"
            R"("client_name":"Robert'); DROP TABLE clients;--","address":null,"city":null,)"
            R"("state":null,"zip":null,"assignee_name":null})" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CalendarLinesLimits, LongFieldsAreCutAndAPageHoldsAtMostFiveHundred)
{
    // Both limits are exceeded at once: 600 lines against 500 events, and 5000 characters against
    // 200.
    const QString longName(5000, u'x');
    QStringList lines;
    for (int i = 0; i < 600; ++i)
        lines.append(u"2026-03-05 | install | "_s + longName);
    const std::vector<backend::Json> events = backend::readCalendarLines(lines.join(u'\n'));
    ASSERT_EQ(events.size(), 500u);
    // size() counts bytes of UTF-8; with a plain x that equals the number of characters.
    EXPECT_EQ(events.front()["client_name"].get<std::string>().size(), 200u);
}

// Ann owns "Oak", with the client Ana Souza.
class CalendarImportLive : public testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so each has its own BackendProcess. The owner
    // comes first because the client is posted with her token.
    void SetUp() override
    {
        ann = backend.ownerWithCompany(u"ann@example.com"_s, u"Oak"_s);
        clientId = backend.json("POST", u"/clients"_s, Json { { "name", "Ana Souza" } }, ann)
                       .data()["id"]
                       .get<std::string>();
    }

    // The part is declared application/pdf whatever the bytes are, so a picture sent through here
    // is not given away by its content type.
    Reply parse(const QByteArray &bytes, const QString &name)
    {
        return backend.form(u"/imports/calendar/parse"_s, {},
            { { u"file"_s, name, "application/pdf", bytes } }, ann);
    }

    // Takes the token as a parameter so that a test can commit as someone other than Ann.
    Reply commit(const Json &events, const QString &token)
    {
        return backend.json(
            "POST", u"/imports/calendar/commit"_s, Json { { "events", events } }, token);
    }

    BackendProcess backend;
    QString ann;
    std::string clientId;
};

TEST_F(CalendarImportLive, APdfIsReadMatchedImportedAndSkippedTheSecondTime)
{
    // The first line is a heading without a date, so three lines give two events.
    const QByteArray pdf = testsupport::textPdf({ u"Week of March 2"_s,
        u"2026-03-05 09:00-11:00 | install | Ana Souza | 12 Oak St, Springfield, IL 62701"_s,
        u"2026-03-06 | measurement | Nobody Known | 4 Elm St"_s });
    const Reply read = parse(pdf, u"march.pdf"_s);
    ASSERT_EQ(read.status, 200) << read.bytes.toStdString();
    const Json events = read.data()["events"];
    ASSERT_EQ(events.size(), 2u);
    // The client is matched by name within Ann's company; an unmatched name leaves client_id null
    // and does not stop the import below.
    EXPECT_EQ(events[0]["client_id"], clientId);
    EXPECT_TRUE(events[1]["client_id"].is_null());

    const Reply first = commit(events, ann);
    ASSERT_EQ(first.status, 200) << first.bytes.toStdString();
    EXPECT_EQ(first.data()["created_count"], 2);
    EXPECT_EQ(first.data()["skipped_count"], 0);
    // Sending the same events again creates nothing, and this holds for the event without a client
    // too.
    const Reply again = commit(events, ann);
    EXPECT_EQ(again.data()["created_count"], 0);
    EXPECT_EQ(again.data()["skipped_count"], 2);
}

TEST_F(CalendarImportLive, PicturesAndOtherCompaniesRecordsAreRefused)
{
    // Eight bytes of a PNG signature, with the length given explicitly.
    const Reply picture = parse(QByteArray("\x89PNG\r\n\x1a\n", 8), u"shot.png"_s);
    EXPECT_EQ(picture.status, 422);
    EXPECT_NE(picture.bytes.indexOf("the local backend reads PDF text only"), -1);

    const QString bob = backend.ownerWithCompany(u"bob@example.com"_s, u"Elm"_s);
    // Ana Souza's id is real but belongs to Oak, so Bob of Elm may not use it.
    const Json foreignClient = Json::array(
        { Json { { "date", "2026-03-05" }, { "type", "install" }, { "client_id", clientId } } });
    EXPECT_EQ(commit(foreignClient, bob).status, 422);
    // userId gives text while assigned_to is sent as a number, hence the conversion.
    const Json foreignPerson = Json::array({ Json { { "date", "2026-03-05" }, { "type", "install" },
        { "assigned_to", std::stoll(backend.userId(bob).toStdString()) } } });
    EXPECT_EQ(commit(foreignPerson, ann).status, 422);
    // Nothing was created in Oak by the refused commit.
    EXPECT_EQ(backend.get(u"/activities?per_page=100"_s, ann).data().size(), 0u);

    // The event list is empty, so the 403 comes from the caller's role and not from anything in
    // the events.
    const QString viewer = backend.memberOf(ann, u"vic@example.com"_s, u"member"_s);
    EXPECT_EQ(commit(Json::array(), viewer).status, 403);
}

} // namespace calendarimporttest
