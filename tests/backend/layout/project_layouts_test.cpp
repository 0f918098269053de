/*
 * Checks how project drawings are saved, versioned and copied, and how the catalog behind them is
 * served. Most steps go through the application's data sources, which throw AppException on a
 * refusal; a plain request is used where the refusal's own body or a hand-edited document matters.
 * Each test tells its drawings apart by the length of their single wall, so a check on that length
 * shows which save is the stored one.
 */
#include "live_client.h"

#include "core/errors/app_exception.h"
#include "data/datasources/catalog/catalog_datasource.h"
#include "data/datasources/layout/layout_datasource.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::Json;
using layout::LayoutDocument;
using testsupport::awaitTask;

namespace projectlayoutstest {

// The version is the one the drawing was based on, not the one it will get: kitchen(144, 1) saved
// over a stored version 1 becomes version 2.
LayoutDocument kitchen(double lengthIn, std::int64_t version)
{
    return LayoutDocument({ .walls = { layout::LayoutWall { .id = u"w1"_s, .lengthIn = lengthIn } },
        .version = version });
}

// Turns a data source call into a status that can be compared: 200 when it returns, the
// exception's own code when it throws AppException, and 0 when that exception has no code. Other
// exceptions pass through and fail the test.
int statusOf(const std::function<void()> &call)
{
    try {
        call();
    } catch (const AppException &failure) {
        return failure.statusCode().value_or(0);
    }
    return 200;
}

class ProjectLayoutsLive : public backendtest::LiveClientTest {
protected:
    QString newProject(const QString &token)
    {
        const Json created
            = backend.json("POST", u"/projects"_s, Json { { "title", "Oak kitchen" } }, token)
                  .data();
        return QString::fromStdString(created["id"].get<std::string>());
    }

    QString layoutPath(const QString &project)
    {
        return u"/projects/"_s + project + u"/layout?contract=3"_s;
    }
};

TEST_F(ProjectLayoutsLive, AProjectWithoutADrawingAnswersNoDocumentThenSavesAreVersioned)
{
    LayoutDataSource layouts(apiClient());
    const QString project = newProject(ownerToken);
    // A project with no drawing yet is an empty answer and not an error.
    EXPECT_EQ(awaitTask(layouts.get(project)), std::nullopt);

    const LayoutDocument first = awaitTask(layouts.save(project, kitchen(120, 1)));
    EXPECT_EQ(first.version(), 1);
    // Both saves send version 1. The first found no drawing and was stored as 1; this one matches
    // the stored 1 and moves it to 2.
    const LayoutDocument second = awaitTask(layouts.save(project, kitchen(144, 1)));
    EXPECT_EQ(second.version(), 2);
    EXPECT_EQ(awaitTask(layouts.get(project))->walls().at(0).lengthIn, 144);

    // A save drawn from version 1 meets the stored version 2: refused with the stored document.
    const auto refused
        = backend.json("PUT", layoutPath(project), kitchen(96, 1).toJson(), ownerToken);
    EXPECT_EQ(refused.status, 409);
    EXPECT_EQ(refused.json["data"]["version"], 2);
    // The refused drawing was 96 long, so 144 shows that the stored one was left alone.
    EXPECT_EQ(awaitTask(layouts.get(project))->walls().at(0).lengthIn, 144);
}

TEST_F(ProjectLayoutsLive, TheFirstDrawingWithWallsMarksTheKitchenDrawnOnItsProject)
{
    LayoutDataSource layouts(apiClient());
    const QString onboarding = u"/companies/"_s + companyId + u"/settings/onboarding"_s;
    // A lambda, so that each call asks the backend again; a value read once would not show what
    // the saves change.
    const auto drawn = [&] { return backend.get(onboarding, ownerToken).data(); };
    // The default makes a missing member count the same as a stored false.
    EXPECT_FALSE(drawn().value("has_kitchen_layout", false));

    const QString empty = newProject(ownerToken);
    // A document without walls is saved like any other, but it does not count as a drawn kitchen.
    awaitTask(layouts.save(empty, LayoutDocument({ .version = 1 })));
    EXPECT_FALSE(drawn().value("has_kitchen_layout", false)); // nothing drawn on it yet

    const QString first = newProject(ownerToken);
    awaitTask(layouts.save(first, kitchen(120, 1)));
    EXPECT_EQ(drawn()["has_kitchen_layout"], true);
    EXPECT_EQ(drawn()["kitchen_layout_project_id"], first.toStdString());
    // A later drawing elsewhere leaves the first one as the checklist's.
    awaitTask(layouts.save(newProject(ownerToken), kitchen(96, 1)));
    // Still the first project, although another with walls has been saved since: the mark is set
    // once and not moved.
    EXPECT_EQ(drawn()["kitchen_layout_project_id"], first.toStdString());
}

TEST_F(ProjectLayoutsLive, ASaveWithoutTheLookKeepsTheStoredLineAndColours)
{
    LayoutDataSource layouts(apiClient());
    const QString project = newProject(ownerToken);
    const LayoutDocument looked
        = kitchen(120, 1).withLook(u"#112233"_s, u"7"_s).withWallColor(u"#445566"_s);
    // Both flags are set so that the line and the colours are stored; the second save is then
    // measured against them.
    awaitTask(layouts.save(project, looked, true, true));
    Json plain = kitchen(130, 1).toJson();
    // The members are erased and not set to null: it is their absence that makes the backend keep
    // what it has.
    plain.erase("line_id");
    plain.erase("door_color_hex");
    plain.erase("wall_color_hex");
    const Json stored = backend.json("PUT", layoutPath(project), plain, ownerToken).data();
    EXPECT_EQ(stored["line_id"], "7");
    EXPECT_EQ(stored["door_color_hex"], "#112233");
    EXPECT_EQ(stored["wall_color_hex"], "#445566");
    // The save still counts as a new version, even though the look was carried over.
    EXPECT_EQ(stored["version"], 2);
}

TEST_F(ProjectLayoutsLive, ACopyTakesTheDrawingOfAProjectOfTheSameCompanyOnly)
{
    LayoutDataSource layouts(apiClient());
    const QString source = newProject(ownerToken);
    const QString target = newProject(ownerToken);
    // Copying from a project without a drawing gives an empty answer and not an error, the same as
    // reading one.
    EXPECT_EQ(awaitTask(layouts.copyFrom(target, source)), std::nullopt);
    awaitTask(layouts.save(source, kitchen(150, 1)));
    const auto copied = awaitTask(layouts.copyFrom(target, source));
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->walls().at(0).lengthIn, 150);

    const QString stranger = backend.ownerWithCompany(u"other@shop.test"_s, u"Birch Works"_s);
    const QString foreign = newProject(stranger);
    // Another company's project answers 404 both as the source of a copy and when read directly,
    // even though the target is the caller's own.
    EXPECT_EQ(statusOf([&] { awaitTask(layouts.copyFrom(target, foreign)); }), 404);
    EXPECT_EQ(statusOf([&] { awaitTask(layouts.get(foreign)); }), 404);
}

TEST_F(ProjectLayoutsLive, TheStarterLineIsMadeOnceAndALinesItemsComeWhole)
{
    CatalogDataSource catalog(apiClient());
    const CatalogLine starter = awaitTask(catalog.addStarterCatalog());
    EXPECT_TRUE(starter.isStarter);
    // Asking again returns the line already made, so repeated calls do not pile up starter lines.
    EXPECT_EQ(awaitTask(catalog.addStarterCatalog()).id, starter.id);

    const QList<CatalogItem> items = awaitTask(catalog.allItems(starter.id, {}, {}));
    EXPECT_GT(items.size(), 40);
    // The search text ignores case: sb finds the sku SB30. The kind narrows the result to base
    // items.
    const QList<CatalogItem> bases = awaitTask(catalog.allItems(starter.id, u"base"_s, u"sb"_s));
    ASSERT_EQ(bases.size(), 3);
    EXPECT_EQ(bases.at(0).sku, u"SB30"_s);

    // A line bigger than one page of 100 arrives whole.
    for (int i = 0; i < 120; ++i) {
        backend.json("POST", u"/catalog/items"_s,
            Json { { "line_id", starter.id.toStdString() }, { "sku", "X" + std::to_string(i) },
                { "kind", "panel" }, { "width_in", 1 } },
            ownerToken);
    }
    // The 120 panels added above and the one the starter line already had make 121, so the data
    // source has to read a second page to return them all.
    EXPECT_EQ(awaitTask(catalog.allItems(starter.id, u"panel"_s, {})).size(), 121);

    // Turning a line off hides it from the plain list but does not delete it: getLines(true) still
    // returns it.
    backend.json(
        "PUT", u"/catalog/lines/"_s + starter.id, Json { { "is_active", false } }, ownerToken);
    EXPECT_TRUE(awaitTask(catalog.getLines()).isEmpty());
    EXPECT_EQ(awaitTask(catalog.getLines(true)).size(), 1);
}

} // namespace projectlayoutstest
