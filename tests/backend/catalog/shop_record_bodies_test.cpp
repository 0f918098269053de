/*
 * Sends a table of request bodies for drawings, suppliers, pieces, project types and calendar
 * imports, each as a test of its own. A case whose expected member is nullptr must be taken;
 * otherwise the answer must be a refusal that names that member. Words in braces in a path or body
 * are filled with ids of records made for the case, which this class supplies through value(),
 * while the shared base table sends the request and judges the answer.
 */
#include "shop_body_table.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BodyCase;

namespace {

// Each case with a new project of Ann's ("{project}"), its countertop drawing of a kitchen
// ("{drawing}") and a project type ("{type}").
class ShopRecordBodies : public salestest::ShopBodyTable<ShopRecordBodies> {
protected:
    // Gives the id behind a word in braces, making the record on demand. The drawing's own body
    // uses {project}, so it depends on the first branch.
    QString value(const QString &word) override
    {
        if (word == u"project")
            return shop->project();
        if (word == u"drawing") {
            return made("/drawings",
                R"({"project_id":"{project}","type":"countertop",)"
                R"("areas":[{"id":"k","name":"Kitchen"}]})");
        }
        // Any word not handled above fails the test here but still makes a project type, because a
        // function that returns a value can't use ASSERT. A new word needs its branch before this
        // line.
        EXPECT_EQ(word, u"type");
        return made("/project-types", R"({"name":"Kitchen"})");
    }
};

TEST_P(ShopRecordBodies, AreTakenOrRefusedNamingTheMember)
{
    expectAnswer();
}

// The name of each case becomes part of the test's name, so it must be unique and hold only
// letters, digits or underscores. Members inside lists are named by an index from zero: areas
// given as [1] is refused at areas.0, and a numeric area name at areas.0.name. An empty body is
// refused for the missing name, just like a body without one. The minutes of 1e308 are valid JSON
// and still a finite double, so that refusal concerns the value and not the syntax.
INSTANTIATE_TEST_SUITE_P(Backend, ShopRecordBodies,
    testing::Values(BodyCase { "ACountertopDrawingWithItsAreas", "POST", "/drawings",
                        R"({"project_id":"{project}","type":"countertop","areas":[
                {"id":"k","name":"Kitchen","total_area_sqft":30},
                {"id":"b","name":"Bath","total_area_sqft":12.5,"material_name":"Quartz"}]})",
                        nullptr },
        // A supplier and a piece are made with their fields, never empty.
        BodyCase { "ASupplierWithItsContact", "POST", "/suppliers",
            R"({"name":"Hafele America","contact_name":"Rui Costa","email":"orders@hafele.example",)"
            R"("phone":"+1 336 555 0100","city":"Archdale","state":"NC","active":true})",
            nullptr },
        BodyCase { "ASupplierWithoutAName", "POST", "/suppliers", R"({"city":"Archdale"})", "name",
            "/suppliers" },
        BodyCase { "ASupplierOfNoBody", "POST", "/suppliers", "", "name", "/suppliers" },
        BodyCase { "ASupplierOfAnUndeclaredMember", "POST", "/suppliers",
            R"({"name":"Blum","card_number":"none"})", "card_number", "/suppliers" },
        BodyCase { "APieceCounted", "POST", "/pieces",
            R"({"name":"Soft-close hinge","sku":"BLUM-71B3550","unit":"pair","quantity":24.5})",
            nullptr },
        BodyCase { "APieceOfANegativeCount", "POST", "/pieces",
            R"({"name":"Drawer slide","quantity":-2})", "quantity", "/pieces" },
        BodyCase { "APieceWithoutAName", "POST", "/pieces", R"({"sku":"X-1"})", "name", "/pieces" },
        BodyCase { "AnAreaRenamed", "PUT", "/drawings/{drawing}",
            R"({"areas":[{"id":"k","name":"Island"}]})", nullptr },
        BodyCase { "ProjectTypesInTheirOrder", "POST", "/project-types/reorder",
            R"({"ids":["{type}"]})", nullptr },
        BodyCase { "AReviewedScheduleEvent", "POST", "/imports/calendar/commit",
            R"({"events":[{"date":"2027-01-05","type":"install","type_raw":"Install",
                "start_time":"09:00","end_time":"11:30","duration_minutes":150,
                "assigned_to":null,"assignee_name":"","client_id":null,"client_name":"Ash",
                "job_number":null,"account_name":null,"address":"12 Elm St",
                "city":"Springfield","state":"IL","zip":"62701","salesperson_name":null,
                "notes":""}]})",
            nullptr },
        BodyCase { "AreasThatAreNoObjects", "POST", "/drawings",
            R"({"project_id":"{project}","areas":[1]})", "areas.0", "/drawings?per_page=100" },
        BodyCase { "AnAreaNamedByANumber", "PUT", "/drawings/{drawing}",
            R"({"areas":[{"id":"k","name":5}]})", "areas.0.name", "/drawings/{drawing}" },
        BodyCase { "AnEventOfEndlessMinutes", "POST", "/imports/calendar/commit",
            R"({"events":[{"date":"2027-01-05","duration_minutes":1e308}]})",
            "events.0.duration_minutes", "/activities?per_page=100" },
        BodyCase { "AnEventOfAnUnknownMember", "POST", "/imports/calendar/commit",
            R"({"events":[{"date":"2027-01-05","priority":"high"}]})", "events.0.priority",
            "/activities?per_page=100" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
