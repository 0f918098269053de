/*
 * Checks the prompts that lead a company to its first kitchen drawing and first quote. Onboarding
 * settings are read from a JSON map; together with the project list they decide whether to offer a
 * started drawing, an undrawn project or nothing. Both steps run as parameterised tables, and the
 * remaining tests cover the quote route and the buttons of the empty board.
 */
#include "presentation/features/dashboard/first_quote_route.h"
#include "presentation/features/dashboard/pipeline/draw_first_projects.h"
#include "presentation/features/dashboard/pipeline/empty_project_board.h"
#include "presentation/features/dashboard/providers/onboarding_settings.h"

#include <QAbstractButton>
#include <QTest>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace drawfirstpromptstest {

using Json = nlohmann::ordered_json;

// The name becomes part of the test's name, so it has to be unique in its table and made of
// letters, digits or underscores. The map is kept as JSON text so that a case can hold values of
// the wrong type, but it must still parse.
struct SettingsCase {
    const char *name;
    const char *map;
    OnboardingSettings expected;
};

class OnboardingMap : public testing::TestWithParam<SettingsCase> { };

TEST_P(OnboardingMap, IsReadByItsRules)
{
    EXPECT_EQ(OnboardingSettings::fromMap(Json::parse(GetParam().map)), GetParam().expected);
}

// A missing key or a map that is no object leaves the defaults. Flags count only when they are
// exactly true, so 1 and "true" do not. List entries that are not text are dropped: ["team", 3]
// keeps "team". The layout mark has three states: absent stays at its default, true means drawn,
// and another value such as "yes" or false means notDrawn.
INSTANTIATE_TEST_SUITE_P(Table, OnboardingMap,
    testing::Values(SettingsCase { "emptyMap", "{}", {} },
        SettingsCase { "notAnObject", "[true]", {} },
        SettingsCase { "everyKey",
            R"({"setup_checklist_dismissed": true, "setup_checklist_dismissed_items": ["team", 3],
                "feature_interests": ["layout"], "has_kitchen_layout": true,
                "has_first_quote": true, "kitchen_layout_project_id": "p9", "other": 1})",
            { .checklistDismissed = true,
                .dismissedItems = { u"team"_s },
                .featureInterests = { u"layout"_s },
                .kitchenLayout = KitchenLayoutMark::drawn,
                .hasFirstQuote = true,
                .kitchenLayoutProjectId = u"p9"_s } },
        SettingsCase { "onlyExactlyTrueCounts",
            R"({"setup_checklist_dismissed": "true", "has_first_quote": 1,
                "has_kitchen_layout": "yes", "kitchen_layout_project_id": 9})",
            { .kitchenLayout = KitchenLayoutMark::notDrawn } },
        SettingsCase { "aListThatIsNoList", R"({"setup_checklist_dismissed_items": "team"})", {} },
        SettingsCase { "notDrawnYet", R"({"has_kitchen_layout": false})",
            { .kitchenLayout = KitchenLayoutMark::notDrawn } }),
    [](const auto &info) { return std::string(info.param.name); });

// Returns an optional because a pick case tells missing settings (nullopt) from settings that were
// read but lack a key.
std::optional<OnboardingSettings> mapOf(const char *text)
{
    return OnboardingSettings::fromMap(Json::parse(text));
}

// A null date makes an undated project, which the ordering cases need.
DrawFirstProject made(const char *at, const char *id)
{
    return { at ? DateTime::parse(QString::fromLatin1(at)) : std::nullopt,
        QString::fromLatin1(id) };
}

// The settings alone decide the expected continued id; the undrawn id depends on the projects too.
// No case expects both, as a company is offered one or the other.
struct PickCase {
    const char *name;
    std::optional<OnboardingSettings> settings;
    QList<DrawFirstProject> projects;
    std::optional<QString> continued;
    std::optional<QString> undrawn;
};

class DrawFirstPick : public testing::TestWithParam<PickCase> { };

TEST_P(DrawFirstPick, OffersTheDrawingOrTheNewestProject)
{
    const PickCase &c = GetParam();
    EXPECT_EQ(continueDrawingProjectId(c.settings), c.continued);
    EXPECT_EQ(undrawnProjectId(c.projects, c.settings), c.undrawn);
}

// The newest project stands in the middle, so taking simply the first or the last would fail.
const QList<DrawFirstProject> kMorning { made("2026-03-02T09:00:00Z", "nine"),
    made("2026-03-02T11:00:00Z", "eleven"), made("2026-03-02T10:00:00Z", "ten") };

// A drawing is continued only if it is marked drawn and names its project; an undrawn project is
// offered only if the mark says notDrawn. The newest dated project wins, and a tie keeps the one
// listed first. Times count to the microsecond: cut to milliseconds, .000001 and .000002 would tie
// and give "first" instead of "second". Undated projects lose to dated ones in either order, yet
// "kept" wins because the dated project beside it has no id.
INSTANTIATE_TEST_SUITE_P(Table, DrawFirstPick,
    testing::Values(PickCase { "noSettings", std::nullopt, kMorning, std::nullopt, std::nullopt },
        PickCase { "drawingStarted",
            mapOf(R"({"has_kitchen_layout": true, "kitchen_layout_project_id": "p7"})"), kMorning,
            u"p7"_s, std::nullopt },
        PickCase { "drawnWithoutItsProject",
            mapOf(R"({"has_kitchen_layout": true, "kitchen_layout_project_id": ""})"), kMorning,
            std::nullopt, std::nullopt },
        PickCase { "keyAbsentOffersNothing", mapOf(R"({"setup_checklist_dismissed": true})"),
            kMorning, std::nullopt, std::nullopt },
        PickCase { "newestOffered", mapOf(R"({"has_kitchen_layout": false})"), kMorning,
            std::nullopt, u"eleven"_s },
        PickCase { "aTieKeepsTheEarlier", mapOf(R"({"has_kitchen_layout": false})"),
            { made("2026-03-02T09:00:00Z", "first"), made("2026-03-02T09:00:00Z", "second") },
            std::nullopt, u"first"_s },
        PickCase { "microsecondsCount", mapOf(R"({"has_kitchen_layout": false})"),
            { made("2026-03-02T09:00:00.000001Z", "first"),
                made("2026-03-02T09:00:00.000002Z", "second") },
            std::nullopt, u"second"_s },
        PickCase { "aDatedProjectBeatsAnUndatedOne", mapOf(R"({"has_kitchen_layout": false})"),
            { made(nullptr, "undated"), made("2020-01-01T00:00:00Z", "dated") }, std::nullopt,
            u"dated"_s },
        PickCase { "anUndatedProjectNeverBeatsADatedOne", mapOf(R"({"has_kitchen_layout": false})"),
            { made("2020-01-01T00:00:00Z", "dated"), made(nullptr, "undated") }, std::nullopt,
            u"dated"_s },
        PickCase { "projectsWithoutIdsSkipped", mapOf(R"({"has_kitchen_layout": false})"),
            { made("2026-03-02T09:00:00Z", ""), made(nullptr, "kept") }, std::nullopt, u"kept"_s },
        PickCase { "noProjects", mapOf(R"({"has_kitchen_layout": false})"), {}, std::nullopt,
            std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(FirstQuoteRoute, NamesTheProjectOnlyWhenThereIsOne)
{
    EXPECT_EQ(firstQuoteRoute(std::nullopt), u"/quotes/create"_s);
    EXPECT_EQ(firstQuoteRoute(u""_s), u"/quotes/create"_s);
    EXPECT_EQ(firstQuoteRoute(u"42"_s), u"/quotes/create?projectId=42"_s);
    // The id is percent-encoded. A bare & would end the value and start another query parameter,
    // leaving "a" as the project.
    EXPECT_EQ(firstQuoteRoute(u"a&b c"_s), u"/quotes/create?projectId=a%26b%20c"_s);
}

TEST(EmptyProjectBoard, KeepsTheNewProjectButtonWhileTheDrawingIsBusy)
{
    int draws = 0;
    int newProjects = 0;
    // The board starts out busy, which blocks the drawing button alone. The counters are declared
    // before the board because its callbacks refer to them.
    EmptyProjectBoard board(
        true, [&] { ++draws; }, [&] { ++newProjects; });
    board.show();
    auto *draw = board.findChild<QAbstractButton *>(u"emptyDrawFirstKitchen"_s);
    auto *newProject = board.findChild<QAbstractButton *>(u"emptyNewProject"_s);
    ASSERT_TRUE(draw && newProject);
    QTest::mouseClick(draw, Qt::LeftButton);
    QTest::mouseClick(newProject, Qt::LeftButton);
    EXPECT_EQ(draws, 0);
    EXPECT_EQ(newProjects, 1);

    board.setBusy(false);
    // The same button pointer is used after the busy state ends, so setBusy has to change the
    // existing button and not replace it.
    QTest::mouseClick(draw, Qt::LeftButton);
    EXPECT_EQ(draws, 1);
}

} // namespace drawfirstpromptstest
