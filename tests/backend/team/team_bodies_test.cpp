/*
 * Posts JSON bodies to the team, role, access-request and location routes of a running backend and
 * checks that each is either taken or refused with the offending member named. One company, one
 * member and one custom role are made for the whole suite and kept as named values. The rows of
 * the table name those values in braces, as in {company} or {member}, and expectAnswer() of the
 * shared BodyTable base judges one row per test. Because the rows share that company, a row that
 * is taken leaves its invitation, account or override behind for the rows after it.
 */
#include "body_cases.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BodyCase;
using backendtest::Json;

namespace teambodiestest {

// Ann owns Oak, where Mia is a member and Estimator a custom role.
class TeamBodies : public backendtest::BodyTable<TeamBodies> {
protected:
    // GoogleTest calls this static hook once before the suite's first test, not before each row,
    // so what it stores has to be static too and outlives the single test object. A row must
    // therefore not count on a fresh company.
    static void SetUpTestSuite()
    {
        // Has to come first, since everything below goes through backend.
        start();
        const QString ann = backend->ownerWithCompany(u"ann@example.com"_s, u"Oak"_s);
        const QString mia = backend->memberOf(ann, u"mia@example.com"_s, u"member"_s);
        // The keys are the names a row can give as its caller: the AccessRequest row ends in "mia"
        // and so refers to the plain member's session instead of the owner's.
        callers = { { u"ann"_s, ann }, { u"mia"_s, mia } };
        // These keys match the words in braces in the paths, so
        // "/companies/{company}/team/{member}" stands for Mia's entry in Oak. A new placeholder in
        // the table needs its value stored here.
        values[u"company"_s] = backend->companyId(ann);
        values[u"member"_s] = backend->userId(mia);
        // Reads the company value stored above, so it cannot move ahead of it. The role is made by
        // Ann and gives the role-change row an existing role to aim at, which leaves the body as
        // the only reason for refusal.
        values[u"role"_s] = QString::fromStdString(
            backend
                ->json("POST", u"/companies/"_s + values[u"company"_s] + u"/roles"_s,
                    Json { { "name", "Estimator" } }, ann)
                .data()["id"]);
    }
};

// A single body serves the whole table: a row to be taken and a row to be refused differ only in
// their data.
TEST_P(TeamBodies, AreTakenOrRefusedNamingTheMember)
{
    expectAnswer();
}

// The string after the body is the member that the refusal must name, and nullptr marks a body
// that is taken. The name is a dotted path from the top of the body:
// {"work_hours":{"monday":{"enabled":"yes"}}} gives "work_hours.monday.enabled". Permission keys
// hold a dot themselves, so "permissions.crm.fly" is the key "crm.fly" inside "permissions".
// Neighbouring raw strings are joined with nothing between them, so a comma must stand inside one
// of them. Rows that are taken use addresses, role names and dates of their own, because the
// company is shared. The lambda turns the first field into the test's name, which has to be unique
// and free of spaces.
INSTANTIATE_TEST_SUITE_P(Cases, TeamBodies,
    testing::Values(
        BodyCase { "Invitation", "POST", "/companies/{company}/team",
            R"({"email":"sam@example.com","role":"sales","permissions":{"crm.view_clients":true},)"
            R"("facility_ids":[],"department_id":null,"time_clock_only":false})",
            nullptr },
        BodyCase { "MemberWithAnAccount", "POST", "/companies/{company}/team/create-with-user",
            R"({"name":"Zed","email":"zed@example.com","password":"long-enough",)"
            R"("role":"fabricator","phone":"+1 555 0100","require_clock_photo":true})",
            nullptr },
        BodyCase { "MemberChanges", "PUT", "/companies/{company}/team/{member}",
            R"({"phone":"555","require_clock_photo":null,"clock_reviewer_id":null,)"
            R"("permissions":{"crm.view_quotes":true,"crm.edit_quotes":false}})",
            nullptr },
        BodyCase { "WorkWeek", "PUT", "/companies/{company}/team/{member}",
            R"({"work_hours":{"monday":{"enabled":true,"start":"07:00","end":"16:00",)"
            R"("lunch_start":"12:00","lunch_end":"12:30"},"sunday":{"enabled":false}}})",
            nullptr },
        BodyCase { "DayOverride", "POST", "/companies/{company}/team/{member}/day-overrides",
            R"({"date":"2027-03-01","enabled":true,"start":"07:00","end":"15:30"})", nullptr },
        BodyCase { "DaysOff", "POST", "/companies/{company}/team/{member}/day-overrides/bulk",
            R"({"start_date":"2027-03-02","end_date":"2027-03-04","enabled":false})", nullptr },
        BodyCase { "CustomRole", "POST", "/companies/{company}/roles",
            R"({"name":"Site Lead","description":null,"base_role":"sales",)"
            R"("permissions_map":{"crm.view_quotes":true,"crm.edit_quotes":false},)"
            R"("metadata":{"color":"#3B82F6"}})",
            nullptr },
        BodyCase { "AccessRequest", "POST", "/access-requests", R"({"permission":"reports.view"})",
            nullptr, nullptr, "mia" },
        BodyCase { "PositionTypedAsText", "POST", "/locations/update",
            R"({"latitude":"-23.55","longitude":-46.63,"accuracy":12.5,"speed":null})", nullptr },
        BodyCase { "WorkingAsAWord", "PUT", "/companies/{company}/team/{member}",
            R"({"is_working":"yes"})", "is_working" },
        BodyCase { "PermissionOfNoKey", "PUT", "/companies/{company}/team/{member}",
            R"({"permissions":{"crm.fly":true}})", "permissions.crm.fly" },
        BodyCase { "PermissionAsAWord", "PUT", "/companies/{company}/team/{member}",
            R"({"permissions":{"crm.view_quotes":"yes"}})", "permissions.crm.view_quotes" },
        BodyCase { "PermissionsAsText", "PUT", "/companies/{company}/team/{member}",
            R"({"permissions":"all"})", "permissions" },
        BodyCase { "FacilitiesAsText", "PUT", "/companies/{company}/team/{member}",
            R"({"facility_ids":"all"})", "facility_ids" },
        BodyCase { "TimeClockOnlyAsAWord", "PUT", "/companies/{company}/team/{member}",
            R"({"time_clock_only":"yes"})", "time_clock_only" },
        BodyCase { "WorkHoursAsText", "PUT", "/companies/{company}/team/{member}",
            R"({"work_hours":"9 to 5"})", "work_hours" },
        BodyCase { "WorkingDayAsAWord", "PUT", "/companies/{company}/team/{member}",
            R"({"work_hours":{"monday":{"enabled":"yes"}}})", "work_hours.monday.enabled" },
        BodyCase { "WorkDayOfNoWeek", "PUT", "/companies/{company}/team/{member}",
            R"({"work_hours":{"someday":{"enabled":true}}})", "work_hours.someday" },
        BodyCase { "InvitationWithAPermissionOfNoKey", "POST", "/companies/{company}/team",
            R"({"email":"tom@example.com","role":"sales","permissions":{"team.fly":true}})",
            "permissions.team.fly" },
        BodyCase { "InvitationOfATimeClockOnlyAsAWord", "POST", "/companies/{company}/team",
            R"({"email":"uma@example.com","role":"sales","time_clock_only":"yes"})",
            "time_clock_only" },
        BodyCase { "AccountWithAPhoneNumber", "POST", "/companies/{company}/team/create-with-user",
            R"({"name":"Yan","email":"yan@example.com","password":"long-enough",)"
            R"("role":"sales","phone":5550100})",
            "phone" },
        BodyCase { "RoleOnARoleOfNoKind", "POST", "/companies/{company}/roles",
            R"({"name":"Lead","base_role":"overlord"})", "base_role" },
        BodyCase { "RoleOnANumber", "POST", "/companies/{company}/roles",
            R"({"name":"Lead","base_role":7})", "base_role" },
        BodyCase { "RoleWithAPermissionOfNoKey", "POST", "/companies/{company}/roles",
            R"({"name":"Lead","permissions_map":{"crm.fly":true}})", "permissions_map.crm.fly" },
        BodyCase { "RoleWithAPermissionAsAWord", "POST", "/companies/{company}/roles",
            R"({"name":"Lead","permissions_map":{"crm.view_quotes":"yes"}})",
            "permissions_map.crm.view_quotes" },
        BodyCase { "RolePermissionsAsAList", "POST", "/companies/{company}/roles",
            R"({"name":"Lead","permissions_map":[true]})", "permissions_map" },
        BodyCase { "RoleChangedToAPermissionAsANumber", "PUT", "/companies/{company}/roles/{role}",
            R"({"permissions_map":{"crm.view_quotes":1}})", "permissions_map.crm.view_quotes" },
        BodyCase { "DayOverrideEnabledAsAWord", "POST",
            "/companies/{company}/team/{member}/day-overrides",
            R"({"date":"2027-03-05","enabled":"yes"})", "enabled" },
        BodyCase { "DayOverrideStartAsAnObject", "POST",
            "/companies/{company}/team/{member}/day-overrides",
            R"({"date":"2027-03-05","start":{"hour":7}})", "start" },
        BodyCase { "AccuracyAsAWord", "POST", "/locations/update",
            R"({"latitude":10,"longitude":10,"accuracy":"close"})", "accuracy" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace teambodiestest
