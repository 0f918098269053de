/*
 * Tests the kanban stage routes: listing, creating, patching, deleting, restoring, reordering and
 * resetting, plus the rights they need and the language of the seeded texts. One backend from
 * sharedShop() serves the whole run, and cases are kept apart by companies: StageCompany registers
 * an owner and sends its requests with that owner's token. Within a case the steps build on each
 * other, so their order matters. The rows of StageWrites share a single company, and SeededTexts
 * sets up its owners by hand because the locale has to be chosen before the company exists.
 */
#include "sales_fixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

using salestest::Json;
using salestest::Reply;
using salestest::SalesShop;

namespace kanbanstagestest {

// The shop is built on the first call and reused by every later one, as a function's static is
// initialised once.
SalesShop &sharedShop()
{
    static SalesShop &shop = salestest::keptForTheRun(std::make_unique<SalesShop>());
    return shop;
}

// A company of its own for each case, so that no case sees another's stages.
struct StageCompany {
    // Must stay declared before owner: members are initialised in this order, and the owner is
    // registered through the shop.
    SalesShop &shop = sharedShop();
    QString owner;

    explicit StageCompany(const char *email)
        : owner(shop.backend.ownerWithCompany(QString::fromUtf8(email), u"Elm"_s))
    { }

    // A call without a body sends an empty JSON object, for GET and DELETE as well.
    Reply send(const QByteArray &method, const QString &path, const Json &body = Json::object())
    {
        return shop.backend.json(method, path, body, owner);
    }
    Json stages() { return send("GET", u"/kanban-stages"_s).data(); }
    // Returns an empty string when no stage on the board has the slug, which the tests use to see
    // that a stage is deleted.
    QString idOfSlug(const std::string &slug)
    {
        for (const Json &stage : stages()) {
            if (stage["slug"] == slug)
                return QString::fromStdString(stage["id"].get<std::string>());
        }
        return {};
    }
    // Keeps the order of the reply, so the tests can compare positions on the board as well as
    // presence.
    std::vector<std::string> slugs()
    {
        std::vector<std::string> found;
        for (const Json &stage : stages())
            found.push_back(stage["slug"].get<std::string>());
        return found;
    }
};

TEST(KanbanStagesStandIn, ListsTheSeededStagesInBoardOrderAndTheActionCatalogue)
{
    StageCompany company("list@example.com");
    const auto slugs = company.slugs();
    ASSERT_EQ(slugs.size(), 12u);
    EXPECT_EQ(slugs.front(), "lead");
    EXPECT_EQ(slugs.back(), "lost");
    const Json catalogue = company.send("GET", u"/kanban-stages/auto-action-types"_s).data();
    ASSERT_TRUE(catalogue.is_object());
    EXPECT_EQ(catalogue.size(), 9u);
    for (const auto &[key, type] : catalogue.items()) {
        EXPECT_TRUE(type["name"].is_string()) << key;
        EXPECT_TRUE(type["icon"].is_string()) << key;
        EXPECT_TRUE(type["config_fields"].is_object()) << key;
    }
    EXPECT_TRUE(catalogue.contains("request_deposit"));

    // In the shop's language.
    const QString companyPath = u"/companies/"_s + company.shop.companyOf(company.owner);
    // One company is switched through three locales, so the catalogue has to follow the company's
    // present locale, not the one it was created with.
    for (const auto &[locale, name] :
        { std::pair { "pt-BR", "Solicitar sinal" }, std::pair { "es-MX", "Solicitar anticipo" },
            std::pair { "en-GB", "Request deposit" } }) {
        ASSERT_EQ(company.send("PUT", companyPath, Json { { "locale", locale } }).status, 200);
        EXPECT_EQ(company.send("GET", u"/kanban-stages/auto-action-types"_s)
                      .data()["request_deposit"]["name"],
            name)
            << locale;
    }
}

// A new working stage goes before the closing stages, which end the board, and a project that
// enters it is still open; a closing stage of the shop's own goes last and closes the project.
TEST(KanbanStagesStandIn, NewStagesGetUniqueSlugsAndGoBeforeTheClosingOnes)
{
    StageCompany company("create@example.com");
    const Reply first = company.send("POST", u"/kanban-stages"_s,
        Json { { "name", "Site visit" }, { "color_hex", "#00897B" }, { "icon_name", "event" },
            { "is_default", false }, { "is_final", false }, { "is_cancelled", false } });
    ASSERT_EQ(first.status, 201) << first.bytes.toStdString();
    EXPECT_EQ(first.data()["slug"], "site_visit");
    const Reply second
        = company.send("POST", u"/kanban-stages"_s, Json { { "name", "Site  visit!" } });
    ASSERT_EQ(second.status, 201);
    // Two spaces and an exclamation mark reduce to the same site_visit as the first name; as that
    // slug is taken, the new stage gets the suffix _2.
    EXPECT_EQ(second.data()["slug"], "site_visit_2");
    const Reply lead = company.send("POST", u"/kanban-stages"_s, Json { { "name", "Lead" } });
    // Seeded stages count as taken too.
    EXPECT_EQ(lead.data()["slug"], "lead_2");
    const Reply archive = company.send(
        "POST", u"/kanban-stages"_s, Json { { "name", "Archived" }, { "is_final", true } });
    ASSERT_EQ(archive.status, 201);
    const auto slugs = company.slugs();
    // The board now holds 12 seeded and 4 new stages. Its last seven are the three working stages
    // in order of creation, the three seeded closing stages, and the shop's own closing stage.
    EXPECT_EQ(std::vector<std::string>(slugs.end() - 7, slugs.end()),
        (std::vector<std::string> { "site_visit", "site_visit_2", "lead_2", "completed",
            "cancelled", "lost", "archived" }));

    const Reply project = company.send("POST", u"/projects"_s, Json { { "title", "Pantry" } });
    const QString projectPath = u"/projects/"_s + salestest::idOf(project);
    // A project is moved by the slug of the shop's own stage, but its "stage" member reads back as
    // one of the fixed stages: site_visit_2 gives installation, archived gives completed.
    for (const auto &[slug, fixed] :
        { std::pair { "site_visit_2", "installation" }, std::pair { "archived", "completed" } }) {
        const Reply moved
            = company.send("PATCH", projectPath + u"/stage"_s, Json { { "stage", slug } });
        ASSERT_EQ(moved.status, 200) << moved.bytes.toStdString();
        EXPECT_EQ(company.send("GET", projectPath).data()["stage"], fixed) << slug;
    }
}

struct StageWriteCase {
    const char *name;
    Json body;
    int status;
    const char *refusedField; // when refused
    // Null means that the body itself is expected back. A row sets this when the backend changes
    // the value it is given.
    Json stored = nullptr; // what is kept, when it is not the body itself
};

class StageWrites : public testing::TestWithParam<StageWriteCase> { };

TEST_P(StageWrites, SetsTheMembersGivenOrRefusesTheBody)
{
    const StageWriteCase &c = GetParam();
    // Static, so the company is registered once and all rows patch the same design stage. Each row
    // therefore finds what earlier rows left behind and must not count on seeded values.
    static StageCompany company("writes@example.com");
    // Finds the stage even after a row has renamed it, because a rename leaves the slug alone.
    const QString design = company.idOfSlug("design");
    const Json before = company.send("GET", u"/kanban-stages/"_s + design).data();
    const Reply reply = company.send("PATCH", u"/kanban-stages/"_s + design, c.body);
    ASSERT_EQ(reply.status, c.status) << reply.bytes.toStdString();
    const Json after = company.send("GET", u"/kanban-stages/"_s + design).data();
    // A refused body must name the member at fault and change nothing at all, so the whole stage
    // is compared with its state before the request.
    if (c.status != 200) {
        EXPECT_TRUE(reply.json["errors"].contains(c.refusedField)) << reply.bytes.toStdString();
        EXPECT_EQ(after, before);
        return;
    }
    // For the row with a limit of 0 the stage keeps null, so comparing with the body would fail;
    // its stored member says what to expect instead.
    const Json &stored = c.stored.is_null() ? c.body : c.stored;
    for (const auto &[key, value] : stored.items()) {
        // The slug is left out here because a body may carry another one, which is accepted but
        // ignored; the check after the loop covers it for every accepted row.
        if (key != "slug") {
            EXPECT_EQ(after[key], value) << key;
        }
    }
    EXPECT_EQ(after["slug"], "design");
}

// Accepted rows leave refusedField empty, and it is not read for them. In table order,
// clear_role_and_limit comes after the row that sets both, so there is something to clear. Row
// names become test names, which may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(KanbanStagesStandIn, StageWrites,
    testing::Values(StageWriteCase { "rename_and_recolour",
                        Json { { "name", "Drafting" }, { "color_hex", "#5C6BC0" } }, 200, "" },
        StageWriteCase {
            "limit_and_role", Json { { "wip_limit", 4 }, { "stage_role", "quote" } }, 200, "" },
        StageWriteCase { "clear_role_and_limit",
            Json { { "wip_limit", nullptr }, { "stage_role", nullptr } }, 200, "" },
        StageWriteCase {
            "no_transition", Json { { "allowed_transitions", Json::array() } }, 200, "" },
        StageWriteCase { "known_action",
            Json { { "auto_actions",
                Json::array({ Json { { "type", "create_task" }, { "enabled", true } } }) } },
            200, "" },
        StageWriteCase { "slug_is_kept", Json { { "slug", "other" } }, 200, "" },
        StageWriteCase { "empty_name", Json { { "name", "" } }, 422, "name" },
        StageWriteCase {
            "colour_without_hash", Json { { "color_hex", "5C6BC0" } }, 422, "color_hex" },
        StageWriteCase { "zero_limit_is_no_limit", Json { { "wip_limit", 0 } }, 200, "",
            Json { { "wip_limit", nullptr } } },
        StageWriteCase { "negative_limit", Json { { "wip_limit", -1 } }, 422, "wip_limit" },
        StageWriteCase { "limit_as_text", Json { { "wip_limit", "4" } }, 422, "wip_limit" },
        StageWriteCase { "flag_as_text", Json { { "is_final", "yes" } }, 422, "is_final" },
        StageWriteCase { "transition_to_unknown_stage",
            Json { { "allowed_transitions", Json::array({ "999999" }) } }, 422,
            "allowed_transitions" },
        StageWriteCase { "unknown_action",
            Json { { "auto_actions", Json::array({ Json { { "type", "launch_rocket" } } }) } }, 422,
            "auto_actions" },
        StageWriteCase { "actions_not_a_list", Json { { "auto_actions", Json::object() } }, 422,
            "auto_actions" }),
    [](const testing::TestParamInfo<StageWriteCase> &info) { return info.param.name; });

TEST(KanbanStagesStandIn, AStageHoldingProjectsIsNotDeletedUntilItIsEmpty)
{
    StageCompany company("delete@example.com");
    const QString lead = company.idOfSlug("lead");
    // A project created with just a title starts on the lead stage, which is what makes the
    // deletion below fail.
    const QString project
        = salestest::idOf(company.send("POST", u"/projects"_s, Json { { "title", "Pantry" } }));
    const Reply refused = company.send("DELETE", u"/kanban-stages/"_s + lead);
    EXPECT_EQ(refused.status, 422);
    EXPECT_EQ(refused.json["error_code"], "stage_has_projects");
    EXPECT_TRUE(refused.json["message"].is_string());
    EXPECT_FALSE(company.idOfSlug("lead").isEmpty());

    // This moves the stage's only project away, so the same DELETE now succeeds.
    company.send("PATCH", u"/projects/"_s + project + u"/stage"_s, Json { { "stage", "design" } });
    EXPECT_EQ(company.send("DELETE", u"/kanban-stages/"_s + lead).status, 200);
    EXPECT_TRUE(company.idOfSlug("lead").isEmpty());
    // A deleted stage leaves the board but stays in the trash, from where it can be restored.
    const Json trashed = company.send("GET", u"/kanban-stages/trashed"_s).data();
    ASSERT_EQ(trashed.size(), 1u);
    EXPECT_EQ(trashed[0]["slug"], "lead");
}

// Deleting a stage frees its slug, so a new "Design" takes over plain design and stands in the way
// of the old one. Once the new stage is deleted as well, the old one comes back under its own id.
// A second restore gets 404, since the stage is no longer in the trash.
TEST(KanbanStagesStandIn, RestoreBringsAStageBackUnlessItsSlugWasTaken)
{
    StageCompany company("restore@example.com");
    const QString design = company.idOfSlug("design");
    ASSERT_EQ(company.send("DELETE", u"/kanban-stages/"_s + design).status, 200);
    const QString again
        = salestest::idOf(company.send("POST", u"/kanban-stages"_s, Json { { "name", "Design" } }));
    const Reply refused = company.send("POST", u"/kanban-stages/"_s + design + u"/restore"_s);
    EXPECT_EQ(refused.status, 409);
    EXPECT_EQ(refused.json["error_code"], "slug_taken");
    ASSERT_EQ(company.send("DELETE", u"/kanban-stages/"_s + again).status, 200);
    const Reply restored = company.send("POST", u"/kanban-stages/"_s + design + u"/restore"_s);
    ASSERT_EQ(restored.status, 200) << restored.bytes.toStdString();
    EXPECT_EQ(company.idOfSlug("design"), design);
    EXPECT_EQ(company.send("POST", u"/kanban-stages/"_s + design + u"/restore"_s).status, 404);
}

TEST(KanbanStagesStandIn, ReorderPutsTheListedStagesFirstAndRefusesStrangers)
{
    StageCompany company("reorder@example.com");
    const QString lost = company.idOfSlug("lost");
    const QString design = company.idOfSlug("design");
    const Reply reply = company.send("POST", u"/kanban-stages/reorder"_s,
        Json { { "stage_ids", Json::array({ lost.toStdString(), design.toStdString() }) } });
    ASSERT_EQ(reply.status, 200) << reply.bytes.toStdString();
    auto slugs = company.slugs();
    // The stages not listed follow in their former order, so lead, once first, is now third.
    EXPECT_EQ(std::vector<std::string>(slugs.begin(), slugs.begin() + 3),
        (std::vector<std::string> { "lost", "design", "lead" }));
    EXPECT_EQ(slugs.size(), 12u);

    // Refused in turn: an id given twice, an id of no stage, and a null in place of an id.
    for (const Json &ids : { Json::array({ lost.toStdString(), lost.toStdString() }),
             Json::array({ "999999" }), Json::array({ nullptr }) }) {
        EXPECT_EQ(
            company.send("POST", u"/kanban-stages/reorder"_s, Json { { "stage_ids", ids } }).status,
            422)
            << ids.dump();
    }
    // Compared with the order after the accepted request, so a refused list must not have been
    // applied even in part.
    EXPECT_EQ(company.slugs(), slugs);
}

// Another company's requests get 404 for reading, changing and deleting alike, so the answer does
// not tell whether the stage exists. The last check reads the name as the owner, to see that the
// patch had no effect.
TEST(KanbanStagesStandIn, AnotherCompanysStageCannotBeReadChangedOrDeleted)
{
    StageCompany company("owner@example.com");
    const QString lead = company.idOfSlug("lead");
    const QString bob = sharedShop().bob;
    auto &backend = sharedShop().backend;
    EXPECT_EQ(backend.get(u"/kanban-stages/"_s + lead, bob).status, 404);
    EXPECT_EQ(
        backend.json("PATCH", u"/kanban-stages/"_s + lead, Json { { "name", "X" } }, bob).status,
        404);
    EXPECT_EQ(backend.json("DELETE", u"/kanban-stages/"_s + lead, Json::object(), bob).status, 404);
    EXPECT_EQ(company.stages()[0]["name"], "Lead");
}

TEST(KanbanStagesStandIn, EveryStageWriteNeedsTheManageStagesRight)
{
    StageCompany company("rights@example.com");
    auto &backend = sharedShop().backend;
    const QString member = backend.memberOf(company.owner, u"mia@example.com"_s, u"fabricator"_s);
    const QString design = company.idOfSlug("design");
    const QString lead = company.idOfSlug("lead");
    // Taken before lead is deleted, because the board is compared with it after lead has been
    // restored at the end.
    const auto slugs = company.slugs();
    // Puts lead in the trash so that the member's restore has a real target; without one, a 404
    // could come in place of the 403.
    ASSERT_EQ(company.send("DELETE", u"/kanban-stages/"_s + lead).status, 200);
    const struct {
        QByteArray method;
        QString path;
        Json body;
    } writes[] {
        { "POST", u"/kanban-stages"_s, Json { { "name", "Site survey" } } },
        { "PATCH", u"/kanban-stages/"_s + design, Json { { "wip_limit", 3 } } },
        { "PUT", u"/kanban-stages/"_s + design, Json { { "name", "Drafting" } } },
        { "DELETE", u"/kanban-stages/"_s + design, Json::object() },
        { "POST", u"/kanban-stages/"_s + lead + u"/restore"_s, Json::object() },
        { "POST", u"/kanban-stages/reorder"_s,
            Json { { "stage_ids", Json::array({ design.toStdString() }) } } },
        { "POST", u"/kanban-stages/reset-defaults"_s, Json::object() },
    };
    // The trace names the method and path of the write that failed, as all of them share one
    // expectation.
    for (const auto &write : writes) {
        SCOPED_TRACE(write.method.toStdString() + " " + write.path.toStdString());
        EXPECT_EQ(backend.json(write.method, write.path, write.body, member).status, 403);
    }
    EXPECT_EQ(backend.get(u"/kanban-stages"_s, member).status, 200) << "reading stays open";
    EXPECT_EQ(company.idOfSlug("lead"), QString()) << "the refused restore left it deleted";
    ASSERT_EQ(company.send("POST", u"/kanban-stages/"_s + lead + u"/restore"_s).status, 200);
    // Equal lists also show that the restored stage returned to its old place.
    EXPECT_EQ(company.slugs(), slugs) << "nothing was created, deleted, reordered or reset";
    // The slugs would not reveal a rename or a new limit, so the stage that PATCH and PUT aimed at
    // is read by itself.
    const Json kept = company.send("GET", u"/kanban-stages/"_s + design).data();
    EXPECT_EQ(kept["name"], "Design");
    EXPECT_TRUE(kept["wip_limit"].is_null());
}

// The extra stage makes the board differ from the default, so a reset that did nothing would leave
// 13 stages instead of 12.
TEST(KanbanStagesStandIn, ResetBringsBackTheDefaultStages)
{
    StageCompany company("reset@example.com");
    company.send("POST", u"/kanban-stages"_s, Json { { "name", "Extra" } });
    const Reply reply = company.send("POST", u"/kanban-stages/reset-defaults"_s);
    ASSERT_EQ(reply.status, 200);
    const auto slugs = company.slugs();
    EXPECT_EQ(slugs.size(), 12u);
    EXPECT_EQ(slugs.front(), "lead");
}

// What the stand-in seeds for a company it writes in the language of whoever set it up: the
// board's stages, and the payment methods put back, under the deposit dialog's names.
struct SeedLanguageCase {
    const char *name;
    const char *locale;
    const char *design;
    const char *approved;
    const char *cash;
    const char *check;
};

class SeededTexts : public testing::TestWithParam<SeedLanguageCase> { };

// Registers a user, sets the locale and only then creates the company, because the seeds are
// written in the language its founder has at that moment. The resets are checked too, as they
// write the seeds again.
TEST_P(SeededTexts, AreInTheLanguageOfWhoeverSetTheCompanyUp)
{
    const SeedLanguageCase &c = GetParam();
    auto &backend = sharedShop().backend;
    // The row's name goes into the address, so each language gets a user of its own on the shared
    // backend.
    const QString owner = backend.registerUser(QStringLiteral("seeds-%1@example.com").arg(c.name));
    ASSERT_EQ(
        backend.json("PUT", u"/auth/settings"_s, Json { { "locale", c.locale } }, owner).status,
        200);
    ASSERT_EQ(
        backend.json("POST", u"/companies"_s, Json { { "name", "Oficina" } }, owner).status, 201);
    // Gives an empty string when the slug is missing, so the comparison fails with a readable
    // message instead of an exception.
    const auto nameOf = [&](const Json &list, const char *slug) {
        for (const Json &stage : list)
            if (stage["slug"] == slug)
                return stage["name"].get<std::string>();
        return std::string();
    };
    Json stages = backend.get(u"/kanban-stages"_s, owner).data();
    EXPECT_EQ(nameOf(stages, "design"), c.design);
    EXPECT_EQ(nameOf(stages, "approved"), c.approved);
    stages = backend.json("POST", u"/kanban-stages/reset-defaults"_s, Json::object(), owner).data();
    EXPECT_EQ(nameOf(stages, "approved"), c.approved);

    const Json methods
        = backend.json("POST", u"/payment-methods/reset-defaults"_s, Json::object(), owner).data();
    // Stops the test before the two lookups by index if the list is too short for them.
    ASSERT_GE(methods.size(), 2u);
    EXPECT_EQ(methods[0]["name"], c.cash);
    EXPECT_EQ(methods[1]["name"], c.check);
}

INSTANTIATE_TEST_SUITE_P(Languages, SeededTexts,
    testing::Values(SeedLanguageCase { "english", "en-US", "Design", "Approved", "Cash", "Check" },
        SeedLanguageCase { "portuguese", "pt-BR", "Em projeto", "Aprovado", "Dinheiro", "Cheque" },
        SeedLanguageCase { "spanish", "es-ES", "Diseño", "Aprobado", "Efectivo", "Cheque" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace kanbanstagestest

namespace kanbanstagestest {

// What a deletion leaves behind never blocks a later save: the stages' transitions and the
// rules that are on forget a deleted stage, a deleted activity type takes its rules along, and
// the rules are checked only while they are on.
TEST(KanbanStagesStandIn, AfterADeletionEveryLaterSaveIsTaken)
{
    StageCompany company("deleted-saves@example.com");
    const QString companyId = company.shop.companyOf(company.owner);
    const QString rules = u"/companies/"_s + companyId + u"/settings/crm-workflow"_s;
    const QString lead = company.idOfSlug("lead");
    const QString quoted = company.idOfSlug("quoted");
    const QString design = company.idOfSlug("design");
    // Kept for a second use: the same list is sent again after design is deleted, when one of its
    // ids no longer belongs to a stage on the board.
    const Json leadsOn = Json::array({ quoted.toStdString(), design.toStdString() });
    ASSERT_EQ(
        company
            .send("PATCH", u"/kanban-stages/"_s + lead, Json { { "allowed_transitions", leadsOn } })
            .status,
        200);
    const Reply type
        = company.send("POST", u"/company-activity-types"_s, Json { { "name", "Site survey" } });
    ASSERT_EQ(type.status, 201) << type.bytes.toStdString();
    // The rules are read whole, given one more entry and written back whole, so the default rules
    // stay as they were.
    Json withSurvey = company.send("GET", rules).data();
    withSurvey["automatic_transitions"]["site_survey_scheduled"]
        = Json { { "enabled", true }, { "from_slug", "approved" }, { "to_slug", "template" } };
    ASSERT_EQ(company.send("PUT", rules, withSurvey).status, 200);

    // Design stands empty and the default rules lead to it; the survey has no activity.
    ASSERT_EQ(company.send("DELETE", u"/kanban-stages/"_s + design).status, 200);
    ASSERT_EQ(
        company.send("DELETE", u"/company-activity-types/"_s + salestest::idOf(type)).status, 200);

    // The designer sends back the ticks it no longer shows.
    const Reply transitions = company.send(
        "PATCH", u"/kanban-stages/"_s + lead, Json { { "allowed_transitions", leadsOn } });
    ASSERT_EQ(transitions.status, 200) << transitions.bytes.toStdString();
    // The id of the deleted stage is dropped without complaint and quoted stays. An id that never
    // was a stage is treated differently: StageWrites expects 422 for it.
    EXPECT_EQ(transitions.data()["allowed_transitions"], Json::array({ quoted.toStdString() }));

    const Json stored = company.send("GET", rules).data();
    // The three default rules that involve design are switched off but kept, whereas the rule of
    // the deleted activity type is gone altogether.
    EXPECT_EQ(stored["automatic_transitions"]["quote_created"]["enabled"], false);
    EXPECT_EQ(stored["automatic_transitions"]["quote_rejected"]["enabled"], false);
    EXPECT_EQ(stored["automatic_transitions"]["quote_sent"]["enabled"], false);
    EXPECT_FALSE(stored["automatic_transitions"].contains("site_survey_scheduled"));
    // What the backend hands out after the deletions must be accepted when it is sent back
    // unchanged.
    EXPECT_EQ(company.send("PUT", rules, stored).status, 200);

    // A rule that is off is kept as it stands; one that is on is refused, naming it.
    Json off = stored;
    // This rule names a deleted stage and belongs to a deleted activity type, and is still
    // accepted because it is off.
    off["automatic_transitions"]["site_survey_scheduled"]
        = Json { { "enabled", false }, { "from_slug", "design" }, { "to_slug", "design" } };
    EXPECT_EQ(company.send("PUT", rules, off).status, 200);
    // Switching on a rule that depends on the deleted design stage makes the same body fail.
    off["automatic_transitions"]["quote_created"]["enabled"] = true;
    const Reply refused = company.send("PUT", rules, off);
    EXPECT_EQ(refused.status, 422);
    EXPECT_NE(refused.json["message"].get<std::string>().find("quote_created"), std::string::npos)
        << refused.bytes.toStdString();
}

// A reset keeps every project on a stage of the board, and each stage it replaced can be brought
// back with its projects.
TEST(KanbanStagesStandIn, AResetKeepsTheProjectsOnTheBoardAndCanBeUndoneStageByStage)
{
    StageCompany company("reset-projects@example.com");
    const QString oldDesign = company.idOfSlug("design");
    // A stage that is not among the defaults, so the reset has no successor of the same slug for
    // its project.
    const QString extra = salestest::idOf(
        company.send("POST", u"/kanban-stages"_s, Json { { "name", "Showroom visit" } }));
    // Creates a project, moves it by slug and returns its id. The status is checked with EXPECT
    // because GoogleTest's ASSERT macros cannot be used in a function that returns a value.
    const auto projectIn = [&](const char *title, const std::string &slug) {
        const QString id
            = salestest::idOf(company.send("POST", u"/projects"_s, Json { { "title", title } }));
        EXPECT_EQ(
            company.send("PATCH", u"/projects/"_s + id + u"/stage"_s, Json { { "stage", slug } })
                .status,
            200);
        return id;
    };
    const QString pantry = projectIn("Pantry", "design");
    const QString island = projectIn("Island", "showroom_visit");
    // Asks the backend on each call, so it shows the project's stage at that moment.
    const auto standing = [&](const QString &project) {
        return company.send("GET", u"/projects/"_s + project).data()["kanban_stage"];
    };

    ASSERT_EQ(company.send("POST", u"/kanban-stages/reset-defaults"_s).status, 200);
    // The project in design is now on a stage with the same slug but a new id, since the reset
    // replaces the stages instead of reusing them.
    EXPECT_EQ(standing(pantry)["slug"], "design");
    EXPECT_NE(QString::fromStdString(standing(pantry)["id"].get<std::string>()), oldDesign);
    // With no default stage called showroom_visit, this project falls back to lead.
    EXPECT_EQ(standing(island)["slug"], "lead");
    // Filtering by the replaced stage finds no project, so none was left behind on it.
    EXPECT_EQ(
        company.send("GET", u"/projects?all=true&kanban_stage_id="_s + oldDesign).data().size(),
        0u);

    // The slug is held by the replacement from the reset at this point, yet the restore succeeds.
    // When the slug was taken by a stage the owner had created, the same request got 409.
    const Reply back = company.send("POST", u"/kanban-stages/"_s + oldDesign + u"/restore"_s);
    ASSERT_EQ(back.status, 200) << back.bytes.toStdString();
    EXPECT_EQ(company.idOfSlug("design"), oldDesign);
    // The project is back on the original stage, recognised by its id because the slug is the same
    // for both.
    EXPECT_EQ(QString::fromStdString(standing(pantry)["id"].get<std::string>()), oldDesign);
    ASSERT_EQ(company.send("POST", u"/kanban-stages/"_s + extra + u"/restore"_s).status, 200);
    EXPECT_EQ(company.idOfSlug("showroom_visit"), extra);
}

} // namespace kanbanstagestest
