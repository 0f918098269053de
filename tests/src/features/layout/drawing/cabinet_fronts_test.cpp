/*
 * Checks how cabinetFronts divides a box into door, drawer and false fronts and where it places
 * the handle and inner panel of each. boxOf builds the box, a BoxSpec tells how many doors and
 * drawers it has, and the last two arguments give the bottom and top of the fronts in inches. The
 * expected values allow for a reveal of 0.18 in, so a single door on an 18 in box is 17.82 in
 * wide.
 */
#include "drawing_fixtures.h"

#include "features/layout/drawing/cabinet_fronts.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace layout::testing_support::cabinetfrontstest {

// A box whose one row of fronts comes from its spec.
BoxPlacement boxOf(double width, std::optional<QString> hinge, const QString &kind = u"wall"_s)
{
    // The box spans 54 to 84 in, the range the handle test passes on to cabinetFronts. Tests of
    // floor boxes have to set bottomIn back to 0 themselves.
    return with(baseBox(u"b"_s, u"w1"_s, 0, width), [&](BoxPlacement &box) {
        box.kind = kind;
        box.hinge = hinge;
        box.bottomIn = 54;
        box.heightIn = 30;
    });
}

TEST(CabinetFronts, HandlesStandOppositeTheHingeAndMeetInTheMiddleOfPairs)
{
    struct HandleCase {
        const char *name;
        double width;
        int doors;
        std::optional<QString> hinge;
        QList<double> handles; // distance of each handle from its front's left edge
    };
    // The handle centre lies 1.6 in from the edge opposite the hinge, so a single 18 in door
    // hinged left expects 18 - 0.18 - 1.6 = 16.22. In a pair the hinge of the box plays no part.
    // Of three 15 in doors the first two carry the handle on the right, at 13.22, and the last on
    // the left.
    const QList<HandleCase> cases {
        { "single hinged right", 18, 1, u"R"_s, { 1.6 } },
        { "single hinged left", 18, 1, u"L"_s, { 18 - 0.18 - 1.6 } },
        { "single hinged both ways", 18, 1, u"both"_s, { 18 - 0.18 - 1.6 } },
        { "single without a hinge", 18, 1, std::nullopt, { 18 - 0.18 - 1.6 } },
        { "pair", 36, 2, u"R"_s, { 18 - 0.18 - 1.6, 1.6 } },
        { "three doors", 45, 3, std::nullopt, { 15 - 0.18 - 1.6, 15 - 0.18 - 1.6, 1.6 } },
    };
    for (const HandleCase &entry : cases) {
        SCOPED_TRACE(entry.name);
        const BoxSpec spec { .sku = u"W"_s, .doors = entry.doors, .drawers = 0 };
        const auto fronts = cabinetFronts(boxOf(entry.width, entry.hinge), spec, 54, 84);
        // The loop reads both lists with one index, so a different count has to end the test here.
        ASSERT_EQ(fronts.size(), entry.handles.size());
        for (qsizetype i = 0; i < fronts.size(); ++i) {
            ASSERT_TRUE(fronts[i].handle);
            EXPECT_EQ(fronts[i].kind, u"door-wall"_s);
            const double centre = (fronts[i].handle->s0 + fronts[i].handle->s1) / 2;
            EXPECT_NEAR(centre - fronts[i].front.s0, entry.handles[i], 1e-9) << "front " << i;
            EXPECT_NEAR(fronts[i].handle->y0, fronts[i].front.y0 + 1.5, 1e-9)
                << "a wall door's handle sits near its bottom";
        }
    }
}

TEST(CabinetFronts, PullsAndPanelsFollowTheFrontSize)
{
    struct PullCase {
        const char *name;
        double width;
        double pull;
    };
    // The fronts are 10 in and 39.82 in wide, yet the pull only goes from 4 to 6 in: it does not
    // grow in proportion to the front.
    for (const PullCase &entry :
        { PullCase { "10 in between reveals", 10.18, 4 }, PullCase { "40 in wide", 40, 6 } }) {
        SCOPED_TRACE(entry.name);
        BoxPlacement box = boxOf(entry.width, std::nullopt, u"base"_s);
        box.bottomIn = 0;
        const BoxSpec spec { .sku = u"DB"_s, .doors = 0, .drawers = 1 };
        const auto fronts = cabinetFronts(box, spec, 0, 6);
        ASSERT_EQ(fronts.size(), 1);
        ASSERT_EQ(fronts[0].kind, u"drawer"_s);
        EXPECT_NEAR(fronts[0].handle->s1 - fronts[0].handle->s0, entry.pull, 1e-9);
    }

    struct PanelCase {
        const char *name;
        double height;
        std::optional<double> panel;
    };
    // A tall front loses 4.5 in to its frame: 30 - 0.18 - 4.5 = 25.32. Taking that much from a 2.5
    // in front would leave nothing, so it keeps a 1.2 in panel with a narrower frame, and a 2 in
    // front has no panel.
    for (const PanelCase &entry : { PanelCase { "2 in", 2.18, std::nullopt },
             PanelCase { "2.5 in", 2.68, 1.2 }, PanelCase { "tall door", 30, 30 - 0.18 - 4.5 } }) {
        SCOPED_TRACE(entry.name);
        const BoxSpec spec { .sku = u"W"_s, .doors = 1, .drawers = 0 };
        // The box stays 30 in high in each case. Only the top of the range changes, so the front
        // height must follow the arguments and not heightIn.
        const auto fronts = cabinetFronts(boxOf(18, std::nullopt), spec, 54, 54 + entry.height);
        ASSERT_EQ(fronts.size(), 1);
        EXPECT_EQ(fronts[0].panel.has_value(), entry.panel.has_value());
        if (fronts[0].panel) {
            EXPECT_NEAR(fronts[0].panel->y1 - fronts[0].panel->y0, *entry.panel, 1e-9);
        }
    }
}

TEST(CabinetFronts, FalseFrontsHaveAPanelButNoHandle)
{
    BoxPlacement sink = boxOf(36, std::nullopt, u"base"_s);
    sink.bottomIn = 0;
    sink.heightIn = 34.5;
    const BoxSpec spec { .sku = u"SB36"_s, .sink = true };
    const auto fronts = cabinetFronts(sink, spec, 4, 34.5);
    QStringList kinds;
    for (const CabinetFront &front : fronts)
        kinds.append(front.kind);
    // Without this check a result with no false front would pass, because the loop below would
    // test nothing.
    ASSERT_TRUE(kinds.contains(u"false"_s));
    for (const CabinetFront &front : fronts) {
        if (front.kind == u"false"_s) {
            EXPECT_FALSE(front.handle);
            EXPECT_TRUE(front.panel);
        }
    }
}

} // namespace layout::testing_support::cabinetfrontstest
