/*
 * Checks how a phase's size in square feet is chosen: the stored total when the phase has shapes
 * and that total isn't zero, otherwise the sum of its areas found in the drawing. Each case fills
 * a phase and compares the result for one fixed drawing.
 */
#include "presentation/common/schedule/phase_size.h"

#include "data/models/projects/project_extensions.h"
#include "data/models/projects/project_phase.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace phasesizetest {

struct SizeCase {
    const char *name;
    QStringList areaIds;
    QStringList shapeIds;
    std::optional<double> totalSqft;
    std::optional<double> expected;
};

// The drawing: Kitchen 30.5, Bath 12, an area without id of 99, and Pantry of no size.
QList<DrawingAreaSummary> drawingAreas()
{
    return { { .id = u"k"_s, .name = u"Kitchen"_s, .totalAreaSqft = 30.5 },
        { .id = u"b"_s, .name = u"Bath"_s, .totalAreaSqft = 12 },
        { .name = u"Loose"_s, .totalAreaSqft = 99 },
        { .id = u"p"_s, .name = u"Pantry"_s, .totalAreaSqft = 0 } };
}

class PhaseSize : public testing::TestWithParam<SizeCase> { };

TEST_P(PhaseSize, TakesTheStoredTotalOrSumsTheAreas)
{
    const SizeCase &c = GetParam();
    ProjectPhase phase;
    phase.areaIds = c.areaIds;
    phase.shapeIds = c.shapeIds;
    phase.totalSqft = c.totalSqft;
    // Exact comparison holds up here because 30.5, 12 and their sum 42.5 have exact binary forms.
    EXPECT_EQ(phaseSqft(phase, drawingAreas()), c.expected);
}

// No size is an empty optional, not 0: Pantry is found, yet its zero gives nullopt. Kitchen listed
// twice stays 30.5 instead of 61, and a stored 80 without shapes gives way to Bath's 12.
INSTANTIATE_TEST_SUITE_P(Cases, PhaseSize,
    testing::Values(
        SizeCase { "shapesWithATotalTakeTheTotal", { u"k"_s }, { u"s1"_s }, 41.0, 41.0 },
        SizeCase { "shapesWithAZeroTotalSumTheAreas", { u"k"_s, u"b"_s }, { u"s1"_s }, 0.0, 42.5 },
        SizeCase { "withoutShapesTheTotalIsIgnored", { u"b"_s }, {}, 80.0, 12.0 },
        SizeCase { "anAreaListedTwiceCountsOnce", { u"k"_s, u"k"_s }, {}, std::nullopt, 30.5 },
        SizeCase {
            "areasNotInTheDrawingGiveNoSize", { u"x"_s, u"y"_s }, {}, std::nullopt, std::nullopt },
        SizeCase { "areasOfNoSizeGiveNoSize", { u"p"_s }, {}, std::nullopt, std::nullopt },
        SizeCase { "noAreasGiveNoSize", {}, { u"s1"_s }, std::nullopt, std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace phasesizetest
