/*
 * Drives the checklist routes of a project through a test backend and reads the stored result
 * back. The fixture makes the project and sends its checklist requests through call(). The first
 * three tests rest on one order: the checklist answers 404 until a PUT creates it, and toggles,
 * custom items and templates then change what is stored. The last test takes another way: company
 * settings tie categories to a stage, and bringing a project to that stage creates its checklist
 * without a PUT.
 */
#include "live_client.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::Json;

namespace projectchecklisttest {

class ProjectChecklistsLive : public backendtest::LiveClientTest {
protected:
    // The project is made in the constructor because the base class, which provides backend and
    // ownerToken, is already built by then. gtest constructs a new fixture for each test, so ticks
    // and items do not carry over through this project.
    ProjectChecklistsLive()
    {
        project = QString::fromStdString(
            backend.json("POST", u"/projects"_s, Json { { "title", "Oak kitchen" } }, ownerToken)
                .data()["id"]
                .get<std::string>());
    }

    // The rest is joined straight onto /checklist, so it must begin with a slash; an empty one
    // addresses the checklist itself. A call without a body sends an empty object, with GET as
    // well.
    backendtest::Reply call(
        const char *method, const QString &rest, const Json &body = Json::object())
    {
        return backend.json(
            method, u"/projects/"_s + project + u"/checklist"_s + rest, body, ownerToken);
    }

    QString project;
};

TEST_F(ProjectChecklistsLive, IsMissingUntilCreatedAndAPutNeverResetsIt)
{
    EXPECT_EQ(call("GET", {}).status, 404);
    // Toggling must not create the checklist as a side effect, so it answers 404 just as the read
    // does.
    EXPECT_EQ(call("POST", u"/toggle/deposit_received"_s).status, 404);
    // An empty PUT is enough to create the checklist. The test stops here on failure, since the
    // later expectations need it to exist.
    ASSERT_EQ(call("PUT", {}).status, 200);
    EXPECT_EQ(call("POST", u"/toggle/deposit_received"_s).status, 200);
    // An item key the checklist does not know is a 404, even though the checklist itself now
    // exists.
    EXPECT_EQ(call("POST", u"/toggle/deposit_paid"_s).status, 404);

    // A fixed item is ticked by its toggle alone: a PUT that names it is refused.
    const backendtest::Reply untouched
        = call("PUT", {}, Json { { "notes", "Call" }, { "deposit_received", false } });
    EXPECT_EQ(untouched.status, 422);
    EXPECT_TRUE(untouched.json["errors"].contains("deposit_received"));
    const Json changed = call("PUT", {}, Json { { "notes", "Call before delivery" } }).data();
    EXPECT_EQ(changed["notes"], "Call before delivery");
    // Still true from the toggle above: neither the refused PUT nor this accepted one clears the
    // tick.
    EXPECT_EQ(changed["deposit_received"], true);
    // A PUT merges rather than replaces: keys left out of the body keep their stored values, so an
    // empty one returns the notes unchanged.
    EXPECT_EQ(call("PUT", {}).data()["notes"], "Call before delivery");

    // One entry stands for the one successful toggle. The unknown item, the refused PUT and the
    // change of notes must add nothing to the history.
    const Json history = call("GET", {}).data()["history"];
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0]["field_name"], "deposit_received");
    EXPECT_EQ(history[0]["new_value"], true);
}

TEST_F(ProjectChecklistsLive, IgnoringTwiceRestoresAndCustomItemsKeepTheirOptions)
{
    call("PUT", {});
    // One route both ignores and restores: the first call puts the key into ignored_items and the
    // second takes it out.
    call("POST", u"/items/material_ordered/ignore"_s);
    EXPECT_TRUE(call("GET", {}).data()["ignored_items"].contains("material_ordered"));
    call("POST", u"/items/material_ordered/ignore"_s);
    EXPECT_FALSE(call("GET", {}).data()["ignored_items"].contains("material_ordered"));

    // A name of spaces alone counts as empty. It must leave no item behind, or index 0 below would
    // be the wrong one.
    EXPECT_EQ(call("POST", u"/custom-items"_s, Json { { "name", "  " } }).status, 422);
    const Json added = call("POST", u"/custom-items"_s,
        Json { { "name", "Sink cut-out" }, { "category", "fabrication" },
            { "options", Json::array({ "Undermount", "Drop-in" }) } })
                           .data();
    // Adding an item answers with the checklist's custom items, not with the new item alone, so
    // the id is taken from the first entry.
    const std::string id = added["custom_items"][0]["id"];
    const QString item = u"/custom-items/"_s + QString::fromStdString(id);
    // The option is chosen by its text, which is one of the two given when the item was added.
    call("POST", item + u"/option"_s, Json { { "option", "Drop-in" } });
    call("POST", item + u"/toggle"_s);
    Json read = call("GET", {}).data()["custom_items"][0];
    EXPECT_EQ(read["selected_option"], "Drop-in");
    EXPECT_EQ(read["completed"], true);
    EXPECT_EQ(read["category"], "fabrication");

    const Json applied = call("POST", u"/apply-template"_s,
        Json {
            { "items", Json::array({ { { "name", "Template" }, { "category", "install" } } }) } })
                             .data();
    EXPECT_EQ(applied["items_added"], 1);
    EXPECT_EQ(call("DELETE", item).status, 200);
    // From here read holds the whole array instead of one item. The deleted item is gone and the
    // template's item remains.
    read = call("GET", {}).data()["custom_items"];
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0]["name"], "Template");
}

TEST_F(ProjectChecklistsLive, ATemplateAddsOnlyTheItemsTheChecklistLacks)
{
    call("PUT", {});
    const Json items = Json::array({ { { "name", "Measure walls" }, { "category", "template" } },
        { { "name", "Order doors" }, { "category", "fabrication" } } });
    EXPECT_EQ(
        call("POST", u"/apply-template"_s, Json { { "items", items } }).data()["items_added"], 2);
    // The third entry repeats a name under another category, and that makes it a different item.
    // Applying this list adds 1 to the 2 stored, and applying it again adds 0, which leaves 3.
    Json more = items;
    more.push_back({ { "name", "Measure walls" }, { "category", "installation" } });
    EXPECT_EQ(
        call("POST", u"/apply-template"_s, Json { { "items", more } }).data()["items_added"], 1);
    EXPECT_EQ(
        call("POST", u"/apply-template"_s, Json { { "items", more } }).data()["items_added"], 0);
    EXPECT_EQ(call("GET", {}).data()["custom_items"].size(), 3u);
}

// The checklist categories a company keeps on a stage reach every project that comes there, by a
// move or made there, once: a project that comes back keeps what was ticked and gets no second
// copy; a stage without categories adds nothing, and a project elsewhere has no checklist made.
TEST_F(ProjectChecklistsLive, AProjectComingToAStageTakesTheStagesChecklist)
{
    std::string install, design;
    for (const Json &stage : backend.get(u"/kanban-stages"_s, ownerToken).data()) {
        if (stage["slug"] == "installation")
            install = stage["id"];
        if (stage["slug"] == "design")
            design = stage["id"];
    }
    ASSERT_FALSE(install.empty());
    ASSERT_FALSE(design.empty());
    // Two categories point to the installation stage, while "template" has items but no stage, so
    // "Measure walls" must not appear in the results below.
    const Json workflow { { "checklist_templates",
                              { { "installation", { "Level base cabinets", "Fit crown moulding" } },
                                  { "site", { "Protect floors" } },
                                  { "template", { "Measure walls" } } } },
        { "checklist_category_stages", { { "installation", install }, { "site", install } } },
        { "checklist_category_order", { "installation", "site", "template" } } };
    const backendtest::Reply saved = backend.json(
        "PUT", u"/companies/"_s + companyId + u"/settings/job-workflow"_s, workflow, ownerToken);
    ASSERT_EQ(saved.status, 200) << saved.bytes.toStdString();

    // Gives each custom item as "category: name" in stored order, so comparing with a vector
    // catches a second copy or a changed order as well as a lost item.
    const auto names = [&] {
        std::vector<std::string> found;
        const Json checklist = call("GET", {}).data();
        for (const Json &item : checklist["custom_items"])
            found.push_back(
                item["category"].get<std::string>() + ": " + item["name"].get<std::string>());
        return found;
    };
    // The ASSERT inside returns from this lambda alone; after a failed move the test is marked as
    // failed but carries on with the next step.
    const auto move = [&](const char *slug) {
        const backendtest::Reply moved = backend.json("PATCH",
            u"/projects/"_s + project + u"/stage"_s, Json { { "stage", slug } }, ownerToken);
        ASSERT_EQ(moved.status, 200) << moved.bytes.toStdString();
    };
    move("design");
    EXPECT_EQ(call("GET", {}).status, 404);

    move("installation");
    // The two installation items come first and the site item after them, as in
    // checklist_category_order.
    const std::vector<std::string> installItems { "installation: Level base cabinets",
        "installation: Fit crown moulding", "site: Protect floors" };
    EXPECT_EQ(names(), installItems);
    const std::string first = call("GET", {}).data()["custom_items"][0]["id"];
    call("POST", u"/custom-items/"_s + QString::fromStdString(first) + u"/toggle"_s);
    // Leaving and coming back applies the stage a second time. The list must stay at three
    // entries, and the first must still be ticked.
    move("design");
    move("installation");
    EXPECT_EQ(names(), installItems);
    EXPECT_EQ(call("GET", {}).data()["custom_items"][0]["completed"], true);

    // Made straight on the stage through the board's own field.
    const Json made
        = backend
              .json("POST", u"/projects"_s,
                  Json { { "title", "Walnut island" }, { "kanban_stage_id", install } }, ownerToken)
              .data();
    const Json madeThere
        = backend
              .get(u"/projects/"_s + QString::fromStdString(made["id"].get<std::string>())
                      + u"/checklist"_s,
                  ownerToken)
              .data();
    EXPECT_EQ(madeThere["custom_items"].size(), 3u);
}

} // namespace projectchecklisttest
