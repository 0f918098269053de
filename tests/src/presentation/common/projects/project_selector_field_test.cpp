/*
 * Runs the project selector field against a scripted server and checks which projects it offers,
 * what label it shows and what it reports. A test scripts the server's reply first, then builds
 * the field through the fixture, since a field given an id without a name asks for its project by
 * itself. Opening the sheet starts the search, so rows, messages and requests are waited for
 * before they are checked. Picks end up in the fixture's list of changes.
 */
#include "../widgets/fields/selector_field_fixture.h"

#include "presentation/common/projects/project_picker_row.h"
#include "presentation/common/projects/project_selector_field.h"

using namespace Qt::StringLiterals;

namespace projectselectorfieldtest {

using selectorfieldtest::Json;
using selectorfieldtest::sheetMessage;
using selectorfieldtest::sheetRows;

Json projectJson(
    const char *id, const char *code, const char *title, const char *status, const char *stage)
{
    return Json { { "id", id }, { "company_id", "5" }, { "name", title }, { "title", title },
        { "code", code }, { "status", status }, { "stage", stage } };
}

// Projects 2, 3 and 4 must be left out, each by a different route: 2 by its lost stage, 3 by its
// cancelled status, 4 by its cancelled stage although its status is active. Projects 1 and 5
// remain, so a draft is still offered.
const Json kProjects = Json::array({ projectJson("1", "P-1", "Oak kitchen", "active", "lead"),
    projectJson("2", "P-2", "Lost bath", "active", "lost"),
    projectJson("3", "P-3", "Cancelled pantry", "cancelled", "design"),
    projectJson("4", "P-4", "Dropped island", "active", "cancelled"),
    projectJson("5", "P-5", "Walnut bar", "draft", "design") });

class ProjectSelectorFieldTest : public selectorfieldtest::SelectorFieldTest {
protected:
    ProjectSelectorField *makeField(ProjectSelectorField::Args args)
    {
        // Replaces whatever callback the test put in its arguments, so picks are recorded the same
        // way in each test.
        args.onChanged = [this](const std::optional<Project> &p) { changes.append(p); };
        return place(new ProjectSelectorField(container, AppLocalizations(u"en"_s), args));
    }
    // One entry per report of the field, in order; an empty optional means the choice was cleared.
    QList<std::optional<Project>> changes;
};

TEST_F(ProjectSelectorFieldTest, CancelledAndLostProjectsAreNeverOffered)
{
    reply("GET", u"/projects"_s, kProjects);
    // The field already holds the lost project 2, which shows that the current choice gets no
    // exception from the filter.
    ProjectSelectorField *field = makeField({ .projectId = u"2"_s, .projectName = u"Lost"_s });
    SearchableBottomSheet *sheet = openSheet(field->field());
    ASSERT_TRUE(testsupport::waitUntil([&] { return !sheetRows(sheet).isEmpty(); }));
    EXPECT_EQ(sheetRows(sheet), QStringList({ u"P-1 — Oak kitchen"_s, u"P-5 — Walnut bar"_s }));
}

TEST_F(ProjectSelectorFieldTest, PickingTheChosenProjectAgainClearsIt)
{
    reply("GET", u"/projects"_s, kProjects);
    ProjectSelectorField *field = makeField({ .projectId = u"1"_s, .projectName = u"Oak"_s });
    SearchableBottomSheet *sheet = openSheet(field->field());
    ASSERT_TRUE(testsupport::waitUntil([&] { return !sheetRows(sheet).isEmpty(); }));
    ASSERT_TRUE(selectorfieldtest::clickSheetRow(sheet, u"P-5 — Walnut bar"_s));
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.first()->id, u"5"_s);
    EXPECT_EQ(field->label(), u"[P-5] Walnut bar"_s);

    // The first sheet must be gone before the next one opens, or the rows read below could still
    // be those of the old sheet.
    ASSERT_TRUE(testsupport::waitUntil([&] { return field->field()->sheet() == nullptr; }));
    sheet = openSheet(field->field());
    ASSERT_TRUE(testsupport::waitUntil([&] { return !sheetRows(sheet).isEmpty(); }));
    // The arguments still name project 1, because the pick of P-5 was reported but not handed back
    // through setArgs. Clicking P-1 therefore counts as picking the chosen project again.
    ASSERT_TRUE(selectorfieldtest::clickSheetRow(sheet, u"P-1 — Oak kitchen"_s));
    ASSERT_EQ(changes.size(), 2);
    EXPECT_FALSE(changes.last().has_value());
    EXPECT_FALSE(field->label());
}

TEST_F(ProjectSelectorFieldTest, AClientLimitsTheSearchToItsProjects)
{
    reply("GET", u"/projects"_s, kProjects);
    ProjectSelectorField *field = makeField({ .clientId = u"7"_s });
    openSheet(field->field());
    // The test reads the request itself, not the rows, so it waits for the server to have received
    // one before taking the first.
    ASSERT_TRUE(server.waitForRequests(1));
    EXPECT_EQ(server.requests().first().query.queryItemValue(u"client_id"_s), u"7"_s);
    EXPECT_FALSE(server.requests().first().query.hasQueryItem(u"search"_s));
}

TEST_F(ProjectSelectorFieldTest, AFailedSearchShowsItsMessage)
{
    reply("GET", u"/projects"_s, Json(), 500);
    ProjectSelectorField *field = makeField({});
    SearchableBottomSheet *sheet = openSheet(field->field());
    EXPECT_TRUE(
        testsupport::waitUntil([&] { return sheetMessage(sheet) == u"Error loading projects"_s; }));
}

TEST_F(ProjectSelectorFieldTest, AnIdAloneShowsTheHintUntilTheProjectArrives)
{
    reply("GET", u"/projects/5"_s, projectJson("5", "P-5", "Walnut bar", "draft", "design"), 200,
        300);
    ProjectSelectorField *field = makeField({ .projectId = u"5"_s });
    EXPECT_FALSE(field->label());
    ASSERT_TRUE(testsupport::waitUntil([&] { return field->label() == u"[P-5] Walnut bar"_s; }));

    // Another id without a name keeps the remembered label and asks for nothing.
    server.clearRequests();
    field->setArgs({ .projectId = u"1"_s });
    // A request that must not happen cannot be waited for, so queued work is run to give one the
    // chance to appear.
    testsupport::runQueuedWork();
    EXPECT_EQ(field->label(), u"[P-5] Walnut bar"_s);
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(ProjectSelectorFieldTest, AProjectThatCannotBeLoadedLeavesTheHint)
{
    reply("GET", u"/projects/9"_s, Json(), 404);
    ProjectSelectorField *field = makeField({ .projectId = u"9"_s });
    ASSERT_TRUE(server.waitForRequests(1));
    testsupport::runQueuedWork();
    EXPECT_FALSE(field->label());
}

} // namespace projectselectorfieldtest
