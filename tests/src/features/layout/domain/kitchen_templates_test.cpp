/*
 * Tests the generator that draws whole kitchens from a template and fills open wall lengths with
 * catalog boxes. A small made-up product line goes in together with wall lengths, and the tests
 * read back box positions, wall ids and the lists of parts that were missing or had no room. The
 * size picker is tested apart from that on plain numbers, as whole sixteenths of an inch. Qt lists
 * become standard vectors where the expected value is written as one.
 */
#include "features/layout/domain/kitchen_templates.h"

#include "layout_fixtures.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace layout::testing_support {
namespace {

CatalogItem item(const QString &sku, const QString &kind, double width)
{
    return CatalogItem { .id = sku, .lineId = u"L"_s, .sku = sku, .kind = kind, .widthIn = width };
}

// The cast truncates, so a value converts exactly only when it is a multiple of 1/16: 36 gives
// 576, while 0.1 would give 1.
std::vector<int> inSixteenths(const std::vector<double> &inches)
{
    std::vector<int> result;
    for (double value : inches)
        result.push_back(int(value * 16));
    return result;
}

template <typename T> std::vector<T> vectorOf(const QList<T> &list)
{
    return std::vector<T>(list.begin(), list.end());
}

std::vector<std::string> partNames(const QList<TemplatePart> &parts)
{
    std::vector<std::string> names;
    for (TemplatePart part : parts)
        names.push_back(textForm(part).toStdString());
    return names;
}

struct GreedyCase {
    const char *name;
    double length;
    std::vector<double> sizes;
    double slack;
    std::vector<double> chosen;
};

class GreedyFill : public testing::TestWithParam<GreedyCase> { };

TEST_P(GreedyFill, PrefersLeftoversThatClose)
{
    const GreedyCase &c = GetParam();
    const std::vector<int> sizes = inSixteenths(c.sizes);
    EXPECT_EQ(vectorOf(greedySizes(
                  int(c.length * 16), QList<int>(sizes.begin(), sizes.end()), int(c.slack * 16))),
        inSixteenths(c.chosen));
}

// Length 100 shows the look-ahead. 36 and 36 leave 28, and 24 would then leave 4, which is over
// the slack of 3 and under the narrowest size of 9. Taking 18 leaves 10, and 9 leaves 1, inside
// the slack. For length 50 without slack neither size leads to zero, so the widest is taken and 14
// stays open.
INSTANTIATE_TEST_SUITE_P(Templates, GreedyFill,
    testing::Values(GreedyCase { "skipsALeftoverThatCannotClose", 100,
                        { 36, 30, 24, 18, 15, 12, 9 }, 3, { 36, 36, 18, 9 } },
        GreedyCase { "exactWithoutSlack", 60, { 36, 24 }, 0, { 36, 24 } },
        GreedyCase { "widestWhenNothingCloses", 50, { 36, 24 }, 0, { 36 } },
        GreedyCase { "nothingFits", 8, { 9 }, 0, {} }),
    [](const auto &info) { return std::string(info.param.name); });

// B36, SB36 and LS36 share kind and width, so the tests can tell whether a plain run box or a
// special one was picked.
const QList<CatalogItem> kLine {
    item(u"B36"_s, u"base"_s, 36),
    item(u"B24"_s, u"base"_s, 24),
    item(u"B12"_s, u"base"_s, 12),
    item(u"B9"_s, u"base"_s, 9),
    item(u"SB36"_s, u"base"_s, 36),
    item(u"LS36"_s, u"base"_s, 36),
    item(u"W30"_s, u"wall"_s, 30),
    item(u"W15"_s, u"wall"_s, 15),
    item(u"F3"_s, u"filler"_s, 3),
};

class Templates : public testing::Test {
protected:
    LayoutPlanner planner { WallLayoutEngine(0.0001) };
    // Built from planner, so it has to stay declared after it: members are initialised in
    // declaration order.
    KitchenTemplates templates { planner };
    LayoutDocument empty { LayoutDocument::Fields {} };

    // Finds cabinets by catalog item id and appliances by appliance name; the first match in
    // placement order wins. The result is null when no box matches.
    static const BoxPlacement *byItem(const LayoutDocument &doc, const QString &itemId)
    {
        for (const BoxPlacement &box : doc.placements()) {
            if (box.catalogItemId == itemId || box.appliance == itemId)
                return &box;
        }
        return nullptr;
    }
};

TEST_F(Templates, RunSizesAreOnePlainItemPerWidth)
{
    QList<CatalogItem> items = kLine;
    // Same kind and width as B36 but later in the list, so it must not show up among the sizes.
    items.append(item(u"B36X"_s, u"base"_s, 36));
    QStringList skus;
    for (const CatalogItem &size : runSizes(items, u"base"_s, 30))
        skus.append(size.sku);
    EXPECT_EQ(skus, (QStringList { u"B36"_s, u"B24"_s, u"B12"_s, u"B9"_s }));
    // One 3 in filler expressed in sixteenths: 3 * 16 = 48.
    EXPECT_EQ(fillerSlack(items), 48);
}

TEST_F(Templates, StraightKitchenCentresTheSinkUnderAWindow)
{
    const TemplateDrawing drawing = templates.drawTemplate(
        KitchenTemplate::straight, empty, kLine, wallsIn(KitchenTemplate::straight), 30);
    const LayoutDocument &doc = drawing.doc;
    // The 36 in sink box runs from 42 to 78 with its middle at 60. The dishwasher starts where it
    // ends, and the window has the same left edge as the sink.
    EXPECT_EQ(byItem(doc, u"SB36"_s)->xIn, 42);
    EXPECT_EQ(byItem(doc, u"dishwasher"_s)->xIn, 78);
    ASSERT_EQ(doc.walls()[0].openings.size(), 1);
    EXPECT_EQ(doc.walls()[0].openings[0].offsetIn, 42);
    // This check is fatal because the next line dereferences the pointer.
    ASSERT_TRUE(byItem(doc, u"range"_s));
    EXPECT_EQ(byItem(doc, u"hood"_s)->xIn, byItem(doc, u"range"_s)->xIn);
    EXPECT_TRUE(drawing.missing.isEmpty());
    EXPECT_TRUE(drawing.noRoom.isEmpty());
    EXPECT_NO_THROW(planner.engine().requireValid(doc));
}

TEST_F(Templates, ReportsWhatTheLineLacksOrTheWallsCannotHold)
{
    const QList<CatalogItem> plain { item(u"B24"_s, u"base"_s, 24), item(u"W30"_s, u"wall"_s, 30) };
    const TemplateDrawing corner = templates.drawTemplate(
        KitchenTemplate::l10x10, empty, plain, wallsIn(KitchenTemplate::l10x10), 30);
    EXPECT_EQ(partNames(corner.missing),
        (std::vector<std::string> { "TemplatePart.cornerBase", "TemplatePart.sink" }));
    // The 36 in sink box leaves 24 in of this wall in total, and the range is the one part
    // reported as having no room.
    const TemplateDrawing tight
        = templates.drawTemplate(KitchenTemplate::straight, empty, kLine, { 60 }, 30);
    EXPECT_EQ(partNames(tight.noRoom), std::vector<std::string> { "TemplatePart.range" });
}

TEST_F(Templates, ShapesPutSinkAndRangeOnTheirWalls)
{
    // Draws the shape afresh on each call. An absent box gives a null string, so the comparison
    // with a wall id fails instead of the test crashing.
    const auto wallOfItem = [&](KitchenTemplate shape, const QString &item) {
        const auto drawing = templates.drawTemplate(shape, empty, kLine, wallsIn(shape), 30);
        const BoxPlacement *box = byItem(drawing.doc, item);
        return box ? box->wallId : QString();
    };
    EXPECT_EQ(wallOfItem(KitchenTemplate::u, u"SB36"_s), u"w2"_s);
    EXPECT_EQ(wallOfItem(KitchenTemplate::u, u"range"_s), u"w1"_s);
    EXPECT_EQ(wallOfItem(KitchenTemplate::galley, u"range"_s), u"w3"_s);
    const auto galley = templates.drawTemplate(
        KitchenTemplate::galley, empty, kLine, wallsIn(KitchenTemplate::galley), 30);
    // In a galley w2 has to stay free of boxes of every kind.
    for (const BoxPlacement &box : galley.doc.placements())
        EXPECT_NE(box.wallId, u"w2"_s);
    const auto island = templates.drawTemplate(
        KitchenTemplate::lIsland, empty, kLine, wallsIn(KitchenTemplate::lIsland), 30);
    ASSERT_EQ(island.doc.runs().size(), 1);
    EXPECT_EQ(island.doc.runs()[0].id, u"i1"_s);
    // Boxes on an island carry the id of its area, the run id plus ":work", and not the bare run
    // id.
    EXPECT_TRUE(std::any_of(island.doc.placements().begin(), island.doc.placements().end(),
        [](const BoxPlacement &b) { return b.wallId == u"i1:work"_s; }));
}

TEST_F(Templates, VanityIsCentredAndFlanked)
{
    const QList<CatalogItem> bath { item(u"VSB30"_s, u"vanity"_s, 30),
        item(u"V12"_s, u"vanity"_s, 12), item(u"F3"_s, u"filler"_s, 3) };
    const auto drawing = templates.drawTemplate(KitchenTemplate::vanity, empty, bath, { 60 }, 30);
    // (60 - 30) / 2 = 15. A 12 in box fits into the 15 in on either side and leaves 3 in over.
    EXPECT_EQ(byItem(drawing.doc, u"VSB30"_s)->xIn, 15);
    // Vanity walls get no fillers: the filler rebuild measures gaps against base boxes only.
    EXPECT_EQ(idsOf(drawing.doc.placements()), (QStringList { u"b1"_s, u"b2"_s, u"b3"_s }));
    EXPECT_EQ(drawing.doc.placements()[1].widthIn, 12);
}

TEST_F(Templates, FillWallsUsesFreshIds)
{
    // The existing box already holds the id fill1, so generated ids have to start at fill2. The
    // gap from 60 to 110 is 50 in: 36 and 12 take 48, and the 2 in left over are less than the 3
    // in filler width.
    const LayoutDocument doc({ .walls = { wallOf(u"w"_s, 110) },
        .placements = { with(baseBox(u"fill1"_s, u"w"_s, 0, 60), [](BoxPlacement &) {}) } });
    const QList<CatalogItem> items { item(u"B36"_s, u"base"_s, 36), item(u"B12"_s, u"base"_s, 12),
        item(u"F3"_s, u"filler"_s, 3) };
    const LayoutDocument filled = templates.fillWalls(doc, items, 30);
    EXPECT_EQ(idsOf(filled.placements()), (QStringList { u"fill1"_s, u"fill2"_s, u"fill3"_s }));
    EXPECT_EQ(filled.placements()[1].widthIn, 36);
    EXPECT_EQ(filled.placements()[2].widthIn, 12);
}

TEST(TemplateWalls, MetricLengthsComeFromCentimetres)
{
    EXPECT_EQ(vectorOf(wallsIn(KitchenTemplate::u)), (std::vector<double> { 120, 144, 120 }));
    // 360 cm / 2.54 = 141.73 in. The metric plan has its own round length and is not the 144 in
    // wall converted.
    EXPECT_NEAR(wallsIn(KitchenTemplate::u, { .metric = true })[1], 141.73, 0.01);
}

} // namespace
} // namespace layout::testing_support
