/*
 * Drives the calendar settings, holidays, activity colours and business hours of a company through
 * requests to a backend process, and checks the status and data that come back. One fixture builds
 * two companies, saves as an owner and reads the result back for the company, for a facility or as
 * another user. The other sets up one company for a table of single requests, each either taken or
 * refused with the offending member named. The facility tests rest on one rule: a facility's view
 * is the company's values with the facility's own laid over them.
 */
#include "backend_process.h"
#include "body_cases.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::BodyCase;
using backendtest::Json;
using backendtest::Reply;

namespace calendarsettingstest {

// Ann owns Oak, with its facilities Downtown and Airport, and Dan is one of its members; Cat owns
// Elm.
class CalendarSettings : public testing::Test {
protected:
    // The order matters: Dan joins through Ann's token, the paths need the id of Ann's company,
    // and each facility is made with the token of the company it is to belong to.
    void SetUp() override
    {
        ann = backend.ownerWithCompany(u"ann@example.com"_s, u"Oak"_s);
        cat = backend.ownerWithCompany(u"cat@example.com"_s, u"Elm"_s);
        dan = backend.memberOf(ann, u"dan@example.com"_s, u"member"_s);
        company = u"/companies/"_s + backend.companyId(ann);
        calendar = company + u"/settings/calendar"_s;
        downtown = facility(u"Downtown"_s, ann);
        airport = facility(u"Airport"_s, ann);
    }

    QString facility(const QString &name, const QString &token)
    {
        return backendtest::idIn(
            backend.json("POST", u"/facilities"_s, Json { { "name", name.toStdString() } }, token));
    }

    // Reads as Ann: with no id the company's own settings, with an id the facility's view of them.
    // The status check does not stop the test, so after a failed read the caller goes on with
    // whatever data the reply holds.
    Json read(const QString &facilityId = {})
    {
        const Reply reply = backend.get(
            facilityId.isEmpty() ? calendar : calendar + u"?facility_id="_s + facilityId, ann);
        EXPECT_EQ(reply.status, 200) << reply.bytes.toStdString();
        return reply.data();
    }

    // The body is taken by value because the facility id is written into it, which leaves the
    // caller's record as it was. A save names its facility in the body, while a read names it in
    // the query.
    Reply save(Json body, const QString &facilityId = {})
    {
        if (!facilityId.isEmpty())
            body["facility_id"] = facilityId.toStdString();
        return backend.json("PUT", calendar, body, ann);
    }

    // GoogleTest builds a new fixture object for each test, so each test has its own
    // BackendProcess and creates its users, companies and facilities anew.
    BackendProcess backend;
    QString ann, cat, dan, company, calendar, downtown, airport;
};

// A working week of five days from 08:00 to 17:00 without breaks, where only Monday's end varies.
// That one value marks whose hours a later read returns: in the next test 15:00 is Downtown's and
// 18:00 is the company's. Saturday and Sunday are left out.
Json week(const char *mondayEnd)
{
    Json days = Json::object();
    for (const char *day : { "monday", "tuesday", "wednesday", "thursday", "friday" })
        days[day] = Json { { "start", "08:00" }, { "end", "17:00" }, { "enabled", true },
            { "break_start", nullptr }, { "break_end", nullptr } };
    days["monday"]["end"] = mondayEnd;
    return days;
}

// A facility keeps only what it set; the rest is the company's as it is now, and what the client
// sends back unchanged of the company's keeps following the company.
TEST_F(CalendarSettings, AFacilityHoldsOnlyItsOwnValuesOverTheCompanys)
{
    ASSERT_EQ(
        save(Json { { "time_slot_duration", 30 }, { "buffer_time_minutes", 15 } }).status, 200);
    Json whole = read(downtown);
    // Only the hours differ from what was read. The slot of 30 minutes goes back unchanged, and so
    // it must not become the facility's own value.
    whole["work_hours"] = week("15:00");
    const Reply saved = save(whole, downtown);
    ASSERT_EQ(saved.status, 200) << saved.bytes.toStdString();
    EXPECT_EQ(saved.data()["work_hours"]["monday"]["end"], "15:00");
    EXPECT_FALSE(saved.data().contains("facility_id"));

    ASSERT_EQ(
        save(Json { { "time_slot_duration", 60 }, { "work_hours", week("18:00") } }).status, 200);
    const Json facility = read(downtown);
    // Downtown sent 30 itself, but that equalled the company's value at the time, so it now
    // follows the company to 60. The buffer was left out of the company's second save and stays
    // 15. Monday's 15:00 is Downtown's own and survives the company's 18:00.
    EXPECT_EQ(facility["time_slot_duration"], 60);
    EXPECT_EQ(facility["buffer_time_minutes"], 15);
    EXPECT_EQ(facility["work_hours"]["monday"]["end"], "15:00");
    EXPECT_EQ(read(airport)["work_hours"]["monday"]["end"], "18:00");
    EXPECT_EQ(read()["work_hours"]["monday"]["end"], "18:00");

    // Given the company's value again, the facility follows the company from then on.
    ASSERT_EQ(save(Json { { "work_hours", week("18:00") } }, downtown).status, 200);
    // The company moves on to 16:00 after Downtown saved the company's 18:00. A facility that had
    // kept 18:00 as its own would still show it, so reading 16:00 proves that the override is
    // gone.
    ASSERT_EQ(save(Json { { "work_hours", week("16:00") } }).status, 200);
    EXPECT_EQ(read(downtown)["work_hours"]["monday"]["end"], "16:00");
}

TEST_F(CalendarSettings, AFacilitysHolidaysAreItsOwnOnceItChangesThem)
{
    const QString holidays = calendar + u"/holidays"_s;
    ASSERT_EQ(
        backend
            .json("POST", holidays, Json { { "date", "2027-12-25" }, { "name", "Christmas" } }, ann)
            .status,
        201);
    const Reply added = backend.json("POST", holidays,
        Json { { "date", "2027-11-25" }, { "name", "Thanksgiving" },
            { "custom_message", "Closed for Thanksgiving" }, { "message_color", "#c62828" },
            { "message_text_color", "#ffffff" }, { "active_until", "2027-11-28" },
            { "facility_id", downtown.toStdString() } },
        ann);
    ASSERT_EQ(added.status, 201) << added.bytes.toStdString();
    EXPECT_FALSE(added.data().contains("facility_id"));
    // Downtown's list starts with the company's Christmas and has its own Thanksgiving behind it,
    // so index 1 is Thanksgiving although November 25 comes before December 25.
    const Json own = read(downtown)["holidays"];
    ASSERT_EQ(own.size(), 2u);
    EXPECT_EQ(own[1]["custom_message"], "Closed for Thanksgiving");
    EXPECT_EQ(read()["holidays"].size(), 1u);
    EXPECT_EQ(read(airport)["holidays"].size(), 1u);

    // Christmas came from the company, yet Downtown can drop it for itself: its list goes from two
    // to one, and the company keeps the one it has. This delete has no body, so the facility is
    // named in the query.
    EXPECT_EQ(
        backend.send("DELETE", holidays + u"/2027-12-25?facility_id="_s + downtown, {}, ann).status,
        200);
    EXPECT_EQ(read(downtown)["holidays"].size(), 1u);
    EXPECT_EQ(read()["holidays"].size(), 1u);
}

// A facility keeps what it changed day by day and holiday by holiday: a later change the company
// makes to another weekday, or a holiday it adds, reaches the facility too.
TEST_F(CalendarSettings, AFacilityKeepsItsOwnDaysAndHolidaysAndTheCompanysOthersReachIt)
{
    const QString holidays = calendar + u"/holidays"_s;
    for (const auto &[date, name] :
        { std::pair { "2027-12-25", "Christmas" }, std::pair { "2027-07-04", "Independence Day" } })
        ASSERT_EQ(
            backend.json("POST", holidays, Json { { "date", date }, { "name", name } }, ann).status,
            201);
    // The page sends the whole week and every holiday it shows; the facility opens on Saturday
    // and works through the Fourth of July.
    Json whole = read(downtown);
    whole["work_hours"]["saturday"] = Json { { "start", "09:00" }, { "end", "13:00" },
        { "enabled", true }, { "break_start", nullptr }, { "break_end", nullptr } };
    // Christmas was posted first, so keeping only element 0 drops Independence Day from Downtown's
    // list. The assertion that follows makes sure the one kept really is Christmas, since the
    // names compared at the end depend on it.
    whole["holidays"] = Json::array({ whole["holidays"][0] });
    ASSERT_EQ(whole["holidays"][0]["name"], "Christmas");
    ASSERT_EQ(save(whole, downtown).status, 200);

    // This local, and the one named facility further down, hide the fixture's members of the same
    // names, so from each declaration on the path string and the helper cannot be reached by those
    // names.
    Json company = read();
    // Downtown saved a whole week, Friday included, but its Friday was the same as the company's,
    // so the new end of 15:00 must reach it. Its Saturday differed and must stay.
    company["work_hours"]["friday"]["end"] = "15:00";
    ASSERT_EQ(save(company).status, 200);
    ASSERT_EQ(backend
                  .json("POST", holidays,
                      Json { { "date", "2027-11-25" }, { "name", "Thanksgiving" } }, ann)
                  .status,
        201);

    const Json facility = read(downtown);
    EXPECT_EQ(facility["work_hours"]["friday"]["end"], "15:00");
    EXPECT_EQ(facility["work_hours"]["saturday"]["enabled"], true);
    EXPECT_EQ(facility["work_hours"]["saturday"]["end"], "13:00");
    std::vector<std::string> names;
    for (const Json &holiday : facility["holidays"])
        names.push_back(holiday["name"]);
    // Christmas was kept, Thanksgiving arrives from the company after Downtown's save, and
    // Independence Day stays away because Downtown removed it. The order of the names is checked
    // too.
    EXPECT_EQ(names, (std::vector<std::string> { "Christmas", "Thanksgiving" }));
    EXPECT_EQ(read(airport)["work_hours"]["saturday"]["enabled"], false);
    EXPECT_EQ(read(airport)["holidays"].size(), 3u);
}

// Every member reads the calendar; only who may edit the company writes it, and another
// company's, or a facility that is not the company's, is not there.
TEST_F(CalendarSettings, OnlyTheCompanysEditorsWriteItAndNoOneElseSeesIt)
{
    const QString elsewhere = facility(u"Far"_s, cat);
    const QString holidays = calendar + u"/holidays"_s;
    const Json holiday { { "date", "2027-07-04" }, { "name", "Independence Day" } };
    EXPECT_EQ(backend.get(calendar, dan).status, 200);
    // The expected status tells the cases apart. A member of Oak who may not edit gets 403, and
    // someone from another company gets 404, as if the calendar did not exist. A facility that is
    // not Oak's gives 404 when it stands in the query but 422 when it stands in the body.
    for (const auto &[name, method, path, body, token, status] :
        std::vector<std::tuple<const char *, const char *, QString, Json, QString, int>> {
            { "a member saves", "PUT", calendar, Json { { "time_slot_duration", 15 } }, dan, 403 },
            { "a member adds a holiday", "POST", holidays, holiday, dan, 403 },
            { "a member removes a holiday", "DELETE", holidays + u"/2027-07-04"_s, Json(), dan,
                403 },
            { "another company reads", "GET", calendar, Json(), cat, 404 },
            { "another company saves", "PUT", calendar, Json { { "time_slot_duration", 15 } }, cat,
                404 },
            { "another company adds a holiday", "POST", holidays, holiday, cat, 404 },
            { "a read of another company's facility", "GET",
                calendar + u"?facility_id="_s + elsewhere, Json(), ann, 404 },
            { "a holiday removed from another company's facility", "DELETE",
                holidays + u"/2027-07-04?facility_id="_s + elsewhere, Json(), ann, 404 },
            { "a save for another company's facility", "PUT", calendar,
                Json { { "time_slot_duration", 15 }, { "facility_id", elsewhere.toStdString() } },
                ann, 422 },
            { "a holiday for a facility of no one", "POST", holidays,
                Json { { "date", "2027-07-04" }, { "name", "Independence Day" },
                    { "facility_id", "999999" } },
                ann, 422 },
        }) {
        // A default Json is null and marks a request without a body, which goes through send
        // instead of json.
        const Reply reply = body.is_null() ? backend.send(method, path, {}, token)
                                           : backend.json(method, path, body, token);
        EXPECT_EQ(reply.status, status) << name << ": " << reply.bytes.toStdString();
    }
    // No refused request may have left a trace: the saves asked for 15 minutes and the calendar
    // still gives 30, and there are no holidays.
    EXPECT_EQ(read()["time_slot_duration"], 30);
    EXPECT_EQ(read()["holidays"], Json::array());
    // Cat can read the same facility under her own company, so the id is valid and the 404 given
    // to Ann comes from whose facility it is.
    EXPECT_EQ(backend
                  .get(u"/companies/"_s + backend.companyId(cat)
                          + u"/settings/calendar?facility_id="_s + elsewhere,
                      cat)
                  .status,
        200);
}

TEST_F(CalendarSettings, TheActivityColoursAreTheCompanysAndOnlyItsEditorsChangeThem)
{
    const QString colours = company + u"/settings/activity-colors"_s;
    EXPECT_EQ(backend.get(colours, dan).data(), (Json { { "colors", Json::object() } }));
    const Json chosen { { "colors", { { "install", "#1E88E5" }, { "template", "#43A047" } } } };
    const Reply saved = backend.json("PUT", colours, chosen, ann);
    ASSERT_EQ(saved.status, 200) << saved.bytes.toStdString();
    EXPECT_EQ(saved.data(), chosen);
    EXPECT_EQ(backend.get(colours, dan).data(), chosen);
    EXPECT_EQ(backend.json("PUT", colours, Json { { "colors", Json::object() } }, dan).status, 403);
    EXPECT_EQ(backend.get(colours, cat).status, 404);
    EXPECT_EQ(backend.json("PUT", colours, Json { { "colors", Json::object() } }, cat).status, 404);
    // The refused writes carried an empty set, so reading the chosen colours again shows that
    // neither of them cleared anything.
    EXPECT_EQ(backend.get(colours, ann).data(), chosen);
}

TEST_F(CalendarSettings, TheCompanysBusinessHoursAreChangedOnlyByItsEditors)
{
    const Json hours { { "monday",
                           { { "enabled", true }, { "start", "08:00" }, { "end", "18:00" },
                               { "lunch_start", "12:00" }, { "lunch_end", "13:00" } } },
        { "sunday", { { "enabled", false } } } };
    const Reply saved = backend.json("PUT", company, Json { { "business_hours", hours } }, ann);
    ASSERT_EQ(saved.status, 200) << saved.bytes.toStdString();
    EXPECT_EQ(saved.data()["business_hours"], hours);
    // Both refused bodies set the hours to null, so a write that slipped through would show in
    // Dan's read at the end.
    EXPECT_EQ(
        backend.json("PUT", company, Json { { "business_hours", nullptr } }, dan).status, 403);
    EXPECT_EQ(
        backend.json("PUT", company, Json { { "business_hours", nullptr } }, cat).status, 404);
    EXPECT_EQ(backend.get(company, dan).data()["business_hours"], hours);
}

// Ann owns Oak, with its facility Downtown; Cat owns Elm.
class CalendarSettingsBodies : public backendtest::BodyTable<CalendarSettingsBodies> {
protected:
    // GoogleTest calls this once for the suite, so the cases share one backend, one company and
    // one facility. The keys in values match the placeholders {company} and {facility} in the
    // paths and bodies of the table.
    static void SetUpTestSuite()
    {
        start();
        const QString ann = backend->ownerWithCompany(u"ann@example.com"_s, u"Oak"_s);
        callers = { { u"ann"_s, ann } };
        values[u"company"_s] = backend->companyId(ann);
        values[u"facility"_s] = backendtest::idIn(
            backend->json("POST", u"/facilities"_s, Json { { "name", "Downtown" } }, ann));
    }

    // A facility's view holds the company's values as well as its own, so this one path can show a
    // write made to either. The cases on activity colours and business hours end with a path of
    // their own.
    QString witness() const override
    {
        return u"/companies/{company}/settings/calendar?facility_id={facility}"_s;
    }
};

// Runs once for each row of the table below. The checking is left to the shared expectAnswer, so a
// new rule needs only a new row.
TEST_P(CalendarSettingsBodies, AreTakenOrRefusedNamingTheMember)
{
    expectAnswer();
}

// A row gives a name, method, path and body, then the member a refusal must name, or nullptr when
// the body is to be taken. Members are dotted paths with list positions counted from 0: February
// 30 as the first holiday gives holidays.0.date. A break must lie inside its day, so one from
// 12:00 to 13:00 on a day ending at 12:00 is refused at break_start. A day that is off skips such
// comparisons: Sunday from 17:00 to 08:00 is taken.
INSTANTIATE_TEST_SUITE_P(Cases, CalendarSettingsBodies,
    testing::Values(
        BodyCase { "AWholeRecordOfAFacility", "PUT", "/companies/{company}/settings/calendar",
            R"({"facility_id":"{facility}","time_slot_duration":30,"buffer_time_minutes":0,)"
            R"("default_durations":{"template":120,"install":240},"daily_install_capacity":null,)"
            R"("max_overlap_columns":null,"activity_detail_layout":"rows","default_view":"day",)"
            R"("work_hours":{"monday":{"start":"08:00","end":"17:00","enabled":true,)"
            R"("break_start":"12:00","break_end":"13:00"},"sunday":{"start":"08:00",)"
            R"("end":"17:00","enabled":false,"break_start":null,"break_end":null}},)"
            R"("holidays":[{"date":"2027-12-25","name":"Christmas","custom_message":"Merry!",)"
            R"("message_color":"#c62828","message_text_color":"#ffffff",)"
            R"("active_until":"2027-12-28"}]})",
            nullptr },
        BodyCase { "AKeyOfNoSetting", "PUT", "/companies/{company}/settings/calendar",
            R"({"slot":30})", "slot" },
        BodyCase { "ASlotOfNoMinutes", "PUT", "/companies/{company}/settings/calendar",
            R"({"time_slot_duration":0})", "time_slot_duration" },
        BodyCase { "ADurationOfNoMinutes", "PUT", "/companies/{company}/settings/calendar",
            R"({"default_durations":{"install":0}})", "default_durations.install" },
        BodyCase { "ADurationInWords", "PUT", "/companies/{company}/settings/calendar",
            R"({"default_durations":{"install":"4h"}})", "default_durations.install" },
        BodyCase { "ANegativeCapacity", "PUT", "/companies/{company}/settings/calendar",
            R"({"daily_install_capacity":-1})", "daily_install_capacity" },
        BodyCase { "ANegativeBuffer", "PUT", "/companies/{company}/settings/calendar",
            R"({"buffer_time_minutes":-15})", "buffer_time_minutes" },
        BodyCase { "AViewOfNoName", "PUT", "/companies/{company}/settings/calendar",
            R"({"default_view":"year"})", "default_view" },
        BodyCase { "ADayOfNoName", "PUT", "/companies/{company}/settings/calendar",
            R"({"work_hours":{"funday":{"start":"08:00","end":"17:00","enabled":true}}})",
            "work_hours.funday" },
        BodyCase { "ATimeOfOneDigit", "PUT", "/companies/{company}/settings/calendar",
            R"({"work_hours":{"monday":{"start":"8:00","end":"17:00","enabled":true}}})",
            "work_hours.monday.start" },
        BodyCase { "ATimePastMidnight", "PUT", "/companies/{company}/settings/calendar",
            R"({"work_hours":{"monday":{"start":"08:00","end":"24:30","enabled":true}}})",
            "work_hours.monday.end" },
        BodyCase { "ADayEndingBeforeItStarts", "PUT", "/companies/{company}/settings/calendar",
            R"({"work_hours":{"monday":{"start":"17:00","end":"08:00","enabled":true}}})",
            "work_hours.monday.end" },
        BodyCase { "ADayOffWithTheTimesItWasLeftWith", "PUT",
            "/companies/{company}/settings/calendar",
            R"({"work_hours":{"sunday":{"start":"17:00","end":"08:00","enabled":false,)"
            R"("break_start":"18:00","break_end":null}}})",
            nullptr },
        BodyCase { "ABreakOutsideTheDay", "PUT", "/companies/{company}/settings/calendar",
            R"({"work_hours":{"monday":{"start":"08:00","end":"12:00","enabled":true,)"
            R"("break_start":"12:00","break_end":"13:00"}}})",
            "work_hours.monday.break_start" },
        BodyCase { "ABreakWithNoEnd", "PUT", "/companies/{company}/settings/calendar",
            R"({"work_hours":{"monday":{"start":"08:00","end":"17:00","enabled":true,)"
            R"("break_start":"12:00","break_end":null}}})",
            "work_hours.monday.break_start" },
        BodyCase { "AHolidayOnNoDay", "PUT", "/companies/{company}/settings/calendar",
            R"({"holidays":[{"date":"2027-02-30","name":"Nothing"}]})", "holidays.0.date" },
        BodyCase { "AHolidayOfAnotherKey", "PUT", "/companies/{company}/settings/calendar",
            R"({"holidays":[{"date":"2027-12-25","name":"Christmas","icon":"tree"}]})",
            "holidays.0.icon" },
        BodyCase { "AHolidayAdded", "POST", "/companies/{company}/settings/calendar/holidays",
            R"({"date":"2027-12-31","name":"New Year's Eve","facility_id":"{facility}",)"
            R"("custom_message":null,"message_color":null,"message_text_color":null,)"
            R"("active_until":null})",
            nullptr },
        BodyCase { "AHolidayDatedAsAMoment", "POST",
            "/companies/{company}/settings/calendar/holidays",
            R"({"date":"2027-12-25T00:00:00Z","name":"Christmas"})", "date" },
        BodyCase { "AMessageColourByName", "POST",
            "/companies/{company}/settings/calendar/holidays",
            R"({"date":"2027-12-25","name":"Christmas","message_color":"red"})", "message_color" },
        BodyCase { "AMessageTextColourOfEightDigits", "POST",
            "/companies/{company}/settings/calendar/holidays",
            R"({"date":"2027-12-25","name":"Christmas","message_text_color":"#ffffffff"})",
            "message_text_color" },
        BodyCase { "AMessageShownUntilNoDay", "POST",
            "/companies/{company}/settings/calendar/holidays",
            R"({"date":"2027-12-25","name":"Christmas","active_until":"soon"})", "active_until" },
        BodyCase { "TheBuiltInColours", "PUT", "/companies/{company}/settings/activity-colors",
            R"({"colors":{"install":"#1E88E5","estimate":"#fb8c00"}})", nullptr,
            "/companies/{company}/settings/activity-colors" },
        BodyCase { "AColourOfACompanysType", "PUT", "/companies/{company}/settings/activity-colors",
            R"({"colors":{"site_check":"#1E88E5"}})", "colors.site_check",
            "/companies/{company}/settings/activity-colors" },
        BodyCase { "AColourOfThreeDigits", "PUT", "/companies/{company}/settings/activity-colors",
            R"({"colors":{"install":"#18E"}})", "colors.install",
            "/companies/{company}/settings/activity-colors" },
        BodyCase { "TheBusinessHours", "PUT", "/companies/{company}",
            R"({"business_hours":{"monday":{"enabled":true,"start":"08:00","end":"18:00",)"
            R"("lunch_start":"12:00","lunch_end":"13:00"},"saturday":{"enabled":false}}})",
            nullptr, "/companies/{company}" },
        BodyCase { "BusinessHoursOfNoDay", "PUT", "/companies/{company}",
            R"({"business_hours":{"holiday":{"enabled":false}}})", "business_hours.holiday",
            "/companies/{company}" },
        BodyCase { "BusinessHoursOfADayNotSaidOnOrOff", "PUT", "/companies/{company}",
            R"({"business_hours":{"monday":{"start":"08:00","end":"18:00"}}})",
            "business_hours.monday.enabled", "/companies/{company}" },
        BodyCase { "BusinessHoursInWords", "PUT", "/companies/{company}",
            R"({"business_hours":{"monday":{"enabled":true,"start":"eight","end":"18:00"}}})",
            "business_hours.monday.start", "/companies/{company}" },
        BodyCase { "BusinessHoursEndingAtTheStart", "PUT", "/companies/{company}",
            R"({"business_hours":{"monday":{"enabled":true,"start":"08:00","end":"08:00"}}})",
            "business_hours.monday.end", "/companies/{company}" },
        BodyCase { "ALunchAfterTheDay", "PUT", "/companies/{company}",
            R"({"business_hours":{"monday":{"enabled":true,"start":"08:00","end":"12:00",)"
            R"("lunch_start":"12:30","lunch_end":"13:00"}}})",
            "business_hours.monday.lunch_start", "/companies/{company}" }),
    backendtest::bodyCaseName);

} // namespace calendarsettingstest
