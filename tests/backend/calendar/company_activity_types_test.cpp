/*
 * Exercises a company's own activity types and the schedule templates built on them, through the
 * HTTP paths of a running backend. The first fixture starts afresh for each test and follows types
 * through creation, change and deletion, then checks who may do these things. The second sets up
 * its companies once and runs a table of request bodies against them, each either taken or refused
 * with the name of the offending member. Templates refer to a type by its key, which is why the
 * tests insist that a key stays the same when the type is renamed.
 */
#include "backend_process.h"
#include "body_cases.h"
#include "stand_in_database.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::BodyCase;
using backendtest::Json;
using backendtest::Reply;

namespace companyactivitytypestest {

// Ann owns Oak and Dan is one of its members; Cat owns Elm.
class CompanyActivityTypes : public testing::Test {
protected:
    // Dan is added last because memberOf needs the token of the owner who takes him in.
    void SetUp() override
    {
        ann = backend.ownerWithCompany(u"ann@example.com"_s, u"Oak"_s);
        cat = backend.ownerWithCompany(u"cat@example.com"_s, u"Elm"_s);
        dan = backend.memberOf(ann, u"dan@example.com"_s, u"member"_s);
    }

    // Uses EXPECT since ASSERT macros work only in functions that return void. After a failed
    // creation the test therefore goes on with whatever data the reply held.
    Json create(const Json &body, const QString &token)
    {
        const Reply made = backend.json("POST", u"/company-activity-types"_s, body, token);
        EXPECT_EQ(made.status, 201) << made.bytes.toStdString();
        return made.data();
    }

    // The id is read as a JSON string; a numeric id would make the conversion throw.
    static QString pathOf(const Json &type)
    {
        return u"/company-activity-types/"_s + QString::fromStdString(type["id"]);
    }

    BackendProcess backend;
    QString ann, cat, dan;
};

TEST_F(CompanyActivityTypes, AKeyIsMadeOnceFromTheNameAndIsTheCompanysAlone)
{
    // Sends a name alone, so the colour, icon, duration and active flag checked below are the
    // defaults.
    const Json visit = create(Json { { "name", "Site visit" } }, ann);
    EXPECT_EQ(visit["key"], "site_visit");
    EXPECT_EQ(visit["color_hex"], "#607D8B");
    EXPECT_EQ(visit["icon_name"], "event");
    EXPECT_EQ(visit["default_duration_minutes"], 60);
    EXPECT_EQ(visit["is_active"], true);
    // The double space and the exclamation mark fold away, giving site_visit again; as Oak already
    // has that key, the new one gets the suffix _2.
    EXPECT_EQ(create(Json { { "name", "Site  visit!" } }, ann)["key"], "site_visit_2");
    // Accented letters are reduced to their base letters: "Verificação" becomes "verificacao".
    EXPECT_EQ(
        create(Json { { "name", "Verificação da obra" } }, ann)["key"], "verificacao_da_obra");
    // A built-in type's key is never a company's, which would take its activities.
    EXPECT_EQ(create(Json { { "name", "Install" } }, ann)["key"], "install_2");
    // Keys are unique within a company, so Elm gets site_visit without a suffix although Oak has
    // one.
    EXPECT_EQ(create(Json { { "name", "Site visit" } }, cat)["key"], "site_visit");

    // The name changes but the key does not, since activities and templates hold the key.
    const Reply renamed
        = backend.json("PATCH", pathOf(visit), Json { { "name", "Measure visit" } }, ann);
    ASSERT_EQ(renamed.status, 200) << renamed.bytes.toStdString();
    EXPECT_EQ(renamed.data()["name"], "Measure visit");
    EXPECT_EQ(renamed.data()["key"], "site_visit");
}

// A change sets the members it names, clears the null ones and leaves the rest.
TEST_F(CompanyActivityTypes, AChangeKeepsWhatItOmitsAndClearsWhatItNulls)
{
    const QString danId = backend.userId(dan);
    const Json type = create(
        Json { { "name", "Cabinet check" }, { "color_hex", "#7B1FA2" }, { "icon_name", "forklift" },
            { "default_duration_minutes", 90 }, { "default_assignee_id", danId.toInt() },
            { "counts_as", { "measurement", "install" } } },
        ann);
    EXPECT_EQ(type["default_assignee_id"], danId.toInt());
    // The name was not sent; the backend fills it in from the assignee's id.
    EXPECT_EQ(type["default_assignee_name"], "Tester");

    // Names one member only, so the colour, assignee and counts_as compared below must come from
    // what was stored at creation.
    const Reply off = backend.json("PATCH", pathOf(type), Json { { "is_active", false } }, ann);
    ASSERT_EQ(off.status, 200) << off.bytes.toStdString();
    EXPECT_EQ(off.data()["is_active"], false);
    EXPECT_EQ(off.data()["color_hex"], "#7B1FA2");
    EXPECT_EQ(off.data()["default_assignee_id"], danId.toInt());
    EXPECT_EQ(off.data()["counts_as"], Json::array({ "measurement", "install" }));

    // An explicit null differs from an absent member: it clears the assignee, and the name derived
    // from it goes too, while the icon stays.
    const Reply cleared
        = backend.json("PATCH", pathOf(type), Json { { "default_assignee_id", nullptr } }, ann);
    ASSERT_EQ(cleared.status, 200) << cleared.bytes.toStdString();
    EXPECT_TRUE(cleared.data()["default_assignee_id"].is_null());
    EXPECT_TRUE(cleared.data()["default_assignee_name"].is_null());
    EXPECT_EQ(cleared.data()["icon_name"], "forklift");
    // Read back through the list, which shows that the changes were stored and not just echoed in
    // the replies. It also shows that a plain member sees inactive types.
    const Json listed = backend.get(u"/company-activity-types"_s, dan).data();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_TRUE(listed[0]["default_assignee_id"].is_null());
    EXPECT_EQ(listed[0]["is_active"], false);
}

// A type that activities carry stays, inactive, so that they keep their colour and name.
TEST_F(CompanyActivityTypes, ATypeInUseIsDeactivatedAndAnUnusedOneDeleted)
{
    const Json used = create(Json { { "name", "Site visit" } }, ann);
    const Json unused = create(Json { { "name", "Cabinet check" } }, ann);
    // The activity is written straight into the backend's data folder, under Ann's company. It
    // points to the type by its key, "site_visit", and that is what makes the type count as in
    // use.
    backendtest::StandInDatabase(backend.dataFolder())
        .addRecord(backend.companyId(ann), "activities",
            Json { { "type", "site_visit" }, { "title", "Measure the Hills' kitchen" } });

    // Deleting answers 200 in both cases, so the status alone does not tell the outcome. A type
    // that was kept comes back in data, inactive, with a message.
    const Reply kept = backend.send("DELETE", pathOf(used), {}, ann);
    ASSERT_EQ(kept.status, 200) << kept.bytes.toStdString();
    EXPECT_EQ(kept.data()["id"], used["id"]);
    EXPECT_EQ(kept.data()["is_active"], false);
    EXPECT_TRUE(kept.json["message"].is_string());

    const Reply gone = backend.send("DELETE", pathOf(unused), {}, ann);
    ASSERT_EQ(gone.status, 200) << gone.bytes.toStdString();
    // Accepts a reply with no data member as well as one whose data is null. contains() has to
    // come first, because operator[] on a const JSON object must not be given a missing key.
    EXPECT_FALSE(gone.json.contains("data") && gone.json["data"].is_object());
    // The list holds inactive types as well, so the one entry left is the deactivated type and not
    // the deleted one.
    const Json listed = backend.get(u"/company-activity-types"_s, ann).data();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0]["key"], "site_visit");
    // The path has no read: the type is gone for a change too.
    EXPECT_EQ(
        backend.json("PATCH", pathOf(unused), Json { { "name", "Cabinet check" } }, ann).status,
        404);
}

// Every member reads the types and templates; only who may edit the company changes them, and
// another company's are not there.
TEST_F(CompanyActivityTypes, OnlyTheCompanysEditorsChangeTypesAndTemplates)
{
    const Json type = create(Json { { "name", "Site visit" } }, ann);
    // The template's single step uses the type created just above, so the type has to exist first.
    const Reply made = backend.json("POST", u"/schedule-templates"_s,
        Json { { "name", "Kitchen" },
            { "items", { { { "activity_type", "site_visit" }, { "offset_days", 0 } } } } },
        ann);
    ASSERT_EQ(made.status, 201) << made.bytes.toStdString();
    const QString templatePath = u"/schedule-templates/"_s + backendtest::idIn(made);
    // One body serves the rows that create and those that rename.
    const Json rename { { "name", "Renamed" } };
    // A member of the company gets 403, because the type or template is visible to him but not his
    // to change. Another company's owner gets 404, as if it did not exist. The first element of
    // each row labels a failure, since all rows run in one test.
    for (const auto &[name, method, path, body, token, status] :
        std::vector<std::tuple<const char *, const char *, QString, Json, QString, int>> {
            { "a member makes a type", "POST", u"/company-activity-types"_s, rename, dan, 403 },
            { "a member renames a type", "PATCH", pathOf(type), rename, dan, 403 },
            { "a member deletes a type", "DELETE", pathOf(type), Json(), dan, 403 },
            { "a member makes a template", "POST", u"/schedule-templates"_s, rename, dan, 403 },
            { "a member renames a template", "PATCH", templatePath, rename, dan, 403 },
            { "a member deletes a template", "DELETE", templatePath, Json(), dan, 403 },
            { "another company renames a type", "PATCH", pathOf(type), rename, cat, 404 },
            { "another company deletes a type", "DELETE", pathOf(type), Json(), cat, 404 },
            { "another company reads a template", "GET", templatePath, Json(), cat, 404 },
            { "another company renames a template", "PATCH", templatePath, rename, cat, 404 },
            { "another company deletes a template", "DELETE", templatePath, Json(), cat, 404 },
        }) {
        // A null Json marks a row without a body; it is sent as empty bytes, not as the JSON text
        // "null".
        const Reply reply = body.is_null() ? backend.send(method, path, {}, token)
                                           : backend.json(method, path, body, token);
        EXPECT_EQ(reply.status, status) << name << ": " << reply.bytes.toStdString();
    }
    // The refused requests must have left everything alone: Oak still has one type, Elm has none,
    // and the template keeps its first name.
    EXPECT_EQ(backend.get(u"/company-activity-types"_s, dan).data().size(), 1u);
    EXPECT_EQ(backend.get(u"/company-activity-types"_s, cat).data(), Json::array());
    EXPECT_EQ(backend.get(templatePath, dan).data()["name"], "Kitchen");
    // The owner's delete succeeds on the same path, which shows that the 404s above came from the
    // caller and not from a wrong path. It has to stay last, as the template is gone afterwards.
    EXPECT_EQ(backend.send("DELETE", templatePath, {}, ann).status, 200);
    EXPECT_EQ(backend.get(templatePath, ann).status, 404);
}

// Ann owns Oak, whose own type is "Site visit" and whose member is Dan; Cat owns Elm, whose own
// type is "Cabinet check".
class ActivityTypeBodies : public backendtest::BodyTable<ActivityTypeBodies> {
protected:
    // Runs once for the whole suite, so all the cases share one backend and its data. start() must
    // come first because everything after it goes through backend.
    static void SetUpTestSuite()
    {
        start();
        const QString ann = backend->ownerWithCompany(u"ann@example.com"_s, u"Oak"_s);
        const QString cat = backend->ownerWithCompany(u"cat@example.com"_s, u"Elm"_s);
        const QString dan = backend->memberOf(ann, u"dan@example.com"_s, u"member"_s);
        callers = { { u"ann"_s, ann } };
        // These entries stand behind the {dan}, {cat} and {visit} placeholders in the table below.
        // The ids are known only once the backend has made the records, so the table cannot hold
        // them itself.
        values[u"dan"_s] = backend->userId(dan);
        values[u"cat"_s] = backend->userId(cat);
        values[u"visit"_s] = backendtest::idIn(backend->json(
            "POST", u"/company-activity-types"_s, Json { { "name", "Site visit" } }, ann));
        // The reply is not kept, because the table refers to this type by its key, cabinet_check,
        // and not by its id.
        backend->json(
            "POST", u"/company-activity-types"_s, Json { { "name", "Cabinet check" } }, cat);
    }

    // The list of types suits the cases about types; those about templates name
    // /schedule-templates as their last value instead.
    QString witness() const override { return u"/company-activity-types"_s; }
};

TEST_P(ActivityTypeBodies, AreTakenOrRefusedNamingTheMember)
{
    expectAnswer();
}

// The value after the body is null when the body should be taken, and otherwise the path of the
// member to be named in the refusal. List positions in such a path count from zero: in
// "AStepOfAnotherCompanysType" the first step, install, is fine and the second is Elm's
// cabinet_check, so the path is items.1.activity_type. A step may use Oak's own site_visit, but
// counts_as refuses that same key while taking fabrication. Zero minutes are refused for a type
// and for a step alike, whereas an offset of 0 days is taken and -1 is not.
INSTANTIATE_TEST_SUITE_P(Cases, ActivityTypeBodies,
    testing::Values(
        BodyCase { "AWholeType", "POST", "/company-activity-types",
            R"({"name":"Cutting","color_hex":"#7B1FA2","icon_name":"content_cut",)"
            R"("default_duration_minutes":90,"tracks_time":true,"requires_travel":false,)"
            R"("default_assignee_id":{dan},"counts_as":["fabrication"]})",
            nullptr },
        BodyCase { "TheKeyGiven", "POST", "/company-activity-types",
            R"({"key":"cutting","name":"Cutting"})", "key" },
        BodyCase {
            "NoName", "POST", "/company-activity-types", R"({"color_hex":"#7B1FA2"})", "name" },
        BodyCase {
            "ANameOfBlanks", "POST", "/company-activity-types", R"({"name":"   "})", "name" },
        BodyCase { "AColourByName", "POST", "/company-activity-types",
            R"({"name":"Cutting","color_hex":"purple"})", "color_hex" },
        BodyCase { "AnIconOfNoName", "POST", "/company-activity-types",
            R"({"name":"Cutting","icon_name":"saw"})", "icon_name" },
        BodyCase { "NoMinutes", "POST", "/company-activity-types",
            R"({"name":"Cutting","default_duration_minutes":0})", "default_duration_minutes" },
        BodyCase { "AnAssigneeOfAnotherCompany", "POST", "/company-activity-types",
            R"({"name":"Cutting","default_assignee_id":{cat}})", "default_assignee_id" },
        BodyCase { "CountingAsACompanysType", "POST", "/company-activity-types",
            R"({"name":"Cutting","counts_as":["site_visit"]})", "counts_as.0" },
        BodyCase { "TheKeyChanged", "PATCH", "/company-activity-types/{visit}",
            R"({"key":"visit"})", "key" },
        BodyCase { "AnAssigneeOfNoOne", "PATCH", "/company-activity-types/{visit}",
            R"({"default_assignee_id":999999})", "default_assignee_id" },
        BodyCase { "AStepOfTheCompanysType", "POST", "/schedule-templates",
            R"({"name":"Kitchen","description":"Measure to punch list","items":[)"
            R"({"activity_type":"site_visit","offset_days":0,"start_time":"09:00",)"
            R"("duration_minutes":90,"participant_ids":[{dan}],"notes":"Bring the laser",)"
            R"("sync_to_google":true},{"activity_type":"install","offset_days":14,)"
            R"("participant_ids":[],"sync_to_google":false}]})",
            nullptr, "/schedule-templates" },
        BodyCase { "AStepOfAnotherCompanysType", "POST", "/schedule-templates",
            R"({"name":"Kitchen","items":[{"activity_type":"install"},)"
            R"({"activity_type":"cabinet_check"}]})",
            "items.1.activity_type", "/schedule-templates" },
        BodyCase { "AStepBeforeTheFirst", "POST", "/schedule-templates",
            R"({"name":"Kitchen","items":[{"activity_type":"install","offset_days":-1}]})",
            "items.0.offset_days", "/schedule-templates" },
        BodyCase { "AStepOfNoMinutes", "POST", "/schedule-templates",
            R"({"name":"Kitchen","items":[{"activity_type":"install","duration_minutes":0}]})",
            "items.0.duration_minutes", "/schedule-templates" },
        BodyCase { "AStepAtNoTime", "POST", "/schedule-templates",
            R"({"name":"Kitchen","items":[{"activity_type":"install","start_time":"9am"}]})",
            "items.0.start_time", "/schedule-templates" }),
    backendtest::bodyCaseName);

} // namespace companyactivitytypestest
