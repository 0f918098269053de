#include "body_cases.h"
#include "sales_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BodyCase;
using salestest::idOf;
using salestest::Json;
using salestest::SalesShop;

namespace {

class ShopRecordBodies : public testing::TestWithParam<BodyCase> { };

// Each case with a new project of Ann's ("{project}"), its countertop drawing of a kitchen
// ("{drawing}") and a project type ("{type}").
TEST_P(ShopRecordBodies, AreTakenOrRefusedNamingTheMember)
{
    const BodyCase &c = GetParam();
    static SalesShop &s = keptForTheRun(std::make_unique<SalesShop>());
    const QString project = s.project();
    const QString drawing = idOf(s.backend.json("POST", u"/drawings"_s,
        Json { { "project_id", project.toStdString() }, { "type", "countertop" },
            { "areas", Json::array({ Json { { "id", "k" }, { "name", "Kitchen" } } }) } },
        s.ann));
    const QString type
        = idOf(s.backend.json("POST", u"/project-types"_s, Json { { "name", "Kitchen" } }, s.ann));
    const auto filled = [&](const char *text) {
        return QString::fromUtf8(text)
            .replace(u"{project}"_s, project)
            .replace(u"{drawing}"_s, drawing)
            .replace(u"{type}"_s, type);
    };
    backendtest::expectTakenOrRefused(
        s.backend, c, filled(c.path), filled(c.body).toUtf8(), s.ann, filled(c.witness));
}

INSTANTIATE_TEST_SUITE_P(Backend, ShopRecordBodies,
    testing::Values(BodyCase { "ACountertopDrawingWithItsAreas", "POST", "/drawings",
                        R"({"project_id":"{project}","type":"countertop","areas":[
                {"id":"k","name":"Kitchen","total_area_sqft":30},
                {"id":"b","name":"Bath","total_area_sqft":12.5,"material_name":"Quartz"}]})",
                        nullptr },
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
