/*
 * Plays hover changes on a StripColumnTint at explicit times and reads how strongly two columns
 * are tinted, from 0 to 1. Each case keeps one object through its steps, since a fade starts from
 * the level reached before.
 */
#include "presentation/features/calendar/widgets/strip_column_tint.h"

#include <gtest/gtest.h>

#include <optional>

namespace stripcolumntinttest {

TEST(StripColumnTint, AColumnTintsInOver150MillisecondsAndFadesOutFromWhereItGot)
{
    // The dragged card's column changes at `ms` when `hovered` is set; the levels of columns
    // 1 and 2 are then read at `ms`.
    struct Step {
        qint64 ms;
        // Two levels of optional: the outer one empty means no call at this step, the inner one
        // empty means the card left every column.
        std::optional<std::optional<int>> hovered;
        double first;
        double second;
        bool easing;
    };
    struct Case {
        const char *name;
        QList<Step> steps;
    };
    // Needed as a named value: a plain std::nullopt in the table would empty the outer optional,
    // and setHovered would not be called.
    const std::optional<int> none;
    // A fade takes the full 150 ms whatever level it starts from: left at 0.5, the column is at
    // 0.25 after 75 ms and at 0 after 150.
    const Case cases[] = {
        { "nothing hovered shows no tint", { { 0, std::nullopt, 0, 0, false } } },
        { "entering tints in, half way at 75 ms, whole at 150",
            { { 1000, 1, 0, 0, true }, { 1075, std::nullopt, 0.5, 0, true },
                { 1150, std::nullopt, 1, 0, false }, { 1400, std::nullopt, 1, 0, false } } },
        { "the same column again starts nothing",
            { { 1000, 1, 0, 0, true }, { 1100, 1, 2.0 / 3, 0, true },
                { 1150, std::nullopt, 1, 0, false } } },
        { "leaving half way fades out from the half",
            { { 1000, 1, 0, 0, true }, { 1075, none, 0.5, 0, true },
                { 1150, std::nullopt, 0.25, 0, true }, { 1225, std::nullopt, 0, 0, false } } },
        { "moving on fades one column out as the next tints in",
            { { 1000, 1, 0, 0, true }, { 1150, 2, 1, 0, true },
                { 1225, std::nullopt, 0.5, 0.5, true }, { 1300, std::nullopt, 0, 1, false } } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        StripColumnTint tint;
        for (const Step &step : c.steps) {
            SCOPED_TRACE(step.ms);
            if (step.hovered)
                tint.setHovered(*step.hovered, step.ms);
            EXPECT_NEAR(tint.levelAt(1, step.ms), step.first, 1e-9);
            EXPECT_NEAR(tint.levelAt(2, step.ms), step.second, 1e-9);
            EXPECT_EQ(tint.isEasing(step.ms), step.easing);
        }
    }
}

} // namespace stripcolumntinttest
