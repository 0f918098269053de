/*
 * Follows the veil over a waiting card through time, with a clock that the tests set by hand. Each
 * step tells the fade whether the card is pending and gets back the veil's value and whether it is
 * still moving. The fade remembers earlier steps, so the looks of a case must run in order on one
 * object.
 */
#include "presentation/common/projects/kanban_board/kanban_pending_fade.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kanbanpendingfadetest {

/// One look at the card: at `atMs` it is (or is not) pending, and its veil stands at `value`.
struct Look {
    qint64 atMs;
    bool pending;
    qreal value;
    bool running;
};

struct FadeCase {
    const char *name;
    QList<Look> looks;
};

class KanbanPendingFadeTest : public testing::TestWithParam<FadeCase> { };

TEST_P(KanbanPendingFadeTest, VeilOverTime)
{
    qint64 now = 0;
    // The clock reads `now` by reference, so assigning to it moves time on without waiting.
    KanbanPendingFade fade([&now] { return now; });
    for (const Look &look : GetParam().looks) {
        now = look.atMs;
        const KanbanPendingFade::Step step = fade.step(u"p1"_s, look.pending);
        EXPECT_NEAR(step.value, look.value, 1e-9) << "at " << look.atMs << " ms";
        EXPECT_EQ(step.running, look.running) << "at " << look.atMs << " ms";
    }
}

// A full fade takes 200 ms, so 50 ms after its start the veil is at 50 / 200 = 0.25. A fade out
// begins at the value reached: turned back at 0.5, it still takes 200 ms and is at 0.25 after 100.
INSTANTIATE_TEST_SUITE_P(Cards, KanbanPendingFadeTest,
    testing::Values(
        FadeCase { "NeverPendingHasNoVeil", { { 0, false, 0, false }, { 500, false, 0, false } } },
        FadeCase { "FadesInOver200Ms",
            { { 1000, true, 0, true }, { 1050, true, 0.25, true }, { 1100, true, 0.5, true },
                { 1200, true, 1, false }, { 5000, true, 1, false } } },
        FadeCase { "FadesOutWhenTheWaitEnds",
            { { 0, true, 0, true }, { 300, true, 1, false }, { 300, false, 1, true },
                { 400, false, 0.5, true }, { 500, false, 0, false }, { 600, false, 0, false } } },
        FadeCase { "TurnsBackFromWhereItStood",
            { { 0, true, 0, true }, { 100, true, 0.5, true }, { 100, false, 0.5, true },
                { 200, false, 0.25, true }, { 300, false, 0, false } } },
        FadeCase { "ANewWaitAfterTheFadeOutStartsFromNothing",
            { { 0, true, 0, true }, { 200, true, 1, false }, { 200, false, 1, true },
                { 400, false, 0, false }, { 1000, true, 0, true }, { 1100, true, 0.5, true } } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(KanbanPendingFadeCards, EachCardFadesOnItsOwn)
{
    qint64 now = 0;
    KanbanPendingFade fade([&now] { return now; });
    EXPECT_EQ(fade.step(u"a"_s, true).value, 0);
    // Card b starts its fade 100 ms after card a, so it is at 0 when a is at 0.5; a shared start
    // time would give both the same value.
    now = 100;
    EXPECT_NEAR(fade.step(u"b"_s, true).value, 0, 1e-9);
    EXPECT_NEAR(fade.step(u"a"_s, true).value, 0.5, 1e-9);
    now = 200;
    EXPECT_NEAR(fade.step(u"b"_s, true).value, 0.5, 1e-9);
}

} // namespace kanbanpendingfadetest
