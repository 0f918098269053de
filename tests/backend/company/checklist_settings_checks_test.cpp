/*
 * Saves a company's job workflow settings and checks which checklist contents the backend accepts.
 * The fixture gives each of two companies a stage of its own and sends each checklist as Ann's
 * settings, together with a category order. Categories refer to stages by id, so the tests cover a
 * stage of another company, an id that matches no stage and a stage deleted after it was stored.
 */
#include "backend_process.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using backendtest::BackendProcess;
using backendtest::Json;
using backendtest::Reply;

namespace checklistsettingscheckstest {

// Two shops, each with a stage of its own; Ann stores her delivery checklist.
class ChecklistSettingsChecks : public testing::Test {
protected:
    ChecklistSettingsChecks()
    {
        ann = backend.ownerWithCompany(u"ann@example.com"_s, u"Oak Cabinets"_s);
        bob = backend.ownerWithCompany(u"bob@example.com"_s, u"Pine Kitchens"_s);
        annStage = stageOf(ann, "Delivery");
        bobStage = stageOf(bob, "Delivery");
    }

    // The id may arrive as a string or as a number. It is turned into a string either way, since
    // the settings refuse a stage given as a number.
    std::string stageOf(const QString &token, const char *name)
    {
        const Reply made = backend.json("POST", u"/kanban-stages"_s,
            Json { { "name", name }, { "color_hex", "#43A047" }, { "icon_name", "local_shipping" },
                { "is_default", false }, { "is_final", false }, { "is_cancelled", false } },
            token);
        EXPECT_EQ(made.status, 201) << made.bytes.toStdString();
        const Json id = made.data()["id"];
        return id.is_string() ? id.get<std::string>() : std::to_string(id.get<std::int64_t>());
    }

    Reply store(const Json &checklist)
    {
        // The caller's members are merged over this default, so a case names only what it tests. A
        // category order in the checklist itself would replace the one given here.
        Json body { { "checklist_category_order", Json::array({ "delivery_check" }) } };
        body.update(checklist);
        return backend.json("PUT",
            u"/companies/"_s + backend.companyId(ann) + u"/settings/job-workflow"_s, body, ann);
    }

    BackendProcess backend;
    QString ann;
    QString bob;
    std::string annStage;
    std::string bobStage;
};

TEST_F(ChecklistSettingsChecks, RefusesBadShapesAndStagesOutsideTheCompany)
{
    struct Case {
        const char *name;
        Json checklist;
        int status;
    };
    // The JSON library reads a braced list as an object when each element is a pair starting with
    // a string, and as an array otherwise. So the two item texts form an array, while a category
    // and its value form an object.
    const std::vector<Case> cases {
        { "ownStageWithItems",
            Json { { "checklist_templates",
                       { { "delivery_check", { "Count boxes", "Check hinges" } } } },
                { "checklist_category_stages", { { "delivery_check", annStage } } },
                { "checklist_item_styles",
                    { { "delivery_check",
                        { { "Count boxes",
                            { { "options", { "All there", "Missing" } } } } } } } } },
            200 },
        { "noStage", Json { { "checklist_category_stages", { { "delivery_check", "" } } } }, 200 },
        { "itemNotText", Json { { "checklist_templates", { { "delivery_check", { 3 } } } } }, 422 },
        { "templatesNotAnObject", Json { { "checklist_templates", Json::array() } }, 422 },
        { "stageNotText", Json { { "checklist_category_stages", { { "delivery_check", 7 } } } },
            422 },
        { "itemStyleNotAnObject",
            Json {
                { "checklist_item_styles", { { "delivery_check", { { "Count boxes", 1 } } } } } },
            422 },
        { "anotherCompanysStage",
            Json { { "checklist_category_stages", { { "delivery_check", bobStage } } } }, 422 },
        { "unknownStage",
            Json { { "checklist_category_stages", { { "delivery_check", "999999" } } } }, 422 },
    };
    for (const Case &c : cases) {
        const Reply reply = store(c.checklist);
        EXPECT_EQ(reply.status, c.status) << c.name << ": " << reply.bytes.toStdString();
    }
}

TEST_F(ChecklistSettingsChecks, KeepsACategoryOnAStageSinceDeleted)
{
    const std::string survey = stageOf(ann, "Site survey");
    const Json checklist { { "checklist_templates", { { "delivery_check", { "Count boxes" } } } },
        { "checklist_category_stages", { { "delivery_check", survey } } } };
    ASSERT_EQ(store(checklist).status, 200);
    const Reply deleted = backend.json(
        "DELETE", u"/kanban-stages/"_s + QString::fromStdString(survey), Json::object(), ann);
    ASSERT_LT(deleted.status, 300) << deleted.bytes.toStdString();

    // The same checklist is taken again because the category was already stored on that stage
    // before the deletion, which is why the first save has to come before the delete. Putting
    // another category, touch_up, on the deleted stage is refused with 422.
    EXPECT_EQ(store(checklist).status, 200);
    const Json moved { { "checklist_category_stages", { { "touch_up", survey } } } };
    EXPECT_EQ(store(moved).status, 422);
}

} // namespace checklistsettingscheckstest
