/*
 * Checks how an import reply in JSON becomes an ImportPreview and how that preview is applied to a
 * drawing. reply() builds one valid answer, and the tests use it whole or spoil a fresh copy of
 * it. Bad data can surface at two points, in fromJson() or later in apply(), and the tests pin
 * which of the two throws LayoutFormatError. apply() also takes a map from SKU to the catalogue
 * item chosen for it, which decides what happens to the pending cabinets.
 */
#include "features/layout/domain/design_import.h"

#include "features/layout/domain/layout_errors.h"

#include "layout_fixtures.h"

#include "support/case_call.h"

#include <gtest/gtest.h>

#include <limits>
#include <tuple>

using namespace Qt::StringLiterals;

namespace layout {
namespace {

using testing_support::baseBox;
using testing_support::wallOf;

// A reply for one 120-in wall holding B24 at the start, and two cabinets of SKU "B30X" that the
// line does not have: one at 24 in, one at 100 in (which leaves no room for a 30-in box there).
Json reply()
{
    Json placed = baseBox(u"b1"_s, u"w1"_s, 0, 24).toJson();
    placed.erase("hinge");
    // The two cabinets differ just in id and position, so a single choice for B30X answers both.
    auto pending = [](const char *id, double x) {
        return Json { { "id", id }, { "sku", "B30X" }, { "reason", "sku_not_found" },
            { "kind", "base" },
            { "placement",
                { { "wall_id", "w1" }, { "x_in", x }, { "bottom_in", 0 }, { "width_in", 30 },
                    { "height_in", 34.5 }, { "depth_in", 24 } } },
            { "suggestions",
                Json::array({ { { "id", "i30" }, { "sku", "B30" }, { "kind", "base" },
                    { "width_in", 30 } } }) } };
    };
    return Json { { "summary",
                      { { "walls", 1 }, { "cabinets_matched", 1 },
                          { "ignored", { { "light", 2 }, { "molding", 0 } } } } },
        { "walls", Json::array({ wallOf(u"w1"_s, 120).toJson() }) },
        { "placements", Json::array({ placed }) },
        { "pending", Json::array({ pending("p1", 24), pending("p2", 100) }) },
        { "warnings", Json::array({ { { "code", "box_overlap" }, { "items", { "B30X" } } } }) } };
}

// Has no walls of its own, so w1 can only come from the reply.
LayoutDocument emptyDrawing()
{
    return LayoutDocument(LayoutDocument::Fields {});
}

const CatalogItem b30 { .id = u"i30"_s, .sku = u"B30"_s, .kind = u"base"_s, .widthIn = 30.0 };

TEST(DesignImport, TheReplyIsReadWithItsCountsLeftOutKindsAndWarnings)
{
    const ImportPreview preview = ImportPreview::fromJson(reply(), u"line1"_s);
    EXPECT_EQ(preview.wallCount, 1);
    EXPECT_EQ(preview.cabinetsMatched, 1);
    EXPECT_EQ(preview.islandCount, 0);
    // Kinds counted 0 are not left out of anything.
    EXPECT_EQ(preview.ignored, (QList<std::pair<QString, int>> { { u"light"_s, 2 } }));
    ASSERT_EQ(preview.pending.size(), 2);
    // The reply names no line for its suggestions; the id is the second argument of fromJson().
    EXPECT_EQ(preview.pending[0].suggestions.value(0).lineId, u"line1"_s);
    // value(0) gives a default pair when the list is empty, so a lost warning fails the comparison
    // instead of indexing out of range.
    EXPECT_EQ(preview.warnings.value(0).second, QStringList { u"B30X"_s });
    // Missing sections are no format error: an empty object still reads.
    EXPECT_EQ(ImportPreview::fromJson(Json::object(), u"l"_s).pending.size(), 0);
}

// Counts far outside `int`, negative or fractional are held to whole numbers `int` can carry.
TEST(DesignImport, CountsAreTruncatedAndHeldWithinRange)
{
    // 1e30 is held to the largest int, -3 to 0, and 2.9 is cut to 2. The count given as the text
    // "4" reads as 0 and does not fail the reply.
    const Json summary { { "walls", 1e30 }, { "islands", -3 }, { "cabinets_matched", 2.9 },
        { "appliances", "4" }, { "ignored", { { "light", 1e300 }, { "molding", -1e30 } } } };
    const ImportPreview preview
        = ImportPreview::fromJson(Json { { "summary", summary } }, u"line1"_s);
    EXPECT_EQ(std::tuple(preview.wallCount, preview.islandCount, preview.cabinetsMatched,
                  preview.applianceCount),
        std::tuple(std::numeric_limits<int>::max(), 0, 2, 0));
    // The molding count of -1e30 is held to 0, so it drops out of the list like a kind counted 0.
    EXPECT_EQ(preview.ignored,
        (QList<std::pair<QString, int>> { { u"light"_s, std::numeric_limits<int>::max() } }));
}

TEST(DesignImport, PendingCabinetsArePlacedWhereTheyWereElseAtTheFirstFreePlaceOrCounted)
{
    const ImportPreview preview = ImportPreview::fromJson(reply(), u"line1"_s);
    // With no choice for B30X both pending cabinets stay out, and leaving them out is not counted
    // as a failure to place them.
    const ImportPreview::Applied kept = preview.apply(emptyDrawing(), {});
    EXPECT_EQ(kept.doc.placements().size(), 1);
    EXPECT_EQ(kept.notPlaced, 0);
    // A placement without a hinge gets its kind's: narrower than 24 in, left.
    EXPECT_EQ(kept.doc.placements()[0].hinge, u"L"_s);

    // B24 covers 0 to 24 in and the first pending cabinet 24 to 54 in. The second would end at 100
    // + 30 = 130 in on a 120-in wall, so it goes to 54 in.
    const ImportPreview::Applied placed = preview.apply(emptyDrawing(), { { u"B30X"_s, b30 } });
    ASSERT_EQ(placed.doc.placements().size(), 3);
    EXPECT_EQ(placed.doc.placements()[1].xIn, 24);
    // The second has no room at 100 in: it moves to the first free place on its wall.
    EXPECT_EQ(placed.doc.placements()[2].xIn, 54);
    EXPECT_EQ(placed.notPlaced, 0);
    EXPECT_EQ(placed.doc.placements()[1].hinge, u"both"_s);
}

TEST(DesignImport, HostileRepliesFailWholeAndApplyNothing)
{
    struct Case {
        const char *what;
        testsupport::CaseCall<void(Json &)> spoil;
        // True when fromJson() must throw; false when the reply has to read well and apply() must
        // throw.
        bool failsToRead;
    };
    const Case cases[] {
        { "a pending cabinet without x_in",
            [](Json &r) { r["pending"][0]["placement"].erase("x_in"); }, true },
        { "a pending cabinet at a negative place",
            [](Json &r) { r["pending"][1]["placement"]["x_in"] = -12; }, true },
        { "a pending cabinet with a size that is not a number",
            [](Json &r) { r["pending"][0]["placement"]["width_in"] = "wide"; }, true },
        { "a list that is not a list", [](Json &r) { r["walls"] = "w1"; }, true },
        { "a pending id that a placed box has", [](Json &r) { r["pending"][0]["id"] = "b1"; },
            false },
        { "two placed boxes with one id",
            [](Json &r) { r["placements"].push_back(r["placements"][0]); }, false },
        { "a placed box at a negative place", [](Json &r) { r["placements"][0]["x_in"] = -5; },
            false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew for each case, so that the damage of one does not carry over to the next.
        Json spoiled = reply();
        c.spoil(spoiled);
        if (c.failsToRead) {
            EXPECT_THROW(ImportPreview::fromJson(spoiled, u"line1"_s), LayoutFormatError);
            continue;
        }
        // Stands outside the expectation on purpose: an exception here fails the test, which pins
        // that these replies can still be read.
        const ImportPreview preview = ImportPreview::fromJson(spoiled, u"line1"_s);
        // The choice for B30X brings the pending cabinets into the drawing, so in the case of the
        // shared id b1 would land there twice.
        EXPECT_THROW(
            (void)preview.apply(emptyDrawing(), { { u"B30X"_s, b30 } }), LayoutFormatError);
    }
}

TEST(DesignImport, AnUnknownSkuLeftOutAndAWallThatIsGoneCountAsExpected)
{
    Json spoiled = reply();
    spoiled["pending"][1]["placement"]["wall_id"] = "w9";
    const ImportPreview preview = ImportPreview::fromJson(spoiled, u"line1"_s);
    // Nothing chosen for the SKU: both stay out and nobody counts them.
    EXPECT_EQ(preview.apply(emptyDrawing(), { { u"B30X"_s, std::nullopt } }).notPlaced, 0);
    // The first pending cabinet still fits at 24 in beside the placed B24, which makes two boxes.
    // The second names wall w9, which the reply does not have, so it is counted and not moved to
    // w1.
    const ImportPreview::Applied applied = preview.apply(emptyDrawing(), { { u"B30X"_s, b30 } });
    EXPECT_EQ(applied.doc.placements().size(), 2);
    EXPECT_EQ(applied.notPlaced, 1);
}

TEST(DesignImport, OnlyDesignFilesAreTakenWhateverTheirLetterCase)
{
    for (const QString &name : { u"k.dsg"_s, u"K.DSG"_s, u"kitchen.Zip"_s })
        EXPECT_TRUE(isDesignFileName(name)) << name.toStdString();
    // The ending has to be the last one and match whole, and a bare "dsg" without a dot has no
    // ending.
    for (const QString &name : { u"k.dsg.pdf"_s, u"k.dsgx"_s, u"dsg"_s })
        EXPECT_FALSE(isDesignFileName(name)) << name.toStdString();
}

} // namespace
} // namespace layout
