/*
 * Sends a table of JSON bodies to the schedule template endpoints and checks that each is
 * accepted, or refused with an error naming the member at fault. The table at the end holds the
 * cases, the single test hands each to the shared base class, and the class here supplies the one
 * thing the base asks for: an id to put into a path.
 */
#include "shop_body_table.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BodyCase;
using backendtest::Json;

namespace scheduletemplatebodiestest {

class ScheduleTemplateBodies : public salestest::ShopBodyTable<ScheduleTemplateBodies> {
protected:
    // Supplies the id for "{template}" in a case's path by creating a new template, so a PATCH
    // case has something to change. A placeholder of another name fails the check.
    QString value(const QString &name) override
    {
        EXPECT_EQ(name, u"template");
        return salestest::idOf(shop->backend.json(
            "POST", u"/schedule-templates"_s, Json { { "name", "Kitchen" } }, shop->ann));
    }
};

TEST_P(ScheduleTemplateBodies, AreTakenAsTheShopWritesThemOrRefusedNamingTheMember)
{
    expectAnswer();
}

// The last field of a case is the member that the refusal must name, or null when the body is to
// be accepted. Members are written as a dotted path with zero-based places: the word "Ann" among
// the participants of the first step gives items.0.participant_ids.0. An unknown member such as
// "colour" is refused too, not ignored. The PATCH cases may leave out the name.
INSTANTIATE_TEST_SUITE_P(Backend, ScheduleTemplateBodies,
    testing::Values(
        BodyCase { "ATemplateOfSteps", "POST", "/schedule-templates",
            R"({"name":"Instalação de cozinha","items":[{"id":"1","activity_type":"measurement",
                "offset_days":0,"start_time":"09:00","duration_minutes":90,
                "participant_ids":[3,4],"notes":"Levar régua","sync_to_google":true},
                {"activity_type":"install","offset_days":14,"participant_ids":[],
                "sync_to_google":false}]})",
            nullptr },
        BodyCase { "ATemplateRenamed", "PATCH", "/schedule-templates/{template}",
            R"({"name":"Bathroom","items":[]})", nullptr },
        BodyCase {
            "ANameThatIsAList", "POST", "/schedule-templates", R"({"name":["Kitchen"]})", "name" },
        BodyCase { "AStepWithNoType", "POST", "/schedule-templates",
            R"({"name":"K","items":[{"offset_days":1}]})", "items.0.activity_type" },
        BodyCase { "AStepOfAFractionOfADay", "PATCH", "/schedule-templates/{template}",
            R"({"items":[{"activity_type":"install","offset_days":1.5}]})", "items.0.offset_days" },
        BodyCase { "AParticipantNamedInWords", "PATCH", "/schedule-templates/{template}",
            R"({"items":[{"activity_type":"install","participant_ids":["Ann"]}]})",
            "items.0.participant_ids.0" },
        BodyCase { "AnItemsListThatIsText", "POST", "/schedule-templates",
            R"({"name":"K","items":"measure"})", "items" },
        BodyCase { "AStepOfItsOwnColour", "POST", "/schedule-templates",
            R"({"name":"K","items":[{"activity_type":"install","colour":"red"}]})",
            "items.0.colour" }),
    backendtest::bodyCaseName);

} // namespace scheduletemplatebodiestest
