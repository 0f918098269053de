/*
 * Checks a drawing summary that is read from JSON and worked out through its accessors: areas,
 * area names, material name and total. The table compares the ids and names found in each input,
 * or the kind of failure. The later tests cover the fallback for the material, what survives being
 * written and read back, and how equality works. Small helpers parse the text and flatten the
 * areas into lists that are easy to compare.
 */
#include "data/models/projects/project_extensions.h"

#include "src/core/utils/json_read_outcome.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

DrawingSummary drawingSummary(const char *json)
{
    return DrawingSummary::fromJson(Json::parse(json));
}

QStringList drawingAreaNames(const DrawingSummary &s)
{
    return s.areaNames();
}

// An area without an id adds an empty string instead of being skipped, so the list has one entry
// for each area.
QStringList drawingAreaIds(const DrawingSummary &s)
{
    QStringList ids;
    for (const DrawingAreaSummary &area : s.areas())
        ids.append(area.id.value_or(QString()));
    return ids;
}

struct DrawingSummaryCase {
    const char *name;
    const char *json;
    // For any outcome other than Value the two lists below are not looked at and can stay empty.
    Outcome outcome;
    QStringList areaIds = {};
    QStringList areaNames = {};
};

class DrawingSummaryRead : public testing::TestWithParam<DrawingSummaryCase> { };

TEST_P(DrawingSummaryRead, ReadsTheAreasOrFails)
{
    const DrawingSummaryCase &c = GetParam();
    // The read is run once just for its outcome and has to match before the input is parsed again
    // for its contents.
    ASSERT_EQ(outcomeOf([&] { drawingSummary(c.json); }), c.outcome);
    if (c.outcome != Outcome::Value)
        return;
    EXPECT_EQ(drawingAreaIds(drawingSummary(c.json)), c.areaIds);
    EXPECT_EQ(drawingAreaNames(drawingSummary(c.json)), c.areaNames);
}

// Names and areas follow different rules. In "onlySizedAreasButEveryName" just Kitchen, at 12.5,
// counts as an area, since the others have 0, unreadable text or null as their size. The names
// still include Pantry, trimmed, and leave out the blank and the missing one. A size sent as the
// text "2" counts. The areas member is used when area_summaries is null, and the two lists are not
// merged.
INSTANTIATE_TEST_SUITE_P(Json, DrawingSummaryRead,
    testing::Values(DrawingSummaryCase { "empty", "{}", Outcome::Value },
        DrawingSummaryCase { "summariesWinOverAreas",
            R"({"area_summaries":[{"id":"s","name":"S","total_area_sqft":1}],
                "areas":[{"id":"a","name":"A","total_area_sqft":1}]})",
            Outcome::Value, { u"s"_s }, { u"S"_s } },
        DrawingSummaryCase { "nullSummariesFallToAreas",
            R"({"area_summaries":null,"areas":[{"id":"a","name":"A","total_area_sqft":"2"}]})",
            Outcome::Value, { u"a"_s }, { u"A"_s } },
        DrawingSummaryCase { "onlySizedAreasButEveryName",
            R"({"areas":[{"id":"k","name":"Kitchen","total_area_sqft":12.5},
                {"id":"p","name":" Pantry ","total_area_sqft":0},
                {"id":"u","name":"   ","total_area_sqft":"big"},
                {"id":"n","total_area_sqft":null}]})",
            Outcome::Value, { u"k"_s }, { u"Kitchen"_s, u"Pantry"_s } },
        DrawingSummaryCase { "nonObjectElementsSkipped",
            R"({"areas":["Kitchen",{"id":"i","name":"Island","total_area_sqft":3},7]})",
            Outcome::Value, { u"i"_s }, { u"Island"_s } },
        DrawingSummaryCase { "areasNotAList", R"({"areas":{"id":"a"}})", Outcome::Type },
        DrawingSummaryCase { "materialNotObject", R"({"material":"Quartz"})", Outcome::Type },
        DrawingSummaryCase { "observationsNumber", R"({"observations":3})", Outcome::Type },
        DrawingSummaryCase { "areaNameNumber", R"({"areas":[{"name":4}]})", Outcome::Type },
        DrawingSummaryCase {
            "areaTypeNumber", R"({"areas":[{"name":"A","area_type":1}]})", Outcome::Type },
        DrawingSummaryCase { "notAnObject", "[]", Outcome::Type }),
    CaseName());

TEST(DrawingSummary, MaterialNameFallsBackToTheMaterialObject)
{
    const DrawingSummary fromObject = drawingSummary(R"({"material":{"name":"Quartz"}})");
    EXPECT_EQ(fromObject.materialName(), u"Quartz"_s);
    EXPECT_EQ(fromObject.toJson()["material"], Json::parse(R"({"name":"Quartz"})"));
    // When both are sent, material_name wins over the name inside the material object.
    EXPECT_EQ(drawingSummary(R"({"material_name":"Granite","material":{"name":"Quartz"}})")
                  .materialName(),
        u"Granite"_s);
    EXPECT_EQ(drawingSummary("{}").toJson()["material"], Json());
}

TEST(DrawingSummary, WrittenAndReadBackKeepsItsTotalsButNotItsAreas)
{
    const DrawingSummary first
        = drawingSummary(R"({"total_area_sqft":"41.5","observations":"Seam left",
        "material_name":"Quartz","areas":[{"name":"Kitchen","total_area_sqft":41.5}]})");
    const Json written = first.toJson();
    // Comparing the dumped text also fixes the order of the keys, which ordered_json keeps as
    // inserted. The total sent as "41.5" goes out as a number, and the plain material name goes
    // out as an object.
    EXPECT_EQ(written.dump(),
        R"({"total_area_sqft":41.5,"observations":"Seam left","material":{"name":"Quartz"}})");
    const DrawingSummary back = DrawingSummary::fromJson(written);
    EXPECT_EQ(back.totalAreaSqft(), 41.5);
    EXPECT_EQ(back.observations(), u"Seam left"_s);
    EXPECT_EQ(back.materialName(), u"Quartz"_s);
    // Areas are not among the written keys, so a summary that has been through toJson no longer
    // knows them.
    EXPECT_TRUE(back.areas().isEmpty());
    EXPECT_TRUE(back.areaNames().isEmpty());
}

TEST(DrawingSummary, AnUnreadableTotalIsWrittenBackAsItCame)
{
    const DrawingSummary s = drawingSummary(R"({"total_area_sqft":"41,5"})");
    EXPECT_FALSE(s.totalAreaSqft());
    // The accessor gives no total for "41,5", but the text itself is kept and written out
    // unchanged.
    EXPECT_EQ(s.toJson()["total_area_sqft"], Json("41,5"));
}

// Equality follows identity, not content: a copy equals its source, while two reads of the same
// text differ. Compare the accessors to find out whether two summaries say the same.
TEST(DrawingSummary, EqualOnlyToItselfAndItsCopies)
{
    const DrawingSummary one = drawingSummary(R"({"total_area_sqft":3})");
    const DrawingSummary copy = one;
    EXPECT_EQ(one, copy);
    // Equal values must have equal hashes, or lookups in a QHash or QSet would miss them.
    EXPECT_EQ(qHash(one), qHash(copy));
    EXPECT_NE(one, drawingSummary(R"({"total_area_sqft":3})"));
}

} // namespace
