/*
 * Drives a CardColorEasing with explicit times in milliseconds instead of a clock, so that each
 * expected colour can be computed. Colours go in by card id through retarget, and colorAt and
 * isEasing are then read for the same time. The table plays whole histories on one object, because
 * what a card shows depends on the colours and times given before. The last test covers cards that
 * drop out of the set.
 */
#include "presentation/features/calendar/widgets/card_color_easing.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace cardcoloreasingtest {

const QColor kAmber(0xFF, 0xC1, 0x07);
const QColor kSlate(0x60, 0x7D, 0x8B);
const QColor kTeal(0x00, 0x96, 0x88);

// Mixes each channel on a straight line and rounds it: amber to slate at 0.5 gives red 255 - 159 *
// 0.5 = 175.5, so 176, green 159 and blue 73.
QColor between(const QColor &from, const QColor &to, double t)
{
    const auto mix = [t](int a, int b) { return int(std::lround(a + (b - a) * t)); };
    return QColor(
        mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue()));
}

TEST(CardColorEasing, ANewColourEasesOverTwoHundredMillisecondsFromTheShownOne)
{
    struct Step {
        qint64 ms;
        // Empty: nothing new is set at this step.
        std::optional<QColor> target;
        QColor shown;
        bool easing;
    };
    struct Case {
        const char *name;
        QList<Step> steps;
    };
    const Case cases[] = {
        { "a card seen for the first time shows its colour at once",
            { { 1000, kAmber, kAmber, false } } },
        { "the same colour again starts nothing",
            { { 1000, kAmber, kAmber, false }, { 1050, kAmber, kAmber, false } } },
        { "a change starts from the old colour, is half way at 100 ms and there at 200",
            { { 1000, kAmber, kAmber, false }, { 2000, kSlate, kAmber, true },
                { 2100, std::nullopt, between(kAmber, kSlate, 0.5), true },
                { 2200, std::nullopt, kSlate, false }, { 5000, std::nullopt, kSlate, false } } },
        { "a change on the way starts from where the card is",
            { { 1000, kAmber, kAmber, false }, { 2000, kSlate, kAmber, true },
                { 2100, kTeal, between(kAmber, kSlate, 0.5), true },
                { 2200, std::nullopt, between(between(kAmber, kSlate, 0.5), kTeal, 0.5), true },
                { 2300, std::nullopt, kTeal, false } } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CardColorEasing easing;
        for (const Step &step : c.steps) {
            SCOPED_TRACE(step.ms);
            // The target is set before the colour is read, so a step that changes it still expects
            // the old colour: no time has passed yet.
            if (step.target)
                easing.retarget({ { u"a1"_s, *step.target } }, step.ms);
            const QColor shown = easing.colorAt(u"a1"_s, step.ms);
            // One unit a channel is allowed, as a mix of a mix is rounded twice here.
            EXPECT_NEAR(shown.red(), step.shown.red(), 1);
            EXPECT_NEAR(shown.green(), step.shown.green(), 1);
            EXPECT_NEAR(shown.blue(), step.shown.blue(), 1);
            EXPECT_EQ(easing.isEasing(step.ms), step.easing);
        }
    }
}

TEST(CardColorEasing, ACardNoLongerShownIsForgottenAndComesBackWithoutEasing)
{
    CardColorEasing easing;
    easing.retarget({ { u"a1"_s, kAmber }, { u"a2"_s, kTeal } }, 1000);
    // Each call names the whole set of cards, so leaving a1 out drops it.
    easing.retarget({ { u"a2"_s, kTeal } }, 2000);
    EXPECT_FALSE(easing.colorAt(u"a1"_s, 2000).isValid());
    // Had a1 been remembered, it would start from amber here and isEasing would be true.
    easing.retarget({ { u"a1"_s, kSlate }, { u"a2"_s, kTeal } }, 3000);
    EXPECT_EQ(easing.colorAt(u"a1"_s, 3000), kSlate);
    EXPECT_FALSE(easing.isEasing(3000));
}

} // namespace cardcoloreasingtest
