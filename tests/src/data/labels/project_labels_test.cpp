/*
 * Checks how projects, their stages, types and priorities are named. Most table rows are JSON
 * fragments that labelledProject merges over a minimal project and parses, after which a label
 * function is asked for its English text. Other tests build stages and types directly and compare
 * several languages. Together they fix which source wins when a record offers several names, and
 * when a company's own wording must stay untranslated.
 */
#include "data/labels/project_labels.h"

#include "l10n/app_localizations.h"
#include "support/record_with.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// Takes a whole JSON object, braces included; "{}" gives a project with just the two ids. Keys in
// the argument replace the base's keys at the top level.
Project labelledProject(const char *extra)
{
    Json json = Json::parse(R"({"id":"p1","company_id":"c1"})");
    json.update(Json::parse(extra));
    return Project::fromJson(json);
}

AppLocalizations english()
{
    return AppLocalizations(u"en"_s);
}

// Shared by the title, display label and stage suites, which differ in the function they call.
struct ProjectLabelCase {
    const char *name;
    const char *json;
    const char *expected;
};

// A named function rather than a lambda per table, since three instantiations use it. The names it
// returns must be unique within an instantiation.
std::string labelCaseName(const testing::TestParamInfo<ProjectLabelCase> &info)
{
    return info.param.name;
}

class ProjectLocalizedTitle : public testing::TestWithParam<ProjectLabelCase> { };

TEST_P(ProjectLocalizedTitle, PrefersCustomTitleThenAreasThenTypes)
{
    EXPECT_EQ(getLocalizedTitle(labelledProject(GetParam().json), english()),
        QString::fromUtf8(GetParam().expected));
}

// Names are trimmed and blank ones skipped: Kitchen, " Island " and a nameless area give Kitchen +
// Island, and the project types are then ignored. Without areas, the types are joined and
// custom_type_name is appended last. Without those, the title is used, then the code, as P-3
// shows, and at the end the untitled text.
INSTANTIATE_TEST_SUITE_P(Labels, ProjectLocalizedTitle,
    testing::Values(ProjectLabelCase { "customTitleTrimmed",
                        R"({"custom_title":"  Main kitchen ","title":"T"})", "Main kitchen" },
        ProjectLabelCase { "blankCustomTitleIgnored",
            R"({"custom_title":"   ","title":"Smith job"})", "Smith job" },
        ProjectLabelCase { "areaNamesWinOverTypes",
            R"({"measurements":{"areas":[{"name":"Kitchen"},{"name":" Island "},{}]},
                "project_types":[{"id":"t","name":"bathroom","is_system":true}]})",
            "Kitchen + Island" },
        ProjectLabelCase { "typesThenCustomTypeName",
            R"({"project_types":[{"id":"t","name":"outdoor_kitchen","is_system":true},
                {"id":"u","name":"Pizza oven"}],"custom_type_name":"Bar top"})",
            "Outdoor Kitchen + Pizza oven + Bar top" },
        ProjectLabelCase {
            "customTypeNameAlone", R"({"custom_type_name":"Outdoor bar"})", "Outdoor bar" },
        ProjectLabelCase { "fallsBackToName", R"({"custom_type_name":"","code":"P-3"})", "P-3" },
        ProjectLabelCase { "untitled", R"({"title":""})", "Untitled Project" }),
    labelCaseName);

TEST(ProjectLabels, AnUntitledProjectReadsInTheUsersLanguage)
{
    const Project untitled = labelledProject("{}");
    EXPECT_EQ(getLocalizedTitle(untitled, AppLocalizations(u"pt"_s)), u"Projeto Sem Título"_s);
    // The display label has no code, client or account to add here, so it equals the translated
    // title.
    EXPECT_EQ(getDisplayLabel(untitled, AppLocalizations(u"es"_s)), u"Proyecto Sin Título"_s);
}

class ProjectDisplayLabel : public testing::TestWithParam<ProjectLabelCase> { };

TEST_P(ProjectDisplayLabel, AddsCodeClientAndAccount)
{
    EXPECT_EQ(getDisplayLabel(labelledProject(GetParam().json), english()),
        QString::fromUtf8(GetParam().expected));
}

// The code goes in brackets in front and is left out when empty, brackets included. A dash sets
// off whatever follows the title, and the bullet appears only between client and account, so an
// account alone comes straight after the dash.
INSTANTIATE_TEST_SUITE_P(Labels, ProjectDisplayLabel,
    testing::Values(ProjectLabelCase { "everything",
                        R"({"code":"P-12","custom_title":"Main kitchen",
                "client":{"id":"c","company_id":"c1","name":"Oak Homes"},
                "bill_to_account_name":"North Build"})",
                        "[P-12] Main kitchen — Oak Homes • North Build" },
        ProjectLabelCase { "accountOnly", R"({"custom_title":"Main kitchen",
                "bill_to_account_name":"North Build"})",
            "Main kitchen — North Build" },
        ProjectLabelCase {
            "titleAlone", R"({"code":"","custom_title":"Main kitchen"})", "Main kitchen" }),
    labelCaseName);

class ProjectStageDisplayName : public testing::TestWithParam<ProjectLabelCase> { };

TEST_P(ProjectStageDisplayName, PrefersKanbanStageThenBackendLabel)
{
    EXPECT_EQ(stageDisplayName(labelledProject(GetParam().json), english()),
        QString::fromUtf8(GetParam().expected));
}

// A slug the catalogue knows wins over both the stage's own name and the backend label, so New
// leads reads Lead. An unknown slug shows the stage's name. An empty backend label counts as
// present and is shown empty; only a missing one falls through to the fixed stage, where
// production reads Ordered.
INSTANTIATE_TEST_SUITE_P(Labels, ProjectStageDisplayName,
    testing::Values(ProjectLabelCase { "systemSlugOverCompanyName", R"({"stage_label":"Backend",
            "kanban_stage":{"id":"k","company_id":"c","name":"New leads","slug":"lead"}})",
                        "Lead" },
        ProjectLabelCase { "companyStageName", R"({"kanban_stage":{"id":"k","company_id":"c",
            "name":"Sealing","slug":"sealing"}})",
            "Sealing" },
        ProjectLabelCase {
            "backendLabel", R"({"stage":"quoted","stage_label":"Sent out"})", "Sent out" },
        ProjectLabelCase { "emptyBackendLabelShown", R"({"stage":"quoted","stage_label":""})", "" },
        ProjectLabelCase { "fixedStage", R"({"stage":"production"})", "Ordered" }),
    labelCaseName);

TEST(ProjectLabels, KanbanSlugsShowTheCatalogueNameInEveryLanguage)
{
    const AppLocalizations portuguese(u"pt"_s);
    const AppLocalizations spanish(u"es"_s);
    // The name is the same for every slug, so seeing Own in a result means that the slug was not
    // recognised.
    const auto named = [](const char *slug) {
        return testsupport::recordWith<KanbanStage>([&](KanbanStage &stage) {
            stage.name = u"Own"_s;
            stage.slug = QString::fromUtf8(slug);
        });
    };
    EXPECT_EQ(getLocalizedName(named("design"), portuguese), u"Em projeto"_s);
    EXPECT_EQ(getLocalizedName(named("design"), spanish), u"Diseño"_s);
    EXPECT_EQ(getLocalizedName(named("lead"), portuguese), u"Prospecção"_s);
    EXPECT_EQ(getLocalizedName(named("lead"), spanish), u"Prospección"_s);
    EXPECT_EQ(getLocalizedName(named("template"), english()), u"Field measure"_s);
    // Slugs match by exact case: Lead is not lead, so the stage's own name is shown.
    EXPECT_EQ(getLocalizedName(named("Lead"), english()), u"Own"_s);
    EXPECT_EQ(getLocalizedName(named("lost"), spanish), u"Perdido"_s);
}

// The columns a new company's board starts with beyond the fixed stages read in the user's
// language while they keep the name they were made with; renamed, they show their own name.
TEST(ProjectLabels, SeededColumnsReadInTheUsersLanguageUntilRenamed)
{
    const auto stage = [](const char *slug, const char *name) {
        return testsupport::recordWith<KanbanStage>([&](KanbanStage &made) {
            made.slug = QString::fromUtf8(slug);
            made.name = QString::fromUtf8(name);
        });
    };
    // Slug and name vary separately because both must match the seeded pair before a translation
    // applies.
    struct SeededCase {
        const char *slug, *name, *language, *shown;
    };
    // The last three rows break the pair. Billing desk and Planos are renamed columns and stay as
    // typed, and the name Invoice under the slug cabinets is not translated, so the name by itself
    // is not enough.
    const SeededCase cases[] = {
        { "invoice", "Invoice", "es", "Facturación" },
        { "invoice", "Invoice", "pt", "Faturamento" },
        { "invoice", "Invoice", "en", "Invoice" },
        { "layout", "Layout", "es", "Distribución" },
        { "layout", "Layout", "pt", "Desenho" },
        { "invoice", "Billing desk", "es", "Billing desk" },
        { "layout", "Planos", "pt", "Planos" },
        { "cabinets", "Invoice", "es", "Invoice" },
    };
    for (const SeededCase &c : cases)
        EXPECT_EQ(getLocalizedName(
                      stage(c.slug, c.name), AppLocalizations(QString::fromUtf8(c.language))),
            QString::fromUtf8(c.shown))
            << c.slug << " named " << c.name << " in " << c.language;
}

TEST(ProjectLabels, OnlyBuiltInTypesAreTranslated)
{
    const AppLocalizations portuguese(u"pt"_s);
    // The flag decides, not the name: other is translated with isSystem set, and the same name
    // without it, two lines down, stays as written. This keeps a company's own type from being
    // translated by coincidence.
    EXPECT_EQ(getLocalizedName(ProjectType { .name = u"other"_s, .isSystem = true }, portuguese),
        u"Outro"_s);
    EXPECT_EQ(getLocalizedName(ProjectType { .name = u"Other"_s }, portuguese), u"Other"_s);
    EXPECT_EQ(getLocalizedName(ProjectType { .name = u"other"_s }, portuguese), u"other"_s);
}

// getLabel is overloaded on the enum type, so stages and priorities are asked for in the same way.
// Spanish rows show that the catalogue is used, and English rows fix the base wording.
TEST(ProjectLabels, StageAndPriorityLabels)
{
    const AppLocalizations spanish(u"es"_s);
    EXPECT_EQ(getLabel(ProjectStage::Design, spanish), u"Diseño"_s);
    EXPECT_EQ(getLabel(ProjectStage::Completed, spanish), u"Completado"_s);
    EXPECT_EQ(getLabel(ProjectStage::Cancelled, english()), u"Cancelled"_s);
    EXPECT_EQ(getLabel(ProjectPriority::Medium, spanish), u"Media"_s);
    EXPECT_EQ(getLabel(ProjectPriority::Urgent, english()), u"Urgent"_s);
}

} // namespace
