/*
 * Checks when the tabs saver sends a save and how it queues saves that overlap. Time comes from a
 * manual clock that the tests move, while the saver's real timer still has to tick once before it
 * notices, which letTimerLook() waits for. The debounce cases play a list of changes against that
 * clock and compare the moments and sizes of the saves. The serial cases hold each save open in a
 * slow backend, so that another one falls due before the first is answered. Saves are told apart
 * by their number of tabs.
 */
#include "presentation/common/shell/workspace_tabs_saver.h"

#include "workspace_tabs_fixture.h"

#include "core/utils/time/app_clock.h"
#include "core/utils/time/clock_timer.h"

#include "support/wait.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <qcoro/qcorosignal.h>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace workspacetabssavertest {

using workspacetabsfixture::smallRouterFactory;

// A state of `count` tabs, each on its own section, so that the saves tell the states apart.
WorkspaceTabsState tabsOf(int count)
{
    // There are three sections, so count may be at most 3; sections.at() does not accept an index
    // beyond them.
    static const QStringList sections { u"/quotes"_s, u"/clients"_s, u"/calendar"_s };
    WorkspaceTabsState state;
    for (int i = 0; i < count; ++i) {
        const QString route = sections.at(i);
        state.tabs.append(WorkspaceTab(route, u"x"_s, std::nullopt, smallRouterFactory()(route)));
    }
    return state;
}

// One call of the send function: the clock's distance from the start of the test and the number of
// tabs it was given.
struct Sent {
    qint64 atMs;
    qsizetype tabs;
    bool operator==(const Sent &) const = default;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of Sent. A
// failed comparison then reads "3 tabs at 1800 ms".
void PrintTo(const Sent &sent, std::ostream *os)
{
    *os << sent.tabs << " tabs at " << sent.atMs << " ms";
}

// What happens at a moment of the test's clock: a change of the tabs (their count) or, with
// `cancel`, the end of the session.
struct Event {
    // Has to be a multiple of 100 from 0 to 4000. The test compares it for equality with its own
    // steps, so an event at 250 would never happen.
    qint64 atMs;
    int tabs;
    // When set, the tab count is ignored.
    bool cancel = false;
};

struct DebounceCase {
    const char *name;
    QList<Event> events;
    QList<Sent> sends;
};

// Lets the saver's timer look at the clock once (it does every 20 ms while it runs): it fires
// when the quiet time is over.
void letTimerLook(WorkspaceTabsSaver &saver)
{
    auto *timer = saver.findChild<ClockTimer *>();
    // A stopped timer gives no tick, so waiting for one would run into the timeout and fail.
    if (!timer->isActive())
        return;
    QSignalSpy looked(timer->findChild<QTimer *>(), &QTimer::timeout);
    ASSERT_TRUE(looked.wait());
}

class SaveDebounce : public testing::TestWithParam<DebounceCase> { };

TEST_P(SaveDebounce, SavesOnceASecondOfQuietEnds)
{
    const DebounceCase &c = GetParam();
    const QDateTime start = QDateTime::currentDateTime();
    auto clock = std::make_shared<ManualClock>(start);
    QList<Sent> sends;
    WorkspaceTabsSaver saver(
        [&](QList<SavedWorkspaceTab> tabs) -> QCoro::Task<> {
            // Noted as soon as the saver calls, and finished without suspending, so no save here
            // is still on its way when the next falls due.
            sends.append({ start.msecsTo(clock->now()), tabs.size() });
            co_return;
        },
        clock);
    for (qint64 now = 0; now <= 4000; now += 100) {
        clock->set(start.addMSecs(now));
        // Events come before the timer's look, so a change made in a step restarts the quiet time
        // before the timer can judge it.
        for (const Event &event : c.events) {
            if (event.atMs != now)
                continue;
            if (event.cancel)
                saver.cancel();
            else
                saver.schedule(tabsOf(event.tabs));
        }
        letTimerLook(saver);
    }
    EXPECT_EQ(sends, c.sends);
}

// A save is expected 1000 ms after the last change of a burst. Changes at 0, 400 and 800 give one
// save at 1800 with 3 tabs, while changes at 0 and 1500 give two, at 1000 and 2500.
INSTANTIATE_TEST_SUITE_P(Clock, SaveDebounce,
    testing::Values(DebounceCase { "oneChange", { { 0, 1 } }, { { 1000, 1 } } },
        DebounceCase { "changesWithinASecondMakeOneSaveOfTheLast",
            { { 0, 1 }, { 400, 2 }, { 800, 3 } }, { { 1800, 3 } } },
        DebounceCase { "changesFurtherApartMakeOneSaveEach", { { 0, 1 }, { 1500, 2 } },
            { { 1000, 1 }, { 2500, 2 } } },
        DebounceCase {
            "aChangeJustBeforeTheSecondRestartsIt", { { 0, 1 }, { 900, 2 } }, { { 1900, 2 } } },
        DebounceCase { "cancelledBeforeItFires", { { 0, 1 }, { 500, 0, true } }, {} },
        DebounceCase { "aChangeAfterCancellingIsSaved", { { 0, 1 }, { 500, 0, true }, { 600, 2 } },
            { { 1600, 2 } } }),
    [](const auto &info) { return std::string(info.param.name); });

// A backend whose answers the test releases one at a time.
class SlowBackend {
public:
    WorkspaceTabsSaver::Send send()
    {
        return [this](QList<SavedWorkspaceTab> tabs) -> QCoro::Task<> {
            started.append(tabs.size());
            // Each save gets its own gate and stays suspended at the co_await until releaseNext()
            // starts that timer.
            auto *gate = new QTimer;
            gate->setSingleShot(true);
            gates.append(gate);
            co_await qCoro(gate, &QTimer::timeout);
            // Read after the gate opens and reset at once, so it fails the next save to be
            // released, whichever save was started last.
            if (failNext) {
                failNext = false;
                throw std::runtime_error("the backend refused the save");
            }
            landed.append(tabs.size());
        };
    }

    // Releases in the order the saves started, and needs a started save that is not yet released.
    // The save resumes only from the event loop, not inside this call.
    void releaseNext() { gates.at(released++)->start(0); }

    ~SlowBackend() { qDeleteAll(gates); }

    QList<qsizetype> started;
    QList<qsizetype> landed;
    QList<QTimer *> gates;
    int released = 0;
    bool failNext = false;
};

class SerialSaves : public testing::Test {
protected:
    // Lets the save that is due fire.
    void fire()
    {
        clock->advance(WorkspaceTabsSaver::kQuietTime.count());
        letTimerLook(saver);
    }

    // The backend answers the oldest save on its way, and the saver has taken the answer.
    void release()
    {
        // The spy is in place before the gate opens, so the signal cannot be missed. A failed save
        // has to emit it as well, or the wait fails.
        QSignalSpy finished(&saver, &WorkspaceTabsSaver::saveFinished);
        backend.releaseNext();
        ASSERT_TRUE(finished.wait());
    }

    // The order of these members matters: the saver is built from the clock and the backend, and
    // is destroyed before them.
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    SlowBackend backend;
    WorkspaceTabsSaver saver { backend.send(), clock };
};

TEST_F(SerialSaves, ASaveDueWhileAnotherIsOnItsWayWaitsAndOnlyTheNewestWaits)
{
    saver.schedule(tabsOf(1));
    fire();
    saver.schedule(tabsOf(2));
    fire();
    // Takes the place of the waiting save of 2 tabs, which is why the backend sees 1 and then 3,
    // and never 2.
    saver.schedule(tabsOf(3));
    fire();
    EXPECT_EQ(backend.started, (QList<qsizetype> { 1 }));
    EXPECT_TRUE(saver.isPending());
    release();
    EXPECT_EQ(backend.started, (QList<qsizetype> { 1, 3 }));
    release();
    EXPECT_EQ(backend.landed, (QList<qsizetype> { 1, 3 }));
    EXPECT_FALSE(saver.isPending());
}

TEST_F(SerialSaves, AFailedSaveIsDroppedAndTheNextOneStillGoes)
{
    backend.failNext = true;
    saver.schedule(tabsOf(1));
    fire();
    saver.schedule(tabsOf(2));
    fire();
    // Answers the save of 1 tab with the failure. The save of 2 tabs has to start after it, or the
    // second release() would have no gate to open.
    release();
    release();
    EXPECT_EQ(backend.started, (QList<qsizetype> { 1, 2 }));
    EXPECT_EQ(backend.landed, (QList<qsizetype> { 2 }));
}

TEST_F(SerialSaves, CancellingDropsTheSaveThatWaitsForOneOnItsWay)
{
    saver.schedule(tabsOf(1));
    fire();
    saver.schedule(tabsOf(2));
    fire();
    saver.cancel();
    // The save of 1 tab had already started, so it still gets its answer; only the waiting one is
    // gone.
    release();
    EXPECT_EQ(backend.started, (QList<qsizetype> { 1 }));
    EXPECT_FALSE(saver.isPending());
}

} // namespace workspacetabssavertest
