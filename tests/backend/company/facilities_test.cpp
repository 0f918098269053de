/*
 * Checks the rules for a company's facilities by sending requests to the backend of a shared sales
 * shop. The fixture's helpers create facilities and projects and read them back as Ann, and the
 * tests change the records and compare status codes and stored values. They cover the single main
 * facility, the active filter, unique codes, what a deletion leaves behind and the counts of the
 * report. A parameterised test at the end repeats the check of rights for each kind of write.
 */
#include "sales_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::Json;
using backendtest::Reply;
using salestest::idOf;

namespace facilitiestest {

// Ann's shop "Oak" with its facilities; Sam sells there, Bob owns another company.
class Facilities : public testing::Test {
protected:
    salestest::SalesShop shop;

    // The token comes first so that a call reads as who does what. Without a body an empty JSON
    // object is sent, for a GET as well.
    Reply as(const QString &token, const QByteArray &method, const QString &path,
        const Json &body = Json::object())
    {
        return shop.backend.json(method, path, body, token);
    }
    // An empty token means Ann. The status is checked with EXPECT because the ASSERT macros return
    // without a value, which a function returning a string does not allow; a failed creation is
    // reported and the test goes on.
    QString facility(Json fields, const QString &token = {})
    {
        const Reply made = as(token.isEmpty() ? shop.ann : token, "POST", u"/facilities"_s, fields);
        EXPECT_EQ(made.status, 201) << made.bytes.toStdString();
        return idOf(made);
    }
    Json stored(const QString &id) { return as(shop.ann, "GET", u"/facilities/"_s + id).data(); }
    // Keeps the order of the reply, so comparing with a vector checks the sorting as well as the
    // filter.
    std::vector<std::string> names(const QString &query)
    {
        std::vector<std::string> found;
        for (const Json &each : as(shop.ann, "GET", u"/facilities"_s + query).data())
            found.push_back(each.value("name", ""));
        return found;
    }
    QString projectIn(const QString &facilityId, const char *status)
    {
        return idOf(as(shop.ann, "POST", u"/projects"_s,
            Json { { "title", "Kitchen" }, { "status", status },
                { "facility_id", facilityId.toStdString() } }));
    }
    QString teamPath(const QString &rest = {})
    {
        return u"/companies/"_s + shop.companyOf(shop.ann) + u"/team"_s + rest;
    }
};

TEST_F(Facilities, KeepOneMainFacilityThatIsAlwaysActive)
{
    const QString north = facility({ { "name", "North shop" }, { "is_main", true } });
    const QString south = facility({ { "name", "South showroom" }, { "is_main", true } });
    EXPECT_FALSE(stored(north)["is_main"].get<bool>())
        << "a second main facility demotes the first";

    // The main facility cannot be switched off by either road, the action or the change of its
    // record. Nor can it just give up its role in the next check: only another facility taking
    // over ends it.
    EXPECT_EQ(as(shop.ann, "POST", u"/facilities/"_s + south + u"/toggle-active"_s).status, 422);
    EXPECT_EQ(
        as(shop.ann, "PUT", u"/facilities/"_s + south, { { "is_active", false } }).status, 422);
    EXPECT_EQ(as(shop.ann, "PUT", u"/facilities/"_s + south, { { "is_main", false } }).status, 422);
    EXPECT_TRUE(stored(south)["is_active"].get<bool>());

    // North lost the role when South was created as main, so it may now be switched off.
    const Reply off = as(shop.ann, "POST", u"/facilities/"_s + north + u"/toggle-active"_s);
    ASSERT_EQ(off.status, 200);
    EXPECT_FALSE(off.data()["is_active"].get<bool>());

    // Making an inactive facility the main one brings it back.
    const Reply main = as(shop.ann, "POST", u"/facilities/"_s + north + u"/set-main"_s);
    ASSERT_EQ(main.status, 200);
    EXPECT_TRUE(main.data()["is_main"].get<bool>());
    EXPECT_TRUE(main.data()["is_active"].get<bool>());
    EXPECT_FALSE(stored(south)["is_main"].get<bool>());
}

TEST_F(Facilities, ListTheActiveOnesOnlyWhenAsked)
{
    facility({ { "name", "North shop" } });
    const QString south = facility({ { "name", "South showroom" } });
    as(shop.ann, "POST", u"/facilities/"_s + south + u"/toggle-active"_s);

    // The filter has three states: true, false and absent, and leaving it out lists both kinds.
    EXPECT_EQ(names(u"?active=true"_s), std::vector<std::string>({ "North shop" }));
    EXPECT_EQ(names({}), std::vector<std::string>({ "North shop", "South showroom" }));
    EXPECT_EQ(names(u"?active=false"_s), std::vector<std::string>({ "South showroom" }));
}

TEST_F(Facilities, HaveCodesUniqueWithinTheCompany)
{
    const QString north = facility({ { "name", "North shop" }, { "code", "NB01" } });
    // The code is compared without its outer spaces and without regard to case, so " nb01 "
    // collides with "NB01".
    const Reply twin = as(
        shop.ann, "POST", u"/facilities"_s, { { "name", "North annex" }, { "code", " nb01 " } });
    EXPECT_EQ(twin.status, 422);
    EXPECT_TRUE(twin.json["errors"].contains("code")) << twin.bytes.toStdString();
    EXPECT_EQ(as(shop.ann, "PUT", u"/facilities/"_s + north,
                  { { "name", "North shop" }, { "code", "NB01" } })
                  .status,
        200)
        << "a facility keeps its own code";
    // The helper expects a 201, which is the check here: Bob's company may use the code that Ann's
    // already has.
    facility({ { "name", "Bob's north" }, { "code", "NB01" } }, shop.bob);
}

TEST_F(Facilities, WhenDeletedLeaveTheirProjectsAndMembersUnassignedAndTheMainStays)
{
    const QString main = facility({ { "name", "North shop" }, { "is_main", true } });
    const QString south = facility({ { "name", "South showroom" } });
    const QString project = projectIn(south, "active");
    const QString sam = shop.backend.userId(shop.sam);
    // Sam gets South as his own facility and both in his list, so the deletion has one value to
    // clear and one list to shorten.
    ASSERT_EQ(
        as(shop.ann, "PUT", teamPath(u"/"_s + sam),
            { { "facility_id", south.toStdString() },
                { "facility_ids", Json::array({ south.toStdString(), main.toStdString() }) } })
            .status,
        200);

    EXPECT_EQ(as(shop.ann, "DELETE", u"/facilities/"_s + main).status, 422);
    ASSERT_EQ(as(shop.ann, "DELETE", u"/facilities/"_s + south).status, 200);

    EXPECT_EQ(as(shop.ann, "GET", u"/facilities/"_s + south).status, 404);
    // A key that is missing and one that is null count the same here, as value() puts a null in
    // place of the missing one.
    EXPECT_TRUE(as(shop.ann, "GET", u"/projects/"_s + project)
                    .data()
                    .value("facility_id", Json())
                    .is_null());
    // Stays null if Sam is not in the team's list, which the ASSERT below catches before his
    // fields are read.
    Json member;
    for (const Json &each : as(shop.ann, "GET", teamPath()).data())
        if (each.value("user_id", Json()) == sam.toStdString())
            member = each;
    ASSERT_TRUE(member.is_object());
    EXPECT_TRUE(member.value("facility_id", Json()).is_null()) << member.dump();
    // Only the deleted id leaves the list; the main facility, which could not be deleted, stays.
    EXPECT_EQ(member["facility_ids"], Json::array({ main.toStdString() }));
}

TEST_F(Facilities, ReportTheProjectsPlacedInEach)
{
    const QString north = facility({ { "name", "North shop" }, { "is_main", true } });
    const QString south = facility({ { "name", "South showroom" }, { "code", "SS" } });
    // North gets three projects of different status and South a cancelled one. The report counts 3
    // with 2 active, and 1 with 0 active, so "active" covers more than the status of that name.
    projectIn(north, "active");
    projectIn(north, "on_hold");
    projectIn(north, "completed");
    projectIn(south, "cancelled");
    shop.project(); // placed in no facility

    const Json report = as(shop.ann, "GET", u"/facilities/consolidated-report"_s).data();
    EXPECT_EQ(report["total_facilities"], 2);
    ASSERT_EQ(report["facilities"].size(), 2u);
    const Json &first = report["facilities"][0];
    EXPECT_EQ(first["name"], "North shop");
    EXPECT_EQ(first["is_main"], true);
    EXPECT_EQ(first["stats"]["projects_count"], 3);
    EXPECT_EQ(first["stats"]["active_projects_count"], 2);
    EXPECT_EQ(report["facilities"][1]["code"], "SS");
    EXPECT_EQ(report["facilities"][1]["stats"]["active_projects_count"], 0);
    // The totals are the sums of the facilities, 3 + 1 = 4 and 2 + 0 = 2; the project placed in
    // none is left out.
    EXPECT_EQ(report["totals"]["projects_count"], 4);
    EXPECT_EQ(report["totals"]["active_projects_count"], 2);
    EXPECT_EQ(stored(north)["stats"]["projects_count"], 3) << "a facility carries its counts";

    const Json bobs = as(shop.bob, "GET", u"/facilities/consolidated-report"_s).data();
    EXPECT_EQ(bobs["total_facilities"], 0) << "another company's facilities are not counted";
}

// One write that a user without the right, or from another company, must not get through.
struct WriteCase {
    const char *name;
    QByteArray method;
    const char *action; // after /facilities/{id}; empty for the record itself, "new" for a POST
};

class FacilityWrites : public Facilities, public testing::WithParamInterface<WriteCase> {
protected:
    // The id is put between the base path and the action, as in /facilities/{id}/set-main. For
    // "new" there is no record yet, so the id is ignored.
    QString pathFor(const QString &id) const
    {
        const WriteCase &c = GetParam();
        if (std::string_view(c.action) == "new")
            return u"/facilities"_s;
        return u"/facilities/"_s + id + QString::fromUtf8(c.action);
    }
};

TEST_P(FacilityWrites, NeedTheRightToManageFacilitiesAndStayInTheCompany)
{
    const QString south = facility({ { "name", "South showroom" } });
    // A record's change and a new facility carry a body; the actions take none.
    const std::string_view action = GetParam().action;
    // Change and Delete both have an empty action, so the method has to tell them apart.
    const bool withBody = action == "new" || (action.empty() && GetParam().method == "PUT");
    const Json body = withBody ? Json { { "name", "Renamed" } } : Json::object();
    const Reply sams = as(shop.sam, GetParam().method, pathFor(south), body);
    EXPECT_EQ(sams.status, 403) << sams.bytes.toStdString();
    // Creating is left out for Bob, since that path names no record of Ann's and would concern his
    // own company.
    if (action != "new")
        EXPECT_EQ(as(shop.bob, GetParam().method, pathFor(south), body).status, 404);
    // Read after both attempts: a refused write must not have renamed, switched off, promoted or
    // deleted the facility.
    EXPECT_EQ(stored(south)["name"], "South showroom");
    EXPECT_TRUE(stored(south)["is_active"].get<bool>());
    EXPECT_FALSE(stored(south)["is_main"].get<bool>());
    EXPECT_EQ(as(shop.bob, "GET", u"/facilities/"_s + south).status, 404);
}

// The name is used as the test's suffix, so it has to be unique and free of spaces and dashes.
INSTANTIATE_TEST_SUITE_P(Backend, FacilityWrites,
    testing::Values(WriteCase { "Create", "POST", "new" }, WriteCase { "Change", "PUT", "" },
        WriteCase { "Delete", "DELETE", "" },
        WriteCase { "ToggleActive", "POST", "/toggle-active" },
        WriteCase { "SetMain", "POST", "/set-main" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace facilitiestest
